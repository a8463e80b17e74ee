#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

// A weak handle to a scene object's transform: empty once the object is gone.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(Transform* transform) : _object(transform ? &transform->Owner() : nullptr) {}
    TransformRef(Transform& transform) : _object(&transform.Owner()) {}

    Transform* Get() const {
        GameObject* object = _object.Get();
        return object ? &object->GetTransform() : nullptr;
    }
    Transform* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const TransformRef&, const TransformRef&) = default;

private:
    Ref<GameObject> _object;
};

}  // namespace engine
