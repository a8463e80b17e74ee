/*
 * Puts a copy of an article's model on its stand once, at start. The model is posed at the anchor,
 * measured, scaled to the allowed size, measured again and then shifted so that its underside
 * meets the anchor. Each step relies on the one before, as the boxes are taken in world space.
 */
#include "game/ui/shop/ShopArticleDisplay.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "game/ui/shop/PreviewCopy.h"
#include "game/world/doors/ShopItem.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/ItemData.h"
#include "game/world/items/PetItem.h"

#include <cmath>

namespace game {
namespace {

constexpr float MIN_FIT_DIMENSION = 1e-4f;

// A pet item shows the adult pet; one without a pet template, like other items, shows the item
// template, or nothing if that is missing too.
engine::GameObject* MakeModel(const ItemData& itemData, engine::Transform& anchor) {
    if (const PetItem* petItem = PreviewCopy::PetItemOf(itemData); petItem && petItem->PetPrefab()) {
        return PreviewCopy::MakeAdultPet(*petItem->PetPrefab(), anchor);
    }
    return itemData.ItemPrefab() ? PreviewCopy::Make(*itemData.ItemPrefab(), anchor) : nullptr;
}

}  // namespace

void ShopArticleDisplay::Start() {
    const ShopItem* article = _shopItem.Get();
    engine::GameObject* anchor = _displayAnchor.Get();
    const ItemData* itemData = article ? article->ItemData() : nullptr;
    if (!itemData || !anchor) return;
    engine::GameObject* model = MakeModel(*itemData, anchor->GetTransform());
    if (!model) return;
    _model = engine::Ref<engine::GameObject>(model);
    engine::Transform& transform = model->GetTransform();
    // The pose is set before measuring, so the box belongs to the rotation in which the model is
    // shown.
    transform.SetLocalPosition({});
    transform.SetLocalRotation(engine::Quaternion::Identity());
    const std::optional<ModelBounds> bounds = PreviewCopy::WorldBounds(*model);
    if (!bounds) return;
    const float largest = bounds->MaxDimension();
    // With a limit of 0.6, a model whose largest side is 1.2 is halved. Sizes near zero or not
    // finite would give a useless factor, so such a model keeps its scale.
    if (std::isfinite(largest) && largest > MIN_FIT_DIMENSION) {
        transform.SetLocalScale(transform.LocalScale() * (_maxDimension / largest));
    }
    // Scaling moves the box unless its centre is the model's origin, so the first box can't be
    // used to set the model down.
    const std::optional<ModelBounds> fitted = PreviewCopy::WorldBounds(*model);
    if (!fitted) return;
    // Stands on the anchor: the box's bottom centre onto it.
    const engine::Vector3 bottom = fitted->Center - engine::Vector3{0.0f, fitted->Extents.y, 0.0f};
    // A shift in world space: a centre at height 1.0 with a half height of 0.3 has its bottom at
    // 0.7, so an anchor at 0.5 lowers the model by 0.2.
    transform.SetPosition(transform.Position() + (anchor->GetTransform().Position() - bottom));
}

void ShopArticleDisplay::Describe(engine::TypeBuilder<ShopArticleDisplay>& t) {
    t.Field("_shopItem", &ShopArticleDisplay::_shopItem)
        .Field("_displayAnchor", &ShopArticleDisplay::_displayAnchor)
        .Field("_maxDimension", &ShopArticleDisplay::_maxDimension).Above(0);
}

}  // namespace game
