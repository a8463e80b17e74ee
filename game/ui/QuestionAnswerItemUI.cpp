#include "game/ui/QuestionAnswerItemUI.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LocalizeText.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// A text bound to a term follows language changes; a plain one shows the words as they are.
void ShowTerm(const engine::Ref<engine::ui::Text>& ref, const std::string& term) {
    engine::ui::Text* text = ref.Get();
    if (!text) return;
    if (auto* localize = text->Owner().GetComponent<engine::ui::LocalizeText>()) {
        localize->SetTerm(term);
    } else {
        text->SetText(term);
    }
}

}  // namespace

void QuestionAnswerItemUI::SetData(const std::string& question, const std::string& answer) {
    ShowTerm(_questionText, question);
    ShowTerm(_answerText, answer);
}

void QuestionAnswerItemUI::Describe(engine::TypeBuilder<QuestionAnswerItemUI>& t) {
    t.Field("_questionText", &QuestionAnswerItemUI::_questionText).Field("_answerText", &QuestionAnswerItemUI::_answerText);
}

}  // namespace game
