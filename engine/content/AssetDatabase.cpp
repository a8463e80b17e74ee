/*
 * Turns content files into shared asset objects, owned by a table keyed by path and also reachable
 * by GUID. Load turns a ContentError into a failed Result, while LoadOrFail lets it travel up to
 * the load that asked. Both end in ReadAsset, which creates, fills, links and validates the asset
 * and takes it out of the tables again if a step throws. Scene documents bypass all this and are
 * cached as parsed JSON beside their text.
 */
#include "engine/content/AssetDatabase.h"

#include "engine/content/Asset.h"
#include "engine/content/ContentFile.h"
#include "engine/content/LoadContext.h"
#include "engine/content/TypeRegistry.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace engine {

AssetDatabase::AssetDatabase(Runtime& runtime) : AssetDatabase(runtime.Options().contentRoot) {}

AssetDatabase::AssetDatabase(std::string contentRoot) : _root(std::move(contentRoot)) {}

AssetDatabase::~AssetDatabase() = default;

platform::Result<Asset*> AssetDatabase::Load(const std::string& path) {
    try {
        return &ReadAsset(path);
    } catch (const ContentError& e) {
        return platform::Result<Asset*>::Failure(e.what());
    }
}

platform::Status AssetDatabase::WrongType(const Asset& asset, std::type_index expected) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    const std::string wanted = registry.NameOf(expected);
    return platform::Status::Failure("\"" + asset.Path() + "\" is a " + registry.NameOf(typeid(asset)) + ", not " +
                                     (wanted.empty() ? std::string("of the type asked for") : "a " + wanted));
}

Asset& AssetDatabase::LoadOrFail(const std::string& path, const LoadContext& referrer) {
    // One already read needs no look at the disk: a scene names the same few hundred assets on every load.
    if (const auto it = _assets.find(path); it != _assets.end()) return *it->second;
    // Raised through the referrer's context, so the message points at the file holding the bad
    // path.
    if (!ContentFile::Exists(_root, path)) referrer.Fail("no asset at \"" + path + "\"");
    return ReadAsset(path);
}

Asset& AssetDatabase::ReadAsset(const std::string& path) {
    if (const auto it = _assets.find(path); it != _assets.end()) return *it->second;

    LoadContext ctx(path, this);
    const Json document = ContentFile::Read(_root, path, ctx);
    const std::string typeName = ContentFile::TypeName(document, ctx);
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    // Has to come before the creation: the static_cast below is unchecked and relies on isAsset.
    if (!type || !type->isAsset || !type->create) ctx.Fail("\"" + typeName + "\" is not an asset type");

    std::unique_ptr<Object> created = type->create();
    auto* asset = static_cast<Asset*>(created.release());
    asset->_path = path;
    // In the table before its fields are read, so assets may refer to each other.
    _assets.emplace(path, std::unique_ptr<Asset>(asset));
    try {
        if (const Json* guid = json::Member(document, "guid")) {
            if (!guid->is_string()) ctx.Fail("the guid must be text");
            asset->_guid = guid->get<std::string>();
            if (!_byGuid.emplace(asset->_guid, asset).second) ctx.Fail("the guid " + asset->_guid + " is used twice");
        }
        asset->ReadContent(document, ctx);
        // Runs after all fields are read, because an id may name an object that appears later in
        // the file; validation then sees the links in place.
        ctx.ResolveReferences();
        type->Validate(static_cast<const Object*>(asset), ctx);
        asset->Validate(ctx);
    } catch (const ContentError&) {
        // After a duplicate GUID the table entry belongs to another asset, so only an entry
        // pointing at this one is removed. This must precede the erase by path, which destroys the
        // asset.
        if (!asset->_guid.empty() && _byGuid[asset->_guid] == asset) _byGuid.erase(asset->_guid);
        _assets.erase(path);
        throw;
    }
    return *asset;
}

platform::Status AssetDatabase::LoadFolder(const std::string& folder) {
    const std::filesystem::path base = std::filesystem::path(_root) / folder;
    // A folder that does not exist counts as having nothing to load, not as a failure.
    if (!std::filesystem::is_directory(base)) return platform::Status::Ok();
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            paths.push_back(std::filesystem::relative(entry.path(), _root).generic_string());
        }
    }
    // Directory iteration has no specified order; sorting makes the load order, and so the first
    // failure reported, repeatable.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        // Stops at the first failure; assets loaded before it stay loaded.
        if (platform::Result<Asset*> loaded = Load(path); !loaded) return loaded.GetStatus();
    }
    return platform::Status::Ok();
}

const Json& AssetDatabase::SceneDocument(const std::string& path, const LoadContext& ctx) {
    std::string text = ContentFile::ReadText(_root, path, ctx);
    ParsedFile& file = _sceneFiles[path];
    if (!file.document || file.text != text) {
        file.document.reset();  // a broken text leaves nothing that could pass for it
        file.document = std::make_unique<Json>(ContentFile::Parse(text, ctx));
        // Stored only after a successful parse, which throws on bad text. The returned reference
        // holds until a later call for the same path finds different text.
        file.text = std::move(text);
    }
    return *file.document;
}

Asset* AssetDatabase::FindByGuid(const std::string& guid) const {
    const auto it = _byGuid.find(guid);
    return it == _byGuid.end() ? nullptr : it->second;
}

}  // namespace engine
