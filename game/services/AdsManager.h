#pragma once

#include "engine/object/Component.h"

namespace game {

// The game's front to the ad network on the hub; for now only the availability the hub asks for.
class AdsManager : public engine::Component {
public:
    // Whether a rewarded video is ready to show.
    bool IsRewardedVideoAvailable() const;
};

}  // namespace game
