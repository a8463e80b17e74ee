/*
 * Writes an article's price on a tag once at start, then places the tag over the article every
 * frame. The canvas is on this component's own object, the parent transform gives the place in the
 * world, and the tag is shown only within range and when the projection succeeds.
 */
#include "game/ui/shop/ShopPriceTag.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProjection.h"
#include "game/ui/shop/PriceText.h"
#include "game/world/doors/ShopItem.h"
#include "game/world/doors/ShopUIController.h"
#include "game/world/items/ItemData.h"

namespace game {

// The article is looked up through the parents; without one, or without its definition, the text
// stays as it was.
void ShopPriceTag::Start() {
    const ShopItem* article = Owner().GetComponentInParent<ShopItem>();
    const ItemData* itemData = article ? article->ItemData() : nullptr;
    if (engine::ui::Text* text = _priceText.Get(); text && itemData) text->SetText(PriceText::Format(itemData->Price()));
}

void ShopPriceTag::LateUpdate() {
    engine::ui::RectTransform* tag = _tag.Get();
    const auto* canvas = GetComponent<engine::ui::RectTransform>();
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Transform* article = GetTransform().Parent();
    if (!tag || !canvas || !camera || !article) return;
    // The offset is added in world axes, so the tag stays above the article however that is
    // turned.
    const engine::Vector3 world = article->Position() + _worldOffset;
    engine::Vector2 local;
    const bool near = engine::Vector3::Distance(world, camera->GetTransform().Position()) <= _maxDistance;
    // Out of range, the projection is skipped and the local point is never filled in, so it may be
    // used only when seen is true.
    const bool seen = near && engine::ui::UiProjection::WorldToLocalPoint(*camera, world, *canvas, local);
    // This switches the tag's object, which has to differ from this component's own: LateUpdate
    // must keep running to show the tag again.
    tag->Owner().SetActive(seen);
    // The tag hangs from the canvas's centre; the projection gives a point of the canvas's rect.
    const engine::RectF area = canvas->LocalRect();
    // For a rect starting at x 0 and 200 wide the centre is 100, so a projected x of 130 becomes
    // an anchored x of 30.
    if (seen) tag->SetAnchoredPosition(local - engine::Vector2{area.x + area.width * 0.5f, area.y + area.height * 0.5f});
}

void ShopPriceTag::Describe(engine::TypeBuilder<ShopPriceTag>& t) {
    t.Field("_tag", &ShopPriceTag::_tag)
        .Field("_priceText", &ShopPriceTag::_priceText)
        .Field("_worldOffset", &ShopPriceTag::_worldOffset)
        .Field("_maxDistance", &ShopPriceTag::_maxDistance).Above(0);
}

}  // namespace game
