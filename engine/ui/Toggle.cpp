/*
 * Holds an on/off state that clicks, code and the group all change through Set. Set asks the group
 * whether going off is allowed, or has it turn the others off when going on, then updates the
 * graphic and gives the notice.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

ToggleGroup* Toggle::Group() const { return _group.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group before joining the new one, so it is not listed in both.
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = group;
    if (!group) return;
    group->Register(*this);
    // A toggle that joins while on wins over the one that was on in the group.
    if (_isOn) group->TurnOthersOff(*this, true);
}

bool Toggle::SetIsOn(bool isOn) { return Set(isOn, true); }

bool Toggle::SetIsOnWithoutNotify(bool isOn) { return Set(isOn, false); }

bool Toggle::Set(bool isOn, bool notify) {
    ToggleGroup* group = _group.Get();
    if (isOn == _isOn) return true;
    // The last toggle on in a group that may not be empty stays on.
    if (!isOn && group && !group->AllowSwitchOff() && !group->AnyOn(this)) return false;
    _isOn = isOn;
    // _isOn is already true here, so listeners to the others' off notices find the new choice in
    // place.
    if (isOn && group) group->TurnOthersOff(*this, notify);
    ShowState();
    if (notify) _onValueChanged.Invoke(isOn);
    return true;
}

void Toggle::ShowState() const {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    // A group set by loading has not gone through SetGroup, so the toggle registers here; Register
    // ignores a repeat.
    if (ToggleGroup* group = _group.Get()) group->Register(*this);
    ShowState();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>()
        .Field("_isOn", &Toggle::_isOn)
        .Field("_group", &Toggle::_group)
        .Field("_graphic", &Toggle::_graphic)
        .Field("_onValueChanged", &Toggle::_onValueChanged);
}

}  // namespace engine::ui
