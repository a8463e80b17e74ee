#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "game/pets/PetBase.h"

namespace game {

class ShopItem;

// A pet for sale in the shop: wanders inside its box and stands for its shop article, so a tap
// on it opens the article's detail.
class ShopPet : public PetBase {
public:
    void WorldInteract(Player& player) override;
    void StopWorldInteraction(Player&) override {}

    static void Describe(engine::TypeBuilder<ShopPet>& t);

protected:
    void Begin() override;
    void InitBehaviourTreeValues() override;
    void UpdateMovementSpeed() override {}
    void UpdateValues() override {}
    void OnSlope() override {}

private:
    bool _isAdult = true;
    float _speed = 1.5f;
    engine::Vector3 _boundCenter;
    engine::Vector3 _boundSize;
    engine::Ref<ShopItem> _shopItem;
};

}  // namespace game
