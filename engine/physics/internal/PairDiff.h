#pragma once

#include <cstddef>
#include <vector>

namespace engine::physics::internal {

// Walks two sorted pair lists, the previous step's and this one's: a pair only in `before` has
// ended, one only in `after` has begun. `Less` orders pairs by their two ids alone.
template <class Pair, class Less, class OnExit, class OnEnter>
void DiffPairs(const std::vector<Pair>& before, const std::vector<Pair>& after, Less less, OnExit&& onExit,
               OnEnter&& onEnter) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() || j < after.size()) {
        if (j == after.size() || (i < before.size() && less(before[i], after[j]))) {
            onExit(before[i++]);
        } else if (i == before.size() || less(after[j], before[i])) {
            onEnter(after[j++]);
        } else {
            ++i;
            ++j;
        }
    }
}

}  // namespace engine::physics::internal
