/*
 * Steps an Animator on a pup model through its controller and checks the resulting poses, states,
 * parameters, events and log messages. The fixture switches the animator off, so time moves only
 * through Step until a test enables it and runs frames. A step of zero seconds lets the animator
 * enter a state or take a transition without playing any of its clip. Clip events and state
 * behaviours report into one shared list of notes, which the tests count or compare.
 */
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;
using platform::LogLevel;

namespace {

// Holds the reports in the order they came. It outlives a single test, so the fixture clears it
// before spawning a pup.
std::vector<std::string> g_notes;

// The target of the test clips' events.
class AnimProbe : public Component {
public:
    // The owner's name in front tells the probe on the root ("Pup: ...") from the one on the leg
    // ("LegFL: ...").
    void Note(std::string what) { g_notes.push_back(Owner().Name() + ": " + what); }
    // Clip events name their method as text, and loading refuses a name that is not described
    // here, as the "unknown_method" case below shows.
    static void Describe(TypeBuilder<AnimProbe>& t) { t.Method("Note", &AnimProbe::Note); }
};

// A state behaviour that reports entering and leaving its state. Its tag is a described field, so
// content can set it.
class RecordingBehaviour : public StateMachineBehaviour {
public:
    std::string _tag;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int layer) override { Note("enter", layer); }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int layer) override { Note("exit", layer); }
    static void Describe(TypeBuilder<RecordingBehaviour>& t) { t.Field("_tag", &RecordingBehaviour::_tag); }

private:
    void Note(const char* what, int layer) {
        // The handle index makes the notes of two instances differ even when tag and layer are
        // equal. Its value is not fixed, so tests that look for one behaviour compare only the
        // start of the note.
        g_notes.push_back(_tag + " " + what + " on layer " + std::to_string(layer) + " by " + std::to_string(GetHandle().index));
    }
};

int Count(const std::string& note) { return static_cast<int>(std::count(g_notes.begin(), g_notes.end(), note)); }

// Blended rotations carry rounding errors, so they are compared by the angle between them and not
// for equality.
bool Near(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b) < 0.2f; }

// A pup model with its animator stepped by hand, so each test controls the time exactly.
class AnimatorTest : public testing_support::RuntimeTest {
protected:
    AnimatorTest() {
        // Both types must be registered before Spawn loads the controller, because a behaviour or
        // method name that is not known makes the load fail.
        RegisterType<AnimProbe>("AnimProbe");
        RegisterType<RecordingBehaviour>("RecordingBehaviour");
        g_notes.clear();
        _pup = Spawn();
        _animator = _pup->GetComponent<Animator>();
        // Keeps the frames that some tests run from stepping this animator as well.
        _animator->SetEnabled(false);
    }

    // Builds a pup with the standard controller and two event targets. The new animator is left as
    // the template made it, so a caller that wants to step it by hand disables it first.
    GameObject* Spawn() {
        auto* model = Rt().Service<AssetDatabase>()->Load<Template>("templates/anim_pup.json").ValueOr(nullptr);
        GameObject* pup = Instantiate(*model);
        pup->GetComponent<Animator>()->SetController(
            Rt().Service<AssetDatabase>()->Load<AnimatorController>("anim/pup.json").ValueOr(nullptr));
        pup->AddComponent<AnimProbe>();
        // A second probe on a child lets the tests see events that are aimed at a part and not at
        // the root.
        Part("Body/LegFL", pup).Owner().AddComponent<AnimProbe>();
        return pup;
    }

    // The path starts below the pup's root. The result is dereferenced at once, so the part must
    // exist; a test for a missing part calls Find itself.
    Transform& Part(const std::string& path, GameObject* pup = nullptr) {
        return *(pup ? pup : _pup)->GetTransform().Find(path);
    }
    // During a blend this is still the state being left, not the one being entered.
    int State(int layer = 0) const { return _animator->GetCurrentAnimatorStateInfo(layer).shortNameHash; }

    GameObject* _pup = nullptr;
    Animator* _animator = nullptr;
};

TEST_F(AnimatorTest, BlendsFromIdleIntoWalkOverTheTransition) {
    // Puts the animator into its first state at time zero, so the pose below is the start of idle.
    _animator->Step(0.0f);
    EXPECT_EQ(State(), Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().y, 0.5f);

    _animator->SetFloat("Speed", 1.0f);
    // Zero seconds are enough to test the conditions and begin the blend, which then stands at its
    // very start.
    _animator->Step(0.0f);
    ASSERT_TRUE(_animator->IsInTransition(0));
    EXPECT_TRUE(_animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(_animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the source stays current while blending";

    _animator->Step(0.25f);  // half the blend; walk plays at speed 2, so its clip is at 0.5
    EXPECT_NEAR(Part("Body").LocalPosition().y, (0.55f + 0.7f) / 2, 1e-4f) << "idle's smooth bob meets walk's height";
    // The leg rests at no rotation and walk holds it at -30 degrees at this time, so half the
    // blend gives -15.
    EXPECT_TRUE(Near(Part("Body/LegFL").LocalRotation(), Quaternion::Euler(-15, 0, 0)))
        << "a leg only walk moves blends from its rest pose";

    // The two quarter seconds complete the half-second blend, after which walk alone sets the
    // pose.
    _animator->Step(0.25f);
    EXPECT_FALSE(_animator->IsInTransition(0));
    EXPECT_EQ(State(), Animator::StringToHash("Walk"));
    EXPECT_TRUE(Near(Part("Body/LegFL").LocalRotation(), Quaternion::Euler(30, 0, 0)));
    // Walk has been playing since the blend began: 0.5 s at speed 2 is one full pass of its clip.
    EXPECT_NEAR(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-5f);

    _animator->SetFloat("Speed", 0.0f);
    // The steps must cover both the blend back and its end before idle counts as the current
    // state.
    _animator->Step(0.5f);
    _animator->Step(0.5f);
    EXPECT_EQ(State(), Animator::StringToHash("Idle"));
    EXPECT_TRUE(Near(Part("Body/LegFL").LocalRotation(), Quaternion::Identity())) << "back to the rest pose";
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionThatTookIt) {
    _animator->Step(0.0f);
    _animator->SetTrigger("Jump");
    // A trigger can be read as a bool, which shows whether it is still waiting.
    EXPECT_TRUE(_animator->GetBool("Jump"));
    // This transition has no blend to wait for: one step of zero seconds both takes it and makes
    // the jump current.
    _animator->Step(0.0f);
    EXPECT_EQ(State(), Animator::StringToHash("Jump"));
    EXPECT_FALSE(_animator->GetBool("Jump"));

    // Set again mid-jump: the jump cannot restart itself, so the trigger waits.
    _animator->SetTrigger("Jump");
    _animator->Step(0.25f);
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().y, 1.5f);
    EXPECT_TRUE(_animator->GetBool("Jump"));
    // Reaches 0.5 s, the end of the jump. The waiting trigger is not taken in the same step, so
    // idle is seen in between.
    _animator->Step(0.25f);
    EXPECT_EQ(State(), Animator::StringToHash("Idle")) << "the exit time ends the jump";
    _animator->Step(0.0f);
    EXPECT_EQ(State(), Animator::StringToHash("Jump")) << "the waiting trigger jumps again";

    _animator->ResetTrigger("Jump");
    // No trigger is set now, so the first step ends the jump and the second finds nothing that
    // leads out of idle.
    _animator->Step(0.5f);
    _animator->Step(0.0f);
    EXPECT_EQ(State(), Animator::StringToHash("Idle"));
}

TEST_F(AnimatorTest, BoolsAndIntsGateTransitionsAndBehavioursSeeEnterAndExit) {
    _animator->Step(0.0f);
    // Sitting needs both the bool and a high enough level. The controller's default of 1 is
    // enough, which is why other tests set only "Sit"; 0 is not.
    _animator->SetInteger("Level", 0);
    _animator->SetBool("Sit", true);
    _animator->Step(0.1f);
    EXPECT_EQ(State(), Animator::StringToHash("Idle")) << "every condition must hold";

    _animator->SetInteger("Level", 2);
    _animator->Step(0.0f);
    EXPECT_EQ(State(), Animator::StringToHash("Sit"));
    ASSERT_EQ(g_notes.size(), 1u);
    // The first 18 characters are the text up to "layer"; the layer and the handle index that
    // follow are left out.
    EXPECT_EQ(g_notes[0].substr(0, 18), "sit enter on layer");

    // Half a second brings the sit clip to its full pose, from which the blend out below starts.
    _animator->Step(0.5f);
    EXPECT_TRUE(Near(Part("Body").LocalRotation(), Quaternion::Euler(-40, 0, 0)));
    EXPECT_FLOAT_EQ(Part("Body/Tail").LocalScale().y, 2.0f);

    _animator->SetBool("Sit", false);
    _animator->Step(0.1f);
    // After 0.2 s the blend out is still running, so no exit may be noted yet; the 0.2 s further
    // down finish it.
    _animator->Step(0.1f);
    EXPECT_TRUE(_animator->IsInTransition(0));
    EXPECT_EQ(std::count_if(g_notes.begin(), g_notes.end(), [](const std::string& n) { return n.find("sit exit") == 0; }), 0)
        << "the state exits when the blend out ends";
    _animator->Step(0.2f);
    EXPECT_FALSE(_animator->IsInTransition(0));
    // The search must match at position 0, so it counts notes that begin with "sit exit" whatever
    // index they end with.
    EXPECT_EQ(std::count_if(g_notes.begin(), g_notes.end(), [](const std::string& n) { return n.find("sit exit") == 0; }), 1);
    EXPECT_FLOAT_EQ(Part("Body/Tail").LocalScale().y, 1.0f) << "a value no state animates returns to rest";
}

TEST_F(AnimatorTest, EveryAnimatorHasItsOwnBehaviours) {
    // The second pup comes from the same template and controller, so anything the two animators
    // shared would show up here.
    GameObject* other = Spawn();
    auto* second = other->GetComponent<Animator>();
    second->SetEnabled(false);
    for (Animator* a : {_animator, second}) {
        a->Step(0.0f);
        a->SetBool("Sit", true);
        a->Step(0.0f);
    }
    ASSERT_EQ(g_notes.size(), 2u);
    // Tag, event and layer are the same in both notes, so only the handle index can make them
    // differ.
    EXPECT_NE(g_notes[0], g_notes[1]) << "two instances of the sit behaviour";
}

TEST_F(AnimatorTest, EventsFireOncePerPassThroughTheirTime) {
    _animator->Step(0.0f);
    _animator->SetFloat("Speed", 1.0f);
    _animator->Step(0.0f);
    // The blend into walk also takes this half second, so the events fire while walk is still
    // blending in.
    _animator->Step(0.5f);  // walk plays two seconds of clip a second: one pass
    EXPECT_EQ(Count("Pup: step left"), 1);
    EXPECT_EQ(Count("LegFL: step right"), 1) << "an event may call a part of the model";
    // Another half second and so one more pass, this time in small steps: an event must be neither
    // lost nor repeated where two steps meet.
    for (int i = 0; i < 30; ++i) _animator->Step(1.0f / 60.0f);
    EXPECT_EQ(Count("Pup: step left"), 2);
    EXPECT_EQ(Count("LegFL: step right"), 2);
    _animator->SetSpeed(0.0f);
    _animator->Step(1.0f);
    EXPECT_EQ(Count("Pup: step left"), 2) << "a held pose passes no event";

    _animator->SetSpeed(1.0f);
    // Goes back to idle first, since the sit state is entered from there.
    _animator->SetFloat("Speed", 0.0f);
    _animator->Step(0.5f);
    _animator->Step(0.5f);
    _animator->SetBool("Sit", true);
    _animator->Step(0.0f);
    ASSERT_EQ(State(), Animator::StringToHash("Sit"));
    // Plays 1.5 s, well past the end of the clip, so the later steps would repeat the event if
    // holding the last pose counted as passing it.
    for (int i = 0; i < 5; ++i) _animator->Step(0.3f);
    EXPECT_EQ(Count("Pup: seated"), 1) << "an event at the end of a held clip fires once";
}

TEST_F(AnimatorTest, AnUpperLayerBlendsByItsWeight) {
    _animator->SetBool("Look", true);
    _animator->Step(0.0f);
    EXPECT_EQ(State(1), Animator::StringToHash("Look"));
    // The look pose turns the head by 40 degrees, and the layer starts at weight 0.5, which gives
    // 20.
    EXPECT_TRUE(Near(Part("Body/Head").LocalRotation(), Quaternion::Euler(0, 20, 0)));
    _animator->SetLayerWeight(1, 1.0f);
    _animator->Step(0.1f);
    EXPECT_TRUE(Near(Part("Body/Head").LocalRotation(), Quaternion::Euler(0, 40, 0)));
    EXPECT_FLOAT_EQ(_animator->GetLayerWeight(0), 1.0f);
}

// The four warnings are one for "Hunger", however often it is used, one for the unknown hash, and
// one for each of the two parameters used with the wrong type.
TEST_F(AnimatorTest, UnknownParametersWarnOnceAndChangeNothing) {
    platform::test::LogCapture log;
    _animator->SetFloat("Hunger", 1.0f);
    _animator->SetFloat("Hunger", 2.0f);
    EXPECT_FLOAT_EQ(_animator->GetFloat("Hunger"), 0.0f);
    _animator->SetTrigger(Animator::StringToHash("Wave"));
    _animator->SetFloat("Sit", 1.0f);  // a bool
    _animator->SetBool("Jump", true);  // a trigger
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("Animator on \"Pup\": no parameter \"Hunger\""));
    EXPECT_TRUE(log.Contains("the parameter \"Sit\" is a bool, not a float"));
    EXPECT_FALSE(_animator->GetBool("Sit"));
    EXPECT_EQ(_animator->GetInteger("Level"), 1) << "the default from the controller";
    // A layer that does not exist gives a state info that matches no name, and counts as not in
    // transition. Neither call logs a warning.
    EXPECT_FALSE(_animator->GetCurrentAnimatorStateInfo(7).IsName("Idle"));
    EXPECT_FALSE(_animator->IsInTransition(-1));

    Animator& bare = Rt().CreateObject("Bare").AddComponent<Animator>();
    bare.SetBool("Sit", true);
    // An enabled animator with no controller goes through a normal frame without adding to the
    // log.
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 5) << "without a controller every parameter is unknown";
}

TEST_F(AnimatorTest, APartTheModelLacksIsReportedWhenTheControllerMeetsIt) {
    platform::test::LogCapture log;
    _animator->SetController(Rt().Service<AssetDatabase>()->Load<AnimatorController>("anim/winged.json").ValueOr(nullptr));
    _animator->Step(0.0f);
    // The second step shows that the missing part is reported once and not on each step.
    _animator->Step(0.1f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("the clip anim/clips/wing.json moves the part \"Body/WingL\", which the model does not have"));
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().y, 2.0f) << "the parts it has still move";
}

TEST_F(AnimatorTest, AnotherControllerKeepsTheRestPose) {
    // Kept so that the same controller can be put back at the end.
    auto* pup = _animator->Controller();
    _animator->Step(0.0f);
    _animator->SetBool("Sit", true);
    _animator->Step(0.0f);
    _animator->Step(0.5f);
    ASSERT_FLOAT_EQ(Part("Body/Tail").LocalScale().y, 2.0f);
    _animator->SetController(Rt().Service<AssetDatabase>()->Load<AnimatorController>("anim/winged.json").ValueOr(nullptr));
    _animator->Step(0.1f);
    EXPECT_FLOAT_EQ(Part("Body/Tail").LocalScale().y, 2.0f) << "what the new controller does not move stays put";
    // The tail still stands at 2 here. If the rest pose were taken again at each change of
    // controller, it would be recorded as 2 and the check for 1 would fail.
    _animator->SetController(pup);
    _animator->Step(0.0f);
    EXPECT_EQ(State(), Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(Part("Body/Tail").LocalScale().y, 1.0f) << "the tail's rest is the model's, not the sitting pose";
    EXPECT_FALSE(_animator->GetBool("Sit")) << "parameters start over";
}

TEST_F(AnimatorTest, ADestroyedPartIsLeftOutAndTheRestGoOn) {
    _animator->Step(0.0f);
    _animator->SetBool("Sit", true);
    _animator->Step(0.0f);
    Rt().Destroy(Part("Body/Tail").Owner());
    // The animator is disabled, so this frame deals with the destroyed part without moving the sit
    // clip on.
    Frames(1);
    _animator->Step(0.25f);
    // A quarter second is half the way to the full sitting angle of -40 degrees.
    EXPECT_TRUE(Near(Part("Body").LocalRotation(), Quaternion::Euler(-20, 0, 0)));
    EXPECT_EQ(_pup->GetTransform().Find("Body/Tail"), nullptr);
}

TEST_F(AnimatorTest, TheServiceStepsEnabledAnimatorsWithScaledTime) {
    _animator->SetEnabled(true);
    _animator->SetTrigger("Jump");
    Frames(15);  // a quarter of a second at 60 frames a second
    EXPECT_EQ(State(), Animator::StringToHash("Jump"));
    // The same height as a hand-made step of 0.25 s gives; the wider tolerance leaves room for how
    // the frames divide the time.
    EXPECT_NEAR(Part("Body").LocalPosition().y, 1.5f, 0.1f);
    Rt().GetTime().SetTimeScale(0.0f);
    // Taken in mid-jump: if time still ran, the 30 frames that follow would be enough to end the
    // jump and change the height.
    const float held = Part("Body").LocalPosition().y;
    Frames(30);
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().y, held) << "a paused game holds the pose";
    // Time runs again before the animator is disabled, so only the disabling can hold the pose in
    // the second check.
    Rt().GetTime().SetTimeScale(1.0f);
    _animator->SetEnabled(false);
    Frames(30);
    EXPECT_FLOAT_EQ(Part("Body").LocalPosition().y, held) << "a disabled animator is not stepped";
}

// Each row names a file with one fault and a piece of the message it must give. The message also
// has to start with the file's path, so that an author can find the fault.
TEST_F(AnimatorTest, BrokenControllersAndClipsAreRefusedByName) {
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"missing_part", "field \"model\": the model templates/anim_pup.json has no part \"Body/Wing\""},
        {"unknown_state", "object \"layer \"Layer 1\" state \"Idle\"\": a transition leads to \"Run\""},
        {"unknown_parameter", "a condition reads \"Speed\", which is not a parameter"},
        {"wrong_mode", "\"if\" does not apply to the parameter \"Speed\""},
        {"always_fires", "a transition to \"Idle2\" needs a condition or an exit time"},
        {"unknown_behaviour", "\"NoSuchBehaviour\" is not a state behaviour type"},
        {"keys_out_of_order", "object \"track 1\", field \"keys\": key times must increase"},
        {"unknown_method", "object \"event 1\": AnimProbe has no wired method \"Shout\""},
        {"bad_property", "field \"property\": \"colour\" is not one of \"position\", \"rotation\", \"scale\""},
    };
    for (const auto& c : cases) {
        const std::string path = std::string("anim/broken/") + c.file + ".json";
        const platform::Result<Asset*> loaded = Rt().Service<AssetDatabase>()->Load(path);
        ASSERT_FALSE(loaded.IsOk()) << c.file;
        // rfind with position 0 can match only at the very start, which makes it a test for a
        // prefix.
        EXPECT_EQ(loaded.Message().rfind(path, 0), 0u) << loaded.Message();
        EXPECT_NE(loaded.Message().find(c.message), std::string::npos) << loaded.Message();
    }
}

}  // namespace

namespace {

TEST_F(AnimatorTest, BadNumbersFromCodeHoldThePose) {
    _animator->SetBool("Look", true);
    _animator->Step(0.0f);
    // Neither NaN nor infinity may reach the clip times or the blend, where it would spread into
    // the transforms.
    _animator->SetSpeed(std::numeric_limits<float>::quiet_NaN());
    _animator->SetLayerWeight(1, std::numeric_limits<float>::quiet_NaN());
    _animator->Step(0.1f);
    _animator->SetSpeed(std::numeric_limits<float>::infinity());
    _animator->Step(0.1f);
    // The weight is still the controller's own 0.5, so the NaN was not stored and the head keeps
    // its 20 degrees.
    EXPECT_FLOAT_EQ(_animator->GetLayerWeight(1), 0.5f);
    EXPECT_TRUE(Near(Part("Body/Head").LocalRotation(), Quaternion::Euler(0, 20, 0)));
    EXPECT_TRUE(std::isfinite(Part("Body").LocalPosition().y));

    _animator->SetSpeed(1.0f);
    for (int i = 0; i < 3; ++i) _animator->Step(5000.0f);  // days of idling in a few steps
    EXPECT_EQ(State(), Animator::StringToHash("Idle"));
    // The three steps add up to 15000 s. The normalized time must not grow with them, as a large
    // float loses the precision needed inside one pass.
    EXPECT_LT(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 10000.0f) << "whole passes are dropped";
    EXPECT_TRUE(std::isfinite(Part("Body").LocalPosition().y));
}

}  // namespace

namespace {

// Turns the head a little further than the animation put it, the way a look-at would.
class HeadNudge : public Component {
public:
    float seen = 0.0f;
    void Awake() override {
        // Registered with this component as the owner, which ties the callback to its being
        // enabled and alive.
        AnimationService::Current()->AddAfterAnimation(*this, [this] {
            Transform& head = *GetTransform().Find("Body/Head");
            // Read before the nudge is applied, so this is the angle the animation alone produced.
            seen = head.LocalEulerAngles().y;
            head.SetLocalRotation(head.LocalRotation() * Quaternion::Euler(0, 5, 0));
        });
    }
};

TEST_F(AnimatorTest, AfterAnimationStepsSeeTheAnimatedPose) {
    auto& nudge = _pup->AddComponent<HeadNudge>();
    _animator->SetEnabled(true);
    _animator->SetBool("Look", true);
    _animator->SetLayerWeight(1, 1.0f);
    Frames(2);
    EXPECT_NEAR(nudge.seen, 40.0f, 0.2f) << "the step runs after the pose of this frame";
    // After two frames it is 45 and not 50, because the animation writes the head afresh each
    // frame and the nudges do not add up.
    EXPECT_TRUE(Near(Part("Body/Head").LocalRotation(), Quaternion::Euler(0, 45, 0)));

    nudge.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Near(Part("Body/Head").LocalRotation(), Quaternion::Euler(0, 40, 0))) << "a disabled owner's step waits";
    // The callback captures the component, so it must not run once the component is destroyed.
    Rt().Destroy(nudge);
    Frames(2);
    EXPECT_TRUE(Near(Part("Body/Head").LocalRotation(), Quaternion::Euler(0, 40, 0)));
}

}  // namespace
