/*
 * Checks that a toggle group keeps at most one toggle on and tells listeners about changes in a
 * fixed order. The fixture puts three toggles in one group, each with a listener that logs its
 * index and new state. Tests clear that log after their setup, so it holds only what the step
 * under test caused.
 */
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTest.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

class ToggleGroupTest : public ui_test::UiTest {
protected:
    ToggleGroupTest() : _canvas(MakeCanvas("Canvas")) {
        _group = &_canvas.AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject& object = MakeImage("Toggle" + std::to_string(i), _canvas, 100.0f + 200.0f * i, 100, 150, 150);
            Toggle& toggle = object.AddComponent<Toggle>();
            toggle.SetGroup(_group);
            toggle.OnValueChanged().AddListener([this, i](bool on) { _notices.push_back(std::to_string(i) + (on ? " on" : " off")); });
            _toggles.push_back(&toggle);
        }
    }

    GameObject& _canvas;
    ToggleGroup* _group = nullptr;
    std::vector<Toggle*> _toggles;
    std::vector<std::string> _notices;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffFirst) {
    _toggles[0]->SetIsOn(true);
    _notices.clear();
    _toggles[2]->SetIsOn(true);
    // Off is reported before on, so a listener is not told of a second active toggle before the
    // first has gone.
    EXPECT_EQ(_notices, (std::vector<std::string>{"0 off", "2 on"}));
    EXPECT_FALSE(_toggles[0]->IsOn());
    EXPECT_EQ(_group->ActiveToggles(), std::vector<Toggle*>{_toggles[2]});
}

TEST_F(ToggleGroupTest, TheLastToggleOnCannotGoOffUnlessAllowed) {
    _toggles[1]->SetIsOn(true);
    _notices.clear();
    // The return value tells the caller that the change was refused.
    EXPECT_FALSE(_toggles[1]->SetIsOn(false));
    EXPECT_TRUE(_toggles[1]->IsOn());
    // Toggle 1 covers x 300 to 450 and y 100 to 250, so (350, 150) lies on it.
    Tap(1 * 200 + 150, 150);  // a click on the one that is on
    EXPECT_TRUE(_toggles[1]->IsOn());
    EXPECT_TRUE(_notices.empty());

    _group->SetAllowSwitchOff(true);
    Tap(1 * 200 + 150, 150);
    EXPECT_FALSE(_toggles[1]->IsOn());
    EXPECT_EQ(_notices, std::vector<std::string>{"1 off"});
}

TEST_F(ToggleGroupTest, SilentSetsTellNobody) {
    _toggles[0]->SetIsOn(true);
    _notices.clear();
    _toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(_toggles[1]->IsOn());
    // The silent set still enforces the group's rule, and the toggle it switches off stays silent
    // too.
    EXPECT_FALSE(_toggles[0]->IsOn());
    _group->SetAllTogglesOff(false);
    EXPECT_FALSE(_group->AnyTogglesOn());
    EXPECT_TRUE(_notices.empty());
}

TEST_F(ToggleGroupTest, AllOffWithNoticesEvenWhenSwitchingOffIsRefused) {
    _toggles[2]->SetIsOn(true);
    _notices.clear();
    // Clearing the whole group overrides the rule that one toggle stays on, and without an
    // argument it sends notices.
    _group->SetAllTogglesOff();
    EXPECT_EQ(_notices, std::vector<std::string>{"2 off"});
    EXPECT_FALSE(_group->AllowSwitchOff());
}

}  // namespace
