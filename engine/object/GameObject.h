#pragma once

#include "engine/object/Object.h"
#include "engine/object/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Scene;
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);  // Component.h

// A scene object: a name, an own active flag (its effective activity is inherited from its
// parents), a layer, a transform and an ordered list of components. The runtime owns it; make
// one with Runtime::CreateObject and end it with Runtime::Destroy.
class GameObject final : public Object {
public:
    ~GameObject() override;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Destroyed this frame (or with its scene), whether or not its hooks have run yet.
    bool IsBeingDestroyed() const { return _destroying; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        _layer = layer;
        _transform.NoteChange();  // whoever watches the transform reads the layer with it
    }

    // The scene of this object's root.
    Scene* GetScene() const;
    // Names from the root down, joined by '/'.
    std::string Path() const;
    bool IsDestroyRequested() const { return _destroyRequested; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(MakeComponent<T>(std::forward<Args>(args)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components) {
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        return found;
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : _transform.Children()) {
            if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent()) {
            if (T* found = t->Owner().GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Runtime;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;

    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (T* c : GetComponents<T>()) found.push_back(c);
        for (const Transform* child : _transform.Children()) child->Owner().CollectInChildren(found, includeInactive);
    }

    // Recomputes the effective activity of this subtree and delivers the hooks it implies.
    void RefreshActivity();
    // previousScene: the scene the object belonged to before the change, read while the old parent
    // link still stood.
    void OnParentChanged(Scene* previousScene);
    int RootIndex() const;
    void SetRootIndex(int index);

    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;  // set on roots only
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dormant = true;  // built but not yet woken by its loader
    bool _destroyRequested = false;
    bool _destroying = false;
    int _layer = 0;
    size_t _storeIndex = 0;
};

}  // namespace engine
