/*
 * Steps a particle system by hand with Simulate, so ages and emission follow exact times and not
 * the frame clock. Counts are read from the component and from the frame the render service
 * builds, which must agree on what is alive.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::RuntimeTest {
protected:
    ParticleSystem& MakeSystem() {
        GameObject& object = Rt().CreateObject("Sparks");
        return object.AddComponent<ParticleSystem>();
    }
    RenderService& Render() { return *Rt().Service<RenderService>(); }
};

TEST_F(ParticleSystemTest, BurstsLiveTheirLifetimeAndAreDrawnWhileAlive) {
    ParticleSystem& sparks = MakeSystem();
    sparks.Emit(5);
    sparks.Emit(0);
    sparks.Emit(-2);
    EXPECT_EQ(sparks.ParticleCount(), 5);
    // A living system adds one batch holding its particles; the ASSERT protects the [0] below.
    ASSERT_EQ(Render().BuildFrame().particles.size(), 1u);
    EXPECT_EQ(Render().BuildFrame().particles[0].particles.size(), 5u);
    sparks.Simulate(0.5f);
    // Still five, so a new system has streamed nothing of its own in this half second.
    EXPECT_EQ(sparks.ParticleCount(), 5);
    sparks.Simulate(0.6f);  // past the one-second life
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_TRUE(Render().BuildFrame().particles.empty());
}

TEST_F(ParticleSystemTest, TheStreamCarriesFractionsAndARateOfZeroOrLessEmitsNothing) {
    ParticleSystem& sparks = MakeSystem();
    ASSERT_TRUE(sparks.IsPlaying());
    sparks.SetRateOverTime(10.0f);
    for (int i = 0; i < 5; ++i) sparks.Simulate(0.03f);  // 1.5 particles due
    EXPECT_EQ(sparks.ParticleCount(), 1);
    sparks.Simulate(0.06f);  // the half carried over and 0.6 more
    EXPECT_EQ(sparks.ParticleCount(), 2);
    for (const float rate : {0.0f, -3.0f}) {
        // Empties the system so that particles from the earlier rate cannot blur the count.
        sparks.Clear();
        sparks.SetRateOverTime(rate);
        sparks.Simulate(1.0f);
        EXPECT_EQ(sparks.ParticleCount(), 0) << rate;
    }
    sparks.SetRateOverTime(10.0f);
    // The rate is positive again, so ten particles would be due in the next second; Stop alone
    // holds them back.
    sparks.Stop();
    sparks.Simulate(1.0f);
    EXPECT_EQ(sparks.ParticleCount(), 0) << "stopped";
}

TEST_F(ParticleSystemTest, SwitchedOffItDropsItsParticlesAndLeavesTheFrame) {
    ParticleSystem& sparks = MakeSystem();
    sparks.Emit(3);
    sparks.Owner().SetActive(false);
    // The particles go at once, without a Simulate call to age them.
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_TRUE(Render().BuildFrame().particles.empty());
}

}  // namespace
