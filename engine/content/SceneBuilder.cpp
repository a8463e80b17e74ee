#include "engine/content/SceneBuilder.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentFile.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/Template.h"
#include "engine/object/Component.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array OBJECT_KEYS = {"id", "name", "active", "layer", "persistent", "position", "rotation",
                                    "scale", "components", "children", "template", "fields"};

// Builds the objects of one content file, dormant: nothing wakes until the whole tree is built.
class TreeBuilder {
public:
    TreeBuilder(Runtime& runtime, LoadContext& ctx, Scene* scene)
        : _runtime(runtime), _ctx(ctx), _scene(scene), _assets(runtime.Service<AssetDatabase>()) {}

    GameObject& Build(const Json& desc, Transform* parent) {
        if (!desc.is_object()) _ctx.Fail("expected an object description, found " + json::Describe(desc));
        for (const auto& [key, value] : desc.items()) {
            if (std::find(OBJECT_KEYS.begin(), OBJECT_KEYS.end(), key) == OBJECT_KEYS.end()) {
                _ctx.Fail("unknown key \"" + key + "\"");
            }
        }
        GameObject& object = json::Member(desc, "template") ? BuildFromTemplate(desc, parent) : BuildPlain(desc, parent);
        if (const Json* id = json::Member(desc, "id")) {
            if (!id->is_string()) _ctx.Fail("an id must be text");
            _ctx.DeclareId(id->get<std::string>(), object);
        }
        if (const Json* persistent = json::Member(desc, "persistent"); persistent && persistent->is_boolean() && *persistent) {
            if (parent) _ctx.Fail("only a root object can be persistent");
            _persistentRoots.push_back(&object);
        }
        return object;
    }

    const std::vector<GameObject*>& PersistentRoots() const { return _persistentRoots; }

private:
    GameObject& BuildPlain(const Json& desc, Transform* parent) {
        const Json* name = json::Member(desc, "name");
        if (name && !name->is_string()) _ctx.Fail("a name must be text");
        GameObject& object = _runtime.CreateDormantObject(name ? name->get<std::string>() : "GameObject", _scene);
        if (parent) object.GetTransform().SetParent(parent, false);
        _ctx.SetObject(object.Path());
        ApplyObjectValues(object, desc);
        if (const Json* components = json::Member(desc, "components")) {
            content::RequireArray(*components, _ctx);
            for (const Json& c : *components) AddComponent(object, c);
        }
        BuildChildren(object, desc);
        return object;
    }

    GameObject& BuildFromTemplate(const Json& desc, Transform* parent) {
        if (json::Member(desc, "components")) _ctx.Fail("an instance of a template cannot add components");
        const Json& path = desc["template"];
        Asset* asset = content::ReadAssetPath(path, _ctx);
        auto* source = dynamic_cast<Template*>(asset);
        if (!source) _ctx.Fail("\"" + json::Describe(path) + "\" is not a template");

        LoadContext inner(source->Path(), _assets);
        TreeBuilder nested(_runtime, inner, _scene);
        GameObject& object = nested.Build(source->Root(), parent);
        inner.ResolveReferences();

        if (const Json* name = json::Member(desc, "name"); name && name->is_string()) object.SetName(name->get<std::string>());
        _ctx.SetObject(object.Path());
        ApplyObjectValues(object, desc);
        if (const Json* overrides = json::Member(desc, "fields")) ApplyOverrides(object, *overrides);
        BuildChildren(object, desc);
        return object;
    }

    void ApplyObjectValues(GameObject& object, const Json& desc) {
        Transform& transform = object.GetTransform();
        Read<bool>(desc, "active", [&](bool v) { object.SetActive(v); });
        Read<int>(desc, "layer", [&](int v) { object.SetLayer(v); });
        Read<Vector3>(desc, "position", [&](Vector3 v) { transform.SetLocalPosition(v); });
        Read<Quaternion>(desc, "rotation", [&](Quaternion v) { transform.SetLocalRotation(v); });
        Read<Vector3>(desc, "scale", [&](Vector3 v) { transform.SetLocalScale(v); });
    }

    template <class V, class Apply>
    void Read(const Json& desc, const char* key, Apply apply) {
        const Json* value = json::Member(desc, key);
        if (!value) return;
        _ctx.SetField(key);
        V v{};
        Codec<V>::Get().read(&v, *value, _ctx);
        apply(v);
        _ctx.SetField("");
    }

    void AddComponent(GameObject& object, const Json& desc) {
        const Json* typeName = json::Member(desc, "type");
        if (!typeName || !typeName->is_string()) _ctx.Fail("a component needs a \"type\"");
        const std::string& name = typeName->get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::Instance().Find(name);
        if (!type || !type->isComponent || !type->create) {
            _ctx.Fail("\"" + name + "\" is not a component type");
        }
        std::unique_ptr<Object> created = type->create();
        auto& component = object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
        if (const Json* enabled = json::Member(desc, "enabled")) {
            if (!enabled->is_boolean()) _ctx.Fail("\"enabled\" must be true or false");
            component.SetEnabled(enabled->get<bool>());
        }
        if (const Json* id = json::Member(desc, "id")) {
            if (!id->is_string()) _ctx.Fail("an id must be text");
            _ctx.DeclareId(id->get<std::string>(), component);
        }
        content::ReadFields(*type, static_cast<Object*>(&component), desc, _ctx, {"type", "id", "enabled"});
    }

    // Overrides on an instance: {"Type": {fields}} for the root, {"Child/Path:Type": {...}} below it.
    void ApplyOverrides(GameObject& root, const Json& overrides) {
        if (!overrides.is_object()) _ctx.Fail("\"fields\" must map component types to fields");
        for (const auto& [key, fields] : overrides.items()) {
            const size_t colon = key.find(':');
            const std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
            const std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
            Transform* target = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
            if (!target) _ctx.Fail("the template has no child \"" + path + "\"");
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            Component* component = nullptr;
            for (const auto& c : target->Owner().Components()) {
                if (type && type->isInstance(*c)) {
                    component = c.get();
                    break;
                }
            }
            if (!component) _ctx.Fail("the template has no component \"" + key + "\"");
            content::ReadFields(*type, static_cast<Object*>(component), fields, _ctx);
        }
    }

    void BuildChildren(GameObject& object, const Json& desc) {
        const Json* children = json::Member(desc, "children");
        if (!children) return;
        content::RequireArray(*children, _ctx);
        for (const Json& child : *children) Build(child, &object.GetTransform());
        _ctx.SetObject(object.Path());
    }

    Runtime& _runtime;
    LoadContext& _ctx;
    Scene* _scene;
    AssetDatabase* _assets;
    std::vector<GameObject*> _persistentRoots;
};

// Builds every root of a scene file; on failure nothing stays built.
std::optional<std::string> BuildRoots(Runtime& runtime, const std::string& sceneName, Scene& scene,
                                      std::vector<GameObject*>& roots, std::vector<GameObject*>& persistent) {
    const std::string path = "scenes/" + sceneName + ".json";
    AssetDatabase* assets = runtime.Service<AssetDatabase>();
    LoadContext ctx(path, assets);
    try {
        const Json document = ContentFile::Read(assets->Root(), path, ctx);
        if (ContentFile::TypeName(document, ctx) != "Scene") ctx.Fail("the file is not a scene");
        const Json* objects = json::Member(document, "objects");
        if (!objects) ctx.Fail("a scene needs \"objects\"");
        content::RequireArray(*objects, ctx);
        TreeBuilder builder(runtime, ctx, &scene);
        for (const Json& desc : *objects) roots.push_back(&builder.Build(desc, nullptr));
        ctx.ResolveReferences();
        persistent = builder.PersistentRoots();
        return std::nullopt;
    } catch (const ContentError& e) {
        const std::vector<GameObject*> built = scene.Roots();
        for (GameObject* root : built) runtime.DestroyImmediate(*root);
        roots.clear();
        return std::string(e.what());
    }
}

}  // namespace

std::optional<std::string> BuildScene(Runtime& runtime, const std::string& sceneName, Scene& scene) {
    std::vector<GameObject*> roots;
    std::vector<GameObject*> persistent;
    if (auto error = BuildRoots(runtime, sceneName, scene, roots, persistent)) return error;
    for (GameObject* root : persistent) runtime.Scenes().MarkPersistent(*root);
    for (GameObject* root : roots) runtime.Wake(*root);
    return std::nullopt;
}

std::optional<std::string> CheckScene(Runtime& runtime, const std::string& sceneName) {
    Scene scratch(sceneName);
    std::vector<GameObject*> roots;
    std::vector<GameObject*> persistent;
    auto error = BuildRoots(runtime, sceneName, scratch, roots, persistent);
    for (GameObject* root : roots) runtime.DestroyImmediate(*root);
    return error;
}

namespace {

// Builds a copy under the parent (or at the root of the active scene), lets place() pose it,
// then wakes it; a broken template logs its message and leaves nothing behind.
template <class Place>
GameObject* BuildInstance(const Template& source, Transform* parent, Place place) {
    Runtime& runtime = Runtime::Get();
    Scene* scene = parent ? parent->Owner().GetScene() : &runtime.Scenes().ActiveScene();
    LoadContext ctx(source.Path(), runtime.Service<AssetDatabase>());
    const size_t rootsBefore = scene->Roots().size();
    const int childrenBefore = parent ? parent->ChildCount() : 0;
    GameObject* built = nullptr;
    try {
        TreeBuilder builder(runtime, ctx, scene);
        built = &builder.Build(source.Root(), parent);
        ctx.ResolveReferences();
    } catch (const ContentError& e) {
        platform::Log::Error(e.what());
        // The copy's root is the newest root of the scene, or the newest child of the parent.
        if (parent && parent->ChildCount() > childrenBefore) {
            runtime.DestroyImmediate(parent->GetChild(parent->ChildCount() - 1)->Owner());
        } else if (!parent && scene->Roots().size() > rootsBefore) {
            runtime.DestroyImmediate(*scene->Roots().back());
        }
        return nullptr;
    }
    place(*built);
    runtime.Wake(*built);
    return built;
}

}  // namespace

GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    return BuildInstance(source, parent, [&](GameObject& object) {
        object.GetTransform().SetPositionAndRotation(position, rotation);
    });
}

GameObject* Instantiate(const Template& source, Transform* parent) {
    return BuildInstance(source, parent, [](GameObject&) {});
}

}  // namespace engine
