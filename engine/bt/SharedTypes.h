#pragma once

#include "engine/bt/SharedVariable.h"
#include "engine/bt/TransformRef.h"
#include "engine/bt/TreeCallback.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace engine {

// The runtime's own variable kinds; the game adds its own (SharedPet...) the same way.
using SharedBool = SharedVariable<bool>;
using SharedInt = SharedVariable<int>;
using SharedFloat = SharedVariable<float>;
using SharedString = SharedVariable<std::string>;
using SharedVector3 = SharedVariable<Vector3>;
using SharedQuaternion = SharedVariable<Quaternion>;
using SharedGameObject = SharedVariable<Ref<GameObject>>;
using SharedTransform = SharedVariable<TransformRef>;
using SharedGameObjectList = SharedVariable<std::vector<Ref<GameObject>>>;
using SharedCallback = SharedVariable<TreeCallback>;

}  // namespace engine
