/*
 * Stands in for a rewarded video: the ad network's signal opens the screen, Update counts the wait
 * down, and the close button reports the outcome to the network. The time left is the shared state
 * that decides between a complete and a skipped answer.
 */
#include "game/ui/AdPlaceholder.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"

#include <cmath>

namespace game {
namespace {

platform::Ads& Network() { return engine::Runtime::Get().Platform().AdNetwork(); }

}  // namespace

// A video can be asked for in any scene, so the stand-in stays across scene loads.
void AdPlaceholder::Awake() { engine::Runtime::Get().Scenes().MarkPersistent(Owner()); }

void AdPlaceholder::OnEnable() { _showingToken = Network().RewardedVideoShowing().Subscribe([this] { Show(); }); }

// The subscribed callback holds a bare this pointer, so it must not stay registered once the
// component is disabled.
void AdPlaceholder::OnDisable() { Network().RewardedVideoShowing().Unsubscribe(_showingToken); }

bool AdPlaceholder::IsShowing() const {
    const engine::GameObject* screen = _screen.Get();
    return screen && screen->ActiveSelf();
}

void AdPlaceholder::Show() {
    _remaining = _seconds;
    if (engine::GameObject* screen = _screen.Get()) screen->SetActive(true);
    ShowCountdown();
}

void AdPlaceholder::Update() {
    if (!IsShowing() || _remaining <= 0.0f) return;
    // Real time: a paused or slowed game does not make the wait longer.
    _remaining = std::max(0.0f, _remaining - engine::Runtime::Get().GetTime().UnscaledDeltaTime());
    ShowCountdown();
}

void AdPlaceholder::ShowCountdown() const {
    if (engine::ui::Text* text = _countdownText.Get()) {
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only once closing counts as
        // complete.
        text->SetText(std::to_string(static_cast<int>(std::ceil(_remaining))));
    }
}

void AdPlaceholder::OnClose() {
    if (!IsShowing()) return;
    // Hidden before the answer goes out, so a second click sends no second answer and a video
    // shown in response is not hidden again.
    _screen.Get()->SetActive(false);
    Network().FinishShownVideo(_remaining <= 0.0f ? platform::AdAnswer::Complete : platform::AdAnswer::Skip);
}

void AdPlaceholder::Describe(engine::TypeBuilder<AdPlaceholder>& t) {
    t.Field("_screen", &AdPlaceholder::_screen)
        .Field("_countdownText", &AdPlaceholder::_countdownText)
        .Field("_seconds", &AdPlaceholder::_seconds).Range(0, 60)
        .Method("OnClose", &AdPlaceholder::OnClose);
}

}  // namespace game
