/*
 * Exercises a JSON save file end to end. Small record types and their serializers are registered
 * by the fixture, records go out through SaveStore, and the result is checked both by loading it
 * back and by parsing the file with nlohmann. A fresh store is often built on the same path, so
 * that a value has to come from disk and not from memory. Other tests put raw or damaged content
 * at that path first, then look at the returned Status, the copies set aside and the captured log.
 * Serializers must be registered before a record of their type is saved or loaded, which the
 * fixture's constructor sees to.
 */
#include "platform/fs/Files.h"
#include "platform/save/SaveSerializer.h"
#include "platform/save/SaveSerializerRegistry.h"
#include "platform/save/SaveStore.h"
#include "tests/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>

using namespace platform;
using platform::test::TempFolder;

namespace {

struct Pose {
    SaveVector3 position;
    SaveQuaternion rotation;
    bool operator==(const Pose&) const = default;
};

// Write fixes the order of the properties in the file, while ReadInto picks the member by name and
// so accepts them in any order. A property that is absent leaves its member as it was.
class PoseSerializer final : public SaveSerializer<Pose> {
public:
    void Write(SaveWriter& writer, const Pose& pose) const override {
        writer.WriteVector3("SavPosition", pose.position);
        writer.WriteQuaternion("SavRotation", pose.rotation);
    }
    void ReadInto(SaveReader& reader, Pose& pose) const override {
        while (reader.Next()) {
            if (reader.Name() == "SavPosition") {
                reader.ReadVector3(pose.position);
            } else if (reader.Name() == "SavRotation") {
                reader.ReadQuaternion(pose.rotation);
            } else {
                // An unknown value has to be consumed, however deeply it nests, before Next can
                // move on to the following property.
                reader.Skip();
            }
        }
    }
};
// Static storage outlives the fixtures, so the object is still there when a later test uses the
// registry.
const PoseSerializer POSE_SERIALIZER;

// One property of every kind, nulls included.
struct Everything {
    std::optional<std::string> name;
    // Full leaves this null while name is filled, and does the same with lastPose beside pose and
    // oldPath beside path. One round trip thus covers both states of the nullable kinds.
    std::optional<std::string> nickname;
    std::int32_t coins = 0;
    float volume = 0;
    bool muted = false;
    DateTime since;
    SaveVector3 position;
    SaveQuaternion rotation;
    std::vector<bool> flags;
    std::vector<DateTime> claims;
    std::vector<std::string> tags;
    std::optional<Pose> pose;
    std::optional<Pose> lastPose;
    std::optional<std::vector<Pose>> path;
    std::optional<std::vector<Pose>> oldPath;
    bool operator==(const Everything&) const = default;
};

class EverythingSerializer final : public SaveSerializer<Everything> {
public:
    void Write(SaveWriter& writer, const Everything& e) const override {
        writer.WriteText("SavName", e.name);
        writer.WriteText("SavNickname", e.nickname);
        writer.WriteInt("SavCoins", e.coins);
        writer.WriteFloat("SavVolume", e.volume);
        writer.WriteBool("SavMuted", e.muted);
        writer.WriteDateTime("SavSince", e.since);
        writer.WriteVector3("SavPosition", e.position);
        writer.WriteQuaternion("SavRotation", e.rotation);
        writer.WriteBoolArray("SavFlags", e.flags);
        writer.WriteDateTimeArray("SavClaims", e.claims);
        writer.WriteTextArray("SavTags", e.tags);
        // The optional becomes a pointer to the value inside it, without a copy, or a null pointer
        // when it is empty. A null still writes the property: the round-trip test expects
        // SavLastPose and SavOldPath among the names in the file.
        writer.WriteRecord("SavPose", e.pose ? &*e.pose : nullptr);
        writer.WriteRecord("SavLastPose", e.lastPose ? &*e.lastPose : nullptr);
        writer.WriteRecordArray("SavPath", e.path ? &*e.path : nullptr);
        writer.WriteRecordArray("SavOldPath", e.oldPath ? &*e.oldPath : nullptr);
    }
    void ReadInto(SaveReader& reader, Everything& e) const override {
        while (reader.Next()) {
            // The name is used just to choose the branch, before any value is read. A nested
            // record may therefore move the reader through names of its own without upsetting the
            // choice.
            const std::string& name = reader.Name();
            if (name == "SavName") reader.ReadText(e.name);
            else if (name == "SavNickname") reader.ReadText(e.nickname);
            else if (name == "SavCoins") reader.ReadInt(e.coins);
            else if (name == "SavVolume") reader.ReadFloat(e.volume);
            else if (name == "SavMuted") reader.ReadBool(e.muted);
            else if (name == "SavSince") reader.ReadDateTime(e.since);
            else if (name == "SavPosition") reader.ReadVector3(e.position);
            else if (name == "SavRotation") reader.ReadQuaternion(e.rotation);
            else if (name == "SavFlags") reader.ReadBoolArray(e.flags);
            else if (name == "SavClaims") reader.ReadDateTimeArray(e.claims);
            else if (name == "SavTags") reader.ReadTextArray(e.tags);
            else if (name == "SavPose") reader.ReadRecord(e.pose);
            else if (name == "SavLastPose") reader.ReadRecord(e.lastPose);
            else if (name == "SavPath") reader.ReadRecordArray(e.path);
            else if (name == "SavOldPath") reader.ReadRecordArray(e.oldPath);
            else reader.Skip();
        }
    }
};
const EverythingSerializer EVERYTHING_SERIALIZER;

// A live component read in place: a polymorphic class with a second base, so the address the
// store is handed differs from the whole object's.
struct Component {
    // The virtual destructor makes the type polymorphic, so the type of the whole object can be
    // found through a Component reference.
    virtual ~Component() = default;
};
struct Labelled {
    virtual ~Labelled() = default;
    std::string label = "label";
};
// Labelled comes first among the bases, which puts the Component part at an offset inside the
// object. The -1 defaults appear in none of the JSON the tests load, so a member that a read did
// not touch can be told from one that it did.
struct Counter : Labelled, Component {
    std::int32_t first = -1;
    std::int32_t second = -1;
    std::int32_t third = -1;
    Pose home;
};

class CounterSerializer final : public SaveSerializer<Counter> {
public:
    void Write(SaveWriter& writer, const Counter& c) const override {
        writer.WriteInt("SavFirst", c.first);
        writer.WriteInt("SavSecond", c.second);
        writer.WriteInt("SavThird", c.third);
        writer.WriteRecord("SavHome", &c.home);
    }
    void ReadInto(SaveReader& reader, Counter& c) const override {
        while (reader.Next()) {
            // ReadRecordInto, used below for SavHome, fills the member that already exists, where
            // EverythingSerializer's ReadRecord fills an optional. Properties missing from the
            // nested record keep the values home had before.
            if (reader.Name() == "SavFirst") reader.ReadInt(c.first);
            else if (reader.Name() == "SavSecond") reader.ReadInt(c.second);
            else if (reader.Name() == "SavThird") reader.ReadInt(c.third);
            else if (reader.Name() == "SavHome") reader.ReadRecordInto(c.home);
            else reader.Skip();
        }
    }
};
const CounterSerializer COUNTER_SERIALIZER;

// A setter that throws while reading, as an enumeration out of range does.
struct Strict {
    std::int32_t kind = 0;
};
class StrictSerializer final : public SaveSerializer<Strict> {
public:
    void Write(SaveWriter& writer, const Strict& s) const override { writer.WriteInt("SavKind", s.kind); }
    void ReadInto(SaveReader& reader, Strict& s) const override {
        while (reader.Next()) {
            // Reading into a local lets the range be tested before the member changes. With 9 in
            // the file the throw comes first and s.kind stays 0.
            std::int32_t kind = 0;
            if (reader.Name() == "SavKind" && reader.ReadInt(kind)) {
                if (kind > 2) throw std::out_of_range("kind out of range");
                s.kind = kind;
            }
        }
    }
};
const StrictSerializer STRICT_SERIALIZER;

// Deliberately given no serializer, so that saving or staging it has to fail.
struct Unregistered {};

DateTime At(const char* text) { return DateTime::Parse(text).value(); }

// Builds a record with values that are easy to lose on the way through text: the smallest 32-bit
// integer, a float with no exact binary form, a very small float, a non-ASCII name and an empty
// text between two others.
Everything Full() {
    Everything e;
    e.name = "Rex ✓";
    // Written as a subtraction because 2147483648 does not fit in an int, so the literal with a
    // minus in front would have a wider type.
    e.coins = -2147483647 - 1;
    e.volume = 0.1f;
    e.muted = true;
    e.since = At("2024-05-01T10:15:30");
    e.position = {1.5f, -2.25f, 1e-7f};
    e.rotation = {0.0f, 0.7071068f, 0.0f, 0.7071068f};
    e.flags = {true, false, true};
    e.claims = {At("2024-05-01T00:00:00"), At("2024-05-02T00:00:00")};
    e.tags = {"a", "", "c"};
    e.pose = Pose{{1, 2, 3}, {0, 0, 0, 1}};
    e.path = std::vector<Pose>{Pose{{4, 5, 6}, {0, 1, 0, 0}}, Pose{}};
    return e;
}

// Reads the file without going through the store, so a mistake made the same way in writing and
// reading cannot cancel out. The ordered variant keeps the keys as they stand in the file, where
// plain nlohmann::json would sort them. Malformed content throws and fails the test.
nlohmann::ordered_json FileJson(const std::filesystem::path& file) {
    return nlohmann::ordered_json::parse(test::ReadText(file));
}

// GoogleTest builds a new fixture for each test, so within one process the same four serializers
// are registered again and again. Registering one twice must therefore stay harmless.
class SaveStoreTest : public ::testing::Test {
protected:
    SaveStoreTest() {
        SaveSerializerRegistry::Register(POSE_SERIALIZER);
        SaveSerializerRegistry::Register(EVERYTHING_SERIALIZER);
        SaveSerializerRegistry::Register(COUNTER_SERIALIZER);
        SaveSerializerRegistry::Register(STRICT_SERIALIZER);
    }
    std::filesystem::path File() const { return _folder / "save.json"; }
    // Used by tests that run several cases in one fixture: copies set aside by the previous case
    // would otherwise be counted in the next. remove_all deletes a symbolic link itself and leaves
    // its target alone.
    void EmptyFolder() const {
        std::filesystem::remove_all(_folder.Path());
        std::filesystem::create_directories(_folder.Path());
    }
    // Gives the names of files set aside for one reason, such as "save.unreadable-" followed by a
    // suffix. They are bare names, which callers join to the folder again.
    std::vector<std::string> Aside(const std::string& tag) const {
        return _folder.FilesStartingWith("save." + tag + "-");
    }

    TempFolder _folder;
    test::LogCapture _log;
};

}  // namespace

TEST_F(SaveStoreTest, EveryValueKindRoundTripsInWriteOrder) {
    SaveStore store(File());
    const Everything written = Full();
    ASSERT_TRUE(store.Save("SavEverything", written));

    Everything read;
    // These three are null in the written record. Filling them first shows that a null in the file
    // clears the member, not merely that an untouched member stayed null.
    read.nickname = "stale";
    read.lastPose = Pose{};
    read.oldPath = std::vector<Pose>{};
    ASSERT_TRUE(SaveStore(File()).LoadInto("SavEverything", read));
    EXPECT_EQ(read, written);  // nulls read back as null

    const auto record = FileJson(File())["SavEverything"];
    std::vector<std::string> names;
    for (const auto& [name, value] : record.items()) names.push_back(name);
    const std::vector<std::string> expected = {"SavName",     "SavNickname", "SavCoins", "SavVolume", "SavMuted",
                                               "SavSince",    "SavPosition", "SavRotation", "SavFlags", "SavClaims",
                                               "SavTags",     "SavPose",     "SavLastPose", "SavPath", "SavOldPath"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(record["SavSince"], "2024-05-01T10:15:30");
    // Pins the shortest text that gives the same float back. Widening 0.1f to double before
    // printing would give 0.10000000149011612.
    EXPECT_EQ(record["SavVolume"].dump(), "0.1");
    EXPECT_TRUE(record["SavNickname"].is_null());
    EXPECT_EQ(record["SavPosition"].size(), 3u);
    EXPECT_EQ(record["SavRotation"].size(), 4u);
}

// The number of replacements depends on where the sequence breaks. E2 82 is a valid beginning that
// was cut short, so its two bytes become one U+FFFD. C0 AF and ED A0 80 can never be completed to
// valid UTF-8, so their bytes are replaced one by one, giving two and three.
TEST_F(SaveStoreTest, TextsOfEveryKindAreEscapedAndBrokenUtf8IsReplaced) {
    // Each text, and what the file must hold for it: broken bytes become U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"Rex", "Rex"},
        {"say \"hi\" \\ bye", "say \"hi\" \\ bye"},
        {"tab\tnew\nline\r\b\f\x01\x1f\x7f", "tab\tnew\nline\r\b\f\x01\x1f\x7f"},
        {"K\xc3\xa4tzchen \xf0\x9f\x90\xb6", "K\xc3\xa4tzchen \xf0\x9f\x90\xb6"},
        {"cut \xe2\x82", "cut \xef\xbf\xbd"},
        {"\xff stray", "\xef\xbf\xbd stray"},
        {"overlong \xc0\xaf", "overlong \xef\xbf\xbd\xef\xbf\xbd"},
        {"surrogate \xed\xa0\x80", "surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const auto& [text, expected] : cases) {
        Everything written = Full();
        written.name = text;
        ASSERT_TRUE(SaveStore(File()).Save("SavEverything", written));
        EXPECT_EQ(FileJson(File())["SavEverything"]["SavName"], expected) << text;
    }
}

TEST_F(SaveStoreTest, NonFiniteNumbersAreNeverWrittenAndNeverRead) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Everything written = Full();
    written.volume = nan;
    written.position = {1.0f, inf, 3.0f};
    written.rotation = {0.0f, 0.0f, -inf, 1.0f};
    // A non-finite number does not fail the save. Its property is left out and logged, and the
    // rest of the record is written.
    ASSERT_TRUE(SaveStore(File()).Save("SavEverything", written));
    const auto record = FileJson(File())["SavEverything"];
    EXPECT_FALSE(record.contains("SavVolume"));
    EXPECT_FALSE(record.contains("SavPosition"));
    EXPECT_FALSE(record.contains("SavRotation"));
    EXPECT_EQ(record["SavCoins"], written.coins) << "the finite ones are written";
    EXPECT_TRUE(_log.Contains("\"SavVolume\": not a finite number"));

    // 1e39 is an ordinary double but lies above the largest float, about 3.4e38, so narrowing it
    // would yield infinity. It has to be refused like the spelled-out texts.
    for (const char* value : {R"("NaN")", R"("Infinity")", R"("-Infinity")", "1e39", "[1, \"NaN\", 3]"}) {
        // A value starting with a bracket goes to SavPosition and the others to SavVolume, so one
        // loop covers both the vector and the scalar reader.
        const bool vector = value[0] == '[';
        test::WriteText(File(), std::string(R"({"SavEverything": {"SavCoins": 1, )") +
                                    (vector ? R"("SavPosition": )" : R"("SavVolume": )") + value +
                                    R"(, "SavMuted": true}})");
        Everything read;
        read.volume = 0.5f;
        EXPECT_FALSE(SaveStore(File()).LoadInto("SavEverything", read)) << value;
        EXPECT_EQ(read.volume, 0.5f) << value;
        EXPECT_EQ(read.position, SaveVector3{}) << value;
        EXPECT_TRUE(read.muted) << "read after the bad value: " << value;
    }
}

TEST_F(SaveStoreTest, KeysKeepTheirPlaceWhenRewritten) {
    SaveStore store(File());
    Counter counter;
    // SavB is saved before SavA so that the expected order differs from the alphabetical one.
    // Saving SavB again must replace its record where it stands and not append it at the end.
    ASSERT_TRUE(store.Save("SavB", counter));
    ASSERT_TRUE(store.Save("SavA", counter));
    counter.first = 5;
    ASSERT_TRUE(store.Save("SavB", counter));
    const auto document = FileJson(File());
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"SavB", "SavA"}));
    EXPECT_EQ(document["SavB"]["SavFirst"], 5);
}

TEST_F(SaveStoreTest, ReadsPropertiesInAnyOrderAndSkipsUnknownOnes) {
    test::WriteText(File(), R"({"SavCounter": {
        "SavHome": {"SavRotation": [0, 0, 1, 0], "SavExtra": {"deep": [1]}, "SavPosition": [7, 8, 9]},
        "SavThird": 3,
        "SavUnknown": [1, "two", null],
        "SavFirst": 1}})");
    Counter counter;
    // Loading through the base reference means the store must get from the Component part back to
    // the whole Counter. Were the address taken as the Counter's own, the reads would land in the
    // wrong members, and the check of label guards the memory in front.
    Component& component = counter;
    ASSERT_TRUE(SaveStore(File()).LoadInto("SavCounter", component));
    EXPECT_EQ(counter.first, 1);
    EXPECT_EQ(counter.second, -1);  // absent: keeps its value
    EXPECT_EQ(counter.third, 3);
    EXPECT_EQ(counter.home, (Pose{{7, 8, 9}, {0, 0, 1, 0}}));
    EXPECT_EQ(counter.label, "label");
}

TEST_F(SaveStoreTest, PicksTheSerializerByTheDynamicType) {
    Counter counter;
    counter.second = 42;
    const Component& component = counter;
    SaveStore store(File());
    ASSERT_TRUE(store.Save("SavCounter", component));
    EXPECT_EQ(FileJson(File())["SavCounter"]["SavSecond"], 42);

    // The failure must name the type, so that a forgotten registration can be found from the
    // message, and it must not leave a key behind.
    const Status missing = store.Save("SavOther", Unregistered{});
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Message().find("Unregistered"), std::string::npos);
    EXPECT_FALSE(store.KeyExists("SavOther"));
}

TEST_F(SaveStoreTest, WrongKindFailsNamingKeyAndPropertyAndTheRestIsStillRead) {
    // The numbers are picked so that a careless conversion would pass: 2.5 would truncate to 2,
    // and 4294967296, which is 2^32, would wrap to 0 in 32 bits. The SavHome cases check that a
    // nested property is reported by its whole path.
    const struct {
        const char* record;
        const char* property;
        const char* kind;
    } cases[] = {
        {R"({"SavFirst": 1, "SavSecond": "two", "SavThird": 3})", "\"SavSecond\"", "int"},
        {R"({"SavFirst": 1, "SavSecond": 2.5, "SavThird": 3})", "\"SavSecond\"", "int"},
        {R"({"SavFirst": 1, "SavSecond": 4294967296, "SavThird": 3})", "\"SavSecond\"", "int"},
        {R"({"SavFirst": 1, "SavHome": {"SavPosition": [1, 2]}, "SavThird": 3})", "\"SavHome.SavPosition\"",
         "3D vector"},
        {R"({"SavFirst": 1, "SavHome": [], "SavThird": 3})", "\"SavHome\"", "record"},
    };
    for (const auto& c : cases) {
        test::WriteText(File(), std::string(R"({"SavCounter": )") + c.record + "}");
        Counter counter;
        const Status status = SaveStore(File()).LoadInto("SavCounter", counter);
        ASSERT_FALSE(status) << c.record;
        EXPECT_NE(status.Message().find("\"SavCounter\""), std::string::npos) << status.Message();
        EXPECT_NE(status.Message().find(c.property), std::string::npos) << status.Message();
        EXPECT_NE(status.Message().find(c.kind), std::string::npos) << status.Message();
        EXPECT_EQ(counter.first, 1) << c.record;
        EXPECT_EQ(counter.second, -1) << "the bad value keeps the member's value: " << c.record;
        EXPECT_EQ(counter.third, 3) << "the read goes on past the bad value: " << c.record;
        EXPECT_TRUE(_log.Contains(c.property)) << c.record;
    }
}

TEST_F(SaveStoreTest, WrongKindInsideARecordArrayNamesTheElement) {
    Everything e = Full();
    ASSERT_TRUE(SaveStore(File()).Save("SavEverything", e));
    auto document = FileJson(File());
    // Element 1 is the default Pose from Full, so its position is good and just its rotation
    // becomes the wrong kind. The message has to give the index and the property together.
    document["SavEverything"]["SavPath"][1]["SavRotation"] = "sideways";
    test::WriteText(File(), document.dump());

    Everything read;
    const Status status = SaveStore(File()).LoadInto("SavEverything", read);
    ASSERT_FALSE(status);
    EXPECT_NE(status.Message().find("\"SavPath[1].SavRotation\": expected quaternion"), std::string::npos)
        << status.Message();
    EXPECT_EQ(read.pose, e.pose);
    ASSERT_TRUE(read.path);
    ASSERT_EQ(read.path->size(), 2u) << "the element keeps its place";
    EXPECT_EQ((*read.path)[0], (*e.path)[0]);
    EXPECT_EQ((*read.path)[1].rotation, SaveQuaternion{}) << "the bad property keeps the default";

    // The bad rotation in element 1 is still in the document, so this load meets two bad values.
    // The second element must survive even though the first is not a record at all.
    document["SavEverything"]["SavPath"][0] = 7;
    test::WriteText(File(), document.dump());
    Everything again;
    const Status element = SaveStore(File()).LoadInto("SavEverything", again);
    EXPECT_NE(element.Message().find("\"SavPath[0]\": expected record"), std::string::npos) << element.Message();
    ASSERT_TRUE(again.path);
    EXPECT_EQ(again.path->size(), 2u) << "an element that is no record stays a new one, in its place";
}

TEST_F(SaveStoreTest, ThrowingReaderBecomesAFailure) {
    test::WriteText(File(), R"({"SavStrict": {"SavKind": 9}})");
    Strict strict;
    // Starts as Ok so that the failure checked below can come from nothing but the result of
    // LoadInto.
    Status status = Status::Ok();
    EXPECT_NO_THROW(status = SaveStore(File()).LoadInto("SavStrict", strict));
    ASSERT_FALSE(status);
    EXPECT_NE(status.Message().find("\"SavKind\": kind out of range"), std::string::npos) << status.Message();
}

TEST_F(SaveStoreTest, UnreadableFileIsKeptAsideAndTreatedAsEmpty) {
    // The first two contents and the empty one do not parse. The array and the null are valid JSON
    // but have no object at the top to hold keys, and they are treated the same way.
    const char* contents[] = {R"({"SavCounter": {"SavFirst": 1)", "\x01\xff garbage", "[1, 2, 3]", "", "null"};
    for (const char* content : contents) {
        EmptyFolder();
        test::WriteText(File(), content);

        SaveStore store(File());
        EXPECT_TRUE(store.FileExists());
        EXPECT_FALSE(store.KeyExists("SavCounter")) << content;
        // The copy already exists after a mere KeyExists, before anything is written, and the
        // original file is still in place.
        const auto aside = Aside("unreadable");
        ASSERT_EQ(aside.size(), 1u) << content;
        EXPECT_EQ(test::ReadText(_folder / aside[0]), content);

        Counter counter;
        counter.first = 7;
        ASSERT_TRUE(store.Save("SavCounter", counter));
        // The second save finds a good file, written by the first, so it must not set another copy
        // aside.
        ASSERT_TRUE(store.Save("SavCounter", counter));
        EXPECT_EQ(Aside("unreadable").size(), 1u) << "copied once: " << content;
        EXPECT_EQ(test::ReadText(_folder / aside[0]), content);
        EXPECT_EQ(FileJson(File())["SavCounter"]["SavFirst"], 7);
    }
    // Five contents, with at least one error logged for each.
    EXPECT_GE(_log.Count(LogLevel::Error), 5);
}

TEST_F(SaveStoreTest, FailedKeyLoadKeepsTheFileAsideOnceBeforeTheNextWrite) {
    const std::string original = R"({"SavCounter": {"SavFirst": "bad"}, "SavOther": {}})";
    test::WriteText(File(), original);
    SaveStore store(File());
    Counter counter;
    // The document itself parses here and one record is bad, so the file stays usable. The store
    // has to remember the failure until a write is about to replace the bytes that could not be
    // loaded.
    ASSERT_FALSE(store.LoadInto("SavCounter", counter));
    EXPECT_TRUE(Aside("load-failed").empty());  // nothing is overwritten yet

    ASSERT_TRUE(store.Save("SavCounter", counter));
    const auto aside = Aside("load-failed");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(test::ReadText(_folder / aside[0]), original);
    ASSERT_TRUE(store.Save("SavCounter", counter));
    EXPECT_EQ(Aside("load-failed").size(), 1u);
    EXPECT_TRUE(store.KeyExists("SavOther"));  // the other keys were kept
}

TEST_F(SaveStoreTest, FailedWriteKeepsTheLastGoodSave) {
    SaveStore store(File());
    Counter counter;
    counter.first = 1;
    ASSERT_TRUE(store.Save("SavCounter", counter));
    const std::string good = test::ReadText(File());

    counter.first = 2;
    {
        // The limit is far shorter than the record, so the write cannot complete. It lasts until
        // the end of the block, after which saving works again.
        test::FileSizeLimit diskFull(16);
        EXPECT_FALSE(store.Save("SavCounter", counter));
        EXPECT_FALSE(store.Save("SavNew", counter));
    }
    EXPECT_EQ(test::ReadText(File()), good);
    EXPECT_FALSE(store.KeyExists("SavNew"));

    ASSERT_TRUE(store.Save("SavNew", counter));  // memory still matches the file: SavCounter stays 1
    Counter read;
    ASSERT_TRUE(SaveStore(File()).LoadInto("SavCounter", read));
    EXPECT_EQ(read.first, 1);
    EXPECT_TRUE(Aside("unreadable").empty());
}

TEST_F(SaveStoreTest, RereadsAFileChangedUnderneath) {
    SaveStore store(File());
    Counter counter;
    ASSERT_TRUE(store.Save("SavCounter", counter));
    // Goes round the store on purpose: what it remembers from its own save is now out of date, and
    // the next query has to notice that the file was replaced.
    ASSERT_TRUE(Files::WriteAtomic(File(), R"({"SavElse": {"SavFirst": 3}})"));
    EXPECT_FALSE(store.KeyExists("SavCounter"));
    ASSERT_TRUE(store.LoadInto("SavElse", counter));
    EXPECT_EQ(counter.first, 3);
}

TEST_F(SaveStoreTest, ExistenceTestsAndDelete) {
    SaveStore store(File());
    EXPECT_FALSE(store.FileExists());
    EXPECT_FALSE(store.KeyExists("SavCounter"));
    Counter counter;
    // A missing key is a failure even when there is no file at all, so a caller can tell it from a
    // record that was loaded.
    EXPECT_FALSE(store.LoadInto("SavCounter", counter));
    ASSERT_TRUE(store.Save("SavCounter", counter));
    EXPECT_TRUE(store.FileExists());
    EXPECT_TRUE(store.KeyExists("SavCounter"));
    EXPECT_FALSE(store.KeyExists("SavPlayer"));
    ASSERT_TRUE(store.DeleteFile());
    EXPECT_FALSE(store.FileExists());
    EXPECT_FALSE(store.KeyExists("SavCounter"));
    // Deleting a file that is already gone succeeds, so callers need not test for it first.
    EXPECT_TRUE(store.DeleteFile());
}

TEST_F(SaveStoreTest, AFilePastTheLimitsIsUnreadableKeptAsideAndANewGameStarts) {
    // A parser that recursed once per bracket could run out of stack on this. The file has to be
    // turned down by a limit, not by a crash.
    const std::string deep(100000, '[');
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"a deep record", R"({"SavCounter": )" + deep + "}"},
        {"a deep nest under an unknown key", R"({"SavCounter": {"SavFirst": 1}, "SavOther": )" + deep + "]]]}"},
        {"a 10 MB nest", R"({"SavOther": )" + std::string(10'000'000, '[') + "}"},
        {"objects past depth 256", R"({"SavOther": )" + [] {
             // The 300 objects are closed again, so this text is well-formed JSON and the depth
             // alone makes it unreadable. The other cases are also cut short or unbalanced.
             std::string text;
             for (int i = 0; i < 300; ++i) text += R"({"a": )";
             return text + "1" + std::string(300, '}');
         }() + "}"},
    };
    for (const auto& c : cases) {
        EmptyFolder();
        test::WriteText(File(), c.content);
        SaveStore store(File());
        EXPECT_FALSE(store.KeyExists("SavCounter")) << c.what;
        EXPECT_EQ(Aside("unreadable").size(), 1u) << c.what;
        Counter counter;
        counter.first = 4;
        ASSERT_TRUE(store.Save("SavCounter", counter)) << c.what;
        EXPECT_EQ(FileJson(File())["SavCounter"]["SavFirst"], 4) << c.what;
    }
}

TEST_F(SaveStoreTest, ASaveThatIsNoRegularFileIsMovedAsideNeverReadBlocking) {
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing. They
        // return void, as ASSERT_EQ requires of the function it stands in.
        void (*make)(const std::filesystem::path& file);
    } cases[] = {
        {"a pipe", [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        {"a device", [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a file past 64 MB",
         [](const std::filesystem::path& file) {
             // Growing a tiny file reaches one byte past the limit without the test having to
             // write that much itself.
             test::WriteText(file, "{}");
             std::filesystem::resize_file(file, Files::MAX_FILE_BYTES + 1);
         }},
    };
    for (const auto& c : cases) {
        EmptyFolder();
        c.make(File());
        SaveStore store(File());
        // Opening a pipe that has no writer would normally block, and /dev/zero never ends, so
        // reaching this result at all shows that neither was read as a file.
        EXPECT_FALSE(store.KeyExists("SavCounter")) << c.what;
        EXPECT_EQ(Aside("unreadable").size(), 1u) << c.what;
        Counter counter;
        ASSERT_TRUE(store.Save("SavCounter", counter)) << c.what;
        // is_regular_file follows links, so it would still be false had the save gone through the
        // link to /dev/zero instead of replacing it.
        EXPECT_TRUE(std::filesystem::is_regular_file(File())) << c.what;
        EXPECT_TRUE(store.KeyExists("SavCounter")) << c.what;
    }
}

TEST_F(SaveStoreTest, StagedRecordsAreCommittedInOneWrite) {
    SaveStore store(File());
    Counter counter;
    counter.first = 1;
    ASSERT_TRUE(store.Save("SavA", counter));
    const std::size_t before = store.WriteCount();

    counter.first = 2;
    ASSERT_TRUE(store.Stage("SavA", counter));
    ASSERT_TRUE(store.Stage("SavB", counter));
    counter.first = 3;
    ASSERT_TRUE(store.Stage("SavB", counter));  // staged again: the later one counts
    // A record that cannot be staged must not spoil the two already waiting: the commit below
    // still succeeds, without SavC.
    EXPECT_FALSE(store.Stage("SavC", Unregistered{}));
    EXPECT_EQ(FileJson(File())["SavA"]["SavFirst"], 1) << "nothing is written before the commit";
    ASSERT_TRUE(store.Commit());
    // Three successful Stage calls for two keys add up to a single write.
    EXPECT_EQ(store.WriteCount(), before + 1);
    const auto document = FileJson(File());
    EXPECT_EQ(document["SavA"]["SavFirst"], 2);
    EXPECT_EQ(document["SavB"]["SavFirst"], 3);
    EXPECT_FALSE(document.contains("SavC"));
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(store.WriteCount(), before + 1) << "nothing staged writes nothing";
}

TEST_F(SaveStoreTest, AFailedCommitKeepsTheFileAndMemoryAndIsLoggedOnce) {
    SaveStore store(File());
    Counter counter;
    counter.first = 1;
    ASSERT_TRUE(store.Save("SavA", counter));
    const std::string good = test::ReadText(File());
    counter.first = 2;
    {
        test::FileSizeLimit diskFull(16);
        // Staging does not touch the file, so it succeeds under the limit and the failure shows up
        // at Commit.
        ASSERT_TRUE(store.Stage("SavA", counter));
        ASSERT_TRUE(store.Stage("SavB", counter));
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_EQ(_log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(_log.Contains("Could not save SavA, SavB"));
    EXPECT_EQ(test::ReadText(File()), good);
    EXPECT_FALSE(store.KeyExists("SavB"));
    // Nothing is staged now, so this commit has nothing to write and succeeds. Had the failed
    // records been kept, SavA would become 2 and the load below would not give 1.
    ASSERT_TRUE(store.Commit()) << "the failed records are not staged any more";
    Counter read;
    ASSERT_TRUE(store.LoadInto("SavA", read));
    EXPECT_EQ(read.first, 1);
}

TEST_F(SaveStoreTest, TemporaryFilesOfAKilledRunAreGoneAtTheNextStart) {
    const std::string left = ".save.json.tmp-" + std::to_string(std::numeric_limits<int>::max()) + "-3";
    test::WriteText(_folder / left, R"({"SavA": )");
    // The store is merely constructed, with no load or save, so the clean-up has to happen in its
    // constructor. The leftover holds a record cut short, as an interrupted write would leave it.
    SaveStore store(File());
    EXPECT_TRUE(_folder.FilesStartingWith(".save.json.tmp-").empty());
}
