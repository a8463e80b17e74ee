#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/world/Player.h"
#include "platform/Platform.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace services_test {

// A headless game on the test content with a fresh data folder and a scripted clock: the hub
// with its services, and the player with milestones at 300 and 900 s.
class ServicesTest : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    ServicesTest() { Boot(); }

    // Ends this run and starts another on the same data folder, as a player's next start.
    void Restart() {
        _harness.reset();
        Boot();
    }
    // Loads the hub scene; with consent given the game starts into the world.
    void Start(bool consented = true) {
        if (consented) {
            EXPECT_TRUE(Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1).IsOk());
        }
        Rt().Scenes().LoadScene("services_start", engine::LoadMode::Single);
        Frames(3);
    }
    // Frames of `seconds` each; the wall clock keeps pace.
    void Frames(int count, float seconds = FRAME_SECONDS) {
        for (int i = 0; i < count; ++i) {
            _harness->Frames(1, seconds);
            _harness->Clock().Advance(seconds);
        }
    }
    // Play time in frames of a third of a second, the longest the runtime takes.
    void PlayFor(float seconds) { Frames(static_cast<int>(seconds * 3.0f + 0.5f), 1.0f / 3.0f); }

    engine::Runtime& Rt() { return _harness->Rt(); }
    platform::Platform& Services() { return _harness->Services(); }
    platform::ScriptedClock& Clock() { return _harness->Clock(); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    game::Player& ThePlayer() { return *game::Player::Instance(); }
    template <class T>
    T& HubComponent() {
        T* component = Hub().Owner().GetComponent<T>();
        EXPECT_NE(component, nullptr);
        return *component;
    }

    // Every analytics event sent so far, one JSON object each.
    std::vector<nlohmann::ordered_json> AnalyticsEvents() const {
        std::vector<nlohmann::ordered_json> events;
        std::ifstream file(_folder / platform::Analytics::FILE_NAME);
        for (std::string line; std::getline(file, line);) events.push_back(nlohmann::ordered_json::parse(line));
        return events;
    }
    std::vector<std::string> AnalyticsEventNames() const {
        std::vector<std::string> names;
        for (const auto& event : AnalyticsEvents()) names.push_back(event["event"].get<std::string>());
        return names;
    }
    // The pending notifications in notifications.json.
    nlohmann::ordered_json PendingNotifications() const {
        std::ifstream file(_folder / platform::LocalNotifications::FILE_NAME);
        return nlohmann::ordered_json::parse(file)["pending"];
    }

    platform::test::TempFolder _folder;

private:
    void Boot() {
        _harness =
            std::make_unique<testing_support::Harness>(testing_support::WithGame({.dataFolder = _folder.Path()}));
        Clock().Set(*platform::DateTime::FromParts(2026, 5, 4, 10, 0, 0));
    }

    std::unique_ptr<testing_support::Harness> _harness;
};

}  // namespace services_test
