#pragma once

#include "engine/core/Id.h"

namespace engine {

class Object;

// A weak reference to anything the runtime owns (see Id for the null rule).
using Handle = Id<Object>;

}  // namespace engine
