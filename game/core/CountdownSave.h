#pragma once

#include <string>
#include <utility>

namespace game {

// A trick that is cooling down: the trick's GUID and the seconds left before it can be performed.
struct CountdownSave {
    std::string GUID;
    float Duration = 0.0f;

    CountdownSave() = default;
    CountdownSave(std::string guid, float duration) : GUID(std::move(guid)), Duration(duration) {}

    bool operator==(const CountdownSave&) const = default;
};

}  // namespace game
