/*
 * Makes a pet for sale act as its shop article: a tap is handed to the linked ShopItem. Its tree
 * gets the wandering speed and box, and its animator the adult or young look.
 */
#include "game/npc/ShopPet.h"

#include "engine/anim/Animator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/content/TypeBuilder.h"
#include "game/world/doors/ShopItem.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/ItemData.h"  // ShopItem describes a field of it

namespace game {
namespace {

const int ADULT_PARAMETER = engine::Animator::StringToHash("Adult");

}  // namespace

void ShopPet::Begin() {
    // Set before the base class begins, so the flag is in place for whatever PetBase::Begin
    // starts.
    if (engine::Animator* animator = Animator()) animator->SetBool(ADULT_PARAMETER, _isAdult);
    PetBase::Begin();
}

void ShopPet::WorldInteract(Player& player) {
    // A pet with no article linked ignores taps.
    if (ShopItem* article = _shopItem.Get()) article->WorldInteract(player);
}

void ShopPet::InitBehaviourTreeValues() {
    engine::BehaviorTree* tree = BehaviorTree();
    if (!tree) return;
    tree->SetVariableValue("Speed", _speed);
    // The box comes from the pet's own fields, not from a house.
    tree->SetVariableValue("BoundCenter", _boundCenter);
    tree->SetVariableValue("BoundSize", _boundSize);
}

void ShopPet::Describe(engine::TypeBuilder<ShopPet>& t) {
    t.Base<PetBase>()
        .Field("_isAdult", &ShopPet::_isAdult)
        .Field("_speed", &ShopPet::_speed).Min(0)
        .Field("_boundCenter", &ShopPet::_boundCenter)
        .Field("_boundSize", &ShopPet::_boundSize)
        .Field("_shopItem", &ShopPet::_shopItem);
}

}  // namespace game
