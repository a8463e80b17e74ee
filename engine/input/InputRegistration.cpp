/*
 * Registers InputService with the runtime's services when called, passing no arguments.
 */
#include "engine/input/InputRegistration.h"

#include "engine/input/InputService.h"
#include "engine/runtime/RuntimeService.h"

namespace engine {

void RegisterInput() {
    RegisterService<InputService>();
}

}  // namespace engine
