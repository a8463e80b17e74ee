#pragma once

#include "engine/core/SlottedList.h"
#include "engine/object/Component.h"

namespace engine {

// The enabled components on active objects, in the order they became so: all of them, for the
// hooks every component hears, and for each frame hook the components whose type overrides it,
// so that a frame calls no empty hook.
class LiveComponents {
public:
    using List = SlottedList<Component, &Component::_liveSlot>;
    using FixedUpdateList = SlottedList<Component, &Component::_fixedUpdateSlot>;
    using UpdateList = SlottedList<Component, &Component::_updateSlot>;
    using LateUpdateList = SlottedList<Component, &Component::_lateUpdateSlot>;

    void Add(Component& component) {
        _all.Add(component);
        if (component._frameHooks & frame_hooks::FIXED_UPDATE) _fixedUpdating.Add(component);
        if (component._frameHooks & frame_hooks::UPDATE) _updating.Add(component);
        if (component._frameHooks & frame_hooks::LATE_UPDATE) _lateUpdating.Add(component);
    }

    void Remove(Component& component) {
        _all.Remove(component);
        _fixedUpdating.Remove(component);
        _updating.Remove(component);
        _lateUpdating.Remove(component);
    }

    List& All() { return _all; }
    FixedUpdateList& FixedUpdating() { return _fixedUpdating; }
    UpdateList& Updating() { return _updating; }
    LateUpdateList& LateUpdating() { return _lateUpdating; }

private:
    List _all;
    FixedUpdateList _fixedUpdating;
    UpdateList _updating;
    LateUpdateList _lateUpdating;
};

}  // namespace engine
