#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

// The first-start privacy notice: accepting it gives consent and starts the game.
class PrivacyPolicyPopup : public engine::Component {
public:
    static constexpr const char* PREF_IS_PRIVACY_POLICY_SHOWN = "PREF_IS_PRIVACY_POLICY_SHOWN";

    // Sends the accepted event, gives consent through the hub, then plays the disappear animation.
    void OnAccept();
    // Opens the privacy-policy page with the system's URL opener.
    void OnPrivacyPolicy();

    // The first time the popup is ever shown, notes it and sends the shown event.
    void Start() override;
    static void Describe(engine::TypeBuilder<PrivacyPolicyPopup>& t);

private:
    engine::Ref<engine::GameObject> _disappearAnimation;
};

}  // namespace game
