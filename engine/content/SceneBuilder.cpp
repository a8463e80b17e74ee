/*
 * Builds trees of game objects from scene and template files, for loading a scene, for checking
 * content and for placing copies of a template. A TreeBuilder creates objects depth first in the
 * dormant state, and Finish then resolves references and validates components, so both see the
 * complete tree. An included template gets its own builder and context and is finished before the
 * including file's values are laid over it. Waking comes last, when nothing in the content can
 * fail any more; a content failure is caught by the entry functions, which destroy what had been
 * built.
 */
#include "engine/content/SceneBuilder.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentFile.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/Template.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsTypes.h"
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
constexpr std::array SCENE_KEYS = {"format", "type", "objects"};
// Far deeper than any scene of ours; it keeps the builder's recursion, and every walk up or down
// a hierarchy, within the stack.
constexpr int MAX_OBJECT_DEPTH = 256;
// No scene of ours reaches this far from the origin; physics and navigation lose their precision
// long before a float runs out.
constexpr float MAX_COORDINATE = 1.0e5f;

template <size_t N>
void RefuseUnknownKeys(const Json& desc, const std::array<const char*, N>& known, const LoadContext& ctx) {
    // A misspelt key stops the load here, where it would otherwise be passed over and its value
    // lost.
    for (const auto& [key, value] : desc.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) ctx.Fail("unknown key \"" + key + "\"");
    }
}

// What an object will be called once built, for messages about it before it exists.
std::string NameToBe(const Json& desc) {
    // Runs before the description has been checked, so it has to cope with any JSON. An unnamed
    // instance of "crate.json" is called "(crate.json)".
    const Json* name = json::Member(desc, "name");
    const Json* source = json::Member(desc, "template");
    if (name && name->is_string()) return name->get<std::string>();
    if (!source || !source->is_string()) return "GameObject";
    return "(" + source->get_ref<const std::string&>() + ")";
}

// Builds the objects of one content file, dormant: nothing wakes until the whole tree is built.
// A template the file includes is built by a builder of its own, one level down the chain.
class TreeBuilder {
public:
    // The chain must already hold the file being built, or a template that includes itself
    // directly would not be noticed. The depth carries on from the including builder, so nesting
    // is counted across files.
    TreeBuilder(Runtime& runtime, LoadContext& ctx, Scene* scene, std::vector<std::string> chain, int depth = 0)
        : _runtime(runtime),
          _ctx(ctx),
          _scene(scene),
          _assets(runtime.Service<AssetDatabase>()),
          _chain(std::move(chain)),
          _depth(depth) {}

    // Creates one object and, by recursion, everything below it. The context is set first because
    // each check that follows may fail and needs a name for an object that does not exist yet.
    GameObject& Build(const Json& desc, Transform* parent) {
        if (parent) {
            _ctx.SetObject(parent->Owner(), NameToBe(desc));
        } else {
            _ctx.SetObject(NameToBe(desc));
        }
        _ctx.SetField("");
        if (!desc.is_object()) _ctx.Fail("expected an object description, found " + json::Describe(desc));
        // A root has depth 0, so the deepest object accepted has depth 255, which makes 256
        // levels.
        if (_depth >= MAX_OBJECT_DEPTH) {
            _ctx.Fail("objects nest deeper than " + std::to_string(MAX_OBJECT_DEPTH) + " levels");
        }
        RefuseUnknownKeys(desc, OBJECT_KEYS, _ctx);
        GameObject& object = json::Member(desc, "template") ? BuildFromTemplate(desc, parent) : BuildPlain(desc, parent);
        if (const Json* id = json::Member(desc, "id")) {
            if (!id->is_string()) _ctx.Fail("an id must be text");
            // The id goes into this file's context, even for an instance of a template. Ids inside
            // the template live in the template's own context, so two instances of it do not
            // clash.
            _ctx.DeclareId(id->get<std::string>(), object);
        }
        if (const Json* persistent = json::Member(desc, "persistent"); persistent && persistent->is_boolean() && *persistent) {
            if (parent) _ctx.Fail("only a root object can be persistent");
            _persistentRoots.push_back(&object);
        }
        return object;
    }

    // Resolves the file's references, then lets every component it set check its values.
    void Finish() {
        // References come first so that validation sees the fields already pointing at their
        // targets.
        _ctx.ResolveReferences();
        // A component that was overridden appears here for its overriding file too, and is checked
        // with the values it holds now.
        for (const Written& written : _written) {
            _ctx.SetObject(*written.object);
            written.type->Validate(static_cast<const Object*>(written.component), _ctx);
        }
        _ctx.SetObject("");
        _ctx.SetField("");
    }

    const std::vector<GameObject*>& PersistentRoots() const { return _persistentRoots; }

private:
    // A component whose fields this file set, to be checked once the file is built.
    struct Written {
        const Component* component;
        const TypeInfo* type;
        const GameObject* object;
    };

    GameObject& BuildPlain(const Json& desc, Transform* parent) {
        const Json* name = json::Member(desc, "name");
        if (name && !name->is_string()) _ctx.Fail("a name must be text");
        GameObject& object = _runtime.CreateDormantObject(name ? name->get<std::string>() : "GameObject", _scene);
        // Linked to its parent before anything else is read, so that if a later step fails the
        // half-built object already hangs from the tree that the cleanup destroys.
        if (parent) object.GetTransform().SetParent(parent, false);
        _ctx.SetObject(object);
        // The object's own values come before its components, and its children are built after
        // both.
        ApplyObjectValues(object, desc);
        if (const Json* components = json::Member(desc, "components")) {
            content::RequireArray(*components, _ctx);
            for (const Json& c : *components) AddComponent(object, c);
        }
        BuildChildren(object, desc);
        return object;
    }

    GameObject& BuildFromTemplate(const Json& desc, Transform* parent) {
        // An instance changes the template's components through "fields" and may add children, but
        // its component list is the template's.
        if (json::Member(desc, "components")) _ctx.Fail("an instance of a template cannot add components");
        _ctx.SetField("template");
        const Json& path = desc["template"];
        Asset* asset = content::ReadAssetPath(path, _ctx);
        auto* source = dynamic_cast<Template*>(asset);
        if (!source) _ctx.Fail(json::Describe(path) + " is not a template");
        // Must come before the nested build, which would otherwise recurse through the same files
        // without end.
        RefuseCycle(*source);
        _ctx.SetField("");

        // A context of its own makes messages name the template's file and keeps its ids and
        // pending references apart from those of the including file.
        LoadContext inner(source->Path(), _assets);
        std::vector<std::string> chain = _chain;
        chain.push_back(source->Path());
        TreeBuilder nested(_runtime, inner, _scene, std::move(chain), _depth);
        GameObject& object = nested.Build(source->Root(), parent);
        // The template is resolved and validated by itself before any override, so it must be
        // valid without help from the including file. References in overrides are queued in the
        // outer context instead and can therefore name ids of the outer file.
        nested.Finish();

        if (const Json* name = json::Member(desc, "name"); name && name->is_string()) object.SetName(name->get<std::string>());
        // The nested build reported through its own context, so this one still holds the name the
        // object was going to have; from here on the built object supplies the path.
        _ctx.SetObject(object);
        ApplyObjectValues(object, desc);
        if (const Json* overrides = json::Member(desc, "fields")) ApplyOverrides(object, *overrides);
        // These children are added to those the template has already built.
        BuildChildren(object, desc);
        return object;
    }

    // A template that includes itself, directly or through others, would be built forever.
    void RefuseCycle(const Template& source) const {
        // With the chain a, b, c and a template b, the message lists a -> b -> c -> b. Using one
        // template twice side by side is fine, since each nested builder extends a copy of the
        // chain.
        if (std::find(_chain.begin(), _chain.end(), source.Path()) == _chain.end()) return;
        std::string files;
        for (const std::string& file : _chain) files += file + " -> ";
        _ctx.Fail("the template includes itself: " + files + source.Path());
    }

    // A key that is absent leaves its value alone, so an instance keeps what its template set and
    // a plain object keeps what it was created with.
    void ApplyObjectValues(GameObject& object, const Json& desc) {
        Transform& transform = object.GetTransform();
        Read<bool>(desc, "active", [&](bool v) { object.SetActive(v); });
        Read<int>(desc, "layer", [&](int v) {
            // Checked here because the int codec accepts any int, while a layer must lie between 0
            // and LAYER_COUNT - 1.
            content::CheckRange(v, FieldLimits{0, physics::LAYER_COUNT - 1}, _ctx);
            object.SetLayer(v);
        });
        Read<Vector3>(desc, "position", [&](Vector3 v) {
            CheckCoordinates(v);
            transform.SetLocalPosition(v);
        });
        Read<Quaternion>(desc, "rotation", [&](Quaternion v) { transform.SetLocalRotation(v); });
        Read<Vector3>(desc, "scale", [&](Vector3 v) {
            CheckCoordinates(v);
            transform.SetLocalScale(v);
        });
    }

    void CheckCoordinates(Vector3 v) const {
        const FieldLimits world{-MAX_COORDINATE, MAX_COORDINATE};
        for (const float c : {v.x, v.y, v.z}) content::CheckRange(c, world, _ctx);
    }

    template <class V, class Apply>
    void Read(const Json& desc, const char* key, Apply apply) {
        const Json* value = json::Member(desc, key);
        if (!value) return;
        _ctx.SetField(key);
        // The value is read into a local and applied only after the codec has succeeded, so a
        // value the codec refuses does not reach the object. V must be the codec's exact type, as
        // the pointer passed to it is untyped.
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
        // An unknown name, a type that is not a component and one that cannot be created all get
        // the same message. Passing this test is also what makes the cast to Component below
        // valid.
        if (!type || !type->isComponent || !type->create) {
            _ctx.Fail("\"" + name + "\" is not a component type");
        }
        std::unique_ptr<Object> created = type->create();
        // Ownership moves from the Object pointer to a Component pointer and on to the game
        // object. The reference returned is used from here on, since created is now empty.
        auto& component = object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
        if (const Json* enabled = json::Member(desc, "enabled")) {
            if (!enabled->is_boolean()) _ctx.Fail("\"enabled\" must be true or false");
            component.SetEnabled(enabled->get<bool>());
        }
        if (const Json* id = json::Member(desc, "id")) {
            if (!id->is_string()) _ctx.Fail("an id must be text");
            // Components and objects share one set of ids, so a component cannot reuse the id of
            // an object in the same file.
            _ctx.DeclareId(id->get<std::string>(), component);
        }
        // Cast to Object before it turns into an untyped pointer, because a void pointer is not
        // adjusted between base classes and the reader must get the same kind of address every
        // time. The three listed keys were handled above or are needed only for lookup.
        content::ReadFields(*type, static_cast<Object*>(&component), desc, _ctx, {"type", "id", "enabled"});
        _written.push_back({&component, type, &object});
    }

    // Overrides on an instance: {"Type": {fields}} for the root, {"Child/Path:Type": {...}} below it.
    void ApplyOverrides(GameObject& root, const Json& overrides) {
        if (!overrides.is_object()) _ctx.Fail("\"fields\" must map component types to fields");
        for (const auto& [key, fields] : overrides.items()) {
            // "Arm/Hand:Light" splits into the path "Arm/Hand" and the type "Light". A key without
            // a colon is a type name alone and addresses the root.
            const size_t colon = key.find(':');
            const std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
            const std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
            Transform* target = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
            if (!target) _ctx.Fail("the template has no child \"" + path + "\"");
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            Component* component = nullptr;
            for (const auto& c : target->Owner().Components()) {
                // The first component that matches is taken, so a second one of the same type on
                // that object cannot be reached by an override. An unregistered type matches
                // nothing and ends in the failure below, which is why type can be used without a
                // test after it.
                if (type && type->isInstance(*c)) {
                    component = c.get();
                    break;
                }
            }
            if (!component) _ctx.Fail("the template has no component \"" + key + "\"");
            content::ReadFields(*type, static_cast<Object*>(component), fields, _ctx);
            // Checked again with this file's values, which are now the ones in force.
            _written.push_back({component, TypeRegistry::Instance().TypeOf(*component), &target->Owner()});
        }
    }

    void BuildChildren(GameObject& object, const Json& desc) {
        const Json* children = json::Member(desc, "children");
        if (!children) return;
        _ctx.SetField("children");
        content::RequireArray(*children, _ctx);
        // Raised for the whole list, as siblings share a depth, and lowered again so the count
        // stays right for the next branch.
        ++_depth;
        for (const Json& child : *children) Build(child, &object.GetTransform());
        --_depth;
        // Building the children moved the context onto them, so it is put back for whatever the
        // caller reads next.
        _ctx.SetObject(object);
        _ctx.SetField("");
    }

    Runtime& _runtime;
    LoadContext& _ctx;
    Scene* _scene;
    AssetDatabase* _assets;
    std::vector<std::string> _chain;  // the files being built, from the scene or template the build began with
    int _depth;                       // parents above the objects being built now
    std::vector<GameObject*> _persistentRoots;
    std::vector<Written> _written;
};

// Builds every root of a scene file; on failure nothing stays built.
platform::Status BuildRoots(Runtime& runtime, const std::string& sceneName, Scene& scene,
                            std::vector<GameObject*>& roots, std::vector<GameObject*>& persistent) {
    const std::string path = "scenes/" + sceneName + ".json";
    AssetDatabase* assets = runtime.Service<AssetDatabase>();
    LoadContext ctx(path, assets);
    try {
        const Json& document = assets->SceneDocument(path, ctx);
        if (ContentFile::TypeName(document, ctx) != "Scene") ctx.Fail("the file is not a scene");
        RefuseUnknownKeys(document, SCENE_KEYS, ctx);
        const Json* objects = json::Member(document, "objects");
        if (!objects) ctx.Fail("a scene needs \"objects\"");
        content::RequireArray(*objects, ctx);
        TreeBuilder builder(runtime, ctx, &scene, {path});
        // A root is added to the list only when its Build has returned, so a root that failed
        // halfway is missing from it.
        for (const Json& desc : *objects) roots.push_back(&builder.Build(desc, nullptr));
        builder.Finish();
        persistent = builder.PersistentRoots();
        return platform::Status::Ok();
    } catch (const ContentError& e) {
        // Taken from the scene and not from the list, to include the root that was under
        // construction. Every root found is destroyed, so the scene passed in must hold nothing
        // that should outlive a failure. The copy keeps the loop independent of the scene's own
        // list while objects leave it.
        const std::vector<GameObject*> built = scene.Roots();
        for (GameObject* root : built) runtime.DestroyImmediate(*root);
        roots.clear();
        return platform::Status::Failure(e.what());
    }
}

}  // namespace

platform::Status BuildScene(Runtime& runtime, const std::string& sceneName, Scene& scene) {
    std::vector<GameObject*> roots;
    std::vector<GameObject*> persistent;
    if (platform::Status built = BuildRoots(runtime, sceneName, scene, roots, persistent); !built) return built;
    // Persistent roots are marked before the first object wakes, and no root wakes until all of
    // them are built, so waking code meets a complete scene.
    for (GameObject* root : persistent) runtime.Scenes().MarkPersistent(*root);
    for (GameObject* root : roots) runtime.Wake(*root);
    return platform::Status::Ok();
}

platform::Status CheckScene(Runtime& runtime, const std::string& sceneName) {
    // Built into a scene of its own and destroyed without being woken. After a failure BuildRoots
    // has emptied the list, so the loop below has nothing left to do.
    Scene scratch(sceneName);
    std::vector<GameObject*> roots;
    std::vector<GameObject*> persistent;
    platform::Status built = BuildRoots(runtime, sceneName, scratch, roots, persistent);
    for (GameObject* root : roots) runtime.DestroyImmediate(*root);
    return built;
}

platform::Status CheckTemplate(Runtime& runtime, const Template& source) {
    Scene scratch(source.Path());
    LoadContext ctx(source.Path(), runtime.Service<AssetDatabase>());
    platform::Status checked = platform::Status::Ok();
    try {
        // The chain starts with the template's own path, so including itself is caught at the
        // first step.
        TreeBuilder builder(runtime, ctx, &scratch, {source.Path()});
        builder.Build(source.Root(), nullptr);
        builder.Finish();
    } catch (const ContentError& e) {
        checked = platform::Status::Failure(e.what());
    }
    // Runs after success and failure alike, and asks the scene for its roots because a failed
    // Build returns no object to destroy.
    const std::vector<GameObject*> built = scratch.Roots();
    for (GameObject* root : built) runtime.DestroyImmediate(*root);
    return checked;
}

namespace {

// Builds a copy under the parent (or at the root of the active scene), lets place() pose it,
// then wakes it; a broken template logs its message and leaves nothing behind.
template <class Place>
GameObject* BuildInstance(const Template& source, Transform* parent, Place place) {
    Runtime& runtime = Runtime::Get();
    Scene* scene = parent ? parent->Owner().GetScene() : &runtime.Scenes().ActiveScene();
    LoadContext ctx(source.Path(), runtime.Service<AssetDatabase>());
    // Counted before building so that the failure path can tell whether a root was created at all.
    // A parent with 2 children that now has 3 loses the one at index 2; if it still has 2, nothing
    // is destroyed.
    const size_t rootsBefore = scene->Roots().size();
    const int childrenBefore = parent ? parent->ChildCount() : 0;
    GameObject* built = nullptr;
    try {
        TreeBuilder builder(runtime, ctx, scene, {source.Path()});
        built = &builder.Build(source.Root(), parent);
        builder.Finish();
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
    // Posed while still dormant, so components wake with the object already in its final place.
    place(*built);
    runtime.Wake(*built);
    return built;
}

}  // namespace

GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    // The given pose replaces the one the template's root was built with; the overload below keeps
    // the template's.
    return BuildInstance(source, parent, [&](GameObject& object) {
        object.GetTransform().SetPositionAndRotation(position, rotation);
    });
}

GameObject* Instantiate(const Template& source, Transform* parent) {
    return BuildInstance(source, parent, [](GameObject&) {});
}

}  // namespace engine
