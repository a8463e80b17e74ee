#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

// The screen convention: showing activates the screen and deactivates its disappear animation;
// hiding activates the disappear animation, whose tween fades the screen out and deactivates it.
class ScreenVisibility {
public:
    static void Show(GameObject& screen, GameObject* disappearAnimation);
    // With no disappear animation the screen is deactivated at once.
    static void Hide(GameObject& screen, GameObject* disappearAnimation);
    static void Set(GameObject& screen, GameObject* disappearAnimation, bool visible);
};

}  // namespace engine::ui
