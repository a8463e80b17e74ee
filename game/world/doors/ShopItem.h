#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/IInteractable.h"

namespace game {

class ItemData;
class ShopUIController;

// An article displayed in the shop: a tap opens its detail in the vendor catalogue.
class ShopItem : public engine::Component, public IInteractable {
public:
    const game::ItemData* ItemData() const { return _itemData; }

    engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    engine::GameObject& GetGameObject() const override { return Owner(); }
    // Opens the article's detail over the catalogue, then ends the interaction.
    void WorldInteract(Player& player) override;
    void StopWorldInteraction(Player&) override {}

    static void Describe(engine::TypeBuilder<ShopItem>& t) {
        t.Field("_shopUIController", &ShopItem::_shopUIController).Field("_itemData", &ShopItem::_itemData);
    }

private:
    engine::Ref<ShopUIController> _shopUIController;
    game::ItemData* _itemData = nullptr;
};

}  // namespace game
