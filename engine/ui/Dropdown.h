#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/content/WiredEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace engine::ui {

class Text;

// A choice among text options: a click opens its list (one row per option, made from the row
// template under the list's content: a button with a label), a row's click chooses it and closes
// the list. The caption shows the chosen option.
class Dropdown : public Selectable {
public:
    const std::vector<std::string>& Options() const { return _options; }
    // Replaces the options; the value is kept within them.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    // Chooses an option by index (clamped) with a change notice when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    WiredEvent<int>& OnValueChanged() { return _onValueChanged; }

    bool IsExpanded() const;
    void Show();
    void Hide();

    void Awake() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& data) override;
    static void Describe(TypeBuilder<Dropdown>& t);

private:
    void Set(int value, bool notify);
    void ShowCaption() const;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<GameObject> _list;
    Ref<GameObject> _listContent;
    const Template* _itemTemplate = nullptr;
    WiredEvent<int> _onValueChanged;
    std::vector<Ref<GameObject>> _rows;
};

}  // namespace engine::ui
