/*
 * Keeps references to its member toggles and enforces the single choice by calling back into
 * Toggle::Set. Toggles register and unregister themselves, and gone ones are skipped when read.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

// Callers loop over this separate list, so a listener that registers or unregisters a toggle does
// not change the list being walked.
std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& ref : _toggles) {
        if (Toggle* toggle = ref.Get()) live.push_back(toggle);
    }
    return live;
}

// Passing a toggle as except asks whether another one is on; null counts them all.
bool ToggleGroup::AnyOn(const Toggle* except) const {
    const std::vector<Toggle*> live = Live();
    return std::any_of(live.begin(), live.end(), [except](const Toggle* t) { return t != except && t->IsOn(); });
}

bool ToggleGroup::AnyTogglesOn() const { return AnyOn(nullptr); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Live();
    std::erase_if(on, [](const Toggle* t) { return !t->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = _allowSwitchOff;
    // Toggle::Set refuses to turn off the last one while this is false, so permission is lent for
    // the loop and then restored.
    _allowSwitchOff = true;
    for (Toggle* toggle : Live()) toggle->Set(false, notify);
    _allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(_toggles, [&toggle](const Ref<Toggle>& ref) { return ref.Get() == &toggle || !ref; });
}

void ToggleGroup::TurnOthersOff(const Toggle& toggle, bool notify) {
    const bool allowed = _allowSwitchOff;
    _allowSwitchOff = true;
    for (Toggle* other : Live()) {
        // Set returns at once for a toggle already off, so only those that were on give a notice.
        if (other != &toggle) other->Set(false, notify);
    }
    _allowSwitchOff = allowed;
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& t) { t.Field("_allowSwitchOff", &ToggleGroup::_allowSwitchOff); }

}  // namespace engine::ui
