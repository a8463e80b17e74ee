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

// How the runtime makes one service. Each module's registration function adds its services;
// every runtime then builds one of each, in the order they were registered.
struct ServiceFactory {
    std::type_index type;
    std::function<std::unique_ptr<RuntimeService>(Runtime&)> create;
};

// Adds a service to the start order; a type already registered keeps its place.
void RegisterServiceFactory(ServiceFactory factory);

template <class T>
void RegisterService() {
    RegisterServiceFactory({typeid(T), [](Runtime& runtime) { return std::make_unique<T>(runtime); }});
}

}  // namespace engine
