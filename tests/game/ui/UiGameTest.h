#pragma once

#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiService.h"
#include "platform/Platform.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ui_game_test {

// A headless runtime on the shipped content with the platform services on a fresh data folder,
// URLs recorded instead of opened.
class UiGameTest : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    UiGameTest() {
        Services().Urls().SetHandler([this](const std::string& url) {
            _openedUrls.push_back(url);
            return platform::Status::Ok();
        });
    }

    // A copy of a shipped screen template at the root of the active scene.
    engine::GameObject& Place(const std::string& path) {
        auto* source = Rt().Service<engine::AssetDatabase>()->Load<engine::Template>(path).ValueOr(nullptr);
        EXPECT_NE(source, nullptr) << path;
        return *engine::Instantiate(*source);
    }

    void Frames(int count) { _harness.Frames(count, FRAME_SECONDS); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME_SECONDS + 0.5f)); }

    engine::GameObject* Find(const std::string& path) { return Rt().Scenes().FindObject(path); }
    engine::ui::UiService& Ui() { return *Rt().Service<engine::ui::UiService>(); }
    // Clicks a control by path; fails the test when it is refused.
    void Press(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        std::string refusal;
        ASSERT_TRUE(Ui().Click(*object, refusal)) << path << " " << refusal;
    }
    std::string AnalyticsLog() const { return platform::test::ReadText(_folder / "analytics.jsonl"); }

    engine::Runtime& Rt() { return _harness.Rt(); }
    platform::Platform& Services() { return _harness.Services(); }

    platform::test::TempFolder _folder;
    testing_support::Harness _harness{testing_support::WithGame(
        {.contentRoot = testing_support::ShippedContentRoot(), .dataFolder = _folder.Path()})};
    std::vector<std::string> _openedUrls;
};

}  // namespace ui_game_test
