#include "platform/fs/DataFolder.h"
#include "platform/fs/Files.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::test::TempFolder;

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto file = folder / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    ASSERT_TRUE(Files::WriteAtomic(file, "new"));
    EXPECT_EQ(Files::ReadWhole(file), "new");
    EXPECT_EQ(folder.FilesStartingWith(".").size(), 0u);
}

TEST(Files, FailedAtomicWriteKeepsTheOldFile) {
    TempFolder folder;
    const auto file = folder / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "the last good save"));
    {
        test::FileSizeLimit diskFull(8);
        const Status status = Files::WriteAtomic(file, std::string(4096, 'x'));
        EXPECT_FALSE(status);
        EXPECT_NE(status.Message().find("save.json"), std::string::npos);
    }
    EXPECT_EQ(Files::ReadWhole(file), "the last good save");
    EXPECT_EQ(folder.FilesStartingWith(".").size(), 0u);
}

TEST(Files, AtomicWriteIntoAMissingFolderFails) {
    TempFolder folder;
    EXPECT_FALSE(Files::WriteAtomic(folder / "absent" / "save.json", "x"));
}

TEST(Files, CopyAsideKeepsTheBytesUnderNewNames) {
    TempFolder folder;
    const auto file = folder / "save.json";
    const std::string bytes("{\"broken\0", 9);
    test::WriteText(file, bytes);
    const auto first = Files::CopyAside(file, "unreadable");
    const auto second = Files::CopyAside(file, "unreadable");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), folder.Path());
    EXPECT_EQ(first->extension(), ".json");
    EXPECT_EQ(first->filename().string().rfind("save.unreadable-", 0), 0u);
    EXPECT_EQ(Files::ReadWhole(*first), bytes);
    EXPECT_EQ(Files::ReadWhole(*second), bytes);
    EXPECT_FALSE(Files::CopyAside(folder / "absent.json", "unreadable"));
}

TEST(Files, ExistsRemoveAndReadOfAbsentFiles) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(Files::ReadWhole(file));
    EXPECT_FALSE(Files::ReadWhole(folder.Path()));  // a folder is not a file to read
    EXPECT_TRUE(Files::Remove(file));
    ASSERT_TRUE(Files::WriteAtomic(file, ""));
    EXPECT_EQ(Files::ReadWhole(file), "");
    EXPECT_TRUE(Files::Remove(file));
    EXPECT_FALSE(Files::Exists(file));
}

TEST(Files, AppendLineAddsLines) {
    TempFolder folder;
    const auto file = folder / "crash.log";
    ASSERT_TRUE(Files::AppendLine(file, "one"));
    ASSERT_TRUE(Files::AppendLine(file, "two"));
    EXPECT_EQ(Files::ReadWhole(file), "one\ntwo\n");
}

TEST(DataFolder, DefaultRootFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/data/brindlewick"},
        {nullptr, "/home/ann", "/home/ann/.local/share/brindlewick"},
        {"", "/home/ann", "/home/ann/.local/share/brindlewick"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/brindlewick"},  // XDG wants absolute paths
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataFolder::DefaultRoot(c.xdg, c.home), std::filesystem::path(c.expected))
            << (c.xdg != nullptr ? c.xdg : "(unset)");
    }
}

TEST(DataFolder, GivenFolderWinsAndIsCreatedOnFirstUse) {
    TempFolder folder;
    const auto root = folder / "nested" / "data";
    const DataFolder data = DataFolder::Resolve(root);
    EXPECT_EQ(data.Root(), root);
    EXPECT_FALSE(Files::Exists(root));
    EXPECT_EQ(data.File("save.json"), root / "save.json");
    EXPECT_TRUE(std::filesystem::is_directory(root));
}
