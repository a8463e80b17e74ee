#pragma once

namespace engine {

// What a node reports after a tick. Inactive: it has not run since its parent started.
enum class TaskStatus { Inactive, Failure, Success, Running };

// When a composite's conditions are checked again while something else runs:
// Self: while one of its own later children runs; LowerPriority: while a later sibling of the
// composite (a lower-priority branch of its parent) runs; Both: either.
enum class AbortType { None, Self, LowerPriority, Both };

constexpr bool AbortsSelf(AbortType type) { return type == AbortType::Self || type == AbortType::Both; }
constexpr bool AbortsLowerPriority(AbortType type) {
    return type == AbortType::LowerPriority || type == AbortType::Both;
}

const char* StatusName(TaskStatus status);

}  // namespace engine
