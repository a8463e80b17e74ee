/*
 * Turns a component into a named box that marks walkable surface, registered with the service only
 * while enabled. Volume() works the box out from the current transform, and yields nothing for an
 * unknown area name.
 */
#include "engine/nav/NavMeshArea.h"

#include "engine/nav/NavigationService.h"
#include "platform/log/Log.h"

#include <cmath>

namespace engine {

std::optional<NavAreaVolume> NavMeshArea::Volume() const {
    if (NavigationService::Areas().IndexOf(_area) < 0) {
        platform::Log::Warning("NavMeshArea on " + Owner().Path() + ": no navigation area \"" + _area + "\"");
        return std::nullopt;
    }
    const Transform& transform = GetTransform();
    // A mirrored scale makes an extent negative, hence the fabs below: size 4 at scale -2 gives
    // -4, then 4.
    const Vector3 half = Vector3::Scale(_size, transform.LossyScale()) * 0.5f;
    return NavAreaVolume{transform.TransformPoint(_center),
                         {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)},
                         transform.Rotation(),
                         _area};
}

void NavMeshArea::OnEnable() {
    if (NavigationService* service = _navigation.Get()) service->AddArea(*this);
}

void NavMeshArea::OnDisable() {
    if (NavigationService* service = _navigation.Get()) service->RemoveArea(*this);
}

BW_REGISTER_TYPE(NavMeshArea)

}  // namespace engine
