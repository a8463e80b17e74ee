#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

// The stray-capture reward popup.
class ShelterRewardPopup : public engine::Component {
public:
    // Shows the popup for a reward of this many coins.
    void ShowPopup(int rewardAmount);

    static void Describe(engine::TypeBuilder<ShelterRewardPopup>&) {}
};

}  // namespace game
