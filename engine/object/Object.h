#pragma once

#include "engine/object/Handle.h"

#include <string>

namespace engine {

// Base of everything the runtime hands out handles to: scene objects, components and assets.
// An object registers itself in the handle table when built and leaves it when deleted, so a
// handle reads as empty exactly once the object is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    Handle _handle;
    std::string _name;
};

// The live object behind a handle, or null once it has been deleted.
Object* FindObject(Handle handle);

}  // namespace engine
