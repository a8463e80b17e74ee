/*
 * Collects changed transforms in a list without duplicates, using an index stored in each
 * transform to test membership and remove entries without a search. Watch counts decide when a
 * transform gets a slot and when it gives it back.
 */
#include "engine/object/TransformChangeLog.h"

#include "engine/object/Transform.h"

#include <algorithm>
#include <cassert>

namespace engine {

bool TransformChangeLog::Watch(Transform& transform) {
    assert(!transform._log || transform._log == this);
    transform._log = this;
    // Done for later watchers too, so each newcomer gets a visit for a transform that hasn't
    // moved.
    Note(transform);
    if (transform._watchers++ > 0) return false;
    if (_freeSlots.empty()) {
        transform._watchSlot = _slotCount++;
    } else {
        transform._watchSlot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    return true;
}

void TransformChangeLog::Unwatch(Transform& transform) {
    if (transform._log != this || --transform._watchers > 0) return;
    Remove(transform);
    FreeSlot(transform);
    transform._log = nullptr;
}

int TransformChangeLog::Slot(const Transform& transform) { return transform._watchSlot; }

void TransformChangeLog::FreeSlot(Transform& transform) {
    _freeSlots.push_back(transform._watchSlot);
    transform._watchSlot = -1;
}

void TransformChangeLog::Note(Transform& transform) {
    if (transform._logIndex >= 0) return;
    transform._logIndex = static_cast<int>(_changed.size());
    _changed.push_back(&transform);
}

void TransformChangeLog::Forget(Transform& transform) {
    Remove(transform);
    FreeSlot(transform);
    // One in the batch being read right now is skipped.
    std::replace(_taking.begin(), _taking.end(), &transform, static_cast<Transform*>(nullptr));
}

void TransformChangeLog::Remove(Transform& transform) {
    const int index = transform._logIndex;
    if (index < 0) return;
    // The last entry fills the gap, so list order is not kept. If the transform is itself last,
    // the final reset to -1 must follow the index write.
    Transform* last = _changed.back();
    _changed[static_cast<size_t>(index)] = last;
    last->_logIndex = index;
    _changed.pop_back();
    transform._logIndex = -1;
}

void TransformChangeLog::Release(Transform& transform) {
    transform._logIndex = -1;
    // Cleaning the pose lets the next Invalidate log this transform again.
    transform.Refresh();
}

}  // namespace engine
