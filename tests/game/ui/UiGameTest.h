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
        _platform = std::make_unique<platform::Platform>(platform::DataFolder(_folder.Path()),
                                                         std::make_unique<platform::ScriptedClock>());
        _platform->Urls().SetHandler([this](const std::string& url) {
            _openedUrls.push_back(url);
            return platform::Status::Ok();
        });
        engine::RuntimeOptions options;
        options.contentRoot = std::string(BW_SOURCE_DIR) + "/content";
        options.platform = _platform.get();
        _runtime = std::make_unique<engine::Runtime>(options);
    }
    ~UiGameTest() override {
        _runtime.reset();
        _platform.reset();
    }

    // A copy of a shipped screen template at the root of the active scene.
    engine::GameObject& Place(const std::string& path) {
        auto* source = _runtime->Service<engine::AssetDatabase>()->Load<engine::Template>(path).ValueOr(nullptr);
        EXPECT_NE(source, nullptr) << path;
        return *engine::Instantiate(*source);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _platform->Poll();
            _runtime->Tick(FRAME_SECONDS);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME_SECONDS + 0.5f)); }

    engine::GameObject* Find(const std::string& path) { return _runtime->Scenes().FindObject(path); }
    engine::ui::UiService& Ui() { return *_runtime->Service<engine::ui::UiService>(); }
    // Clicks a control by path; fails the test when it is refused.
    void Press(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        std::string refusal;
        ASSERT_TRUE(Ui().Click(*object, refusal)) << path << " " << refusal;
    }
    std::string AnalyticsLog() const { return platform::test::ReadText(_folder / "analytics.jsonl"); }

    engine::Runtime& Rt() { return *_runtime; }
    platform::Platform& Services() { return *_platform; }

    platform::test::TempFolder _folder;
    std::unique_ptr<platform::Platform> _platform;
    std::unique_ptr<engine::Runtime> _runtime;
    std::vector<std::string> _openedUrls;
};

}  // namespace ui_game_test
