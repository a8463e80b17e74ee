#pragma once

#include "engine/core/Id.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

// A pool of values reached by generational ids (see Id). Values live in slots that are reused
// after removal; a removed value's id never finds the slot's next tenant. Adding may move the
// values, so hold ids, not pointers, across additions. Not thread-safe.
//
// Owners that hand a slot number to a library of their own (a physics body's user index) use the
// 0-based slot, which is always the id's index minus one.
template <class T, class Tag = T>
class SlotMap {
public:
    using IdType = Id<Tag>;

    struct Entry {
        IdType id;
        T& value;
    };
    struct ConstEntry {
        IdType id;
        const T& value;
    };

    // Builds a value in a free slot (the most recently freed first) or a new one.
    template <class... Args>
    IdType Emplace(Args&&... args) {
        uint32_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
        } else {
            slot = static_cast<uint32_t>(_slots.size());
            _slots.emplace_back();
        }
        _slots[slot].value.emplace(std::forward<Args>(args)...);
        ++_size;
        return IdAt(slot);
    }

    // Destroys the value; false (and nothing done) for a null or stale id.
    bool Erase(IdType id) {
        if (!Contains(id)) return false;
        Slot& slot = _slots[id.index - 1];
        slot.value.reset();
        slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
        _free.push_back(id.index - 1);
        --_size;
        return true;
    }

    bool Contains(IdType id) const {
        if (id.index == 0 || id.index > _slots.size()) return false;
        const Slot& slot = _slots[id.index - 1];
        return slot.generation == id.generation && slot.value.has_value();
    }

    T* Find(IdType id) { return Contains(id) ? &*_slots[id.index - 1].value : nullptr; }
    const T* Find(IdType id) const { return Contains(id) ? &*_slots[id.index - 1].value : nullptr; }

    // The value behind an id its holder believes live. A stale id is the holder's mistake: it
    // asserts in debug builds and reads as null (a quiet no-op) in release. A null id is no mistake
    // and reads as null.
    T* FindChecked(IdType id) {
        T* value = Find(id);
        assert((value != nullptr || id.IsNull()) && "stale id");
        return value;
    }
    const T* FindChecked(IdType id) const { return const_cast<SlotMap*>(this)->FindChecked(id); }

    size_t Size() const { return _size; }
    bool Empty() const { return _size == 0; }

    // --- By slot (0-based) ------------------------------------------------------------------
    uint32_t SlotCount() const { return static_cast<uint32_t>(_slots.size()); }
    static constexpr uint32_t SlotOf(IdType id) { return id.index - 1; }
    // The value in the slot, or null for a free slot or one past the end.
    T* AtSlot(uint32_t slot) { return slot < _slots.size() && _slots[slot].value ? &*_slots[slot].value : nullptr; }
    const T* AtSlot(uint32_t slot) const {
        return slot < _slots.size() && _slots[slot].value ? &*_slots[slot].value : nullptr;
    }
    // A slot known to be taken (its number came from this map and the value is still in it).
    T& operator[](uint32_t slot) {
        assert(AtSlot(slot) != nullptr);
        return *_slots[slot].value;
    }
    const T& operator[](uint32_t slot) const {
        assert(AtSlot(slot) != nullptr);
        return *_slots[slot].value;
    }
    // The id the slot's current tenant was handed out with.
    IdType IdAt(uint32_t slot) const { return {slot + 1, _slots[slot].generation}; }

    // --- Iteration: live values in slot order (so in id order) -------------------------------
    template <class Map, class EntryType>
    class Iterator {
    public:
        Iterator(Map* map, uint32_t slot) : _map(map), _slot(slot) { SkipFree(); }
        EntryType operator*() const { return {_map->IdAt(_slot), *_map->_slots[_slot].value}; }
        Iterator& operator++() {
            ++_slot;
            SkipFree();
            return *this;
        }
        bool operator==(const Iterator& other) const { return _slot == other._slot; }

    private:
        void SkipFree() {
            while (_slot < _map->_slots.size() && !_map->_slots[_slot].value) ++_slot;
        }
        Map* _map;
        uint32_t _slot;
    };
    using iterator = Iterator<SlotMap, Entry>;
    using const_iterator = Iterator<const SlotMap, ConstEntry>;

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, SlotCount()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, SlotCount()}; }

private:
    struct Slot {
        uint32_t generation = 1;
        std::optional<T> value;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    size_t _size = 0;
};

}  // namespace engine
