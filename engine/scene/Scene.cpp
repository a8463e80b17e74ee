/*
 * Resolves a slash-separated object path by matching the first name against the scene's roots and
 * passing the rest to that root's transform.
 */
#include "engine/scene/Scene.h"

#include "engine/object/GameObject.h"

namespace engine {

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : _roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        // A miss here moves on to the next root, since several roots can share a name.
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->Owner();
    }
    return nullptr;
}

}  // namespace engine
