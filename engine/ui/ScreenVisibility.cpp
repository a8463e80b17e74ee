/*
 * Shows and hides a screen by switching active flags. With a disappear animation, Hide leaves the
 * screen itself active and just starts the animation.
 */
#include "engine/ui/ScreenVisibility.h"

#include "engine/object/GameObject.h"

namespace engine::ui {

void ScreenVisibility::Show(GameObject& screen, GameObject* disappearAnimation) {
    screen.SetActive(true);
    // Switched off again so that the next Hide has an inactive animation to activate.
    if (disappearAnimation) disappearAnimation->SetActive(false);
}

void ScreenVisibility::Hide(GameObject& screen, GameObject* disappearAnimation) {
    if (disappearAnimation) {
        disappearAnimation->SetActive(true);
    } else {
        screen.SetActive(false);
    }
}

void ScreenVisibility::Set(GameObject& screen, GameObject* disappearAnimation, bool visible) {
    if (visible) {
        Show(screen, disappearAnimation);
    } else {
        Hide(screen, disappearAnimation);
    }
}

}  // namespace engine::ui
