#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace game {

// One global instance of a persistent component. The first copy to wake becomes the instance;
// every copy survives scene loads. A later copy is neither destroyed nor made the instance.
template <class T>
class Singleton : public engine::Component {
public:
    // The current instance, or null before any copy has woken (or once it was destroyed).
    static T* Instance() { return _instance.Get(); }

    void Awake() final {
        if (!_instance) _instance = static_cast<T*>(this);
        engine::Runtime::Get().Scenes().MarkPersistent(Owner());
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace game
