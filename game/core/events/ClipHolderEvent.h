#pragma once

#include "game/core/audio/AudioClipHolder.h"
#include "game/core/events/EventChannel.h"
#include "game/core/events/EventListener.h"

namespace game {

class ClipHolderEventListener;
using ClipHolderWiredEvent = engine::WiredEvent<AudioClipHolder*>;

// A channel asking for a sound set to be played (UI sounds).
class ClipHolderEvent : public EventChannel<ClipHolderEventListener, AudioClipHolder*> {};

class ClipHolderEventListener : public EventListener<ClipHolderEventListener, ClipHolderEvent, AudioClipHolder*> {};

}  // namespace game
