/*
 * Queues scene loads and unloads and completes them one at a time. LoadScene and UnloadScene only
 * append to _pending; ProcessPending takes the oldest request and passes it to CompleteLoad or
 * CompleteUnload, which change _scenes, tell the change listeners and then run the request's
 * callback. The persistent scene is held apart from _scenes, so neither a replacing load nor an
 * unload by name reaches it; Clear empties it last.
 */
#include "engine/scene/SceneManager.h"

#include "engine/content/SceneBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager(Runtime& runtime)
    : _runtime(runtime), _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::LoadScene(const std::string& name, LoadMode mode, LoadedCallback onLoaded) {
    _pending.push_back({false, name, mode, std::move(onLoaded), {}});
}

void SceneManager::UnloadScene(const std::string& name, UnloadedCallback onUnloaded) {
    _pending.push_back({true, name, LoadMode::Additive, {}, std::move(onUnloaded)});
}

Scene* SceneManager::GetScene(const std::string& name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::ActiveScene() const { return _scenes.empty() ? *_persistent : *_scenes.back(); }

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    scenes.push_back(_persistent.get());
    return scenes;
}

GameObject* SceneManager::FindObject(const std::string& path) const {
    for (const Scene* scene : LoadedScenes()) {
        if (GameObject* found = scene->Find(path)) return found;
    }
    return nullptr;
}

void SceneManager::MarkPersistent(GameObject& object) {
    // A child brings its whole tree along, because a scene lists roots only.
    GameObject& root = object.GetTransform().Root().Owner();
    if (root._scene == _persistent.get()) return;
    if (root._scene) std::erase(root._scene->_roots, &root);
    root._scene = _persistent.get();
    _persistent->_roots.push_back(&root);
}

void SceneManager::ProcessPending() {
    if (_pending.empty()) return;
    // Taken off the queue before it runs, so its callback can queue more requests without
    // disturbing it; those wait for a later call.
    const Request request = std::move(_pending.front());
    _pending.pop_front();
    if (request.unload) {
        CompleteUnload(request);
    } else {
        CompleteLoad(request);
    }
}

void SceneManager::CompleteLoad(const Request& request) {
    if (request.mode == LoadMode::Single) {
        while (!_scenes.empty()) {
            DestroyScene(*_scenes.back());
            _scenes.pop_back();
        }
    }
    // Listed before it is built, so ActiveScene already returns it while BuildScene runs.
    _scenes.push_back(std::make_unique<Scene>(request.name));
    Scene& scene = *_scenes.back();
    // A failed build is only logged: the scene stays listed, and the listeners and callback still
    // run.
    if (const platform::Status built = BuildScene(_runtime, request.name, scene); !built) {
        platform::Log::Error(built.Message());
    }
    NotifyChanged();
    if (request.onLoaded) request.onLoaded(scene);
}

void SceneManager::CompleteUnload(const Request& request) {
    const auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s->Name() == request.name; });
    if (it == _scenes.end()) {
        platform::Log::Warning("Scene " + request.name + " is not loaded and cannot be unloaded.");
    } else {
        DestroyScene(**it);
        // Erased after its objects are gone but before the listeners run, so they no longer see it
        // in LoadedScenes.
        _scenes.erase(it);
        NotifyChanged();
    }
    // Also runs when the scene was not loaded, so a caller waiting for it can go on.
    if (request.onUnloaded) request.onUnloaded();
}

void SceneManager::NotifyChanged() const {
    for (const ChangeListener& listener : _listeners) listener();
}

void SceneManager::DestroyScene(Scene& scene) {
    // Every object of the scene is disabled and destroyed before any is deleted.
    const std::vector<GameObject*> roots = scene._roots;
    // The copy keeps the span valid if _roots changes meanwhile; the loop below ends once
    // DeleteObject has taken out the last root.
    _runtime.DestroyTrees(roots);
    while (!scene._roots.empty()) _runtime.DeleteObject(*scene._roots.back());
}

void SceneManager::Clear() {
    _pending.clear();
    while (!_scenes.empty()) {
        DestroyScene(*_scenes.back());
        _scenes.pop_back();
    }
    DestroyScene(*_persistent);
}

}  // namespace engine
