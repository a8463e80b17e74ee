/*
 * Ties the keys of a settings file to the fields of an agent type. The two bounds have no key
 * here, so a type filled through this table keeps both at zero, and HasBounds() stays false until
 * other code sets them.
 */
#include "engine/nav/NavBakeSettings.h"

#include "engine/content/TypeBuilder.h"

namespace engine {

void NavAgentTypeSettings::Describe(TypeBuilder<NavAgentTypeSettings>& t) {
    t.Field("_name", &NavAgentTypeSettings::name)
        .Field("_radius", &NavAgentTypeSettings::radius)
        .Field("_height", &NavAgentTypeSettings::height)
        .Field("_maxClimb", &NavAgentTypeSettings::maxClimb)
        .Field("_maxSlope", &NavAgentTypeSettings::maxSlope)
        .Field("_cellSize", &NavAgentTypeSettings::cellSize)
        .Field("_cellHeight", &NavAgentTypeSettings::cellHeight)
        .Field("_tileSize", &NavAgentTypeSettings::tileSize)
        .Field("_maxEdgeError", &NavAgentTypeSettings::maxEdgeError)
        .Field("_snapDistance", &NavAgentTypeSettings::snapDistance);
}

}  // namespace engine
