#pragma once

#include "engine/object/Component.h"

namespace game {

// Schedules the local notifications on the hub; its schedule comes with the progression work.
class NotificationManager : public engine::Component {};

}  // namespace game
