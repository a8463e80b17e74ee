#pragma once

namespace game {

// The kinds of resident that greeting quests name; saved by number.
enum class NpcType {
    FILLER = 0,
    MR_POODLE = 1,
    MRS_POODLE = 2,
};

}  // namespace game
