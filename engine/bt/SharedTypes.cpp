/*
 * Names objects by path for variable dumps.
 */
#include "engine/bt/SharedTypes.h"

#include "engine/scene/Scene.h"

namespace engine {

namespace detail {

nlohmann::ordered_json DumpObjectName(const Object* object) {
    if (const auto* component = dynamic_cast<const Component*>(object)) return component->Owner().Path();
    if (const auto* gameObject = dynamic_cast<const GameObject*>(object)) return gameObject->Path();
    if (const auto* asset = dynamic_cast<const Asset*>(object)) return asset->Path();
    // A null object also ends here, since dynamic_cast of null gives null; the result is JSON
    // null.
    return nullptr;
}

}  // namespace detail

}  // namespace engine

