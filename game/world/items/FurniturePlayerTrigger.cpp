/*
 * Relays the player's entering and leaving of a trigger to the furniture above it in the
 * hierarchy, holding no state of its own.
 */
#include "game/world/items/FurniturePlayerTrigger.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/Player.h"
#include "game/world/items/HouseFurniture.h"

namespace game {
namespace {

// Searches up the hierarchy, so a collider on a child of the player counts as the player too.
bool IsPlayer(const engine::Collider& collider) { return collider.Owner().GetComponentInParent<Player>() != nullptr; }

HouseFurniture* FurnitureOf(const engine::Component& trigger) {
    return trigger.Owner().GetComponentInParent<HouseFurniture>();
}

}  // namespace

void FurniturePlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    // Looked up on each event, not stored; a trigger with no furniture above it ignores the
    // contact.
    HouseFurniture* furniture = FurnitureOf(*this);
    if (furniture && IsPlayer(other)) furniture->OnPlayerTriggerEnter();
}

void FurniturePlayerTrigger::OnTriggerExit(engine::Collider& other) {
    HouseFurniture* furniture = FurnitureOf(*this);
    if (furniture && IsPlayer(other)) furniture->OnPlayerTriggerExit();
}

void FurniturePlayerTrigger::Describe(engine::TypeBuilder<FurniturePlayerTrigger>&) {}

}  // namespace game
