#pragma once

#include <any>
#include <functional>
#include <span>

namespace engine {

// A completion callback handed to a tree (the last argument of an event), run by a task with
// whatever values the tree passes on.
using TreeCallback = std::function<void(std::span<const std::any> arguments)>;

}  // namespace engine
