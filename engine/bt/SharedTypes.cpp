#include "engine/bt/SharedTypes.h"

#include "engine/scene/Scene.h"

namespace engine {

namespace detail {

nlohmann::ordered_json DumpObjectName(const Object* object) {
    if (const auto* component = dynamic_cast<const Component*>(object)) return component->Owner().Path();
    if (const auto* gameObject = dynamic_cast<const GameObject*>(object)) return gameObject->Path();
    if (const auto* asset = dynamic_cast<const Asset*>(object)) return asset->Path();
    return nullptr;
}

}  // namespace detail

}  // namespace engine

BW_REGISTER_VARIABLE_TYPE(SharedBool, bool)
BW_REGISTER_VARIABLE_TYPE(SharedInt, int)
BW_REGISTER_VARIABLE_TYPE(SharedFloat, float)
BW_REGISTER_VARIABLE_TYPE(SharedString, std::string)
BW_REGISTER_VARIABLE_TYPE(SharedVector3, engine::Vector3)
BW_REGISTER_VARIABLE_TYPE(SharedQuaternion, engine::Quaternion)
BW_REGISTER_VARIABLE_TYPE(SharedGameObject, engine::Ref<engine::GameObject>)
BW_REGISTER_VARIABLE_TYPE(SharedTransform, engine::TransformRef)
BW_REGISTER_VARIABLE_TYPE(SharedGameObjectList, std::vector<engine::Ref<engine::GameObject>>)
BW_REGISTER_VARIABLE_TYPE(SharedCallback, engine::TreeCallback)
