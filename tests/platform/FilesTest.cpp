/*
 * Tests the file layer the other services store through, and the choice of the folder they store
 * in. Real files, pipes, links and child processes are made in a temporary folder, because the
 * cases that matter come from the file system: a write that fails, a file that can't be read to
 * its end, a writer that died halfway. The checks look at what is left on disk as well as at the
 * returned status. The last tests cover the data folder, which picks its root from the environment
 * values and creates it only when a file in it is asked for.
 */
#include "platform/fs/DataFolder.h"
#include "platform/fs/Files.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using platform::test::TempFolder;

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto file = folder / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    ASSERT_TRUE(Files::WriteAtomic(file, "new"));
    EXPECT_EQ(Files::ReadWhole(file), "new");
    // Temporary names start with a dot, so this prefix finds a leftover one.
    EXPECT_EQ(folder.FilesStartingWith(".").size(), 0u);
}

TEST(Files, FailedAtomicWriteKeepsTheOldFile) {
    TempFolder folder;
    const auto file = folder / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "the last good save"));
    {
        // The inner block ends the limit's life before the checks below. The text of 4096
        // characters can't fit, so the write has to fail without having touched the old save.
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
    // The explicit length of 9 keeps the NUL at the end, which a plain literal would lose. The
    // copy has to be exact even for bytes that are not text.
    const std::string bytes("{\"broken\0", 9);
    test::WriteText(file, bytes);
    const auto first = Files::CopyAside(file, "unreadable");
    const auto second = Files::CopyAside(file, "unreadable");
    ASSERT_TRUE(first && second);
    // Two copies made right after each other must not share a name, or the second would overwrite
    // the first.
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), folder.Path());
    EXPECT_EQ(first->extension(), ".json");
    // rfind from position 0 can match only at the start, so this is a prefix test.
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
    // Removing what is not there counts as success, since the file is gone either way.
    EXPECT_TRUE(Files::Remove(file));
    ASSERT_TRUE(Files::WriteAtomic(file, ""));
    // An empty file reads as empty text, which is different from the missing value an absent file
    // gives.
    EXPECT_EQ(Files::ReadWhole(file), "");
    EXPECT_TRUE(Files::Remove(file));
    EXPECT_FALSE(Files::Exists(file));
}

TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
    TempFolder folder;
    const auto pipe = folder / "pipe.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const auto device = folder / "device.json";
    // The device never reports an end, so reading it whole would not finish. The link has an
    // ordinary name, which means the kind of file has to be judged by what the link leads to.
    std::filesystem::create_symlink("/dev/zero", device);
    const auto big = folder / "big.json";
    test::WriteText(big, std::string(100, ' '));
    const auto sparse = folder / "sparse.json";
    test::WriteText(sparse, "");
    std::filesystem::resize_file(sparse, Files::MAX_FILE_BYTES + 1);  // no bytes on disk, none read

    const struct {
        std::filesystem::path file;
        std::size_t limit;
        ReadFault fault;
    } cases[] = {
        {pipe, Files::MAX_FILE_BYTES, ReadFault::NotRegularFile},  // would block forever if opened plainly
        {device, Files::MAX_FILE_BYTES, ReadFault::NotRegularFile},
        {folder.Path(), Files::MAX_FILE_BYTES, ReadFault::NotRegularFile},
        {big, 99, ReadFault::TooLarge},
        {sparse, Files::MAX_FILE_BYTES, ReadFault::TooLarge},
        {folder / "absent.json", Files::MAX_FILE_BYTES, ReadFault::Absent},
    };
    for (const auto& c : cases) {
        const FileRead read = Files::Read(c.file, c.limit);
        EXPECT_FALSE(read.bytes) << c.file;
        EXPECT_EQ(read.fault, c.fault) << c.file;
    }
    // The limit is inclusive: the same 100 bytes are refused at 99 and read at 100.
    EXPECT_EQ(Files::Read(big, 100).bytes, std::string(100, ' '));
}

// A pipe has no stored bytes to copy, so the entry itself gets the new name. The old name is then
// free for a fresh save.
TEST(Files, WhatCannotBeCopiedAsideIsMovedAside) {
    TempFolder folder;
    const auto file = folder / "save.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    const auto aside = Files::CopyAside(file, "unreadable");
    ASSERT_TRUE(aside);
    EXPECT_FALSE(Files::Exists(file));
    struct stat info {};
    // lstat looks at the entry without opening it; opening a pipe for reading could block.
    ASSERT_EQ(::lstat(aside->c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(Files, TemporaryFilesOfAKilledWriterAreRemoved) {
    TempFolder folder;
    const auto file = folder / "save.json";
    const pid_t child = ::fork();
    // The child exists only to supply a process id that is no longer in use. It has to be reaped
    // as well, because an exited child keeps its id until it is waited for.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // a process that is gone, as a killed game is
    // The name carries the target file, the writer's process id and a number. The id is what tells
    // a dead writer's leftover from a write still going on.
    const std::string dead = ".save.json.tmp-" + std::to_string(child) + "-0";
    const std::string mine = ".save.json.tmp-" + std::to_string(::getpid()) + "-99";
    // Of these four only the first may go: the second belongs to this living process, the third
    // has no process id, and the fourth belongs to another file.
    for (const std::string& name : {dead, mine, std::string(".save.json.tmp-junk"), std::string(".prefs.json.tmp-1-0")}) {
        test::WriteText(folder / name, "{\"half\": ");
    }
    Files::RemoveStaleTemporaries(file);
    EXPECT_FALSE(Files::Exists(folder / dead));
    EXPECT_TRUE(Files::Exists(folder / mine)) << "a write still going on is left alone";
    EXPECT_TRUE(Files::Exists(folder / ".save.json.tmp-junk"));
    EXPECT_TRUE(Files::Exists(folder / ".prefs.json.tmp-1-0")) << "another file's temporaries are not ours";
}

TEST(Files, AppendLineAddsLines) {
    TempFolder folder;
    const auto file = folder / "crash.log";
    // The first call also creates the file, and each call adds its own newline.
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
        // Streaming a null char pointer is undefined, hence the text for the unset case.
        EXPECT_EQ(DataFolder::DefaultRoot(c.xdg, c.home), std::filesystem::path(c.expected))
            << (c.xdg != nullptr ? c.xdg : "(unset)");
    }
}

TEST(DataFolder, GivenFolderWinsAndIsCreatedOnFirstUse) {
    TempFolder folder;
    const auto root = folder / "nested" / "data";
    const DataFolder data = DataFolder::Resolve(root);
    EXPECT_EQ(data.Root(), root);
    // Resolving only chooses the path. The call to File below creates the folder together with its
    // missing parent.
    EXPECT_FALSE(Files::Exists(root));
    EXPECT_EQ(data.File("save.json"), root / "save.json");
    EXPECT_TRUE(std::filesystem::is_directory(root));
}

TEST(DataFolder, AFolderThatCannotBeMadeIsReportedOnce) {
    TempFolder folder;
    // A regular file in the path stops the folder from being made even for root, whom permissions
    // would not stop.
    test::WriteText(folder / "taken", "a file where the folder should be");
    const DataFolder data(folder / "taken" / "brindlewick");
    test::LogCapture log;
    for (const char* name : {"save.json", "prefs.json", "analytics.jsonl", "notifications.json", "crash.log", "remote.json"}) {
        EXPECT_EQ(data.File(name).filename(), name);
    }
    // Six requests give one warning, and each still returned a path with the right name.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}
