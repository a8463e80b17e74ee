#include "engine/object/GameObject.h"

#include "engine/object/Component.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivity();
}

Scene* GameObject::GetScene() const {
    const Transform* t = &_transform;
    while (t->Parent()) t = t->Parent();
    return t->Owner()._scene;
}

std::string GameObject::Path() const {
    std::string path = Name();
    for (const Transform* t = _transform.Parent(); t; t = t->Parent()) path = t->Owner().Name() + "/" + path;
    return path;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added._owner = this;
    _components.push_back(std::move(component));
    added.Sync();
    return added;
}

void GameObject::RefreshActivity() {
    const Transform* parent = _transform.Parent();
    const bool parentActive = parent ? parent->Owner()._activeInHierarchy : true;
    const bool active = !_dormant && !_destroying && _activeSelf && parentActive;
    // Components follow every change of their own, so an unchanged object has nothing to tell
    // them, and its children see the same parent as before.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;

    // Hooks may add components or re-parent children: walk copies and re-check membership.
    std::vector<Handle> components;
    components.reserve(_components.size());
    for (const auto& c : _components) components.push_back(c->GetHandle());
    for (const Handle h : components) {
        if (auto* c = dynamic_cast<Component*>(FindObject(h)); c && &c->Owner() == this) c->Sync();
    }
    const std::vector<Transform*> children = _transform.Children();
    std::vector<Handle> childHandles;
    for (Transform* child : children) childHandles.push_back(child->Owner().GetHandle());
    for (const Handle h : childHandles) {
        auto* child = dynamic_cast<GameObject*>(FindObject(h));
        if (child && child->_transform.Parent() == &_transform) child->RefreshActivity();
    }
}

void GameObject::OnParentChanged(Scene* previousScene) {
    if (_transform.Parent()) {
        if (_scene) std::erase(_scene->_roots, this);
        _scene = nullptr;
    } else if (!_scene) {
        // A child let go becomes a root of the scene it was in (a persistent hand's item stays
        // persistent), not of whatever scene is active.
        _scene = previousScene ? previousScene : &Runtime::Get().Scenes().ActiveScene();
        _scene->_roots.push_back(this);
    }
    RefreshActivity();
}

int GameObject::RootIndex() const {
    if (!_scene) return 0;
    const auto& roots = _scene->_roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::SetRootIndex(int index) {
    if (!_scene) return;
    auto& roots = _scene->_roots;
    roots.erase(std::find(roots.begin(), roots.end(), this));
    const int last = static_cast<int>(roots.size());
    roots.insert(roots.begin() + ((index < 0 || index > last) ? last : index), this);
}

}  // namespace engine
