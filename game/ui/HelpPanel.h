#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/ui/UIScreen.h"

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace game {

class QuestionAnswerItemUI;

// The help panel: a row per authored question and answer, the privacy-policy entry last. The
// rows exist only while the panel is shown; closing it makes a full save.
class HelpPanel : public UIScreen {
public:
    struct QuestionAnswer {
        std::string Question;  // terms
        std::string Answer;
        static void Describe(engine::TypeBuilder<QuestionAnswer>& t);
    };

    void SetPanelVisible(bool isVisible);
    void OnPrivacyPolicy();
    int RowCount() const { return static_cast<int>(_itemList.size()); }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::TypeBuilder<HelpPanel>& t);

private:
    engine::Template* _questionAnswerItem = nullptr;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::GameObject> _privacyPolicyItem;
    std::vector<QuestionAnswer> _questionAnswerList;
    std::vector<engine::Ref<QuestionAnswerItemUI>> _itemList;
};

}  // namespace game
