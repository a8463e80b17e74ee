/*
 * Drives the sounds, particles, animator state behaviours and head turning of pets, and reads the
 * results from the engine side. Sounds are checked through the shared audio recorder, which keeps
 * events until it is cleared, so tests clear it before they count. Particles are counted on the
 * emitters found by name under the pet, and the head is measured from its transform. State
 * behaviours are called by hand, without an animator graph running them.
 */
#include "tests/game/species/SpeciesTest.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/Json.h"
#include "engine/content/LoadContext.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/pets/presentation/DogHouseRotateSMB.h"
#include "game/pets/presentation/HeadRotation.h"
#include "game/pets/presentation/LoopAudioSMB.h"
#include "game/pets/presentation/OneShotAudioSMB.h"
#include "game/pets/presentation/ParrotShopFlyingSMB.h"
#include "game/pets/presentation/ParticleController.h"
#include "game/pets/presentation/PetAudioController.h"
#include "game/pets/presentation/PuppyGrowthSMB.h"

#include <stdexcept>
#include <string>

using species_test::SpeciesTest;

namespace {

class PresentationTest : public SpeciesTest {
protected:
    static engine::AudioRecorder& Recorder() { return *engine::AudioSource::Recorder(); }
    // Counts the plays of one clip since the recorder was last cleared, by whichever source played
    // it.
    static int Played(const std::string& clip) { return Recorder().Count(engine::AudioEventKind::Play, clip); }
    // The lookup goes by the object path inside the pet's template, so renaming Sounds or Voice
    // there breaks the tests that use it. Effect depends on the Particles branch in the same way.
    static engine::AudioSource& Voice(game::Pet& pet) {
        return *pet.GetTransform().Find("Sounds/Voice")->Owner().GetComponent<engine::AudioSource>();
    }
    static engine::ParticleSystem& Effect(game::Pet& pet, const char* name) {
        return *pet.GetTransform().Find(std::string("Particles/") + name)->Owner().GetComponent<engine::ParticleSystem>();
    }
    static engine::Animator& AnimatorOf(game::Pet& pet) { return *pet.Animator(); }
};

TEST_F(PresentationTest, EachSoundKindPlaysItsOwnSetAtAPitchForTheAnimalsAge) {
    game::Pet& cat = Adopt(0, pets_test::CAT);
    game::PetAudioController& sounds = *cat.PetAudioController();
    struct Case {
        game::OneShotAudioType type;
        const char* clip;
    };
    for (const Case c : {Case{game::OneShotAudioType::ATTACK, "pet_attack"},
                         Case{game::OneShotAudioType::INTERACT, "pet_interact"},
                         Case{game::OneShotAudioType::CRY, "pet_cry"},
                         Case{game::OneShotAudioType::MEOWING, "pet_meow"}}) {
        // Clearing for each case makes the expected count 1 belong to this kind alone.
        Recorder().Clear();
        sounds.PlayOneShotByType(c.type);
        EXPECT_EQ(Played(c.clip), 1) << c.clip;
    }
    // The pitch may differ from play to play, so twenty plays are held against the range: 1.15 to
    // 1.25 for a kitten and, after growing up, 0.95 to 1.05.
    for (int i = 0; i < 20; ++i) {
        sounds.PlayOneShotByType(game::OneShotAudioType::CRY);
        EXPECT_GE(Voice(cat).Pitch(), 1.15f);
        EXPECT_LE(Voice(cat).Pitch(), 1.25f) << "a kitten's voice";
    }
    cat.IncreaseExperience(1000.0f);
    ASSERT_FALSE(cat.IsPuppy());
    for (int i = 0; i < 20; ++i) {
        sounds.PlayOneShotByType(game::OneShotAudioType::CRY);
        EXPECT_GE(Voice(cat).Pitch(), 0.95f);
        EXPECT_LE(Voice(cat).Pitch(), 1.05f);
    }
}

TEST_F(PresentationTest, AKindOutsideItsListIsAnErrorNamingItsArgument) {
    game::PetAudioController& sounds = *Adopt(0, pets_test::LABRADOR).PetAudioController();
    // Returns the message of an out_of_range error, or a fixed text when nothing was thrown, so a
    // missing error shows up as a mismatch. An exception of another type passes through and fails
    // the test.
    const auto errorOf = [](auto call) -> std::string {
        try {
            call();
        } catch (const std::out_of_range& error) {
            return error.what();
        }
        return "no error";
    };
    // The casts make values outside the handled kinds. The message must be exactly the argument's
    // name, so renaming the text in the controller breaks this check.
    EXPECT_EQ(errorOf([&] { sounds.PlayOneShotByType(static_cast<game::OneShotAudioType>(4)); }), "oneShotAudioType");
    EXPECT_EQ(errorOf([&] { sounds.PlayLoop(static_cast<game::LoopAudioType>(1)); }), "loopAudioType");
}

TEST_F(PresentationTest, FootstepsNeedMoreThanTheirDelayAndSplashInWater) {
    game::Pet& dog = Adopt(0, pets_test::LABRADOR);
    game::PetAudioController& sounds = *dog.PetAudioController();
    // Lets enough time pass that the first step cannot fall within the delay.
    Frames(10);
    Recorder().Clear();
    sounds.PlayFootStep();
    Frames(3);  // 0.05 s: not more than the delay
    sounds.PlayFootStep();
    // The fourth frame brings the time since the first step to about 0.067 s, past the delay. The
    // refused step in between must not restart the wait, so two of the three calls are heard.
    Frames(1);
    sounds.PlayFootStep();
    // Either clip may be chosen for a step on land, so the two counts are added.
    EXPECT_EQ(Played("footstep_soft") + Played("footstep_hard"), 2);
    const auto& steps = *dog.GetTransform().Find("Sounds/Steps")->Owner().GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(steps.Pitch(), dog.CurrentScale()) << "a puppy's steps are higher";

    dog.SetInsideWater(true);
    // Four frames pass the delay again; without them the step in water would be refused and not
    // heard at all.
    Frames(4);
    sounds.PlayFootStep();
    EXPECT_EQ(Played("footstep_water"), 1);
}

TEST_F(PresentationTest, TheSleepLoopFadesOutBackToTheVolumeItHad) {
    game::Pet& dog = Adopt(0, pets_test::LABRADOR);
    game::PetAudioController& sounds = *dog.PetAudioController();
    engine::AudioSource& voice = Voice(dog);
    sounds.PlayLoop(game::LoopAudioType::SLEEP);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_TRUE(voice.Loop());
    EXPECT_FLOAT_EQ(voice.Volume(), 0.5f) << "the clip's volume";
    // The volume is changed after the loop has started, so the fade must return to the 0 set here
    // and not to the clip's 0.5.
    sounds.SetPetVolume(0.0f);  // the shop mutes its animals
    sounds.StopAudio();
    Seconds(0.3f);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Volume(), 0.0f) << "a muted animal stays muted";

    // Starting the loop again sets the clip's volume, which ends the muting above.
    sounds.PlayLoop(game::LoopAudioType::SLEEP);
    sounds.StopAudio();
    // Six frames are 0.1 s, which falls in the middle of the fade. After 0.2 s more the source has
    // stopped and its volume is back at 0.5, ready for the next sound.
    Frames(6);
    EXPECT_LT(voice.Volume(), 0.5f) << "fading";
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(voice.Volume(), 0.5f);
}

TEST_F(PresentationTest, StateBehavioursActOnEnterAndExit) {
    game::Pet& parrot = Adopt(0, species_test::PARROT);
    engine::Animator& animator = AnimatorOf(parrot);
    // A default state is enough, as the expected effects come from the animator's object and from
    // each behaviour's own default fields.
    const engine::AnimatorStateInfo state;
    Recorder().Clear();

    game::ParrotShopFlyingSMB flying;
    flying.OnStateEnter(animator, state, 0);
    EXPECT_TRUE(animator.GetBool("IsFlying"));
    flying.OnStateExit(animator, state, 0);
    EXPECT_FALSE(animator.GetBool("IsFlying"));

    game::PuppyGrowthSMB growth;
    growth.OnStateEnter(animator, state, 0);
    EXPECT_TRUE(animator.GetBool("Adult"));

    game::DogHouseRotateSMB turn;
    // The turn must wait for the exit: entering leaves the rotation as it was, and leaving the
    // state adds half a turn.
    const engine::Quaternion before = animator.GetTransform().Rotation();
    turn.OnStateEnter(animator, state, 0);
    EXPECT_LT(engine::Quaternion::Angle(before, animator.GetTransform().Rotation()), 0.01f);
    turn.OnStateExit(animator, state, 0);
    EXPECT_NEAR(engine::Quaternion::Angle(before, animator.GetTransform().Rotation()), 180.0f, 0.01f);

    game::OneShotAudioSMB greet;
    greet.OnStateEnter(animator, state, 0);
    EXPECT_EQ(Played("pet_interact"), 1);

    game::LoopAudioSMB sleep;
    sleep.OnStateEnter(animator, state, 0);
    EXPECT_TRUE(Voice(parrot).IsPlaying());
    sleep.OnStateExit(animator, state, 0);
    // Leaving the state starts a fade instead of cutting the sound, so the source is still busy
    // for a moment.
    Seconds(0.3f);
    EXPECT_FALSE(Voice(parrot).IsPlaying());
}

TEST_F(PresentationTest, TheSleepLoopOnAnAnimalThatIsNotAPetDoesNothing) {
    // The object has an animator and no pet components, so both audio behaviours must cope with
    // finding no pet in enter and exit.
    engine::GameObject& stray = Rt().CreateObject("NotAPet");
    engine::Animator& animator = stray.AddComponent<engine::Animator>();
    const engine::AnimatorStateInfo state;
    game::LoopAudioSMB sleep;
    Recorder().Clear();
    sleep.OnStateEnter(animator, state, 0);
    sleep.OnStateExit(animator, state, 0);
    game::OneShotAudioSMB greet;
    greet.OnStateEnter(animator, state, 0);
    // Two frames let anything started with a delay show up, and the whole event list is checked
    // rather than a single clip.
    Frames(2);
    EXPECT_TRUE(Recorder().Events().empty());
}

TEST_F(PresentationTest, GainsTrickleOutAsParticlesCarryingTheirFractions) {
    game::Pet& dog = Adopt(0, pets_test::LABRADOR);
    game::ParticleController& particles = *dog.ParticleController();
    engine::ParticleSystem& energy = Effect(dog, "EnergyIncrease");
    // Small gains are summed until they reach a whole particle: 0.4 + 0.4 gives 0.8 and nothing
    // yet, the third makes 1.2, which emits one and keeps 0.2.
    for (int i = 0; i < 2; ++i) particles.OnEnergyIncreased(0.4f);
    EXPECT_EQ(energy.ParticleCount(), 0);
    particles.OnEnergyIncreased(0.4f);
    EXPECT_EQ(energy.ParticleCount(), 1);
    EXPECT_NEAR(particles.EnergySummary(), 0.2f, 1e-5f);
    // A gain of 2.5 takes the other path: it emits 2 particles directly, making 3 in total, and
    // its remaining 0.5 is not added to the stored 0.2.
    particles.OnEnergyIncreased(2.5f);
    EXPECT_EQ(energy.ParticleCount(), 3) << "a big gain emits its whole particles at once";
    EXPECT_NEAR(particles.EnergySummary(), 0.2f, 1e-5f) << "and leaves the sum alone";

    dog.IncreaseExperience(3.0f);
    EXPECT_EQ(Effect(dog, "LoyaltyIncrease").ParticleCount(), 3);
    // The second argument suppresses the particles, so the count stays at the 3 from the call
    // before.
    dog.IncreaseExperience(3.0f, true);
    EXPECT_EQ(Effect(dog, "LoyaltyIncrease").ParticleCount(), 3) << "asked for no particles";
}

TEST_F(PresentationTest, AnEmitterStepOfZeroOrLessLetsNothingOut) {
    game::Pet& dog = Adopt(0, pets_test::LABRADOR);
    game::ParticleController& particles = *dog.ParticleController();
    const engine::TypeInfo& type = *engine::TypeRegistry::Instance().Find("ParticleController");
    for (const float step : {0.0f, -1.0f}) {
        engine::LoadContext ctx("test", nullptr);
        // Sets the two steps by their field names through the registered type, on the live
        // component. Renaming either field means changing the names here too.
        engine::content::ReadFields(type, static_cast<engine::Object*>(&particles),
                                    engine::Json{{"_emitParticlePerEnergy", step}, {"_emitParticlePerLoyalty", step}}, ctx);
        // A gain of 5 is well above one particle, so an empty emitter is due to the step and not
        // to a small gain.
        particles.OnEnergyIncreased(5.0f);
        particles.OnLoyaltyIncrease(5.0f);
        EXPECT_EQ(Effect(dog, "EnergyIncrease").ParticleCount(), 0) << step;
        EXPECT_EQ(Effect(dog, "LoyaltyIncrease").ParticleCount(), 0) << step;
    }
}

TEST_F(PresentationTest, ShowingAnEffectPlaysItsObject) {
    game::Pet& dog = Adopt(0, pets_test::LABRADOR);
    game::ParticleController& particles = *dog.ParticleController();
    struct Case {
        game::ParticleType type;
        const char* effect;
    };
    for (const Case c : {Case{game::ParticleType::PET_LOVE, "Love"}, Case{game::ParticleType::POOP, "Poop"},
                         Case{game::ParticleType::LEVEL_UP, "LevelUp"}}) {
        particles.ShowParticle(c.type);
        ASSERT_NE(particles.CurrentParticle(), nullptr) << c.effect;
        EXPECT_EQ(particles.CurrentParticle()->Name(), c.effect);
        EXPECT_TRUE(particles.CurrentParticle()->ActiveSelf());
        EXPECT_GT(Effect(dog, c.effect).ParticleCount(), 0);
    }
    // The previous case left LevelUp as the current particle. A type that the pet has no effect
    // for must clear it, not leave the old one standing.
    particles.ShowParticle(game::ParticleType::HUMAN_POSITIVE);
    EXPECT_EQ(particles.CurrentParticle(), nullptr) << "a pet has no resident's lists";
}

TEST_F(PresentationTest, TheHeadTurnsTowardTheTargetOnlyAsFarAsTheCriticalAngle) {
    game::Pet& dog = Adopt(0, pets_test::LABRADOR);
    game::HeadRotation& look = *dog.HeadRotation();
    engine::Transform& head = *dog.GetTransform().Find("Model/Body/Head");
    engine::GameObject& target = Rt().CreateObject("Target");
    // Takes a direction in the dog's own space, so the angles hold however the dog stands. The
    // target is placed from the head's present position, and one second is enough for the turn to
    // finish.
    const auto aimAt = [&](engine::Vector3 localDirection) {
        target.GetTransform().SetPosition(head.Position() + dog.GetTransform().Rotation() * localDirection * 3.0f);
        look.SetLookAtTarget(&target.GetTransform());
        look.SetControlHead(true);
        Seconds(1.0f);
    };
    aimAt({0.6f, 0.0f, 1.0f});  // 31 degrees to the side: within reach
    EXPECT_EQ(look.RotationTime(), 1.0f);
    const engine::Vector3 seen = head.Forward();
    const engine::Vector3 wanted = (target.GetTransform().Position() - head.Position()).Normalized();
    // A dot product of 0.99 allows about 8 degrees between the view and the target.
    EXPECT_GT(engine::Vector3::Dot(seen, wanted), 0.99f);

    aimAt({0.0f, 0.0f, -1.0f});  // straight behind
    // The head's local rotation is measured against identity, its rest pose, so this is the turn
    // relative to the body. It must be more than nothing, as a target out of reach still draws the
    // head, but stop at 60 degrees.
    const float turned = engine::Quaternion::Angle(head.LocalRotation(), engine::Quaternion::Identity());
    EXPECT_GT(turned, 1.0f);
    EXPECT_LE(turned, 60.0f + 0.5f) << "no further than the critical angle";

    look.SetControlHead(false);
    Seconds(0.25f);
    // RotationTime falls by 1 per second after letting go: 0.25 s takes it from 1 to 0.75. The
    // further second would carry it below zero, so the exact 0 at the end shows that it is
    // clamped.
    EXPECT_NEAR(look.RotationTime(), 0.75f, 0.02f) << "lets go at half the speed";
    Seconds(1.0f);
    EXPECT_EQ(look.RotationTime(), 0.0f);
}

}  // namespace
