/*
 * Starts the headless game and checks that crash reporting comes up after a passed dependency
 * check and stays down, with a log line, after a failed one.
 */
#include "tests/game/services/ServicesTest.h"
#include "tests/platform/TempFolder.h"

using services_test::ServicesTest;

namespace {

class MishapManagerTest : public ServicesTest {};

TEST_F(MishapManagerTest, AnAvailableCheckBringsCrashReportingUp) {
    Start();
    EXPECT_TRUE(Services().CrashReporting().IsStarted());
}

TEST_F(MishapManagerTest, AFailedCheckOnlyLogsAndTheGameRunsOn) {
    // Both the capture and the failure have to be in place before Start.
    platform::test::LogCapture log;
    Services().CrashReporting().SetDependencyFailure("UnavailableUpdaterequired");
    Start();
    Frames(5);
    EXPECT_FALSE(Services().CrashReporting().IsStarted());
    EXPECT_TRUE(log.Contains("Could not resolve all Cloudkeep dependencies: UnavailableUpdaterequired"));
    EXPECT_NE(Rt().Scenes().GetScene("core_world"), nullptr) << "the game goes on";
}

}  // namespace
