/*
 * Registers InputService as a side effect of initialising a namespace-scope constant.
 */
#include "engine/input/InputService.h"

namespace {
[[maybe_unused]] const bool registered = engine::RegisterService<engine::InputService>(1);
}
