/*
 * Keeps a chosen index within a list of texts and shows the choice in a caption. Each change of
 * the index through the setters goes through Set, which clamps, redraws the caption and then
 * notifies. Show fills the list with rows made from the template, and a row's click leads back to
 * SetValue and Hide. The rows exist only while the list is open, and _rows remembers them for Hide
 * to destroy.
 */
#include "engine/ui/Dropdown.h"

#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Fits the old index to the new options without a notice: index 4 with three new options
    // becomes 2.
    Set(_value, false);
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // The inner max keeps the upper bound at 0 when there are no options, since clamp needs a low
    // bound no greater than the high one.
    value = std::clamp(value, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    const bool changed = value != _value;
    _value = value;
    // Redrawn even for an unchanged index, because SetOptions may have put another text there, and
    // before the event, so listeners find the new caption.
    ShowCaption();
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Dropdown::ShowCaption() const {
    Text* caption = _captionText.Get();
    if (!caption) return;
    caption->SetText(_value < static_cast<int>(_options.size()) ? _options[static_cast<size_t>(_value)] : std::string());
}

bool Dropdown::IsExpanded() const {
    const GameObject* list = _list.Get();
    return list && list->ActiveSelf();
}

void Dropdown::Show() {
    GameObject* list = _list.Get();
    GameObject* content = _listContent.Get();
    if (!list || !content || !_itemTemplate) return;
    list->SetActive(true);
    for (size_t i = 0; i < _options.size(); ++i) {
        GameObject* row = Instantiate(*_itemTemplate, &content->GetTransform());
        if (!row) continue;
        if (auto* label = row->GetComponentInChildren<Text>()) label->SetText(_options[i]);
        if (auto* button = row->GetComponentInChildren<Button>()) {
            // The listener holds a Ref, not a bare this, and looks the dropdown up at click time;
            // the index is copied for each row.
            button->OnClick().AddListener([self = Ref<Dropdown>(this), index = static_cast<int>(i)] {
                if (Dropdown* dropdown = self.Get()) {
                    dropdown->SetValue(index);
                    dropdown->Hide();
                }
            });
        }
        _rows.emplace_back(row);
    }
}

void Dropdown::Hide() {
    for (const Ref<GameObject>& row : _rows) {
        if (GameObject* object = row.Get()) Runtime::Get().Destroy(*object);
    }
    _rows.clear();
    if (GameObject* list = _list.Get()) list->SetActive(false);
}

void Dropdown::Awake() {
    Selectable::Awake();
    ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    if (IsExpanded()) Hide();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Describe(TypeBuilder<Dropdown>& t) {
    t.Base<Selectable>()
        .Field("_options", &Dropdown::_options)
        .Field("_value", &Dropdown::_value)
        .Field("_captionText", &Dropdown::_captionText)
        .Field("_list", &Dropdown::_list)
        .Field("_listContent", &Dropdown::_listContent)
        .Field("_itemTemplate", &Dropdown::_itemTemplate)
        .Field("_onValueChanged", &Dropdown::_onValueChanged);
}

}  // namespace engine::ui
