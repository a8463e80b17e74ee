/*
 * Pins down the contract of a slot map: values live in reusable slots, and an id pairs a slot
 * index with a generation so that an old id cannot reach a newer value in the same slot. Iteration
 * follows slot order and tolerates erasing the current element. A null id is an ordinary miss,
 * while a stale id passed to the checked lookup asserts in debug builds.
 */
#include "engine/core/SlotMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Names = SlotMap<std::string>;

// Takes the map by const reference, so the tests that use it also cover const iteration.
std::vector<std::string> Values(const Names& map) {
    std::vector<std::string> values;
    for (auto [id, value] : map) values.push_back(value);
    return values;
}

}  // namespace

TEST(SlotMap, NullIdIsNeverFound) {
    Names map;
    map.Emplace("a");
    // Three spellings of null: the default id, index 0 with a non-zero generation, and packed
    // zero.
    for (const Names::IdType id : {Names::IdType{}, Names::IdType{0, 1}, Names::IdType::FromPacked(0)}) {
        EXPECT_TRUE(id.IsNull());
        EXPECT_FALSE(map.Contains(id));
        EXPECT_EQ(map.Find(id), nullptr);
        EXPECT_EQ(map.FindChecked(id), nullptr);  // null is no mistake: no assert
        EXPECT_FALSE(map.Erase(id));
    }
    EXPECT_EQ(map.Size(), 1u);
}

TEST(SlotMap, ReuseBumpsGenerationAndStaleIdReadsNull) {
    Names map;
    const auto first = map.Emplace("first");
    ASSERT_FALSE(first.IsNull());
    EXPECT_TRUE(map.Erase(first));
    EXPECT_FALSE(map.Erase(first));
    EXPECT_EQ(map.Find(first), nullptr);

    const auto second = map.Emplace("second");
    EXPECT_EQ(second.index, first.index);  // the slot is reused...
    EXPECT_NE(second.generation, first.generation);
    EXPECT_EQ(map.Find(first), nullptr);   // ...but the old id never finds its new tenant
    ASSERT_NE(map.Find(second), nullptr);
    EXPECT_EQ(*map.Find(second), "second");
    EXPECT_EQ(map.Size(), 1u);
}

TEST(SlotMap, IdsOutOfRangeOrFromAnotherGenerationAreNotFound) {
    Names map;
    const auto id = map.Emplace("a");
    EXPECT_FALSE(map.Contains({id.index + 1, id.generation}));
    EXPECT_FALSE(map.Contains({id.index, id.generation + 1}));
    // SlotCount() is one past the last slot, so this is the first index out of range.
    EXPECT_EQ(map.AtSlot(map.SlotCount()), nullptr);
}

TEST(SlotMap, SlotAndPackedFormsNameTheSameValue) {
    Names map;
    map.Emplace("a");
    const auto b = map.Emplace("b");
    const uint32_t slot = Names::SlotOf(b);
    EXPECT_EQ(map.IdAt(slot), b);
    EXPECT_EQ(map[slot], "b");
    EXPECT_EQ(Names::IdType::FromPacked(b.Packed()), b);
    EXPECT_NE(b.Packed(), 0u);
}

TEST(SlotMap, IteratesLiveValuesInIdOrderAndSurvivesErasingTheCurrentOne) {
    Names map;
    std::vector<Names::IdType> ids;
    for (const char* name : {"a", "b", "c", "d"}) ids.push_back(map.Emplace(name));
    map.Erase(ids[1]);
    EXPECT_EQ(Values(map), (std::vector<std::string>{"a", "c", "d"}));

    // A default id is null and must sort below live ids, or the first comparison in the loop would
    // fail.
    Names::IdType previous;
    for (auto [id, value] : map) {
        EXPECT_LT(previous, id);
        EXPECT_EQ(map.Find(id), &value);
        previous = id;
        if (value == "c") map.Erase(id);
    }
    EXPECT_EQ(Values(map), (std::vector<std::string>{"a", "d"}));

    map.Emplace("e");  // takes the most recently freed slot, c's
    // Order follows slots and not age: e is the newest value but sits in a slot before d's.
    EXPECT_EQ(Values(map), (std::vector<std::string>{"a", "e", "d"}));
    const Names& constMap = map;
    EXPECT_EQ(Values(constMap).size(), constMap.Size());
}

TEST(SlotMap, ErasingDestroysTheValueAtOnce) {
    SlotMap<std::shared_ptr<int>> map;
    auto shared = std::make_shared<int>(7);
    const auto id = map.Emplace(shared);
    // One count for the local pointer and one for the copy in the map; it falls to 1 only if Erase
    // destroys the value rather than just marking the slot free.
    EXPECT_EQ(shared.use_count(), 2);
    map.Erase(id);
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(SlotMapDeathTest, StaleIdAssertsWhereTheHolderBelievesItLive) {
    Names map;
    const auto id = map.Emplace("a");
    map.Erase(id);
    // In release builds this macro simply runs the statement without expecting a death.
    EXPECT_DEBUG_DEATH(map.FindChecked(id), "stale id");
}
