/*
 * Answers questions about the house from authored boxes, doors and a navigation area. Random
 * points and the property test place their boxes relative to this object's position, while the
 * inside test asks the navigation mesh instead. The door lists go out and come back by index, so
 * the order of the door list ties each flag to its door.
 */
#include "game/world/PlayerHouse.h"

#include "engine/content/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/runtime/Runtime.h"
#include "game/world/HouseDoor.h"

#include <algorithm>

namespace game {

// Until this has run the mask is 0 and IsInsideHouse answers false for every position.
void PlayerHouse::Awake() {
    // An unknown area name gives no bit at all, never a shift by -1.
    _houseAreaMask = engine::NavMesh::GetAreaMask(_houseAreaMaskName);
}

bool PlayerHouse::GateDoorClosed() const {
    const HouseDoor* gate = _gateDoor.Get();
    return gate && gate->IsClosed();
}

void PlayerHouse::SetGateDoorClosed(bool isClosed) {
    if (HouseDoor* gate = _gateDoor.Get()) gate->SetClosed(isClosed);
}

std::vector<bool> PlayerHouse::HouseDoorsClosed() const {
    std::vector<bool> closed;
    closed.reserve(_houseDoors.size());
    // A missing door still takes its slot, as false, so the later flags keep their index.
    for (const engine::Ref<HouseDoor>& door : _houseDoors) closed.push_back(door && door->IsClosed());
    return closed;
}

void PlayerHouse::SetHouseDoorsClosed(const std::vector<bool>& closed) {
    // Stops at the shorter list: three flags for five doors set the first three and leave the
    // other two as they are.
    const size_t count = std::min(closed.size(), _houseDoors.size());
    for (size_t i = 0; i < count; ++i) {
        if (HouseDoor* door = _houseDoors[i].Get()) door->SetClosed(closed[i]);
    }
}

std::optional<engine::Vector3> PlayerHouse::GetRandomInsidePoint() const { return RandomPointIn(_insideHouseAreaBounds); }

std::optional<engine::Vector3> PlayerHouse::GetRandomOutsidePoint() const { return RandomPointIn(_outsideHouseAreaBounds); }

std::optional<engine::Vector3> PlayerHouse::RandomPointIn(const std::vector<AreaBound>& bounds) const {
    if (bounds.empty()) return std::nullopt;
    engine::Random& random = engine::Runtime::Get().GetRandom();
    const AreaBound& box = bounds[static_cast<size_t>(random.Range(0, static_cast<int>(bounds.size())))];
    // Draw order matters for replays: a, b, the height scale s, then c. The height offset is
    // scaled by s, so points lean towards the box's middle height.
    const float a = random.Value();
    const float b = random.Value();
    const float s = random.Range(0.0f, box.Size.y);
    const float c = random.Value();
    // With a box height of 4 and s drawn as 1, the height offset spans only -0.5 to 0.5 instead of
    // -2 to 2.
    const engine::Vector3 offset{(a - 0.5f) * box.Size.x, (b - 0.5f) * s, (c - 0.5f) * box.Size.z};
    // Only the position is added, not the rotation or scale, so the boxes stay aligned to the
    // world axes when the house is turned.
    return GetTransform().Position() + box.Center + offset;
}

HouseDoor* PlayerHouse::GetNearestDoor(engine::Vector3 targetPosition) const {
    // Missing doors count as closed here, so they cannot keep the search limited to open doors.
    const bool allClosed = std::all_of(_houseDoors.begin(), _houseDoors.end(),
                                       [](const engine::Ref<HouseDoor>& door) { return !door || door->IsClosed(); });
    HouseDoor* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const engine::Ref<HouseDoor>& ref : _houseDoors) {
        HouseDoor* door = ref.Get();
        // With one door open 10 units away and a closed one 2 units away, the open door is
        // returned. The closed one would win only if both were closed.
        if (!door || (!allClosed && door->IsClosed())) continue;
        const float distance = engine::Vector3::Distance(door->GetTransform().Position(), targetPosition);
        if (!nearest || distance < nearestDistance) {
            nearest = door;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool PlayerHouse::IsInsideHouse(engine::Vector3 position) const {
    // A mask of 0 names no area, so the answer is false without searching the mesh.
    return _houseAreaMask != 0 &&
           engine::NavMesh::SamplePosition(position, INSIDE_HOUSE_SAMPLE_DISTANCE, _houseAreaMask).has_value();
}

bool PlayerHouse::IsInsideProperty(engine::Vector3 position) const {
    const engine::Vector3 center = GetTransform().Position() + _playerPropertyBound.Center;
    // The size is a full extent, so half goes to each side: a centre of 10 and a size of 6 cover 7
    // to 13.
    const engine::Vector3 half = _playerPropertyBound.Size * 0.5f;
    const engine::Vector3 low = center - half;
    const engine::Vector3 high = center + half;
    return position.x >= low.x && position.x <= high.x && position.y >= low.y && position.y <= high.y &&
           position.z >= low.z && position.z <= high.z;
}

void PlayerHouse::Describe(engine::TypeBuilder<PlayerHouse>& t) {
    t.Field("_insideHouseAreaBounds", &PlayerHouse::_insideHouseAreaBounds)
        .Field("_outsideHouseAreaBounds", &PlayerHouse::_outsideHouseAreaBounds)
        .Field("_playerPropertyBound", &PlayerHouse::_playerPropertyBound)
        .Field("_gateDoor", &PlayerHouse::_gateDoor)
        .Field("_houseDoors", &PlayerHouse::_houseDoors)
        .Field("_houseAreaMaskName", &PlayerHouse::_houseAreaMaskName)
        .OneOf("navigation area", &engine::NavMesh::IsArea);
}

}  // namespace game
