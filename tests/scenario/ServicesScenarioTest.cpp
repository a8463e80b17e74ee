/*
 * Plays the shipped game from short scripts and checks what its services leave behind: analytics
 * events, pending notifications, the crash log and the answers of the ad network. Run starts the
 * game on the fixture's data folder, so a second Run in one test picks up what the first one
 * wrote, and the helpers read those files back from disk. The ad tests go further than the script:
 * they keep using the open game through _app, advancing it with Frames and clicking controls by
 * path.
 */
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiService.h"
#include "game/core/GameManager.h"
#include "game/services/AdsManager.h"
#include "platform/Platform.h"
#include "platform/time/DateTime.h"
#include "tests/support/GameProcess.h"
#include "tests/support/ShippedGame.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

using platform::DateTime;
using platform::test::ReadText;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* CONSENT = "press HUD/PrivacyPopup/AcceptButton";

class ServicesScenarioTest : public testing_support::ShippedGameScenario {
protected:
    std::filesystem::path Data() const { return _folder / "data"; }
    // One JSON object stands on each line of the file, and the names come back in file order. A
    // file that can't be opened gives an empty list, while a line that isn't JSON makes the parse
    // throw.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        std::ifstream file(Data() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) names.push_back(Json::parse(line)["event"]);
        return names;
    }
    Json Pending() const { return Json::parse(ReadText(Data() / "notifications.json"))["pending"]; }
    // Seconds from `time` to the notification's fire time.
    static double FiresAfter(const Json& notification, const char* time) {
        // Both times are dereferenced unchecked, so both must parse. The result is positive when
        // the notification fires after `time`.
        const DateTime fire = *DateTime::Parse(notification["fireTime"].get<std::string>());
        return static_cast<double>(fire.SecondsSince(*DateTime::Parse(time)));
    }
    std::string CrashLog() const { return ReadText(Data() / "crash.log"); }
    engine::GameObject* Find(const std::string& path) { return _app->Runtime().Scenes().FindObject(path); }
    void Press(const std::string& path) {
        std::string refusal;
        engine::GameObject* control = Find(path);
        // A fatal assertion leaves just this helper, not the test that called it; here it keeps
        // the null control from being dereferenced below.
        ASSERT_NE(control, nullptr) << path;
        EXPECT_TRUE(_app->Runtime().Service<engine::ui::UiService>()->Click(*control, refusal)) << refusal;
    }
};

TEST_F(ServicesScenarioTest, AFirstPlayRecordsTheConsentAndAQuitAtFiveLeavesTheRepeatReminder) {
    Run({"clock 2026-05-04T16:59:45", "frames 5", CONSENT, "seconds 15", "quit"});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"EVENT_PRIVACY_POLICY_SHOWN", "EVENT_PRIVACY_POLICY_ACCEPTED"}))
        << "a first run sends no play-time milestone";
    Json pending = Pending();
    ASSERT_EQ(pending.size(), 1u) << "a new player's calendar has nothing to remind of";
    EXPECT_EQ(pending[0]["title"], "Brindlewick");
    EXPECT_EQ(pending[0]["smallIcon"], "ic_stat_tag_faces");
    EXPECT_EQ(pending[0]["repeatIntervalSeconds"], 4 * 24 * 3600);
    // The clock starts at 16:59:45 and the script plays 15 seconds, so the quit falls at about
    // 17:00:00. The reminder must fire more than 86385 and at most 86400 seconds after five, which
    // is the last quarter minute before five on the next day.
    const double firesAfterQuit = FiresAfter(pending[0], "2026-05-04T17:00:00");
    EXPECT_GT(firesAfterQuit, 24 * 3600 - 15);
    EXPECT_LE(firesAfterQuit, 24 * 3600);

    // The next day at five: one reminder again, a day on, and no second consent.
    Run({"clock 2026-05-05T16:59:50", "seconds 10", "quit"});
    // Still the two names of the first run; a second consent would make the list longer.
    EXPECT_EQ(EventNames().size(), 2u);
    pending = Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_NEAR(FiresAfter(pending[0], "2026-05-06T16:59:55"), 0.0, 2.0);
}

TEST_F(ServicesScenarioTest, ASegfaultLeavesCrashLogThatTheNextStartReportsOnce) {
    Run({"frames 5", CONSENT, "seconds 2"});
    _app.reset();
    // The stream is a temporary, so the script is flushed and closed before the child process
    // opens it. Its 600 seconds are there to keep the game busy when the signal comes.
    std::ofstream(_folder / "long.txt") << "seconds 600\n";
    {
        testing_support::GameProcess game(Data(), _folder / "long.txt");
        ASSERT_TRUE(game.Started());
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(game.EndWithSignal(SIGSEGV), SIGSEGV) << "the default action still ends the game";
    }
    const std::string log = CrashLog();
    EXPECT_NE(log.find(" fatal: signal SIGSEGV"), std::string::npos) << log;
    // One newline means one line in the log: a single crash must not be written twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

    Run({"seconds 1"});
    ASSERT_EQ(_app->Platform().CrashReporting().ReportsSent().size(), 1u);
    // The entry stays in the log but is marked, and the run after this one finds nothing new to
    // send.
    EXPECT_NE(CrashLog().find(" reported"), std::string::npos);
    Run({"seconds 1"});
    EXPECT_TRUE(_app->Platform().CrashReporting().ReportsSent().empty()) << "reported once";
}

TEST_F(ServicesScenarioTest, AScriptPicksHowTheVideosEnd) {
    Run({"ad-answer fail", "frames 1"});
    EXPECT_EQ(_app->Platform().AdNetwork().Answer(), platform::AdAnswer::Fail);
    // The later line wins: skip is replaced by complete one frame on.
    Run({"ad-answer skip", "frames 1", "ad-answer complete"});
    EXPECT_EQ(_app->Platform().AdNetwork().Answer(), platform::AdAnswer::Complete);
}

TEST_F(ServicesScenarioTest, WithSomeoneWatchingTheVideoEndsAtThePlaceholdersClose) {
    Run({"frames 5", CONSENT, "seconds 2"});
    _app->Platform().AdNetwork().SetViewer(true);
    game::AdsManager& ads = *game::GameManager::Instance()->AdsManager();
    int paid = 0;
    // The callback counts into a local by reference, so each payment shows at once in the checks
    // below.
    const auto pay = [&paid] { ++paid; };
    ads.ShowRewardVideo(pay);
    Frames(2);
    engine::GameObject* screen = Find("AdPlaceholder/Screen");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->ActiveSelf());
    Press("AdPlaceholder/Screen/CloseButton");
    Frames(2);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(paid, 0) << "closed during the countdown: skipped";

    ads.ShowRewardVideo(pay);
    // 360 frames, six seconds at 60 a second, outlast the countdown. Nothing is paid until the
    // close button is pressed, which now counts as a full view.
    Frames(6 * 60);
    EXPECT_EQ(paid, 0) << "the video waits for its close";
    Press("AdPlaceholder/Screen/CloseButton");
    Frames(2);
    EXPECT_EQ(paid, 1) << "watched to the end";
}

}  // namespace
