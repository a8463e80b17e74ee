#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include <cstdint>

#include <string>

namespace engine::ui {
class Image;
}

namespace game {

class AudioClipHolder;
class ClipHolderEvent;

// The diamond store: a tile per store product, bought for real money through the store service.
// It stays awake on the HUD while its panel comes and goes, so a purchase that completes while the
// panel is closed still pays its diamonds and is saved.
class IAPMenu : public engine::Component {
public:
    // Diamonds a store product pays; 0 for a product the game does not sell.
    static int DiamondsFor(const std::string& productId);

    bool IsShown() const;
    // Shows or hides the panel; the currency bar and the dimmed background only with showCurrency.
    void SetVisible(bool isVisible, bool showCurrency);
    // The close button: the currency bar keeps its state.
    void CloseMenu();
    // Asks the store to buy a product.
    void MakePurchase(const std::string& productName);
    // The store's answers.
    void PurchaseCompletedHandler(const std::string& productId);
    void PurchaseFailedHandler(const std::string& productId);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<IAPMenu>& t);

private:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::ui::Image> _backgroundFadeImage;
    engine::Ref<engine::GameObject> _currencyContainer;
    engine::Ref<engine::GameObject> _disappearAnimation;
    ClipHolderEvent* _uiClipEvent = nullptr;
    AudioClipHolder* _iapSuccessClip = nullptr;
    std::uint64_t _completedToken = 0;
    std::uint64_t _failedToken = 0;
};

}  // namespace game
