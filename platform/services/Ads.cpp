/*
 * Simulates an ad network: calls check and change the flags at once, then queue the events that
 * Poll raises later. Start has to come first, since videos and interstitials are refused until
 * then.
 */
#include "platform/services/Ads.h"

#include "platform/log/Log.h"

namespace platform {

std::optional<AdAnswer> ParseAdAnswer(std::string_view text) {
    if (text == "complete") return AdAnswer::Complete;
    if (text == "fail") return AdAnswer::Fail;
    if (text == "skip") return AdAnswer::Skip;
    return std::nullopt;
}

void Ads::Start(std::string_view appKey) {
    if (appKey.empty()) {
        Log::Warning("Ad network not started: no application key is set");
        return;
    }
    if (_started) return;
    _started = true;
    Log::Info("Ad network started (application key of " + std::to_string(appKey.size()) + " characters)");
    // Listeners hear of a video that was ready before the start, because SetRewardedVideoReady
    // queues nothing until then.
    if (_videoReady) _queued.Post([this] { _availabilityChanged.Raise(true); });
}

void Ads::ShowRewardedVideo(std::string_view placement) {
    if (!IsRewardedVideoAvailable() || IsShowingVideo()) {
        Log::Warning("No rewarded video is available");
        return;
    }
    // A failed show is not counted in _adsShown and queues no close.
    if (_answer == AdAnswer::Fail) {
        _queued.Post([this] { _videoShowFailed.Raise(); });
        return;
    }
    ++_adsShown;
    if (_viewer) {
        // Set now rather than in the queued event, so a second call before the next Poll is
        // already refused.
        _showingPlacement = std::string(placement);
        _queued.Post([this] { _videoShowing.Raise(); });
        return;
    }
    PostOutcome(_answer, std::string(placement));
}

void Ads::FinishShownVideo(AdAnswer answer) {
    if (!_showingPlacement) return;
    // Fail is turned into Skip, as the video was already on screen. The placement is passed by
    // reference into _showingPlacement, so the reset has to come after this call.
    PostOutcome(answer == AdAnswer::Complete ? AdAnswer::Complete : AdAnswer::Skip, *_showingPlacement);
    _showingPlacement.reset();
}

void Ads::PostOutcome(AdAnswer answer, const std::string& placement) {
    if (answer == AdAnswer::Complete) {
        // Queued ahead of the close, so listeners get the reward first. The closure holds its own
        // copy of the placement.
        _queued.Post([this, placement] {
            ++_rewardsGranted;
            _rewarded.Raise(placement);
        });
    }
    _queued.Post([this] { _videoClosed.Raise(); });
}

void Ads::LoadInterstitial() {
    if (!_started) {
        Log::Warning("Interstitial not loaded: the ad network has not started");
        return;
    }
    if (_interstitialReady || _interstitialLoading) return;
    _interstitialLoading = true;
    _queued.Post([this] {
        _interstitialLoading = false;
        _interstitialReady = true;
    });
}

void Ads::ShowInterstitial() {
    if (!_interstitialReady) {
        Log::Warning("No interstitial is loaded");
        return;
    }
    // Cleared at once, so one load allows one show.
    _interstitialReady = false;
    ++_adsShown;
    _queued.Post([this] { _interstitialClosed.Raise(); });
}

void Ads::SetRewardedVideoReady(bool ready) {
    if (ready == _videoReady) return;
    _videoReady = ready;
    if (_started) _queued.Post([this, ready] { _availabilityChanged.Raise(ready); });
}

void Ads::Poll() {
    // While paused the queue is kept, and the first Poll after resuming raises what has gathered.
    if (!_paused) _queued.Run();
}

}  // namespace platform
