#include "game/progression/TutorialManager.h"

#include "engine/content/TypeBuilder.h"

namespace game {

BW_REGISTER_TYPE(TutorialManager)

}  // namespace game
