/*
 * Tests a store of integers kept in one JSON file, which is read when the object is built and
 * written on each set. A restart is played by building a second object over the same file, so what
 * it returns must have come from disk. The other tests cover a file that can't be used, members of
 * the wrong kind and a write that fails; in these cases the store goes on working and the earlier
 * content is kept.
 */
#include "platform/fs/Files.h"
#include "platform/prefs/Preferences.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

using namespace platform;
using platform::test::TempFolder;

TEST(Preferences, AbsentKeysReadAsTheDefault) {
    TempFolder folder;
    const Preferences prefs(folder / "prefs.json");
    EXPECT_EQ(prefs.GetInt("PREFS_PRIVACY_POLICY"), 0);
    EXPECT_EQ(prefs.GetInt("PREFS_PRIVACY_POLICY", 7), 7);
    EXPECT_FALSE(prefs.HasKey("PREFS_PRIVACY_POLICY"));
    EXPECT_FALSE(Files::Exists(folder / "prefs.json"));  // reading writes nothing
}

TEST(Preferences, ValuesSurviveARestart) {
    TempFolder folder;
    {
        Preferences prefs(folder / "prefs.json");
        ASSERT_TRUE(prefs.SetInt("PREFS_PRIVACY_POLICY", 1));
        ASSERT_TRUE(prefs.SetInt("PREFS_APP_RATED", -5));
        ASSERT_TRUE(prefs.SetInt("PREFS_APP_RATED", 1));
    }
    // The block above has ended the first object, so these values can come only from the file.
    const Preferences prefs(folder / "prefs.json");
    EXPECT_EQ(prefs.GetInt("PREFS_PRIVACY_POLICY"), 1);
    EXPECT_EQ(prefs.GetInt("PREFS_APP_RATED", 9), 1);
}

TEST(Preferences, UnreadableFileReadsAsEmptyAndIsKeptAsideBeforeItIsWrittenOver) {
    // One text is cut off, one is no JSON, and one is valid JSON but an array where an object is
    // needed.
    const char* contents[] = {"{\"PREFS_PRIVACY_POLICY\": 1", "not json at all", "[1, 2]"};
    for (const char* content : contents) {
        TempFolder folder;
        test::WriteText(folder / "prefs.json", content);
        test::LogCapture log;
        Preferences prefs(folder / "prefs.json");
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << content;
        // The cut-off text does hold a 1 for this key, yet nothing is salvaged from a file that
        // fails to parse.
        EXPECT_EQ(prefs.GetInt("PREFS_PRIVACY_POLICY"), 0) << content;

        ASSERT_TRUE(prefs.SetInt("PREFS_APP_RATED", 1));
        const auto aside = folder.FilesStartingWith("prefs.unreadable-");
        ASSERT_EQ(aside.size(), 1u) << content;
        EXPECT_EQ(test::ReadText(folder / aside[0]), content);
        // By now the file is a good one written by this object, so a second write must not set it
        // aside too.
        ASSERT_TRUE(prefs.SetInt("PREFS_APP_RATED", 2));
        EXPECT_EQ(folder.FilesStartingWith("prefs.unreadable-").size(), 1u) << "kept aside once";
        EXPECT_EQ(Preferences(folder / "prefs.json").GetInt("PREFS_APP_RATED"), 2);
    }
}

TEST(Preferences, MembersThatAreNotIntegersAreIgnored) {
    TempFolder folder;
    // B is text, C has a fraction and D is beyond a 32-bit int. Each is dropped with its own
    // warning, while A and E beside them still load.
    test::WriteText(folder / "prefs.json", R"({"A": 1, "B": "yes", "C": 2.5, "D": 99999999999, "E": -3})");
    test::LogCapture log;
    const Preferences prefs(folder / "prefs.json");
    EXPECT_EQ(prefs.GetInt("A"), 1);
    EXPECT_FALSE(prefs.HasKey("B"));
    EXPECT_FALSE(prefs.HasKey("C"));
    EXPECT_FALSE(prefs.HasKey("D"));
    EXPECT_EQ(prefs.GetInt("E"), -3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST(Preferences, FailedWriteIsReportedAndKeepsTheOldFile) {
    TempFolder folder;
    Preferences prefs(folder / "prefs.json");
    ASSERT_TRUE(prefs.SetInt("PREFS_PRIVACY_POLICY", 1));
    const std::string before = test::ReadText(folder / "prefs.json");
    {
        // The limit ends with the block, so it covers just the one write that has to fail.
        test::FileSizeLimit diskFull(4);
        EXPECT_FALSE(prefs.SetInt("PREFS_APP_RATED", 1));
    }
    EXPECT_EQ(prefs.GetInt("PREFS_APP_RATED"), 1);  // still holds for this run
    EXPECT_EQ(test::ReadText(folder / "prefs.json"), before);
}

TEST(Preferences, DeepNestsAndFilesThatAreNoFilesAreUnreadable) {
    // The member before the nest is fine, so a reader that kept what it had parsed before giving
    // up would return 1 instead of 0.
    const std::string deep = R"({"PREFS_PRIVACY_POLICY": 1, "X": )" + std::string(100000, '[') + "}";
    for (const bool pipe : {false, true}) {
        TempFolder folder;
        const auto file = folder / "prefs.json";
        if (pipe) {
            // Nothing writes to this pipe, so a plain open for reading would block the
            // constructor.
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        } else {
            test::WriteText(file, deep);
        }
        test::LogCapture log;
        Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("PREFS_PRIVACY_POLICY"), 0) << pipe;
        ASSERT_TRUE(prefs.SetInt("PREFS_PRIVACY_POLICY", 1)) << pipe;
        EXPECT_EQ(folder.FilesStartingWith("prefs.unreadable-").size(), 1u) << pipe;
        // The set has put a regular file under the old name, which a new object can read again.
        EXPECT_EQ(Preferences(file).GetInt("PREFS_PRIVACY_POLICY"), 1) << pipe;
    }
}
