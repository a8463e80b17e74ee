#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "platform/core/Signal.h"

#include <functional>

namespace platform {
class Ads;
}

namespace game {

class AdNetworkSettings;

// The game's front to the ad network on the hub: starts it, keeps an interstitial loaded, shows
// rewarded videos and pays the one who asked, and passes on the video's availability changes.
class AdsManager : public engine::Component {
public:
    using OnRewardedVideoAdReward = std::function<void()>;
    using OnRewardedVideoAvailabilityChanged = platform::Signal<bool>;

    bool IsRewardedVideoAvailable() const;
    bool IsInterstitialAvailable() const;
    // Shows a rewarded video; its reward runs callback, once, replacing any earlier request's.
    void ShowRewardVideo(OnRewardedVideoAdReward callback);
    void ShowInterstitial();

    // Every availability change the network reports; subscribers remove themselves when done.
    OnRewardedVideoAvailabilityChanged& RewardedVideoAvailabilityChanged() { return _availabilityChanged; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    static void Describe(engine::TypeBuilder<AdsManager>& t);

private:
    static platform::Ads& Network();
    void OnRewarded();
    void OnShowFailed();
    void OnInterstitialClosed();
    void OnAvailabilityChanged(bool isAvailable);

    const AdNetworkSettings* _settings = nullptr;
    OnRewardedVideoAdReward _onRewardedVideoAdReward;
    OnRewardedVideoAvailabilityChanged _availabilityChanged;
    platform::Signal<>::Token _interstitialClosedToken = 0;
    platform::Signal<bool>::Token _availabilityToken = 0;
    platform::Signal<const std::string&>::Token _rewardedToken = 0;
    platform::Signal<>::Token _showFailedToken = 0;
};

}  // namespace game
