#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "platform/core/Signal.h"

namespace engine::ui {
class Text;
}

namespace game {

// What a windowed run shows for a rewarded video: a full-screen stand-in with a countdown and a
// close button. Closed after the countdown the video counts as watched, before it as skipped.
class AdPlaceholder : public engine::Component {
public:
    static constexpr float DEFAULT_SECONDS = 5.0f;

    // The close button.
    void OnClose();
    bool IsShowing() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<AdPlaceholder>& t);

private:
    void Show();
    void ShowCountdown() const;

    engine::Ref<engine::GameObject> _screen;
    engine::Ref<engine::ui::Text> _countdownText;
    float _seconds = DEFAULT_SECONDS;
    float _remaining = 0.0f;
    platform::Signal<>::Token _showingToken = 0;
};

}  // namespace game
