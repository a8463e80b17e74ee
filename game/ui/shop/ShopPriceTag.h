#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class ShopItem;

// The price tag over a displayed article: its coin price ("Free" for none), held over the
// article on screen and hidden when the article is behind the view or far away.
class ShopPriceTag : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

    static void Describe(engine::TypeBuilder<ShopPriceTag>& t);

private:
    engine::Ref<engine::ui::RectTransform> _tag;
    engine::Ref<engine::ui::Text> _priceText;
    engine::Vector3 _worldOffset{0.0f, 1.9f, 0.0f};
    float _maxDistance = 12.0f;
};

}  // namespace game
