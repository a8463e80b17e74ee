#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine::ui {

class Toggle;

// At most one of its toggles is on. Unless switching off is allowed, the one that is on cannot be
// turned off by itself.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    // The toggles that are on (at most one, unless they were set on while outside the group).
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, with or without their notices (switching off allowed or not).
    void SetAllTogglesOff(bool notify = true);

    static void Describe(TypeBuilder<ToggleGroup>& t);

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle off before `toggle` shows as on.
    void TurnOthersOff(const Toggle& toggle, bool notify);
    bool AnyOn(const Toggle* except) const;
    std::vector<Toggle*> Live() const;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine::ui
