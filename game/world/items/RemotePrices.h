#pragma once

#include "engine/content/TypeBuilder.h"

#include <optional>
#include <string>

namespace platform {
class RemoteConfig;
}

namespace game {

// The coin and diamond prices that remote configuration may override, shared by an item
// definition and each of its colour variants. The keys are authored; the two values are the only
// run-time state of a definition and are never saved.
class RemotePrices {
public:
    const std::string& CoinsRemoteKey() const { return _coinsRemoteKey; }
    const std::string& DiamondsRemoteKey() const { return _diamondsRemoteKey; }
    bool HasRemoteConfig() const { return _hasRemoteConfig; }

    // The price under `key` when the service reports it from the remote source as a whole number
    // in 0..2^31-1; nothing otherwise (a default, a text, a fraction, a negative or too large number).
    static std::optional<int> ReadRemotePrice(const platform::RemoteConfig& config, const std::string& key);

protected:
    // The coin price in force: the remote value while marked, else the authored one.
    int CoinsInForce(int authoredCoins) const { return _hasRemoteConfig ? _coinsRemoteValue : authoredCoins; }
    int DiamondsInForce(int authoredDiamonds) const {
        return _hasRemoteConfig ? _diamondsRemoteValue : authoredDiamonds;
    }
    // Re-reads both remote values when marked; a value that does not count brings the authored
    // price back, also over an earlier remote one.
    void RefreshRemotePrices(const platform::RemoteConfig& config, int authoredCoins, int authoredDiamonds);

    template <class C>
    static void DescribeRemotePrices(engine::TypeBuilder<C>& t) {
        t.Field("_hasRemoteConfig", &RemotePrices::_hasRemoteConfig)
            .Field("_coinsRemoteKey", &RemotePrices::_coinsRemoteKey)
            .Field("_coinsRemoteValue", &RemotePrices::_coinsRemoteValue).Min(0)
            .Field("_diamondsRemoteKey", &RemotePrices::_diamondsRemoteKey)
            .Field("_diamondsRemoteValue", &RemotePrices::_diamondsRemoteValue).Min(0);
    }

private:
    bool _hasRemoteConfig = false;
    std::string _coinsRemoteKey;
    int _coinsRemoteValue = 0;
    std::string _diamondsRemoteKey;
    int _diamondsRemoteValue = 0;
};

}  // namespace game
