/*
 * Runs the engine's frame and owns the game objects and services. Tick takes each frame through
 * queued work, scene changes, starts, fixed steps, updates, routines, animation and rendering in a
 * fixed order. Objects and components given to Destroy are only queued by handle and are removed
 * after rendering, so they stay in memory for the rest of the frame's hooks. Removal has two
 * stages: hooks run while the whole tree still exists, then the objects are deleted. One runtime
 * may exist at a time, reached through a global pointer.
 */
#include "engine/runtime/Runtime.h"

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/LiveComponents.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

Runtime* g_current = nullptr;

std::vector<ServiceFactory>& Factories() {
    // Built on first call, so factories can be registered even from static initialisers, whatever
    // order those run in.
    static std::vector<ServiceFactory> factories;
    return factories;
}

// The most physics steps one frame may run, so a long frame cannot snowball.
constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

}  // namespace

void RegisterServiceFactory(ServiceFactory factory) {
    std::vector<ServiceFactory>& factories = Factories();
    // The first factory registered for a type wins; later ones are ignored.
    const bool known = std::any_of(factories.begin(), factories.end(),
                                   [&](const ServiceFactory& f) { return f.type == factory.type; });
    if (!known) factories.push_back(std::move(factory));
}

Runtime::Runtime(RuntimeOptions options)
    : _options(std::move(options)), _random(_options.seed), _live(std::make_unique<LiveComponents>()) {
    assert(g_current == nullptr && "one runtime at a time");
    // Set before scenes and services are made, so their constructors can already reach the
    // runtime.
    g_current = this;
    _scenes = std::make_unique<SceneManager>(*this);
    for (const ServiceFactory& factory : Factories()) {
        _services.push_back(factory.create(*this));
        // The index holds plain pointers; they stay good when the vector grows, because each
        // service is allocated separately.
        _serviceIndex.emplace(factory.type, _services.back().get());
    }
}

// Services go after the objects, so destroy hooks and component destructors can still use them.
// The global pointer is cleared last for the same reason.
Runtime::~Runtime() {
    _scenes->Clear();
    FlushDestroys();
    _objects.clear();
    _services.clear();
    g_current = nullptr;
}

Runtime& Runtime::Get() {
    assert(g_current != nullptr);
    return *g_current;
}

Runtime* Runtime::Current() { return g_current; }

platform::Platform& Runtime::Platform() const {
    assert(_options.platform != nullptr && "this runtime was made without platform services");
    return *_options.platform;
}

GameObject& Runtime::CreateObject(std::string name, Scene* scene) {
    GameObject& object = CreateDormantObject(std::move(name), scene);
    Wake(object);
    return object;
}

// Makes a root object in the given scene, or in the active one for null, and leaves waking to the
// caller, who can finish setting it up first.
GameObject& Runtime::CreateDormantObject(std::string name, Scene* scene) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    // Keeps the rule that an object's _storeIndex is its position in _objects; DeleteObject relies
    // on it.
    object->_storeIndex = _objects.size();
    object->_scene = scene ? scene : &_scenes->ActiveScene();
    object->_scene->_roots.push_back(object.get());
    _objects.push_back(std::move(object));
    return *_objects.back();
}

// Clears the dormant flag on the whole tree before refreshing activity once from the root, so no
// node is still marked dormant when the refresh begins. The list grows while it is walked, hence
// the index loop.
void Runtime::Wake(GameObject& root) {
    std::vector<GameObject*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i) {
        tree[i]->_dormant = false;
        for (Transform* child : tree[i]->GetTransform().Children()) tree.push_back(&child->Owner());
    }
    root.RefreshActivity();
}

void Runtime::Destroy(GameObject& object) {
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    // A handle rather than a pointer, as the object may be deleted by other means before the
    // flush.
    _pendingDestroy.push_back(object.GetHandle());
}

void Runtime::Destroy(Component& component) { _pendingDestroy.push_back(component.GetHandle()); }

// Hooks for the whole tree run first, so an OnDestroy can still reach parents and children. The
// reference is dead on return.
void Runtime::DestroyImmediate(GameObject& object) {
    DestroyTree(object);
    DeleteObject(object);
}

void Runtime::AddLive(Component& component) { _live->Add(component); }

void Runtime::RemoveLive(Component& component) { _live->Remove(component); }

void Runtime::QueueStart(Component& component) { _pendingStart.push_back(component.GetHandle()); }

void Runtime::RunPendingStarts() {
    // A start may enable more components; their start runs in this same pass.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        auto* component = dynamic_cast<Component*>(FindObject(_pendingStart[i]));
        // Passes over components that are gone, were queued twice and have started, or were
        // disabled again before their turn.
        if (!component || component->_started || !component->_live) continue;
        component->_started = true;
        component->Start();
    }
    _pendingStart.clear();
}

// Frame hooks pass true for startedOnly, so no component gets an update before its Start; the
// pause hook passes false and also reaches those still waiting.
template <class List, class Hook>
void Runtime::ForEachLive(List& list, Hook hook, bool startedOnly) {
    // Components enabled during the walk wait for the next one.
    list.ForEach([&](Component& component) {
        if (!startedOnly || component._started) hook(component);
    });
}

void Runtime::FixedSteps() {
    const float step = _time.FixedDeltaTime();
    // Time left over carries into the next frame: with a step of 0.02, a frame of 0.05 runs two
    // steps and keeps about 0.01.
    _fixedAccumulator += _time.DeltaTime();
    for (int n = 0; _fixedAccumulator >= step && n < MAX_FIXED_STEPS_PER_FRAME; ++n) {
        _fixedAccumulator -= step;
        ForEachLive(_live->FixedUpdating(), [](Component& c) { c.FixedUpdate(); }, true);
        // Services step after the components, so they see what this step's FixedUpdate calls
        // changed.
        for (auto& service : _services) service->FixedStep(step);
    }
    // With a step of 0.02, a frame of 0.25 runs eight steps, and the remaining 0.09 is discarded
    // rather than caught up later.
    if (_fixedAccumulator >= step) _fixedAccumulator = 0.0;  // dropped: the frame was too long
}

void Runtime::Tick(float realSeconds) {
    _time.BeginFrame(realSeconds);
    _queue.Drain();
    _scenes->ProcessPending();
    for (auto& service : _services) service->BeginFrame();
    // Covers components enabled by queued work, scene changes or a service's BeginFrame, before
    // their first fixed update.
    RunPendingStarts();
    FixedSteps();
    // Components enabled during the fixed steps start here, in time for this frame's Update. Those
    // first enabled during Update start next frame, and LateUpdate skips them until then.
    RunPendingStarts();
    ForEachLive(_live->Updating(), [](Component& c) { c.Update(); }, true);
    _routines.Step(_time.FrameCount(), _time.TimeSinceStart(), _time.RealtimeSinceStartup());
    ForEachLive(_live->LateUpdating(), [](Component& c) { c.LateUpdate(); }, true);
    // Each phase finishes for all services before the next begins, so AfterAnimation can count on
    // every Animate call being done.
    for (auto& service : _services) service->Animate(_time.DeltaTime());
    for (auto& service : _services) service->AfterAnimation();
    for (auto& service : _services) service->Render();
    FlushDestroys();
    for (auto& service : _services) service->EndFrame();
}

void Runtime::SendApplicationPause(bool paused) {
    ForEachLive(_live->All(), [paused](Component& c) { c.OnApplicationPause(paused); }, false);
}

void Runtime::FlushDestroys() {
    // A destroy hook may ask for more destroys; they are flushed in the same pass.
    for (size_t i = 0; i < _pendingDestroy.size(); ++i) {
        // The lookup may give null; both casts then fail and the entry is skipped.
        Object* target = FindObject(_pendingDestroy[i]);
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            DestroyImmediate(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            DestroyComponentNow(*component);
        }
    }
    _pendingDestroy.clear();
}

void Runtime::DestroyTree(GameObject& object) {
    GameObject* const root = &object;
    DestroyTrees({&root, 1});
}

// Marks the nodes of all given trees first and runs hooks afterwards, so a hook that looks at
// another of these trees already finds it marked.
void Runtime::DestroyTrees(std::span<GameObject* const> roots) {
    std::vector<std::vector<GameObject*>> trees;
    for (GameObject* root : roots) {
        // Already being destroyed, for instance as a child of an earlier root in this list; its
        // hooks belong to that tree.
        if (root->_destroying) continue;
        std::vector<GameObject*>& tree = trees.emplace_back(1, root);
        for (size_t i = 0; i < tree.size(); ++i) {
            tree[i]->_destroying = true;
            for (Transform* child : tree[i]->GetTransform().Children()) tree.push_back(&child->Owner());
        }
    }
    for (const std::vector<GameObject*>& tree : trees) {
        tree.front()->RefreshActivity();  // disable hooks for the whole subtree
        // Parents come before children, and this tree's activity has been refreshed before its
        // first OnDestroy. Components that never awoke get no OnDestroy.
        for (GameObject* node : tree) {
            for (const auto& c : node->_components) {
                if (c->_awoken) c->OnDestroy();
            }
        }
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    GameObject& owner = component.Owner();
    // Set before Sync, so that call already sees the component as going away.
    component._destroying = true;
    component.Sync();
    if (component._awoken) component.OnDestroy();
    auto& list = owner._components;
    // Searched only now, because the hooks above may have changed the list. The owner must still
    // hold the component, and the reference is not to be used after the erase.
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }));
}

// Deletes depth first. Each nested call detaches its object from the parent, so asking for child 0
// again moves on to the next child and the loop ends.
void Runtime::DeleteObject(GameObject& object) {
    // Children go first so no transform points at a deleted parent.
    while (object.GetTransform().ChildCount() > 0) DeleteObject(object.GetTransform().GetChild(0)->Owner());
    object.GetTransform().DetachFromParent();
    if (object._scene) {
        // Roots keep their order; find-and-erase only moves what follows.
        // A scene is torn down from its last root: look from the back.
        auto& roots = object._scene->_roots;
        const auto at = std::find(roots.rbegin(), roots.rend(), &object);
        // A reverse iterator's base points one past its element, so it is advanced first: for B in
        // {A, B, C}, base() alone would erase C.
        if (at != roots.rend()) roots.erase(std::next(at).base());
    }
    const size_t index = object._storeIndex;
    // Fills the gap with the last object instead of shifting the rest: deleting index 1 of five
    // moves the object at 4 into 1. The store is therefore not in creation order, and the moved
    // object's index must be updated before the pop frees the deleted one.
    std::swap(_objects[index], _objects.back());
    _objects[index]->_storeIndex = index;
    _objects.pop_back();
}

}  // namespace engine
