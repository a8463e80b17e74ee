#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class IAPMenu;

// One store product's tile: its local price once the store knows it, else "Loading" and no buying.
class IAPItemUI : public engine::Component {
public:
    static constexpr const char* LOADING_TERM = "Loading";

    const std::string& ProductID() const { return _productID; }

    void MakePurchase();

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<IAPItemUI>& t);

private:
    std::string _productID;
    engine::Ref<IAPMenu> _iapMenu;
    engine::Ref<engine::ui::Text> _priceText;
    engine::Ref<engine::ui::Button> _purchaseButton;
};

}  // namespace game
