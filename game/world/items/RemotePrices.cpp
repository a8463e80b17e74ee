/*
 * Turns the text of a remote configuration value into a whole-number price, and falls back to the
 * authored price whenever that text does not qualify. A refresh stores one result per currency,
 * and the in-force getters read those stored values, so a marked definition follows a
 * configuration change only after the next refresh.
 */
#include "game/world/items/RemotePrices.h"

#include "platform/services/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

std::optional<int> RemotePrices::ReadRemotePrice(const platform::RemoteConfig& config, const std::string& key) {
    const platform::RemoteValue value = config.GetValue(key);
    if (!value.present || value.source != platform::ValueSource::Remote) return std::nullopt;
    // The text is read rather than the service's number, which turns any text into 0.
    const std::string& text = value.text;
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that cannot belong to a number, so the end check
    // rejects "120 coins", while empty text already fails with an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
    // This must precede the cast, because converting a double outside the range of int is
    // undefined; "1e3" passes as 1000.
    if (number < 0.0 || number > static_cast<double>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(number);
}

void RemotePrices::RefreshRemotePrices(const platform::RemoteConfig& config, int authoredCoins, int authoredDiamonds) {
    if (!_hasRemoteConfig) return;
    _coinsRemoteValue = ReadRemotePrice(config, _coinsRemoteKey).value_or(authoredCoins);
    _diamondsRemoteValue = ReadRemotePrice(config, _diamondsRemoteKey).value_or(authoredDiamonds);
}

}  // namespace game
