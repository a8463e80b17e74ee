#pragma once

#include <vector>

namespace engine {

class Transform;

// The watched transforms whose world pose (or parent) changed since they were last taken, each
// listed once however often it changed, so a reader visits what moved and nothing else.
// A transform can be watched by one log; watching is counted, so several readers of the same
// transform (colliders on one object) each watch and unwatch it. Every transform is unwatched
// (or gone) before its log goes.
class TransformChangeLog {
public:
    TransformChangeLog() = default;
    TransformChangeLog(const TransformChangeLog&) = delete;
    TransformChangeLog& operator=(const TransformChangeLog&) = delete;

    // Starts watching; the transform counts as changed until the next Take. True for its first
    // watcher, when it is given a slot.
    bool Watch(Transform& transform);
    void Unwatch(Transform& transform);
    // A watched transform's number, from 0 and reused once no one watches it, so a reader can keep
    // what it knows of each transform in a list of its own instead of a map.
    static int Slot(const Transform& transform);

    // Empties the list, bringing each transform's world values up to date first, and calls
    // visit(transform) for each. visit may change other transforms; those wait for the next Take.
    template <class Visit>
    void Take(Visit visit) {
        _taking.swap(_changed);
        for (Transform* transform : _taking) Release(*transform);
        for (Transform* transform : _taking) {
            if (transform) visit(*transform);
        }
        _taking.clear();
    }

    bool Empty() const { return _changed.empty(); }

private:
    friend class Transform;
    void Note(Transform& transform);
    void Forget(Transform& transform);
    void Remove(Transform& transform);
    void Release(Transform& transform);
    void FreeSlot(Transform& transform);

    std::vector<Transform*> _changed;
    std::vector<Transform*> _taking;
    std::vector<int> _freeSlots;
    int _slotCount = 0;
};

}  // namespace engine
