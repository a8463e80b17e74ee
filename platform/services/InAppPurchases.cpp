/*
 * Decides how a purchase ends as soon as Purchase() is called, but only queues the outcome; Poll()
 * runs the queue, which raises the completed or failed signal. Start() comes first: it may replace
 * the price texts and the answer from the file, and both Purchase() and LocalisedPrice() turn
 * callers away until it has run.
 */
#include "platform/services/InAppPurchases.h"

#include "platform/core/JsonParse.h"
#include "platform/fs/Files.h"
#include "platform/log/Log.h"

namespace platform {

std::optional<PurchaseAnswer> ParsePurchaseAnswer(std::string_view text) {
    if (text == "complete") return PurchaseAnswer::Complete;
    if (text == "fail") return PurchaseAnswer::Fail;
    return std::nullopt;
}

InAppPurchases::InAppPurchases(std::map<std::string, std::string> priceTexts, std::filesystem::path file)
    : _priceTexts(priceTexts.begin(), priceTexts.end()), _file(std::move(file)) {}

void InAppPurchases::Start() {
    // The store counts as started whatever the file held, so a missing or broken one still leaves
    // the built-in prices usable.
    if (!_file.empty()) ReadAnswers();
    _started = true;
}

void InAppPurchases::ReadAnswers() {
    const FileRead read = Files::Read(_file);
    if (!read.bytes) return;
    const Result<nlohmann::json> parsed = ParseJson(*read.bytes);
    const nlohmann::json* document = parsed ? &parsed.Value() : nullptr;
    if (!document || !document->is_object()) {
        Log::Warning(std::string("Ignored the store answers in ") + FILE_NAME + ": not a JSON object");
        return;
    }
    if (const auto products = document->find("products"); products != document->end() && products->is_object()) {
        // An empty products object therefore leaves nothing to buy, and an id whose price is not a
        // string becomes an unknown product.
        _priceTexts.clear();
        for (const auto& [id, price] : products->items()) {
            if (price.is_string()) _priceTexts.emplace(id, price.get<std::string>());
        }
    }
    if (const auto answer = document->find("answer"); answer != document->end()) {
        const std::optional<PurchaseAnswer> parsedAnswer =
            answer->is_string() ? ParsePurchaseAnswer(answer->get<std::string>()) : std::nullopt;
        if (parsedAnswer) {
            _answer = *parsedAnswer;
        } else {
            Log::Warning(std::string("Ignored the answer in ") + FILE_NAME + ": it takes complete or fail");
        }
    }
}

void InAppPurchases::Purchase(std::string_view productId) {
    std::string id(productId);
    std::string reason;
    // The first reason that applies wins. The answer is read here, so changing it between
    // Purchase() and Poll() does not alter a purchase already queued.
    if (!_started) {
        reason = "the store has not started";
    } else if (_priceTexts.find(productId) == _priceTexts.end()) {
        reason = "unknown product";
    } else if (_answer == PurchaseAnswer::Fail) {
        reason = "cancelled";
    }
    if (!reason.empty()) {
        _queued.Post([this, id = std::move(id), reason = std::move(reason)] { _failed.Raise(id, reason); });
        return;
    }
    _queued.Post([this, id = std::move(id)] {
        // Recorded before the signal is raised, so a listener already finds the product in
        // Purchased().
        _purchased.push_back(id);
        Log::Info("Purchased " + id);
        _completed.Raise(id);
    });
}

std::string InAppPurchases::LocalisedPrice(std::string_view productId) const {
    if (!_started) return {};
    const auto found = _priceTexts.find(productId);
    return found != _priceTexts.end() ? found->second : std::string();
}

void InAppPurchases::Poll() {
    _queued.Run();
}

}  // namespace platform
