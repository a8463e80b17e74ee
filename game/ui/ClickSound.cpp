/*
 * Awake gives the button and the toggle beside it, where present, one shared callback, which
 * raises the clip holder on the event; without either of the two it stays silent.
 */
#include "game/ui/ClickSound.h"

#include "engine/content/TypeBuilder.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/events/ClipHolderEvent.h"

namespace game {

void ClickSound::Awake() {
    engine::Ref<ClickSound> self(this);
    // The callback holds a Ref, so a listener that outlives this component plays nothing.
    auto play = [self] {
        if (const ClickSound* sound = self.Get()) sound->Play();
    };
    if (auto* button = Owner().GetComponent<engine::ui::Button>()) button->OnClick().AddListener(play);
    if (auto* toggle = Owner().GetComponent<engine::ui::Toggle>()) {
        toggle->OnValueChanged().AddListener([play](bool isOn) {
            // Switching a toggle off makes no sound.
            if (isOn) play();
        });
    }
}

void ClickSound::Play() const {
    if (_clipHolderEvent && _clipHolder) _clipHolderEvent->Raise(_clipHolder);
}

void ClickSound::Describe(engine::TypeBuilder<ClickSound>& t) {
    t.Field("_clipHolder", &ClickSound::_clipHolder).Field("_clipHolderEvent", &ClickSound::_clipHolderEvent);
}

}  // namespace game
