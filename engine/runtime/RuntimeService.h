#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace engine {

class Runtime;

// A module below the scene (physics, navigation, animation, audio, rendering, input) that the
// runtime steps at fixed points of the frame.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;

    virtual void BeginFrame() {}           // after work from other threads, before physics
    virtual void FixedStep(float) {}       // after the components' fixed step
    virtual void Animate(float) {}         // after late update
    virtual void AfterAnimation() {}
    virtual void Render() {}
    virtual void EndFrame() {}             // after deferred destroys
};

// Services register themselves once per program; each runtime builds one of each, in order.
struct ServiceFactory {
    std::type_index type;
    int order;
    std::function<std::unique_ptr<RuntimeService>(Runtime&)> create;
};

void RegisterServiceFactory(ServiceFactory factory);

template <class T>
bool RegisterService(int order) {
    RegisterServiceFactory({typeid(T), order, [](Runtime& runtime) { return std::make_unique<T>(runtime); }});
    return true;
}

}  // namespace engine
