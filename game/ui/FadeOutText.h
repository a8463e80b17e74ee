#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace game {

// A title that stays a while and then fades away (the hot bar's slot title).
class FadeOutText : public engine::Component {
public:
    // Shows the text at full alpha; after the stay it fades out and hides itself.
    void ShowText(const std::string& text);
    void Hide();

    static void Describe(engine::TypeBuilder<FadeOutText>& t);

private:
    engine::Routine StayAndFade();
    void SetAlpha(float alpha) const;

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Text> _title;
    float _stayDuration = 2.0f;     // seconds at full alpha
    float _fadeOutDuration = 0.5f;  // seconds of fading
    engine::RoutineId _fade;
};

}  // namespace game
