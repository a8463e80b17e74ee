/*
 * Reads curves and gradients from JSON text through their codecs, then checks the values they give
 * and the messages for bad input. Read and Refusal carry the tests: the first returns the parsed
 * value, the second the error text.
 */
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/content/ContentError.h"
#include "engine/content/LoadContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace engine;

namespace {

// The path given to the context is only a label here: it is the "defs/thing.json" that opens each
// expected message.
template <class V>
V Read(const char* text) {
    LoadContext ctx("defs/thing.json", nullptr);
    V value;
    Codec<V>::Get().read(&value, Json::parse(text), ctx);
    return value;
}

// Input that is wrongly accepted gives "(accepted)", so the comparison fails with a readable text.
template <class V>
std::string Refusal(const char* text) {
    try {
        Read<V>(text);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(CurveTest, KeysWithoutSlopesMakeStraightLinesAndSmoothJoins) {
    const auto line = Read<AnimationCurve>("[[0, 0], [2, 1]]");
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f) << "clamped before the first key";
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 1.0f);

    // A jump arc: up and back down, level at the top.
    const auto arc = Read<AnimationCurve>("[[0, 0, 0, 0], [0.5, 1, 0, 0], [1, 0, 0, 0]]");
    EXPECT_FLOAT_EQ(arc.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(arc.Evaluate(0.25f), 0.5f) << "flat slopes ease symmetrically";
    // At 0.1 the curve is a fifth of the way to the top key: 3 * 0.04 - 2 * 0.008 = 0.104, against
    // 0.2 on a straight line.
    EXPECT_LT(arc.Evaluate(0.1f), 0.1f * 2) << "eases out of the start";

    // No keys give 0, and a single key gives its value at any time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{1, 7, 0, 0}}).Evaluate(-3.0f), 7.0f);
}

// The keys span 0 to 1. At 1.25 a loop starts again at 0.25, while ping-pong runs back to 0.75; at
// 2.25 it runs forward again. A loop at -0.25 counts back from the end to 0.75.
TEST(CurveTest, WrapModesRepeatTheCurveOutsideItsKeys) {
    const struct {
        const char* wrap;
        float time;
        float expected;
    } cases[] = {
        {"clamp", 1.25f, 1.0f}, {"loop", 1.25f, 0.25f}, {"loop", 3.5f, 0.5f},
        {"pingPong", 1.25f, 0.75f}, {"pingPong", 2.25f, 0.25f}, {"loop", -0.25f, 0.75f},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"keys": [[0, 0], [1, 1]], "preWrap": ")") + c.wrap +
                                 R"(", "postWrap": ")" + c.wrap + "\"}";
        EXPECT_NEAR(Read<AnimationCurve>(text.c_str()).Evaluate(c.time), c.expected, 1e-5f) << c.wrap << " " << c.time;
    }
    AnimationCurve flight = AnimationCurve::Linear(0, 0, 1, 1);
    flight.SetPostWrapMode(WrapMode::Loop);
    EXPECT_NEAR(flight.Evaluate(2.5f), 0.5f, 1e-5f);
}

TEST(CurveTest, ABrokenCurveIsRefusedWithWhereItIs) {
    // Equal times are refused too, as a segment of no length has no slope.
    EXPECT_EQ(Refusal<AnimationCurve>("[[0, 0], [0, 1]]"), "defs/thing.json: curve key times must increase");
    EXPECT_EQ(Refusal<AnimationCurve>("[[0, 0, 1]]"),
              "defs/thing.json: a curve key is [time, value] or [time, value, in, out], found [0,0,1]");
    EXPECT_EQ(Refusal<AnimationCurve>(R"({"keys": [], "postWrap": "bounce"})"),
              "defs/thing.json, field \"postWrap\": \"bounce\" is not one of \"clamp\", \"loop\", \"pingPong\"");
    EXPECT_EQ(Refusal<AnimationCurve>(R"({"points": []})"), "defs/thing.json: unknown key \"points\"");
}

TEST(CurveTest, GradientsBlendOrHoldTheirColours) {
    const auto fade = Read<Gradient>(R"([[0, "#ff000000"], [1, "#ff0000ff"]])");
    // Only the last two hex digits differ between the keys, and they are the alpha, so halfway
    // gives 0.5.
    EXPECT_FLOAT_EQ(fade.Evaluate(0.5f).a, 0.5f);
    EXPECT_FLOAT_EQ(fade.Evaluate(2.0f).a, 1.0f);
    const auto steps = Read<Gradient>(R"({"keys": [[0, "#000000"], [0.5, "#ffffff"]], "mode": "fixed"})");
    // In fixed mode a key's colour holds until the next key's time, here 0.5.
    EXPECT_EQ(steps.Evaluate(0.4f), Color::Black());
    EXPECT_EQ(steps.Evaluate(0.6f), Color::White());
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    EXPECT_EQ(Refusal<Gradient>(R"([[2, "#000000"]])"), "defs/thing.json: a gradient key's time lies in 0..1");
}

}  // namespace
