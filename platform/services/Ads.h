#pragma once

#include "platform/core/EventQueue.h"
#include "platform/core/Signal.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// How a shown rewarded video ends: watched to the end (rewarded, then closed), failed to show
// (no reward, no close), or skipped by the viewer (closed without a reward).
enum class AdAnswer { Complete, Fail, Skip };

// "complete", "fail" or "skip"; nothing for any other text.
std::optional<AdAnswer> ParseAdAnswer(std::string_view text);

// The ad-network stand-in: a rewarded video and an interstitial that "play" at once. Every event
// is raised from Poll(), which the game calls once a frame on the main thread, never from inside
// the call that caused it. Switches let tests and scripts take the video away or pick its answer.
class Ads {
public:
    using Rewarded = Signal<const std::string&>;  // the placement
    using Closed = Signal<>;
    using AvailabilityChanged = Signal<bool>;
    using ShowFailed = Signal<>;

    static constexpr const char* DEFAULT_PLACEMENT = "DefaultRewardedVideo";

    // Starts the network with the application key (a secret: it is never logged).
    void Start(std::string_view appKey);
    bool IsStarted() const { return _started; }

    // The advertiser id the network reports for this device: shown to developers, never logged or
    // written. The stand-in reports the id of a device that limits ad tracking.
    const std::string& AdvertiserId() const { return _advertiserId; }

    // Started and a video is ready (the test switch).
    bool IsRewardedVideoAvailable() const { return _started && _videoReady; }
    // Shows a rewarded video: at the next Poll() the outcome of the current answer, or, with a
    // viewer, the showing event; the viewer then ends it with FinishShownVideo. Nothing happens,
    // save a warning, when no video is available or one is on screen.
    void ShowRewardedVideo(std::string_view placement = DEFAULT_PLACEMENT);
    // A person watches the videos (a windowed run): they end when the viewer closes them.
    void SetViewer(bool isPresent) { _viewer = isPresent; }
    // The viewer closed the video being shown: watched to the end (Complete) or skipped.
    void FinishShownVideo(AdAnswer answer);
    bool IsShowingVideo() const { return _showingPlacement.has_value(); }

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
    ShowFailed& RewardedVideoShowFailed() { return _videoShowFailed; }
    Closed& RewardedVideoShowing() { return _videoShowing; }
    Closed& InterstitialClosed() { return _interstitialClosed; }
    AvailabilityChanged& RewardedVideoAvailabilityChanged() { return _availabilityChanged; }

    // Test switch: whether a rewarded video is ready (default yes); a change is raised at the next Poll().
    void SetRewardedVideoReady(bool ready);
    // Test and script switch: how the following videos end (default complete).
    void SetAnswer(AdAnswer answer) { _answer = answer; }
    AdAnswer Answer() const { return _answer; }
    // How many rewards and shows there were in this run: what a player or test can see happened.
    int RewardsGranted() const { return _rewardsGranted; }
    int AdsShown() const { return _adsShown; }

private:
    // The reward (when watched) and the close of a video that was shown.
    void PostOutcome(AdAnswer answer, const std::string& placement);

    std::string _advertiserId = "00000000-0000-0000-0000-000000000000";
    bool _started = false;
    bool _viewer = false;
    std::optional<std::string> _showingPlacement;
    bool _videoReady = true;
    AdAnswer _answer = AdAnswer::Complete;
    bool _interstitialLoading = false;
    bool _interstitialReady = false;
    bool _paused = false;
    int _rewardsGranted = 0;
    int _adsShown = 0;
    EventQueue _queued;
    Rewarded _rewarded;
    Closed _videoClosed;
    ShowFailed _videoShowFailed;
    Closed _videoShowing;
    Closed _interstitialClosed;
    AvailabilityChanged _availabilityChanged;
};

}  // namespace platform
