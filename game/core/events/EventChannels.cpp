/*
 * Registers the five event channels and their listener components as engine types, in pairs, since
 * a channel and its listener are separate types that each need an entry.
 */
#include "game/core/events/BoolEvent.h"
#include "game/core/events/ClipHolderEvent.h"
#include "game/core/events/DogEvent.h"
#include "game/core/events/GameEvent.h"
#include "game/core/events/ItemEvent.h"

namespace game {

BW_REGISTER_TYPE(GameEvent)
BW_REGISTER_TYPE(GameEventListener)
BW_REGISTER_TYPE(BoolEvent)
BW_REGISTER_TYPE(BoolEventListener)
BW_REGISTER_TYPE(ClipHolderEvent)
BW_REGISTER_TYPE(ClipHolderEventListener)
BW_REGISTER_TYPE(DogEvent)
BW_REGISTER_TYPE(DogEventListener)
BW_REGISTER_TYPE(ItemEvent)
BW_REGISTER_TYPE(ItemEventListener)

}  // namespace game
