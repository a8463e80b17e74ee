#include "game/progression/QuestManager.h"

#include "engine/content/TypeBuilder.h"

namespace game {

BW_REGISTER_TYPE(QuestManager)

}  // namespace game
