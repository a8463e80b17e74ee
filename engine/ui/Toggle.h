#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/content/WiredEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

// An on/off control; a click flips it. In a group, turning one on turns the others off first
// (their off notices come before its on notice). Its graphic (the check mark) shows while on.
class Toggle : public Selectable {
public:
    bool IsOn() const { return _isOn; }
    // Sets the state with a change notice; false when the group refuses to let it go off.
    bool SetIsOn(bool isOn);
    // The same without notices (for this toggle and the ones its group turns off).
    bool SetIsOnWithoutNotify(bool isOn);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    WiredEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEventData& data) override;
    static void Describe(TypeBuilder<Toggle>& t);

private:
    friend class ToggleGroup;

    bool Set(bool isOn, bool notify);
    void ShowState() const;

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
    WiredEvent<bool> _onValueChanged;
};

}  // namespace engine::ui
