/*
 * Spoils trick files in a copy of the game's content and checks that the start is refused with
 * exit code 1 and a message naming the trouble.
 */
#include "tests/platform/TempFolder.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

using TrickContentScenarioTest = testing_support::CopiedContentScenario;
using Json = nlohmann::ordered_json;

// Rewrites one field of a shipped content file.
void SetField(const std::filesystem::path& file, const char* field, const Json& value) {
    Json content = Json::parse(platform::test::ReadText(file));
    // Sets the whole field, adding it if absent; the ordered JSON type keeps the other fields in
    // their places.
    content[field] = value;
    platform::test::WriteText(file, content.dump(2));
}

TEST_F(TrickContentScenarioTest, ATrickMissingALevelOfItsSpeciesOrItsGuidIsRefused) {
    // Two entries where six levels need one each.
    SetField(ContentFile("defs/tricks/dog_sit.json"), "_stateDuration", Json::array({8, 10}));
    EXPECT_EQ(Start(), 1);
    EXPECT_TRUE(_log.Contains("the trick defs/tricks/dog_sit.json needs an entry per level, 6 in all"));

    // Six entries mend the first trick, so the second start can fail only over the guid.
    SetField(ContentFile("defs/tricks/dog_sit.json"), "_stateDuration", Json::array({8, 10, 12, 14, 16, 18}));
    Json follow = Json::parse(platform::test::ReadText(ContentFile("defs/tricks/dog_follow.json")));
    follow.erase("guid");
    platform::test::WriteText(ContentFile("defs/tricks/dog_follow.json"), follow.dump(2));
    EXPECT_EQ(Start(), 1);
    EXPECT_TRUE(_log.Contains("a trick needs a guid"));
}

}  // namespace
