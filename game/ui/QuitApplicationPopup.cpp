/*
 * Silences the music for as long as the quit confirmation is active and starts it again once the
 * popup is disabled. One button saves and then asks the platform to quit, the other only hides the
 * popup.
 */
#include "game/ui/QuitApplicationPopup.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ScreenVisibility.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/ui/ScreenServices.h"
#include "platform/Platform.h"

namespace game {
namespace {

// Null without a GameManager; the music is then left as it is.
AudioManager* Audio() {
    const GameManager* hub = GameManager::Instance();
    return hub ? hub->AudioManager() : nullptr;
}

}  // namespace

void QuitApplicationPopup::OnEnable() {
    if (AudioManager* audio = Audio()) audio->StopMusic();
}

void QuitApplicationPopup::OnDisable() {
    if (AudioManager* audio = Audio()) audio->StartMusic();
}

void QuitApplicationPopup::OnYes() {
    // The save comes before the quit request, so it does not depend on how much still runs
    // afterwards.
    SaveFromScreen();
    Services().Quit().Request();
}

void QuitApplicationPopup::OnNo() { engine::ui::ScreenVisibility::Hide(Owner(), _disappearAnimation.Get()); }

void QuitApplicationPopup::Describe(engine::TypeBuilder<QuitApplicationPopup>& t) {
    t.Field("_disappearAnimation", &QuitApplicationPopup::_disappearAnimation)
        .Method("OnYes", &QuitApplicationPopup::OnYes)
        .Method("OnNo", &QuitApplicationPopup::OnNo);
}

}  // namespace game
