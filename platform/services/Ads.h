#pragma once

#include "platform/core/EventQueue.h"
#include "platform/core/Signal.h"

#include <string>
#include <string_view>

namespace platform {

// The ad-network stand-in: a rewarded video and an interstitial that "play" at once. Every event
// is raised from Poll(), which the game calls once a frame on the main thread, never from inside
// the call that caused it. Switches let tests and scripts take the video away or deny its reward.
class Ads {
public:
    using Rewarded = Signal<const std::string&>;  // the placement
    using Closed = Signal<>;
    using AvailabilityChanged = Signal<bool>;

    static constexpr const char* DEFAULT_PLACEMENT = "DefaultRewardedVideo";

    // Starts the network with the application key (a secret: it is never logged).
    void Start(std::string_view appKey);
    bool IsStarted() const { return _started; }

    // The advertiser id the network reports for this device: shown to developers, never logged or
    // written. The stand-in reports the id of a device that limits ad tracking.
    const std::string& AdvertiserId() const { return _advertiserId; }

    // Started and a video is ready (the test switch).
    bool IsRewardedVideoAvailable() const { return _started && _videoReady; }
    // Shows a rewarded video: at the next Poll() the reward (unless denied), then the close.
    // Nothing happens, save a warning, when no video is available.
    void ShowRewardedVideo(std::string_view placement = DEFAULT_PLACEMENT);

    // Loads an interstitial; it is ready from the next Poll() on.
    void LoadInterstitial();
    bool IsInterstitialReady() const { return _interstitialReady; }
    // Shows the loaded interstitial; its close is raised at the next Poll().
    void ShowInterstitial();

    // Holds events back while the application is paused.
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }
    // Raises the events queued since the last call, in order.
    void Poll();

    Rewarded& RewardedVideoRewarded() { return _rewarded; }
    Closed& RewardedVideoClosed() { return _videoClosed; }
    Closed& InterstitialClosed() { return _interstitialClosed; }
    AvailabilityChanged& RewardedVideoAvailabilityChanged() { return _availabilityChanged; }

    // Test switch: whether a rewarded video is ready (default yes); a change is raised at the next Poll().
    void SetRewardedVideoReady(bool ready);
    // Test switch: whether a shown video grants its reward (default yes).
    void SetGrantsReward(bool grants) { _grantsReward = grants; }
    // How many rewards and shows there were in this run: what a player or test can see happened.
    int RewardsGranted() const { return _rewardsGranted; }
    int AdsShown() const { return _adsShown; }

private:
    std::string _advertiserId = "00000000-0000-0000-0000-000000000000";
    bool _started = false;
    bool _videoReady = true;
    bool _grantsReward = true;
    bool _interstitialLoading = false;
    bool _interstitialReady = false;
    bool _paused = false;
    int _rewardsGranted = 0;
    int _adsShown = 0;
    EventQueue _queued;
    Rewarded _rewarded;
    Closed _videoClosed;
    Closed _interstitialClosed;
    AvailabilityChanged _availabilityChanged;
};

}  // namespace platform
