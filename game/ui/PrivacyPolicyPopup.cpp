/*
 * Runs the privacy notice: Start records its first showing, and OnAccept reports the acceptance,
 * passes it to the hub and hides the popup.
 */
#include "game/ui/PrivacyPolicyPopup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/ScreenVisibility.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/ScreenServices.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

namespace game {

void PrivacyPolicyPopup::Start() {
    platform::Preferences& prefs = Services().Prefs();
    if (prefs.GetInt(PREF_IS_PRIVACY_POLICY_SHOWN, 0) != 0) return;
    // Noted before the event is sent so that later starts return above. A failed write is only
    // logged and the event still goes out, so the next start may send it again.
    if (const platform::Status written = prefs.SetInt(PREF_IS_PRIVACY_POLICY_SHOWN, 1); !written) {
        platform::Log::Warning("The privacy notice could not be noted as shown: " + written.Message());
    }
    AnalyticsEvents::PrivacyPolicyShown();
}

void PrivacyPolicyPopup::OnAccept() {
    AnalyticsEvents::PrivacyPolicyAccepted();
    if (GameManager* hub = GameManager::Instance()) hub->AcceptPrivacyPolicy();
    engine::ui::ScreenVisibility::Hide(Owner(), _disappearAnimation.Get());
}

void PrivacyPolicyPopup::OnPrivacyPolicy() { OpenPrivacyPolicy(); }

void PrivacyPolicyPopup::Describe(engine::TypeBuilder<PrivacyPolicyPopup>& t) {
    t.Field("_disappearAnimation", &PrivacyPolicyPopup::_disappearAnimation)
        .Method("OnAccept", &PrivacyPolicyPopup::OnAccept)
        .Method("OnPrivacyPolicy", &PrivacyPolicyPopup::OnPrivacyPolicy);
}

}  // namespace game
