#include "engine/core/SlottedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Member {
    std::string name;
    int slot = -1;
};

using Members = SlottedList<Member, &Member::slot>;

std::string Walk(Members& list) {
    std::string names;
    list.ForEach([&](Member& m) { names += m.name; });
    return names;
}

}  // namespace

TEST(SlottedList, MembersAreWalkedInTheOrderTheyJoinedWhateverLeftBetween) {
    std::vector<Member> members{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}};
    Members list;
    for (Member& m : members) list.Add(m);
    list.Add(members[0]);  // a second join changes nothing
    EXPECT_EQ(Walk(list), "abcde");

    list.Remove(members[1]);
    list.Remove(members[3]);
    list.Remove(members[3]);  // nor does a second leave
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(Walk(list), "ace");

    list.Add(members[1]);  // a member back joins at the end
    list.Remove(members[0]);
    EXPECT_EQ(Walk(list), "ceb");
    EXPECT_EQ(Walk(list), "ceb");
    EXPECT_EQ(list.Count(), 3u);
}

TEST(SlottedList, AWalkSkipsWhoLeavesDuringItAndLeavesWhoJoinsForTheNext) {
    std::vector<Member> members{{"a"}, {"b"}, {"c"}, {"d"}};
    Members list;
    for (size_t i = 0; i < 3; ++i) list.Add(members[i]);

    std::string seen;
    list.ForEach([&](Member& m) {
        seen += m.name;
        if (m.name == "a") {
            list.Remove(members[2]);
            list.Add(members[3]);
            // A walk within the walk must not close the holes under the outer one.
            EXPECT_EQ(Walk(list), "abd");
        }
    });
    EXPECT_EQ(seen, "ab");
    EXPECT_EQ(Walk(list), "abd");
}
