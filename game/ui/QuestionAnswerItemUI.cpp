#include "game/ui/QuestionAnswerItemUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/ui/ScreenServices.h"
#include "platform/Platform.h"

namespace game {

void QuestionAnswerItemUI::SetData(const std::string& question, const std::string& answer) {
    // The rows are made at each opening of the help, so they need not follow a later change.
    const platform::Localisation& terms = Services().Terms();
    if (engine::ui::Text* text = _questionText.Get()) text->SetText(terms.Translate(question));
    if (engine::ui::Text* text = _answerText.Get()) text->SetText(terms.Translate(answer));
}

void QuestionAnswerItemUI::Describe(engine::TypeBuilder<QuestionAnswerItemUI>& t) {
    t.Field("_questionText", &QuestionAnswerItemUI::_questionText).Field("_answerText", &QuestionAnswerItemUI::_answerText);
}

}  // namespace game
