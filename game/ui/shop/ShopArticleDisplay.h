#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

class ShopItem;

// Shows a displayed article's own model on its stand: an inert copy of its definition's
// template, scaled to the stand and set down on it.
class ShopArticleDisplay : public engine::Component {
public:
    engine::GameObject* Model() const { return _model.Get(); }

    void Start() override;

    static void Describe(engine::TypeBuilder<ShopArticleDisplay>& t);

private:
    engine::Ref<ShopItem> _shopItem;
    engine::Ref<engine::GameObject> _displayAnchor;
    float _maxDimension = 0.6f;
    engine::Ref<engine::GameObject> _model;
};

}  // namespace game
