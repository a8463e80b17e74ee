/*
 * Tests a configuration that is fetched from a local file on a worker thread and takes effect only
 * once activated. The usual path is Fetch, wait for the completion, Activate, then GetValue, which
 * also says whether a value came from the file, from the defaults or from neither. Since
 * completions arrive on another thread, the tests pass results back through a promise and wait on
 * its future. The scripted clock drives the expiry of a cached fetch, and the last test destroys
 * the object while a fetch is still under way.
 */
#include "platform/services/RemoteConfig.h"
#include "platform/time/ScriptedClock.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

using namespace platform;
using platform::test::TempFolder;

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    // Fetches and waits for the completion (a generous guard keeps a broken fetch from hanging the run).
    FetchStatus FetchAndWait(RemoteConfig& config, double cacheExpiry = 0) {
        // A promise can't be copied, so it is held by a shared pointer, which lets the completion
        // be copied and keep the promise alive on the worker thread.
        auto done = std::make_shared<std::promise<FetchStatus>>();
        std::future<FetchStatus> status = done->get_future();
        config.Fetch(cacheExpiry, [done](FetchStatus result) { done->set_value(result); });
        EXPECT_EQ(status.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        return status.get();
    }
    std::filesystem::path File() const { return _folder / RemoteConfig::FILE_NAME; }

    // Each test makes its RemoteConfig as a local, so it is destroyed before the folder, the log
    // capture and the clock it was given.
    TempFolder _folder;
    test::LogCapture _log;
    ScriptedClock _clock{DateTime::Parse("2024-05-01T10:00:00").value()};
};

}  // namespace

TEST_F(RemoteConfigTest, MissingOrUnparsableFileIsAFaultedFetch) {
    RemoteConfig config(File(), _clock);
    EXPECT_EQ(FetchAndWait(config), FetchStatus::Faulted);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 0) << "the file is optional: its absence is no warning";
    EXPECT_EQ(_log.Count(LogLevel::Info), 1);
    test::WriteText(File(), R"({"coins_ball": )");
    EXPECT_EQ(FetchAndWait(config), FetchStatus::Faulted);
    // Valid JSON, but an array where an object is needed.
    test::WriteText(File(), "[40]");
    EXPECT_EQ(FetchAndWait(config), FetchStatus::Faulted);
    EXPECT_EQ(_log.Count(LogLevel::Warning), 2) << "a file that is there but broken is";
    // No fetch has succeeded so far, so there is nothing to activate.
    EXPECT_FALSE(config.Activate());
    EXPECT_FALSE(config.GetValue("coins_ball").present);
}

TEST_F(RemoteConfigTest, ADeepNestOrADeviceIsAFaultedFetch) {
    RemoteConfig config(File(), _clock);
    test::WriteText(File(), R"({"coins_ball": 40, "x": )" + std::string(100000, '{') + "}");
    EXPECT_EQ(FetchAndWait(config), FetchStatus::Faulted);
    // The old file has to go first, because create_symlink throws when the name is taken.
    std::filesystem::remove(File());
    std::filesystem::create_symlink("/dev/zero", File());  // read whole, it would never end
    EXPECT_EQ(FetchAndWait(config), FetchStatus::Faulted);
    EXPECT_FALSE(config.Activate());
}

TEST_F(RemoteConfigTest, FetchedValuesCountOnceActivated) {
    test::WriteText(File(), R"({"coins_ball": 40, "diamonds_ball": "3", "title": "Spring", "on": true, "x": null})");
    RemoteConfig config(File(), _clock);
    // Defaults are given as text. \"coins_ball\" is also in the file and \"coins_bone\" is not, so
    // after activation one shows the fetched value and the other falls back.
    config.SetDefaults({{"coins_ball", "25"}, {"coins_bone", "10"}});
    ASSERT_EQ(FetchAndWait(config), FetchStatus::Ok);

    EXPECT_EQ(config.GetValue("coins_ball").source, ValueSource::Default);  // not yet activated
    ASSERT_TRUE(config.Activate());
    const RemoteValue coins = config.GetValue("coins_ball");
    EXPECT_TRUE(coins.present);
    EXPECT_EQ(coins.source, ValueSource::Remote);
    EXPECT_EQ(coins.number, 40);
    EXPECT_EQ(coins.text, "40");
    // Text that holds a number converts to it, other text such as \"Spring\" gives 0, and true
    // counts as 1.
    EXPECT_EQ(config.GetValue("diamonds_ball").number, 3);
    EXPECT_EQ(config.GetValue("title").text, "Spring");
    EXPECT_EQ(config.GetValue("title").number, 0);
    EXPECT_EQ(config.GetValue("on").number, 1);
    EXPECT_FALSE(config.GetValue("x").present);  // neither number nor text: ignored
    EXPECT_EQ(config.GetValue("coins_bone").source, ValueSource::Default);
    EXPECT_EQ(config.GetValue("coins_bone").number, 10);
    const RemoteValue absent = config.GetValue("coins_cake");
    EXPECT_FALSE(absent.present);
    // Static marks a key found neither in the fetched values nor in the defaults.
    EXPECT_EQ(absent.source, ValueSource::Static);
}

TEST_F(RemoteConfigTest, CompletionRunsOnAWorkerThread) {
    test::WriteText(File(), R"({"a": 1})");
    RemoteConfig config(File(), _clock);
    auto done = std::make_shared<std::promise<std::thread::id>>();
    std::future<std::thread::id> worker = done->get_future();
    // The id is taken inside the completion, so it is that of the thread running it.
    config.Fetch(0, [done](FetchStatus) { done->set_value(std::this_thread::get_id()); });
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(worker.get(), std::this_thread::get_id());
}

TEST_F(RemoteConfigTest, ACachedFetchIsReusedUntilItExpires) {
    test::WriteText(File(), R"({"a": 1})");
    RemoteConfig config(File(), _clock);
    ASSERT_EQ(FetchAndWait(config, 3600), FetchStatus::Ok);
    // With the file gone a real read would fault, so an Ok below proves that the cached fetch was
    // used. Only 60 of its 3600 seconds have passed.
    std::filesystem::remove(File());
    _clock.Advance(60);
    EXPECT_EQ(FetchAndWait(config, 3600), FetchStatus::Ok);
    EXPECT_EQ(FetchAndWait(config, 0), FetchStatus::Faulted);  // expiry 0 always reads
}

TEST_F(RemoteConfigTest, ShutdownMidFetchCancelsItAndWaitsForTheWorker) {
    test::WriteText(File(), R"({"a": 1})");
    // The promise and its future live outside the block, so the result can still be read after the
    // config is destroyed.
    auto done = std::make_shared<std::promise<FetchStatus>>();
    std::future<FetchStatus> status = done->get_future();
    {
        RemoteConfig config(File(), _clock);
        // Must be set before the fetch. With an hour to wait, the destructor can return promptly
        // only if it cancels the fetch.
        config.SetSimulatedLatency(std::chrono::hours(1));
        config.Fetch(0, [done](FetchStatus result) { done->set_value(result); });
    }
    // Waiting zero seconds only asks whether the result is there already; a longer wait would hide
    // a completion that came after the destructor.
    ASSERT_EQ(status.wait_for(std::chrono::seconds(0)), std::future_status::ready)
        << "completed before the destructor returned";
    EXPECT_EQ(status.get(), FetchStatus::Cancelled);
}
