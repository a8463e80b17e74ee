#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include "platform/core/Status.h"

#include <string>

namespace engine {

class GameObject;
class Runtime;
class Scene;
class Template;
class Transform;

// Builds content/scenes/<name>.json into the scene and wakes its objects; a failure naming file,
// object and field when the file is broken (nothing of it is left built then).
platform::Status BuildScene(Runtime& runtime, const std::string& sceneName, Scene& scene);
// Builds a scene file and deletes it again without waking anything: a check for broken content.
platform::Status CheckScene(Runtime& runtime, const std::string& sceneName);
// The same check for a template, with every template it includes.
platform::Status CheckTemplate(Runtime& runtime, const Template& source);

// A new copy of a template at a world pose, under a parent (or at the root of the active
// scene); wake and enable run inside this call when the template's root is active.
GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// The same, at the template's own local pose under the parent.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);

}  // namespace engine
