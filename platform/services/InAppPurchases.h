#pragma once

#include "platform/core/EventQueue.h"
#include "platform/core/Signal.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The in-app purchase stand-in: a catalogue of product ids with their localised price texts.
// A purchase completes (or fails) at the next Poll(), never inside Purchase().
class InAppPurchases {
public:
    using Completed = Signal<const std::string&>;                     // the product id
    using Failed = Signal<const std::string&, const std::string&>;    // the product id, the reason

    // `priceTexts`: product id -> the price as the store would show it ("1,99 €").
    explicit InAppPurchases(std::map<std::string, std::string> priceTexts);

    // Connects to the store; purchases before it fail.
    void Start();
    bool IsStarted() const { return _started; }
    // Buys a product; fails when not started, the product is unknown or purchases are set to fail.
    void Purchase(std::string_view productId);
    // The product's price text; empty for an unknown product.
    std::string LocalisedPrice(std::string_view productId) const;
    // Raises the outcomes of the purchases made since the last call (main thread, once a frame).
    void Poll();

    Completed& PurchaseCompleted() { return _completed; }
    Failed& PurchaseFailed() { return _failed; }

    // Test switch: every following purchase fails, as if the player cancelled.
    void SetPurchasesFail(bool fail) { _purchasesFail = fail; }
    // The products bought in this run, in order.
    const std::vector<std::string>& Purchased() const { return _purchased; }

private:
    std::map<std::string, std::string, std::less<>> _priceTexts;
    bool _started = false;
    bool _purchasesFail = false;
    EventQueue _queued;
    std::vector<std::string> _purchased;
    Completed _completed;
    Failed _failed;
};

}  // namespace platform
