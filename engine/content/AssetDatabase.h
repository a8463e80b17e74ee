#pragma once

#include "engine/runtime/RuntimeService.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Asset;
class LoadContext;
class Runtime;

// Loads definitions, templates and other assets from the content folder, once each, and finds
// them again by path or GUID. A broken file is refused with a message naming file, object, field.
class AssetDatabase : public RuntimeService {
public:
    explicit AssetDatabase(Runtime& runtime);
    explicit AssetDatabase(std::string contentRoot);
    ~AssetDatabase() override;

    const std::string& Root() const { return _root; }

    // The asset at a path relative to the content folder, or null with the message in error.
    Asset* Load(const std::string& path, std::string* error = nullptr);
    template <class T>
    T* Load(const std::string& path, std::string* error = nullptr) {
        return dynamic_cast<T*>(Load(path, error));
    }
    // For the loader: the asset, or a ContentError naming the broken file.
    Asset& LoadOrFail(const std::string& path, const LoadContext& referrer);
    // Loads every .json file below a folder of the content root; the first failure's message.
    std::optional<std::string> LoadFolder(const std::string& folder);

    Asset* FindByGuid(const std::string& guid) const;
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& [path, asset] : _assets) {
            if (auto* typed = dynamic_cast<T*>(asset.get())) found.push_back(typed);
        }
        return found;
    }

private:
    Asset& ReadAsset(const std::string& path);

    std::string _root;
    std::map<std::string, std::unique_ptr<Asset>> _assets;
    std::map<std::string, Asset*> _byGuid;
};

}  // namespace engine
