#pragma once

#include "engine/content/Json.h"
#include "engine/runtime/RuntimeService.h"
#include "platform/core/Result.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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

    // The asset at a path relative to the content folder, or a failure naming file, object and field.
    platform::Result<Asset*> Load(const std::string& path);
    // The same, refused when the asset is not a T.
    template <class T>
    platform::Result<T*> Load(const std::string& path) {
        platform::Result<Asset*> loaded = Load(path);
        if (!loaded) return loaded.GetStatus();
        if (auto* typed = dynamic_cast<T*>(*loaded)) return typed;
        return WrongType(**loaded, typeid(T));
    }
    // For the loader: the asset, or a ContentError naming the broken file.
    Asset& LoadOrFail(const std::string& path, const LoadContext& referrer);
    // Loads every .json file below a folder of the content root; the first failure.
    platform::Status LoadFolder(const std::string& folder);

    // A scene file's document. A scene is built again on every visit to it: the file is read each
    // time, but parsed again only when its text changed. A broken file fails through ctx.
    const Json& SceneDocument(const std::string& path, const LoadContext& ctx);

    Asset* FindByGuid(const std::string& guid) const;
    // Every loaded T, by path.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& [path, asset] : _assets) {
            if (auto* typed = dynamic_cast<T*>(asset.get())) found.push_back(typed);
        }
        std::sort(found.begin(), found.end(), [](const T* a, const T* b) { return a->Path() < b->Path(); });
        return found;
    }

    // The failure for an asset that is not of the type a caller or a field asked for.
    static platform::Status WrongType(const Asset& asset, std::type_index expected);

private:
    Asset& ReadAsset(const std::string& path);

    std::string _root;
    std::unordered_map<std::string, std::unique_ptr<Asset>> _assets;
    std::map<std::string, Asset*> _byGuid;
    struct ParsedFile {
        std::string text;
        std::unique_ptr<Json> document;
    };
    std::map<std::string, ParsedFile> _sceneFiles;
};

}  // namespace engine
