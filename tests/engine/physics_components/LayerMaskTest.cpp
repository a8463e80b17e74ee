/*
 * Checks how a layer mask is read from scene content, and how layer names and numbers map to each
 * other. Read runs the LayerMask codec on a piece of JSON under a made-up file, object and field,
 * and ErrorOf turns a refusal into its message, so tests can compare the exact text. The last test
 * goes through a whole scene instead, with MaskProbe as the component that holds the mask.
 */
#include "engine/content/LoadContext.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TypeBuilder.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "tests/support/FixtureLayers.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
namespace FixtureLayers = testing_support::FixtureLayers;

namespace {

class MaskProbe : public Component {
public:
    LayerMask _mask;
    static void Describe(TypeBuilder<MaskProbe>& t) { t.Field("_mask", &MaskProbe::_mask); }
};

LayerMask Read(const std::string& text) {
    LoadContext ctx("scenes/test.json", nullptr);
    ctx.SetObject("Root");
    ctx.SetField("MaskProbe._mask");
    LayerMask mask;
    Codec<LayerMask>::Get().read(&mask, Json::parse(text), ctx);
    return mask;
}

// An accepted text gives an empty string, so comparing with a full message also fails when nothing
// was refused.
std::string ErrorOf(const std::string& text) {
    try {
        Read(text);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

class LayerMaskContentTest : public testing_support::RuntimeTest {
protected:
    // The type has to be registered before a scene naming "MaskProbe" is checked.
    LayerMaskContentTest() { RegisterType<MaskProbe>("MaskProbe"); }
};

}  // namespace

TEST_F(LayerMaskContentTest, ReadsBitPatternsAndNames) {
    // Numbers are taken as 32-bit patterns, signed or unsigned: -2 and 4294967294 both mean every
    // bit but the lowest. Names set one bit each, and an empty list sets none.
    const struct {
        const char* text;
        uint32_t bits;
    } cases[] = {
        {"0", 0u},
        {"5", 0b101u},
        {"-1", 0xffffffffu},
        {"-2", 0xfffffffeu},
        {"4294967294", 0xfffffffeu},
        {"[]", 0u},
        {R"(["Default"])", 1u},
        {R"(["Ground", "Pet"])", (1u << FixtureLayers::GROUND) | (1u << FixtureLayers::PET)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Read(c.text).value, c.bits);
    }
}

TEST_F(LayerMaskContentTest, RefusesUnknownNamesAndOtherValues) {
    const std::string where = "scenes/test.json: object \"Root\", field \"MaskProbe._mask\": ";
    EXPECT_EQ(ErrorOf(R"(["Ground", "Flor"])"), where + "unknown layer \"Flor\"");
    // A bare number is a bit pattern, but inside a list only names count, so a layer number there
    // is refused.
    EXPECT_EQ(ErrorOf(R"([3])"), where + "expected a layer name, found 3");
    EXPECT_EQ(ErrorOf("\"Ground\""),
              where + "expected a layer mask (a whole number or a list of layer names), found \"Ground\"");
    // This is 2 to the power of 32, one more than 32 bits can hold.
    EXPECT_EQ(ErrorOf("4294967296"), where + "the layer mask 4294967296 is out of range");
}

TEST_F(LayerMaskContentTest, NamesAndLayersMapBothWays) {
    for (int layer = 0; layer < physics::LAYER_COUNT; ++layer) {
        const std::string_view name = Layers::LayerToName(layer);
        // Layers without a name give an empty string, which does not map back, so they are
        // skipped.
        if (!name.empty()) {
            EXPECT_EQ(Layers::NameToLayer(name), layer) << name;
        }
    }
    EXPECT_EQ(Layers::LayerToName(FixtureLayers::PLACEMENT_SURFACE), "PlacementSurface");
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(-1), "");
    EXPECT_EQ(Layers::LayerToName(31), "");
    // A name that is not known adds no bit and leaves the others in place, unlike in content,
    // where it is an error.
    EXPECT_EQ(LayerMask::GetMask("Player", "Nope").value, 1u << FixtureLayers::PLAYER);
    EXPECT_TRUE(LayerMask::Everything().Contains(31));
    // -2 has only bit 0 clear, and bit 0 is the default layer.
    EXPECT_FALSE(LayerMask(-2).Contains(Layers::DEFAULT));
}

TEST_F(LayerMaskContentTest, ABrokenMaskRefusesTheSceneNamingFileObjectAndField) {
    const auto error = CheckScene(Rt(), "phys_bad_mask");
    ASSERT_FALSE(error.IsOk());
    EXPECT_EQ(error.Message(), "scenes/phys_bad_mask.json: object \"Root/Sensor\", field \"MaskProbe._mask\": unknown layer \"Flor\"");
}
