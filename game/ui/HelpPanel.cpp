/*
 * Builds the help rows when the panel is enabled and destroys them when it is disabled, so the
 * authored list is the lasting data and the rows are a throwaway view of it. _itemList links the
 * two steps: OnEnable records the rows it filled, and OnDisable destroys what was recorded.
 */
#include "game/ui/HelpPanel.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/ui/QuestionAnswerItemUI.h"
#include "game/ui/ScreenServices.h"

namespace game {

void HelpPanel::QuestionAnswer::Describe(engine::TypeBuilder<QuestionAnswer>& t) {
    t.Field("Question", &QuestionAnswer::Question).Field("Answer", &QuestionAnswer::Answer);
}

void HelpPanel::SetPanelVisible(bool isVisible) {
    SetScreenVisible(isVisible);
    // Saved as it closes, not when its fade ends, as the settings are.
    if (!isVisible) SaveFromScreen();
}

// Without a content parent or a row template no row is made, and the privacy entry keeps its
// place.
void HelpPanel::OnEnable() {
    engine::GameObject* content = _content.Get();
    if (!content || !_questionAnswerItem) return;
    for (const QuestionAnswer& entry : _questionAnswerList) {
        engine::GameObject* row = engine::Instantiate(*_questionAnswerItem, &content->GetTransform());
        auto* item = row ? row->GetComponent<QuestionAnswerItemUI>() : nullptr;
        if (!item) continue;
        item->SetData(entry.Question, entry.Answer);
        _itemList.emplace_back(item);
    }
    // Moved after the loop, because rows added under the same parent would otherwise come after
    // it.
    if (engine::GameObject* privacy = _privacyPolicyItem.Get()) privacy->GetTransform().SetAsLastSibling();
}

void HelpPanel::OnDisable() {
    for (const engine::Ref<QuestionAnswerItemUI>& ref : _itemList) {
        // The row's whole object is destroyed, not just its component; a reference that is already
        // empty is skipped.
        if (QuestionAnswerItemUI* item = ref.Get()) engine::Runtime::Get().Destroy(item->Owner());
    }
    // Clearing brings RowCount back to 0 and lets the next OnEnable start from an empty list.
    _itemList.clear();
}

void HelpPanel::OnPrivacyPolicy() { OpenPrivacyPolicy(); }

void HelpPanel::Describe(engine::TypeBuilder<HelpPanel>& t) {
    t.Base<UIScreen>()
        .Field("_questionAnswerItem", &HelpPanel::_questionAnswerItem)
        .Field("_content", &HelpPanel::_content)
        .Field("_privacyPolicyItem", &HelpPanel::_privacyPolicyItem)
        .Field("_questionAnswerList", &HelpPanel::_questionAnswerList)
        .Method("SetPanelVisible", &HelpPanel::SetPanelVisible)
        .Method("OnPrivacyPolicy", &HelpPanel::OnPrivacyPolicy);
}

}  // namespace game
