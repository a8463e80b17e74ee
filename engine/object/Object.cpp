#include "engine/object/Object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

// Slot map of live objects. Main thread only, like everything that touches objects.
class HandleTable {
public:
    Handle Add(Object* object) {
        uint32_t index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            _slots.push_back({});
            index = static_cast<uint32_t>(_slots.size());
        }
        Slot& slot = _slots[index - 1];
        slot.object = object;
        return {index, slot.generation};
    }

    void Remove(Handle handle) {
        assert(Find(handle) != nullptr);
        Slot& slot = _slots[handle.index - 1];
        slot.object = nullptr;
        ++slot.generation;
        _free.push_back(handle.index);
    }

    Object* Find(Handle handle) const {
        if (handle.index == 0 || handle.index > _slots.size()) return nullptr;
        const Slot& slot = _slots[handle.index - 1];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() : _handle(Table().Add(this)) {}

Object::~Object() { Table().Remove(_handle); }

Object* FindObject(Handle handle) { return Table().Find(handle); }

}  // namespace engine
