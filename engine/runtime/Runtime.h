#pragma once

#include "engine/math/Random.h"
#include "engine/object/Handle.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/RuntimeOptions.h"
#include "engine/runtime/RuntimeService.h"
#include "engine/time/Time.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <span>
#include <vector>

namespace engine {

class Component;
class GameObject;
class LiveComponents;
class Scene;
class SceneManager;

// The component runtime: owns every scene object, dispatches the lifecycle hooks in frame order,
// defers destroys to the end of the frame and steps the services. One exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime in use; there is always one while game code runs.
    static Runtime& Get();
    static Runtime* Current();

    const RuntimeOptions& Options() const { return _options; }
    Time& GetTime() { return _time; }
    Random& GetRandom() { return _random; }
    MainThreadQueue& Queue() { return _queue; }
    SceneManager& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return _routines; }
    // The data folder, preferences, save store and wall clock; set by the app (and by tests
    // that need them).
    platform::Platform& Platform() const;

    template <class T>
    T* Service() const {
        const auto it = _serviceIndex.find(typeid(T));
        return it == _serviceIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // A new, active scene object at the root of the scene (the active scene when null).
    GameObject& CreateObject(std::string name, Scene* scene = nullptr);
    // Destroys at the end of the frame: disable, then destroy, children with their parent.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destroys now; used by scene unloads, which must finish before the next scene wakes.
    void DestroyImmediate(GameObject& object);

    // Runs one frame of realSeconds.
    void Tick(float realSeconds);
    // Forwards an application pause or resume to every live component.
    void SendApplicationPause(bool paused);

    // The hooks run while an object is built by a loader: nothing wakes until it is finished.
    GameObject& CreateDormantObject(std::string name, Scene* scene);
    void Wake(GameObject& root);

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    void AddLive(Component& component);
    void RemoveLive(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    // Calls hook on every component of the list, only on those started when startedOnly is set.
    template <class List, class Hook>
    static void ForEachLive(List& list, Hook hook, bool startedOnly);
    void FixedSteps();
    void FlushDestroys();
    void DestroyTree(GameObject& object);
    // Marks every tree as going away before any hook runs, so the trees' objects tell each other
    // nothing on the way out (a scene change), only the survivors.
    void DestroyTrees(std::span<GameObject* const> roots);
    void DestroyComponentNow(Component& component);
    void DeleteObject(GameObject& object);

    RuntimeOptions _options;
    Time _time;
    Random _random;
    MainThreadQueue _queue;
    RoutineScheduler _routines;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<RuntimeService>> _services;
    std::map<std::type_index, RuntimeService*> _serviceIndex;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::unique_ptr<LiveComponents> _live;
    std::vector<Handle> _pendingStart;
    std::vector<Handle> _pendingDestroy;
    double _fixedAccumulator = 0.0;
};

}  // namespace engine
