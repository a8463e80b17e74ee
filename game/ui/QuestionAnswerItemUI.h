#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace game {

// One row of the help panel: a question and its answer, terms shown in the current language.
class QuestionAnswerItemUI : public engine::Component {
public:
    void SetData(const std::string& question, const std::string& answer);

    static void Describe(engine::TypeBuilder<QuestionAnswerItemUI>& t);

private:
    engine::Ref<engine::ui::Text> _questionText;
    engine::Ref<engine::ui::Text> _answerText;
};

}  // namespace game
