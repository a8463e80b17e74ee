#pragma once

#include "game/core/events/EventChannel.h"
#include "game/core/events/EventListener.h"
#include "game/world/items/Item.h"

namespace game {

class ItemEventListener;
using ItemWiredEvent = engine::WiredEvent<Item*>;

// A channel carrying a world item, or null (the hand emptied).
class ItemEvent : public EventChannel<ItemEventListener, Item*> {};

class ItemEventListener : public EventListener<ItemEventListener, ItemEvent, Item*> {};

}  // namespace game
