#pragma once

#include "platform/core/EventQueue.h"
#include "platform/core/Signal.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How the following purchases end: paid for, or failed (the player cancelled, the payment was refused).
enum class PurchaseAnswer { Complete, Fail };

// "complete" or "fail"; nothing for any other text.
std::optional<PurchaseAnswer> ParsePurchaseAnswer(std::string_view text);

// The in-app purchase stand-in: a catalogue of product ids with their localised price texts.
// A purchase completes (or fails) at the next Poll(), never inside Purchase(). Starting it reads
// store.json in the data folder when there is one, as a device's store would answer:
//   {"products": {"100_diamonds_pack": "0,99 €"}, "answer": "fail"}
// its products replace the built-in catalogue and its answer sets how purchases end. A missing
// file keeps the built-in catalogue; a broken one is logged and ignored.
class InAppPurchases {
public:
    using Completed = Signal<const std::string&>;                     // the product id
    using Failed = Signal<const std::string&, const std::string&>;    // the product id, the reason

    static constexpr const char* FILE_NAME = "store.json";

    // `priceTexts`: product id -> the price as the store would show it ("1,99 €"); `file`: the
    // store answers of the data folder (empty: none).
    explicit InAppPurchases(std::map<std::string, std::string> priceTexts, std::filesystem::path file = {});

    // Connects to the store and loads the products; purchases before it fail.
    void Start();
    bool IsStarted() const { return _started; }
    // Buys a product; fails when not started, the product is unknown or the answer is to fail.
    void Purchase(std::string_view productId);
    // The product's price text; empty for an unknown product and before the store has started
    // (its product data is not loaded yet).
    std::string LocalisedPrice(std::string_view productId) const;
    // Raises the outcomes of the purchases made since the last call (main thread, once a frame).
    void Poll();

    Completed& PurchaseCompleted() { return _completed; }
    Failed& PurchaseFailed() { return _failed; }

    // Test and script switch: how the following purchases end (default complete).
    void SetAnswer(PurchaseAnswer answer) { _answer = answer; }
    PurchaseAnswer Answer() const { return _answer; }
    // Test switch: every following purchase fails, as if the player cancelled.
    void SetPurchasesFail(bool fail) { _answer = fail ? PurchaseAnswer::Fail : PurchaseAnswer::Complete; }
    // The products bought in this run, in order.
    const std::vector<std::string>& Purchased() const { return _purchased; }

private:
    void ReadAnswers();

    std::map<std::string, std::string, std::less<>> _priceTexts;
    std::filesystem::path _file;
    bool _started = false;
    PurchaseAnswer _answer = PurchaseAnswer::Complete;
    EventQueue _queued;
    std::vector<std::string> _purchased;
    Completed _completed;
    Failed _failed;
};

}  // namespace platform
