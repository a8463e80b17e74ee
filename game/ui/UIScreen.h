#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace game {

// A HUD screen that shows and hides by the screen convention through its disappear animation.
class UIScreen : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIScreen>& t);

protected:
    // Shows (activating this object, stopping the disappear animation) or hides (playing it).
    void SetScreenVisible(bool visible);

    engine::Ref<engine::GameObject> _disappearAnimation;
};

}  // namespace game
