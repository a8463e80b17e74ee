#include "engine/object/Object.h"

#include "engine/core/SlotMap.h"

#include <cassert>

namespace engine {
namespace {

// Every live object, by handle. Main thread only, like everything that touches objects.
SlotMap<Object*, Object>& Table() {
    static SlotMap<Object*, Object> table;
    return table;
}

}  // namespace

Object::Object() : _handle(Table().Emplace(this)) {}

Object::~Object() {
    [[maybe_unused]] const bool removed = Table().Erase(_handle);
    assert(removed);
}

Object* FindObject(Handle handle) {
    Object* const* object = Table().Find(handle);
    return object ? *object : nullptr;
}

}  // namespace engine
