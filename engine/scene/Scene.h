#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A loaded content scene: its name and its root objects in order.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<GameObject*>& Roots() const { return _roots; }
    // An object by path from a root ("HUD/PrivacyPopup/AcceptButton"), or null.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneManager;

    std::string _name;
    std::vector<GameObject*> _roots;
};

}  // namespace engine
