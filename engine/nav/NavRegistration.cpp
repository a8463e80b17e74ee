/*
 * Registers the navigation component types, each under its own class name, and the service that
 * keeps track of them, so that one call sets up the whole feature.
 */
#include "engine/nav/NavRegistration.h"

#include "engine/content/TypeBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationService.h"
#include "engine/runtime/RuntimeService.h"

namespace engine {

void RegisterNavigation() {
    RegisterType<NavMeshAgent>("NavMeshAgent");
    RegisterType<NavMeshArea>("NavMeshArea");
    RegisterType<NavMeshObstacle>("NavMeshObstacle");
    RegisterType<NavMeshSurface>("NavMeshSurface");
    RegisterService<NavigationService>();
}

}  // namespace engine
