#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"

namespace game {

class AudioClipHolder;
class ClipHolderEvent;

// Beside a button or a toggle: every click asks the UI-sound channel for the sound set.
class ClickSound : public engine::Component {
public:
    void Awake() override;
    static void Describe(engine::TypeBuilder<ClickSound>& t);

private:
    void Play() const;

    AudioClipHolder* _clipHolder = nullptr;
    ClipHolderEvent* _clipHolderEvent = nullptr;
};

}  // namespace game
