/*
 * Gives static access to the navigation world for code that holds no service. Mesh queries look
 * the service up afresh on each call and return an empty value when there is none; otherwise their
 * arguments pass straight to the world. Area names and agent type ids are answered by the
 * service's static lookups, which don't go through World().
 */
#include "engine/nav/NavMesh.h"

#include "engine/math/Random.h"
#include "engine/nav/NavigationService.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

const NavigationWorld* World() {
    const NavigationService* service = NavigationService::Find();
    return service ? &service->World() : nullptr;
}

}  // namespace

bool NavMesh::IsBaked() {
    const NavigationWorld* world = World();
    return world && world->IsBaked();
}

std::optional<NavHit> NavMesh::SamplePosition(Vector3 point, float maxDistance, std::uint32_t areaMask,
                                              std::string_view agentType) {
    const NavigationWorld* world = World();
    return world ? world->SamplePosition(point, maxDistance, areaMask, agentType) : std::nullopt;
}

NavPath NavMesh::CalculatePath(Vector3 from, Vector3 to, std::uint32_t areaMask, std::string_view agentType) {
    const NavigationWorld* world = World();
    return world ? world->FindPath(from, to, areaMask, agentType) : NavPath{};
}

std::optional<NavRaycastHit> NavMesh::Raycast(Vector3 from, Vector3 to, std::uint32_t areaMask,
                                              std::string_view agentType) {
    const NavigationWorld* world = World();
    return world ? world->Raycast(from, to, areaMask, agentType) : std::nullopt;
}

std::optional<Vector3> NavMesh::RandomReachablePoint(Vector3 from, std::uint32_t areaMask, std::string_view agentType) {
    Runtime* runtime = Runtime::Current();
    // No runtime means no shared random source, so this overload gives up before it looks at the
    // mesh.
    if (!runtime) return std::nullopt;
    return RandomReachablePoint(from, runtime->GetRandom(), areaMask, agentType);
}

std::optional<Vector3> NavMesh::RandomReachablePoint(Vector3 from, Random& random, std::uint32_t areaMask,
                                                     std::string_view agentType) {
    const NavigationWorld* world = World();
    if (!world) return std::nullopt;
    // The lambda holds random by reference, so draws advance the caller's own generator and not a
    // copy of it.
    return world->RandomReachablePoint(from, [&random] { return random.Value(); }, areaMask, agentType);
}

int NavMesh::GetAreaFromName(std::string_view name) { return NavigationService::FindAreas().IndexOf(name); }

std::uint32_t NavMesh::GetAreaMask(std::string_view name) { return NavigationService::FindAreas().Bit(name); }

bool NavMesh::SetAreaCost(std::string_view area, float cost) {
    // World() above hands out a const world, so changing a cost fetches the service itself;
    // without one the answer is false.
    NavigationService* service = NavigationService::Find();
    return service && service->World().SetAreaCost(area, cost);
}

int NavMesh::GetAgentTypeId(std::string_view name) { return NavigationService::FindAgentTypeId(name); }

}  // namespace engine
