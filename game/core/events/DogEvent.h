#pragma once

#include "game/core/events/EventChannel.h"
#include "game/core/events/EventListener.h"
#include "game/pets/Dog.h"

namespace game {

class DogEventListener;
using DogWiredEvent = engine::WiredEvent<Dog*>;

// A channel carrying a dog (one that started playing with a stick).
class DogEvent : public EventChannel<DogEventListener, Dog*> {};

class DogEventListener : public EventListener<DogEventListener, DogEvent, Dog*> {};

}  // namespace game
