#pragma once

#include "game/core/events/EventChannel.h"
#include "game/core/events/EventListener.h"

namespace game {

class GameEventListener;
using GameWiredEvent = engine::WiredEvent<>;

// A channel with no payload.
class GameEvent : public EventChannel<GameEventListener> {};

class GameEventListener : public EventListener<GameEventListener, GameEvent> {};

}  // namespace game
