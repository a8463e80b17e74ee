#pragma once

#include "game/core/events/EventChannel.h"
#include "game/core/events/EventListener.h"

namespace game {

class BoolEventListener;
using BoolWiredEvent = engine::WiredEvent<bool>;

// A channel carrying a flag; content may raise it, the game's code does not.
class BoolEvent : public EventChannel<BoolEventListener, bool> {};

class BoolEventListener : public EventListener<BoolEventListener, BoolEvent, bool> {};

}  // namespace game
