/*
 * Sells diamond packs through the platform's store and pays them out when the store reports back.
 * MakePurchase just sends the request; the result comes later through the two events subscribed in
 * Awake, whose tokens OnDestroy uses to unsubscribe. A completed purchase is turned into diamonds
 * by product id, added to the player's secondary currency and saved. Showing and hiding the panel
 * is separate from this, so the payout does not depend on the panel being open.
 */
#include "game/ui/IAPMenu.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenVisibility.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingManager.h"
#include "game/core/events/ClipHolderEvent.h"
#include "game/ui/UIController.h"
#include "game/world/Player.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

#include <limits>

namespace game {
namespace {

platform::InAppPurchases& Store() { return engine::Runtime::Get().Platform().Store(); }

}  // namespace

int IAPMenu::DiamondsFor(const std::string& productId) {
    // Ids are compared exactly, including case. An id without a line here yields 0, which
    // PurchaseCompletedHandler treats as a failure, so a new product needs its amount added here.
    if (productId == "100_diamonds_pack") return 100;
    if (productId == "400_diamonds_pack") return 400;
    if (productId == "2500_diamonds_pack") return 2500;
    return 0;
}

bool IAPMenu::IsShown() const {
    const engine::GameObject* panel = _panel.Get();
    // Reads the panel's own active flag, so a hidden parent does not change the answer.
    return panel && panel->ActiveSelf();
}

void IAPMenu::SetVisible(bool isVisible, bool showCurrency) {
    // The background and the currency bar follow showCurrency, not isVisible: closing with
    // showCurrency true leaves both on while the panel goes away.
    if (engine::ui::Image* background = _backgroundFadeImage.Get()) background->SetEnabled(showCurrency);
    if (engine::GameObject* currency = _currencyContainer.Get()) currency->SetActive(showCurrency);
    if (engine::GameObject* panel = _panel.Get()) engine::ui::ScreenVisibility::Set(*panel, _disappearAnimation.Get(), isVisible);
}

void IAPMenu::CloseMenu() {
    const engine::GameObject* currency = _currencyContainer.Get();
    // The bar's present state is read and passed back in, because SetVisible would otherwise force
    // it to a fixed value.
    const bool showCurrency = currency && currency->ActiveSelf();
    if (UIController* ui = UIController::Instance()) {
        // The controller is preferred over closing directly; the direct call keeps the button
        // working when there is no controller.
        ui->ShowIAPMenu(false, showCurrency);
    } else {
        SetVisible(false, showCurrency);
    }
}

void IAPMenu::MakePurchase(const std::string& productName) { Store().Purchase(productName); }

void IAPMenu::PurchaseCompletedHandler(const std::string& productId) {
    const int diamonds = DiamondsFor(productId);
    Player* player = Player::Instance();
    // A product the game does not sell pays nothing: it is a failed purchase, not a silent success.
    if (diamonds <= 0 || !player) return PurchaseFailedHandler(productId);
    const int held = player->SecondaryCurrency();
    // The room left below the int limit caps the payout, so the sum cannot overflow. With
    // 2147483600 held, the room is 47, and a pack of 100 ends exactly at 2147483647. A negative
    // balance counts as 0, so -5 plus 100 gives 100.
    const int room = std::numeric_limits<int>::max() - std::max(held, 0);
    player->SetSecondaryCurrency(std::max(held, 0) + std::min(diamonds, room));
    if (_uiClipEvent) _uiClipEvent->Raise(_iapSuccessClip);
    const GameManager* hub = GameManager::Instance();
    // Saved after the balance is set, so that the save includes the new diamonds.
    if (LoadingManager* saves = hub ? hub->LoadingManager() : nullptr) saves->SavePlayer();
}

// Reached from the store's failure event and also from PurchaseCompletedHandler, when the product
// id is unknown or there is no player. It changes no balance.
void IAPMenu::PurchaseFailedHandler(const std::string& productId) {
    platform::Log::Warning("The purchase of product " + productId + " has failed.");
}

void IAPMenu::Awake() {
    // Like the HUD it belongs to, the store outlives every scene change, and so do its answers.
    engine::Runtime::Get().Scenes().MarkPersistent(Owner());
    platform::InAppPurchases& store = Store();
    // The store can outlast this component, so the handlers hold a reference and do nothing once
    // it is empty.
    const engine::Ref<IAPMenu> self(this);
    _completedToken = store.PurchaseCompleted().Subscribe([self](const std::string& id) {
        if (IAPMenu* menu = self.Get()) menu->PurchaseCompletedHandler(id);
    });
    // The event's second string is dropped; the log names just the product.
    _failedToken = store.PurchaseFailed().Subscribe([self](const std::string& id, const std::string&) {
        if (IAPMenu* menu = self.Get()) menu->PurchaseFailedHandler(id);
    });
}

// Both tokens come from Awake and must go back to the event that issued them.
void IAPMenu::OnDestroy() {
    platform::InAppPurchases& store = Store();
    store.PurchaseCompleted().Unsubscribe(_completedToken);
    store.PurchaseFailed().Unsubscribe(_failedToken);
}

void IAPMenu::Describe(engine::TypeBuilder<IAPMenu>& t) {
    t.Field("_panel", &IAPMenu::_panel)
        .Field("_backgroundFadeImage", &IAPMenu::_backgroundFadeImage)
        .Field("_currencyContainer", &IAPMenu::_currencyContainer)
        .Field("_disappearAnimation", &IAPMenu::_disappearAnimation)
        .Field("_uiClipEvent", &IAPMenu::_uiClipEvent)
        .Field("_iapSuccessClip", &IAPMenu::_iapSuccessClip)
        .Method("CloseMenu", &IAPMenu::CloseMenu)
        .Method("MakePurchase", &IAPMenu::MakePurchase);
}

}  // namespace game
