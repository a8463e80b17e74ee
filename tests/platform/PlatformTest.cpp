/*
 * Tests the assembled platform object: that its services write into one data folder, and that
 * their events wait for Poll. Both tests build it from a temporary folder and a scripted clock, so
 * nothing outside that folder or the real time plays a part.
 */
#include "platform/Platform.h"
#include "platform/save/SaveSerializer.h"
#include "platform/save/SaveSerializerRegistry.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::test::TempFolder;

namespace {

struct Flag {
    bool value = false;
};
// The smallest serializer a save needs. Write and ReadInto must agree on the member name; a member
// with another name is passed over, and a Flag whose member is absent keeps the value it had.
class FlagSerializer final : public SaveSerializer<Flag> {
public:
    void Write(SaveWriter& writer, const Flag& flag) const override { writer.WriteBool("SavValue", flag.value); }
    void ReadInto(SaveReader& reader, Flag& flag) const override {
        while (reader.Next()) {
            if (reader.Name() == "SavValue") reader.ReadBool(flag.value);
        }
    }
};
// Static storage lets it outlive the test that registers it.
const FlagSerializer FLAG_SERIALIZER;

}  // namespace

TEST(Platform, KeepsEveryFileInTheDataFolder) {
    TempFolder folder;
    const auto root = folder / "data";
    test::LogCapture log;
    Platform platform(DataFolder(root), std::make_unique<ScriptedClock>(*DateTime::Parse("2024-05-01T10:00:00")));
    SaveSerializerRegistry::Register(FLAG_SERIALIZER);

    // One write through each service, matching the five file names checked below.
    ASSERT_TRUE(platform.Prefs().SetInt("PREFS_PRIVACY_POLICY", 1));
    ASSERT_TRUE(platform.Saves().Save("SavFlag", Flag{true}));
    platform.AnalyticsService().LogEvent("RATE_US", {AnalyticsParameter::Integer("PARAM_STARS", 5)});
    platform.Notifications().ScheduleAfter({"Brindlewick", "Hello", "ic_stat_tag_faces"}, 60);
    platform.CrashReporting().LogException("fake crash");
    for (const char* name : {"prefs.json", "save.json", "analytics.jsonl", "notifications.json", "crash.log"}) {
        EXPECT_TRUE(std::filesystem::exists(root / name)) << name;
    }
}

TEST(Platform, PollRaisesTheStandInsEvents) {
    TempFolder folder;
    test::LogCapture log;
    Platform platform(DataFolder(folder.Path()), std::make_unique<ScriptedClock>());
    std::vector<std::string> events;
    platform.AdNetwork().RewardedVideoAvailabilityChanged().Subscribe([&](bool) { events.push_back("ads"); });
    platform.Store().PurchaseCompleted().Subscribe([&](const std::string& id) { events.push_back(id); });
    platform.CrashReporting().CheckDependencies([&](const DependencyStatus&) { events.push_back("crash"); });

    platform.AdNetwork().Start("0a1b2c3d");
    platform.Store().Start();
    platform.Store().Purchase("400_diamonds_pack");
    EXPECT_FALSE(platform.Store().LocalisedPrice("400_diamonds_pack").empty());
    // The calls above only queue their events; a handler run inside them would show up here.
    EXPECT_TRUE(events.empty());
    platform.Poll();
    // The order is Poll's and not that of the calls: the dependency check was asked for first and
    // answers last.
    EXPECT_EQ(events, (std::vector<std::string>{"ads", "400_diamonds_pack", "crash"}));
}
