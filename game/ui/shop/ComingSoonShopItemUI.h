#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

// The catalogue's last tile, announcing more articles; tapping it does nothing.
class ComingSoonShopItemUI : public engine::Component {
public:
    void OnItemClick() {}

    static void Describe(engine::TypeBuilder<ComingSoonShopItemUI>& t) {
        t.Field("_questionMarkTransform", &ComingSoonShopItemUI::_questionMarkTransform)
            .Method("OnItemClick", &ComingSoonShopItemUI::OnItemClick);
    }

private:
    engine::Ref<engine::GameObject> _questionMarkTransform;
};

}  // namespace game
