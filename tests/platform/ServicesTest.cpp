#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/CrashReports.h"
#include "platform/services/InAppPurchases.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <sstream>
#include <thread>

using namespace platform;
using platform::test::TempFolder;

namespace {

DateTime At(const char* text) { return DateTime::Parse(text).value(); }

// Parses line by line, so an event spread over two lines throws and fails the test. The ordered
// type keeps the parameters as they were written, and the newline at the end of the file does not
// produce an extra empty entry.
std::vector<nlohmann::ordered_json> JsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream text(test::ReadText(file));
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

}  // namespace

TEST(Analytics, EachEventIsOneJsonLineWithItsParametersInOrder) {
    TempFolder folder;
    const ScriptedClock clock(At("2024-05-01T10:00:00"));
    Analytics analytics(folder / Analytics::FILE_NAME, clock);
    // The count of 5000000000 does not fit in 32 bits, so a narrowing anywhere on the way to the
    // file would show in the dumped text.
    analytics.LogEvent("BUY_ITEM_COINS", {AnalyticsParameter::Text("ITEM_GUID", "g-1"),
                                          AnalyticsParameter::Text("ITEM_NAME", "Ball"),
                                          AnalyticsParameter::Integer("COINS_LEFT", 5000000000)});
    // JSON has no number for NaN. It is written as the text "NaN", which keeps the line parseable
    // and the parameter present.
    analytics.LogEvent("USER_STATS_5_MINUTE", {AnalyticsParameter::Real("COINS_SPEND_PER_MINUTE", std::nan("")),
                                               AnalyticsParameter::Real("COINS_EARNED_PER_MINUTE", 1.5)});
    analytics.LogEvent("EVENT_PRIVACY_POLICY_SHOWN");

    const auto lines = JsonLines(folder / Analytics::FILE_NAME);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "BUY_ITEM_COINS");
    EXPECT_EQ(lines[0]["time"], "2024-05-01T10:00:00");
    EXPECT_EQ(lines[0]["parameters"].dump(), R"({"ITEM_GUID":"g-1","ITEM_NAME":"Ball","COINS_LEFT":5000000000})");
    EXPECT_EQ(lines[1]["parameters"]["COINS_SPEND_PER_MINUTE"], "NaN");
    EXPECT_EQ(lines[1]["parameters"]["COINS_EARNED_PER_MINUTE"], 1.5);
    EXPECT_TRUE(lines[2]["parameters"].empty());
}

// The scheme is matched without regard to case and has to stand at the very start, with an address
// after it. Spaces, control characters, DEL and non-ASCII bytes are refused wherever they appear,
// even behind an accepted scheme.
TEST(UrlOpener, AllowsOnlyWebAndStoreAddresses) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"market://details?id=com.example.game", true},
        {"https://example.com/a;b$(c)|d&e", true},  // legal URL characters; never seen by a shell
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"$(reboot)://x", false},
        {";https://example.com", false},
        {"-https://example.com", false},
        {"https:", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/\nrm", false},
        {"https://example.com/\x1b[2J", false},
        {"https://example.com/a b", false},
        {"https://example.com/\x7f", false},
        {"https://exämple.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(UrlOpener, RefusedAddressesNeverReachTheOpener) {
    test::LogCapture log;
    std::vector<std::string> opened;
    // This opener reports success for whatever it gets, so a failed Open below must have been
    // decided before the call. The list then proves which addresses came through.
    const UrlOpener opener([&](const std::string& url) {
        opened.push_back(url);
        return Status::Ok();
    });
    EXPECT_TRUE(opener.Open("market://details?id=com.example.game"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("https://example.com/\r\nx"));
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.game"}));
}

TEST(UrlOpener, SystemOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    TempFolder folder;
    const auto record = folder / "argument";
    const auto marker = folder / "pwned";
    // ${IFS} stands where a command would need a space, because the filter refuses spaces. A shell
    // that evaluated the text would expand it to whitespace and run touch on the marker.
    const std::string url =
        "https://example.com/?q=$(touch${IFS}" + marker.string() + ");touch${IFS}" + marker.string();
    // The stand-in opener writes its last argument to a file. Were the address ever handed to a
    // shell as a command line, the $(...) in it would create the marker file.
    const std::string recordLastArgument = "printf '%s' \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0\"";
    // With sh -c, the argument after the script becomes $0 and the next one $1. The record path is
    // therefore $0, and the address, which the opener appends, is $1. Writing to a .tmp name and
    // moving it means the loop below cannot find a half-written file.
    const UrlOpener opener(UrlOpener::SystemOpener({"/bin/sh", "-c", recordLastArgument, record.string()}));
    ASSERT_TRUE(opener.Open(url));
    // Open does not wait for the program to finish, so the test polls for its file, for up to 500
    // times 10 ms, about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(test::ReadText(record), url);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(UrlOpener, AnOpenerThatCannotStartIsAFailure) {
    test::LogCapture log;
    // One program is given by bare name and the other by path. In both cases the failed start has
    // to come back through Open's own result.
    EXPECT_FALSE(UrlOpener(UrlOpener::SystemOpener({"no-such-opener-program"})).Open("https://example.com"));
    EXPECT_FALSE(UrlOpener(UrlOpener::SystemOpener({"/nonexistent/opener"})).Open("https://example.com"));
}

TEST(Ads, EventsArriveOnlyThroughPoll) {
    test::LogCapture log;
    Ads ads;
    std::vector<std::string> events;
    ads.RewardedVideoRewarded().Subscribe(
        [&](const std::string& placement) { events.push_back("reward " + placement); });
    ads.RewardedVideoClosed().Subscribe([&] { events.push_back("video closed"); });
    ads.InterstitialClosed().Subscribe([&] {
        events.push_back("interstitial closed");
        // Asks for the next ad from inside a handler, while Poll is still delivering. The request
        // must be accepted there and is answered by the following Poll.
        ads.LoadInterstitial();
    });
    ads.RewardedVideoAvailabilityChanged().Subscribe([&](bool available) {
        events.push_back(available ? "available" : "unavailable");
    });

    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.Start("0a1b2c3d");
    EXPECT_FALSE(log.Contains("0a1b2c3d"));  // the key is a secret
    ads.LoadInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady());
    ads.Poll();
    EXPECT_TRUE(ads.IsInterstitialReady());
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());

    // Both shows are just queued, so the event list still holds the first "available" and nothing
    // else. The next Poll delivers them in the order of the calls, with the reward ahead of the
    // close.
    ads.ShowRewardedVideo();
    ads.ShowInterstitial();
    EXPECT_EQ(events, (std::vector<std::string>{"available"}));
    ads.Poll();
    EXPECT_EQ(events, (std::vector<std::string>{"available", "reward DefaultRewardedVideo", "video closed",
                                                "interstitial closed"}));
    ads.Poll();
    EXPECT_TRUE(ads.IsInterstitialReady());  // reloaded from the close handler
    EXPECT_EQ(ads.RewardsGranted(), 1);
}

TEST(Ads, SwitchesTakeTheVideoAwayOrDenyTheReward) {
    test::LogCapture log;
    Ads ads;
    int rewards = 0;
    std::vector<bool> availability;
    ads.RewardedVideoRewarded().Subscribe([&](const std::string&) { ++rewards; });
    ads.RewardedVideoAvailabilityChanged().Subscribe([&](bool available) { availability.push_back(available); });
    ads.Start("0a1b2c3d");
    ads.Poll();

    int closes = 0;
    int failures = 0;
    ads.RewardedVideoClosed().Subscribe([&] { ++closes; });
    ads.RewardedVideoShowFailed().Subscribe([&] { ++failures; });
    // The answer decides how the next video ends. Skip gives a close without a reward, and Fail
    // gives the failure event with neither, which is why closes stays at 1 after both runs.
    ads.SetAnswer(AdAnswer::Skip);
    ads.ShowRewardedVideo();
    ads.Poll();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1) << "a skipped video closes without its reward";
    ads.SetAnswer(AdAnswer::Fail);
    ads.ShowRewardedVideo();
    ads.Poll();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1) << "a video that failed to show never opened";
    EXPECT_EQ(failures, 1);

    // The query changes at once, while the subscribers hear of it at the next Poll. Code that has
    // to know right now should ask and not wait for the event.
    ads.SetRewardedVideoReady(false);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.SetAnswer(AdAnswer::Complete);
    ads.ShowRewardedVideo();  // refused: nothing to show
    ads.Poll();
    ads.SetPaused(true);
    ads.SetRewardedVideoReady(true);
    // While paused, Poll holds the change back without losing it. The list stays at true, false
    // here and gains its third entry at the first Poll after the resume.
    ads.Poll();
    EXPECT_EQ(availability, (std::vector<bool>{true, false}));  // the last change waits for the resume
    ads.SetPaused(false);
    ads.Poll();
    EXPECT_EQ(availability, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(rewards, 0);
}

TEST(InAppPurchases, PurchasesCompleteOrFailAtTheNextPoll) {
    InAppPurchases store(std::map<std::string, std::string>{{"100_diamonds_pack", "0,99 €"}});
    std::vector<std::string> outcomes;
    store.PurchaseCompleted().Subscribe([&](const std::string& id) { outcomes.push_back("bought " + id); });
    store.PurchaseFailed().Subscribe(
        [&](const std::string& id, const std::string&) { outcomes.push_back("failed " + id); });

    // A purchase before Start is not dropped. It is queued as a failure and becomes the first
    // outcome, ahead of the two made after the start.
    store.Purchase("100_diamonds_pack");  // not started
    store.Start();
    store.Purchase("100_diamonds_pack");
    store.Purchase("no_such_pack");
    EXPECT_TRUE(outcomes.empty());
    store.Poll();
    // Set before the request, it turns the same product that was just bought into a failure.
    // Purchased therefore still lists it once.
    store.SetPurchasesFail(true);
    store.Purchase("100_diamonds_pack");
    store.Poll();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed 100_diamonds_pack", "bought 100_diamonds_pack",
                                                  "failed no_such_pack", "failed 100_diamonds_pack"}));
    EXPECT_EQ(store.Purchased(), (std::vector<std::string>{"100_diamonds_pack"}));
    EXPECT_EQ(store.LocalisedPrice("100_diamonds_pack"), "0,99 €");
    EXPECT_EQ(store.LocalisedPrice("no_such_pack"), "");
}

TEST(InAppPurchases, TheStoreFileOfTheDataFolderSetsProductsAndAnswersAtStart) {
    TempFolder folder;
    const auto file = folder / InAppPurchases::FILE_NAME;
    const std::map<std::string, std::string> builtIn{{"100_diamonds_pack", "$0.99"}};
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the store reads it.
        std::ofstream(file) << R"({"products": {"400_diamonds_pack": "2,99 €"}, "answer": "fail"})";
        InAppPurchases store(builtIn, file);
        EXPECT_EQ(store.LocalisedPrice("400_diamonds_pack"), "") << "no product data before the start";
        store.Start();
        EXPECT_EQ(store.LocalisedPrice("400_diamonds_pack"), "2,99 €");
        // The products in the file replace the built-in ones and are not merged with them, so the
        // price known from the built-in list is gone.
        EXPECT_EQ(store.LocalisedPrice("100_diamonds_pack"), "");
        EXPECT_EQ(store.Answer(), PurchaseAnswer::Fail);
    }
    // Three ways to be unusable: no JSON, JSON that is not an object, and an answer that is not
    // recognised. After any of them Start keeps the built-in products and the Complete answer.
    for (const char* broken : {"not json", R"(["a"])", R"({"answer": "maybe"})"}) {
        std::ofstream(file) << broken;
        InAppPurchases store(builtIn, file);
        store.Start();
        EXPECT_EQ(store.LocalisedPrice("100_diamonds_pack"), "$0.99") << broken;
        EXPECT_EQ(store.Answer(), PurchaseAnswer::Complete) << broken;
    }
    EXPECT_EQ(ParsePurchaseAnswer("complete"), PurchaseAnswer::Complete);
    // Answers are matched with their exact case, so a capital letter is enough to make one
    // unknown.
    EXPECT_EQ(ParsePurchaseAnswer("Fail"), std::nullopt);
}

TEST(LocalNotifications, TheScheduleIsWrittenAfterEveryChange) {
    TempFolder folder;
    ScriptedClock clock(At("2024-05-01T10:00:00"));
    LocalNotifications notifications(folder / LocalNotifications::FILE_NAME, clock);
    notifications.Initialise();
    const NotificationContent content{"Brindlewick", "Cute puppies need you!", "ic_stat_tag_faces"};
    // The delay of 24 * 3600 seconds moves the fire time from 10:00 on May 1 to 10:00 on May 2,
    // and the repeat of 4 * 24 * 3600 is stored as 345600. ScheduleAt takes no repeat, which is
    // stored as 0.
    notifications.ScheduleAfter(content, 24 * 3600, 4 * 24 * 3600);
    notifications.ScheduleAt(content, At("2024-05-02T20:00:00"));

    auto document = nlohmann::json::parse(test::ReadText(folder / LocalNotifications::FILE_NAME));
    ASSERT_EQ(document["pending"].size(), 2u);
    EXPECT_EQ(document["pending"][0]["fireTime"], "2024-05-02T10:00:00");
    EXPECT_EQ(document["pending"][0]["repeatIntervalSeconds"], 345600);
    EXPECT_EQ(document["pending"][0]["smallIcon"], "ic_stat_tag_faces");
    EXPECT_EQ(document["pending"][1]["fireTime"], "2024-05-02T20:00:00");
    EXPECT_EQ(document["pending"][1]["repeatIntervalSeconds"], 0);

    notifications.CancelAllPending();
    EXPECT_TRUE(notifications.Pending().empty());
    // Read again because cancelling must rewrite the file too, leaving an empty list and not the
    // old schedule.
    document = nlohmann::json::parse(test::ReadText(folder / LocalNotifications::FILE_NAME));
    EXPECT_TRUE(document["pending"].empty());
}

TEST(CrashReports, DependencyCheckCompletesAtPollAndExceptionsAreLogged) {
    TempFolder folder;
    const ScriptedClock clock(At("2024-05-01T10:00:00"));
    CrashReports reports(folder / CrashReports::FILE_NAME, clock);
    std::vector<std::string> results;
    // Keeps one word per completed check, "available" or the name of the failure, so the list
    // shows both the results and how many callbacks ran.
    const auto record = [&](const DependencyStatus& status) {
        results.push_back(status.available ? "available" : status.name);
    };
    reports.CheckDependencies(record);
    EXPECT_TRUE(results.empty());
    reports.Poll();
    // Affects the check made after it; the first one has already been delivered as available.
    reports.SetDependencyFailure("UnavailableUpdaterequired");
    reports.CheckDependencies(record);
    reports.Poll();
    EXPECT_EQ(results, (std::vector<std::string>{"available", "UnavailableUpdaterequired"}));

    reports.LogException("std::runtime_error: fake crash");
    // An entry is a single line with the clock's time, a space, the text and a newline. The
    // scripted clock does not move on its own, so the whole file can be compared exactly.
    EXPECT_EQ(test::ReadText(folder / CrashReports::FILE_NAME), "2024-05-01T10:00:00 std::runtime_error: fake crash\n");
}
