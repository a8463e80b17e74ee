#pragma once

#include "engine/input/InputService.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiService.h"
#include "game/world/Player.h"
#include "platform/Platform.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace world_test {

// A headless runtime with the platform on a fresh data folder, on the test content. The hub
// scene holds a disabled hub and the player rig; the world scene a small property on a
// navigation mesh: the house 10 ahead (z) with its doors, tappable targets and trash cans.
class WorldTest : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    // The hub with the player, then the world; the player persists into it.
    void StartInWorld() {
        Load("player_hub");
        Load("player_world");
    }
    void Load(const std::string& scene) {
        Rt().Scenes().LoadScene(scene, engine::LoadMode::Single);
        Frames(2);
    }
    void Frames(int count) { _harness.Frames(count, FRAME_SECONDS); }

    engine::Runtime& Rt() { return _harness.Rt(); }
    platform::Platform& Services() { return _harness.Services(); }
    engine::InputState& Input() { return Rt().Service<engine::InputService>()->State(); }
    engine::ui::UiService& Ui() { return *Rt().Service<engine::ui::UiService>(); }
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = Rt().Scenes().FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Find(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    // Where the player's camera sees a world point, screen pixels.
    engine::Vector2 ScreenPointOf(engine::Vector3 world) {
        const engine::Vector3 screen = ThePlayer().Camera()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A finger down and up on the look pad at once, then one frame.
    void TapAt(engine::Vector2 point, int finger = engine::InputState::MOUSE_POINTER) {
        Input().TouchDown(finger, point);
        Input().TouchUp(finger, point);
        Frames(1);
    }
    void TapOn(const std::string& path) { TapAt(ScreenPointOf(Find(path).GetTransform().Position())); }

private:
    platform::test::TempFolder _folder;
    testing_support::Harness _harness{testing_support::WithGame({.dataFolder = _folder.Path()})};
};

}  // namespace world_test
