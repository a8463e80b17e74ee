#pragma once

#include "engine/content/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "game/core/Singleton.h"

#include <functional>

namespace game {

// The full-screen fade that hides every scene change. Lives across scene loads.
class UITransition : public Singleton<UITransition> {
public:
    using OnFadeInCompleted = std::function<void()>;

    // Stores the callback (replacing any earlier one), plays the cover's fade-in and stops a fade-out.
    void FadeIn(OnFadeInCompleted onFadeInCompleted);
    // Plays the cover's fade-out; the appear object is left as it is.
    void FadeOut();
    // Bound to the appear animation's end: runs the stored callback once, then forgets it.
    void CompleteFadeIn();

    static void Describe(engine::TypeBuilder<UITransition>& t);

private:
    engine::Ref<engine::GameObject> _appearAnimation;
    engine::Ref<engine::GameObject> _disappearAnimation;
    OnFadeInCompleted _onFadeInCompleted;
};

}  // namespace game
