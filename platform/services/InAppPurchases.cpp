#include "platform/services/InAppPurchases.h"

#include "platform/log/Log.h"

namespace platform {

InAppPurchases::InAppPurchases(std::map<std::string, std::string> priceTexts)
    : _priceTexts(priceTexts.begin(), priceTexts.end()) {}

void InAppPurchases::Start() { _started = true; }

void InAppPurchases::Purchase(std::string_view productId) {
    std::string id(productId);
    std::string reason;
    if (!_started) {
        reason = "the store has not started";
    } else if (_priceTexts.find(productId) == _priceTexts.end()) {
        reason = "unknown product";
    } else if (_purchasesFail) {
        reason = "cancelled";
    }
    if (!reason.empty()) {
        _queued.Post([this, id = std::move(id), reason = std::move(reason)] { _failed.Raise(id, reason); });
        return;
    }
    _queued.Post([this, id = std::move(id)] {
        _purchased.push_back(id);
        Log::Info("Purchased " + id);
        _completed.Raise(id);
    });
}

std::string InAppPurchases::LocalisedPrice(std::string_view productId) const {
    const auto found = _priceTexts.find(productId);
    return found != _priceTexts.end() ? found->second : std::string();
}

void InAppPurchases::Poll() {
    _queued.Run();
}

}  // namespace platform
