#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/object/Component.h"

namespace game {

// The poop ad reward popup.
class PoopsRewardPopup : public engine::Component {
public:
    // Shows the popup for a reward of this many coins.
    void ShowPopup(int rewardAmount);

    static void Describe(engine::TypeBuilder<PoopsRewardPopup>&) {}
};

}  // namespace game
