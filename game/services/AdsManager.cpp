/*
 * Forwards the game's ad requests to the platform's ad network and reacts to the notices that come
 * back. Start hands over the application key and asks for the first interstitial; while the
 * component is enabled, each closed interstitial asks for the next. A rewarded video's callback
 * waits in one field until the reward notice takes it or a failed show clears it.
 */
#include "game/services/AdsManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "game/services/AdNetworkSettings.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

namespace game {

platform::Ads& AdsManager::Network() { return engine::Runtime::Get().Platform().AdNetwork(); }

bool AdsManager::IsRewardedVideoAvailable() const { return Network().IsRewardedVideoAvailable(); }

bool AdsManager::IsInterstitialAvailable() const { return Network().IsInterstitialReady(); }

void AdsManager::ShowRewardVideo(OnRewardedVideoAdReward callback) {
    // Stored before the show call, so that a notice raised during that call already finds it.
    _onRewardedVideoAdReward = std::move(callback);
    Network().ShowRewardedVideo();
}

void AdsManager::ShowInterstitial() { Network().ShowInterstitial(); }

void AdsManager::Start() {
    if (!_settings) {
        platform::Log::Warning("The ad network is not started: the ads manager has no ad-network settings");
        return;
    }
    // The network gets its key first; the interstitial is requested only afterwards.
    Network().Start(_settings->AppKey());
    Network().LoadInterstitial();
}

void AdsManager::OnEnable() {
    platform::Ads& network = Network();
    // The handlers capture this, so the tokens are kept for OnDisable to remove them; a handler
    // left behind would outlive the component.
    _rewardedToken = network.RewardedVideoRewarded().Subscribe([this](const std::string&) { OnRewarded(); });
    _showFailedToken = network.RewardedVideoShowFailed().Subscribe([this] { OnShowFailed(); });
    _interstitialClosedToken = network.InterstitialClosed().Subscribe([this] { OnInterstitialClosed(); });
    _availabilityToken = network.RewardedVideoAvailabilityChanged().Subscribe(
        [this](bool isAvailable) { OnAvailabilityChanged(isAvailable); });
}

void AdsManager::OnDisable() {
    platform::Ads& network = Network();
    network.RewardedVideoRewarded().Unsubscribe(_rewardedToken);
    network.RewardedVideoShowFailed().Unsubscribe(_showFailedToken);
    network.InterstitialClosed().Unsubscribe(_interstitialClosedToken);
    network.RewardedVideoAvailabilityChanged().Unsubscribe(_availabilityToken);
}

void AdsManager::OnApplicationPause(bool isPaused) { Network().SetPaused(isPaused); }

void AdsManager::OnRewarded() {
    // Taken before it runs: a second reward notice for the same video pays nothing.
    OnRewardedVideoAdReward reward = std::exchange(_onRewardedVideoAdReward, nullptr);
    // The field is already empty here, so a callback that requests another video stores its own
    // callback without losing it.
    if (reward) reward();
}

// A video that never showed can earn nothing. A closed one keeps its callback: networks may
// report the reward after the close.
void AdsManager::OnShowFailed() { _onRewardedVideoAdReward = nullptr; }

void AdsManager::OnInterstitialClosed() { Network().LoadInterstitial(); }

void AdsManager::OnAvailabilityChanged(bool isAvailable) { _availabilityChanged.Raise(isAvailable); }

void AdsManager::Describe(engine::TypeBuilder<AdsManager>& t) {
    t.Field("_settings", &AdsManager::_settings)
        .Method("ShowInterstitial", &AdsManager::ShowInterstitial);
}

}  // namespace game
