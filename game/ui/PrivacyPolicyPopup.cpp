#include "game/ui/PrivacyPolicyPopup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScreenVisibility.h"
#include "game/core/GameManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/PetConstants.h"
#include "platform/Platform.h"
#include "platform/log/Log.h"

namespace game {
namespace {

platform::Platform& Services() { return engine::Runtime::Get().Platform(); }

}  // namespace

void PrivacyPolicyPopup::Start() {
    platform::Preferences& prefs = Services().Prefs();
    if (prefs.GetInt(PREF_IS_PRIVACY_POLICY_SHOWN, 0) != 0) return;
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

void PrivacyPolicyPopup::OnPrivacyPolicy() {
    const platform::Status opened = Services().Urls().Open(PetConstants::PRIVACY_POLICY_URL);
    if (!opened) platform::Log::Warning("The privacy-policy page could not be opened: " + opened.Message());
}

void PrivacyPolicyPopup::Describe(engine::TypeBuilder<PrivacyPolicyPopup>& t) {
    t.Field("_disappearAnimation", &PrivacyPolicyPopup::_disappearAnimation)
        .Method("OnAccept", &PrivacyPolicyPopup::OnAccept)
        .Method("OnPrivacyPolicy", &PrivacyPolicyPopup::OnPrivacyPolicy);
}

}  // namespace game
