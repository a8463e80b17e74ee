#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The members of a service's list (renderers, animators), in the order they joined. Each member
// keeps its own place in the list (its int member Slot, -1 while outside), so leaving costs the
// same however long the list is: a scene of thousands leaves it member by member. A member that
// leaves leaves a hole; the holes close up, keeping the order, when a walk begins and no other
// walk is under way. A member that joins during a walk is first walked over by the next one.
template <class T, int T::*Slot>
class SlottedList {
public:
    void Add(T& member) {
        if (member.*Slot >= 0) return;
        member.*Slot = static_cast<int>(_members.size());
        _members.push_back(&member);
    }

    void Remove(T& member) {
        const int slot = member.*Slot;
        if (slot < 0) return;
        _members[static_cast<size_t>(slot)] = nullptr;
        member.*Slot = -1;
        ++_holes;
    }

    size_t Count() const { return _members.size() - _holes; }

    // Calls visit(member) for every member there was when the walk began and is still there.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_walks == 0) CloseHoles();
        ++_walks;
        const size_t count = _members.size();
        for (size_t i = 0; i < count; ++i) {
            if (T* member = _members[i]) visit(*member);
        }
        --_walks;
    }

private:
    void CloseHoles() {
        if (_holes == 0) return;
        size_t kept = 0;
        for (T* member : _members) {
            if (!member) continue;
            member->*Slot = static_cast<int>(kept);
            _members[kept++] = member;
        }
        _members.resize(kept);
        _holes = 0;
    }

    std::vector<T*> _members;
    size_t _holes = 0;
    int _walks = 0;
};

}  // namespace engine
