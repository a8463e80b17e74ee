#pragma once

#include "engine/scene/Scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Runtime;

enum class LoadMode { Single, Additive };

// Loads, stacks and unloads content scenes. Every request completes on a later frame, at the
// start of that frame: a replacing load first disables and destroys the old scenes' objects,
// then wakes and enables the new scene's, then calls back; start and the first update follow in
// the same frame. Objects marked persistent live in a scene of their own that no load replaces.
class SceneManager {
public:
    using LoadedCallback = std::function<void(Scene&)>;
    using UnloadedCallback = std::function<void()>;
    using ChangeListener = std::function<void()>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void LoadScene(const std::string& name, LoadMode mode, LoadedCallback onLoaded = {});
    void UnloadScene(const std::string& name, UnloadedCallback onUnloaded = {});
    // True while a load or unload waits to complete.
    bool IsBusy() const { return !_pending.empty(); }

    Scene* GetScene(const std::string& name) const;
    // Where new objects go: the last scene loaded, else the persistent one.
    Scene& ActiveScene() const;
    Scene& PersistentScene() const { return *_persistent; }
    // The content scenes in load order, the persistent scene last.
    std::vector<Scene*> LoadedScenes() const;
    // An object by path whose first name is a root of any loaded scene, or null.
    GameObject* FindObject(const std::string& path) const;

    // Called after a loaded scene's objects woke (before its callback) and after an unload, for
    // services that keep something built from the loaded scenes (the navigation mesh).
    void AddChangeListener(ChangeListener listener) { _listeners.push_back(std::move(listener)); }

    // Moves a root object, with its children, into the persistent scene.
    void MarkPersistent(GameObject& object);

    // Completes the oldest waiting request; the runtime calls this once a frame.
    void ProcessPending();
    // Destroys every scene now (shutdown).
    void Clear();

private:
    struct Request {
        bool unload = false;
        std::string name;
        LoadMode mode = LoadMode::Single;
        LoadedCallback onLoaded;
        UnloadedCallback onUnloaded;
    };

    void CompleteLoad(const Request& request);
    void CompleteUnload(const Request& request);
    void DestroyScene(Scene& scene);
    void NotifyChanged() const;

    Runtime& _runtime;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::deque<Request> _pending;
    std::vector<ChangeListener> _listeners;
};

}  // namespace engine
