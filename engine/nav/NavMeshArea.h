#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavGeometry.h"
#include "engine/object/Component.h"
#include "engine/runtime/CachedService.h"

#include <optional>
#include <string>

namespace engine {

class NavigationService;

// A box in this object's frame that marks the walkable surface inside it with a named area
// ("House", "Not Walkable") in the next bake. Later volumes win where they overlap.
class NavMeshArea : public Component {
public:
    const std::string& Area() const { return _area; }
    void SetArea(std::string area) { _area = std::move(area); }
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }  // units, full lengths

    // The volume in world space; null (and logged) for an area the game does not know.
    std::optional<NavAreaVolume> Volume() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<NavMeshArea>& t) {
        t.Field("_area", &NavMeshArea::_area).Field("_center", &NavMeshArea::_center).Field("_size", &NavMeshArea::_size);
    }

private:
    std::string _area = "Walkable";
    Vector3 _center;
    Vector3 _size = Vector3::One();

    CachedService<NavigationService> _navigation;
};

}  // namespace engine
