#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "platform/Platform.h"
#include "platform/save/SaveSerializer.h"
#include "platform/save/SaveSerializerRegistry.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace core_test {

// What the save records did, in order: "write SavPlayer", "read SavItemController".
inline std::vector<std::string>& SaveLog() {
    static std::vector<std::string> log;
    return log;
}

// Stands in for the serializer of one record while a test lives: it logs every write and read
// under the record's key and hands the work to the game's own serializer when there is one, so
// the tests see the orchestration whichever records exist yet.
class SaveSpy final : public platform::SaveSerializerBase {
public:
    SaveSpy(std::type_index type, std::string key) : SaveSpy(type, std::move(key), Detach(type)) {}
    ~SaveSpy() override {
        platform::SaveSerializerRegistry::Unregister(*this);
        if (_real) platform::SaveSerializerRegistry::Register(*_real);
    }

    void WriteObject(platform::SaveWriter& writer, const void* object) const override {
        SaveLog().push_back("write " + _key);
        if (_real) _real->WriteObject(writer, object);
    }
    void ReadObjectInto(platform::SaveReader& reader, void* object) const override {
        SaveLog().push_back("read " + _key);
        if (_real) {
            _real->ReadObjectInto(reader, object);
            return;
        }
        while (reader.Next()) reader.Skip();
    }

private:
    SaveSpy(std::type_index type, std::string key, const platform::SaveSerializerBase* real)
        : SaveSerializerBase(type), _key(std::move(key)), _real(real) {
        platform::SaveSerializerRegistry::Register(*this);
    }

    static const platform::SaveSerializerBase* Detach(std::type_index type) {
        const platform::SaveSerializerBase* real = platform::SaveSerializerRegistry::Find(type);
        if (real) platform::SaveSerializerRegistry::Unregister(*real);
        return real;
    }

    std::string _key;
    const platform::SaveSerializerBase* _real;
};

// Spies on all eight records for a test's life.
struct RecordSpies {
    RecordSpies();
    std::vector<std::unique_ptr<SaveSpy>> spies;
};

// A headless runtime with the platform services on a fresh data folder, on the test content.
class CoreTest : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    CoreTest() { Boot(); }
    ~CoreTest() override { ShutDown(); }

    // Ends this run and starts another on the same data folder, as a player's next start.
    void Restart() {
        ShutDown();
        Boot();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _harness->Frames(1, FRAME_SECONDS);
            _harness->Clock().Advance(FRAME_SECONDS);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME_SECONDS + 0.5f)); }

    // Loads a start scene and lets the hub start.
    void Start(const std::string& scene = "core_start") {
        _harness->Rt().Scenes().LoadScene(scene, engine::LoadMode::Single);
        Frames(3);
    }
    void AcceptPrivacy() { ASSERT_TRUE(Services().Prefs().SetInt(game::GameManager::PREFS_PRIVACY_POLICY, 1).IsOk()); }

    engine::Runtime& Rt() { return _harness->Rt(); }
    platform::Platform& Services() { return _harness->Services(); }
    game::GameManager& Hub() { return *game::GameManager::Instance(); }
    const platform::test::TempFolder& Folder() const { return _folder; }
    bool IsLoaded(const std::string& scene) const { return _harness->Rt().Scenes().GetScene(scene) != nullptr; }

    nlohmann::ordered_json SaveFile() const {
        return nlohmann::ordered_json::parse(platform::test::ReadText(_folder / "save.json"));
    }
    std::vector<std::string> SaveKeys() const {
        const nlohmann::ordered_json file = SaveFile();
        std::vector<std::string> keys;
        for (const auto& [key, value] : file.items()) keys.push_back(key);
        return keys;
    }

private:
    void Boot() {
        SaveLog().clear();
        _harness = std::make_unique<testing_support::Harness>(testing_support::WithGame({.dataFolder = _folder.Path()}));
    }
    void ShutDown() { _harness.reset(); }

    platform::test::TempFolder _folder;
    std::unique_ptr<testing_support::Harness> _harness;
};

}  // namespace core_test
