#include "engine/physics/LayerMask.h"

#include "engine/physics/Layers.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Whole numbers from the signed (-2) and the unsigned (4294967294) spelling of a pattern alike.
uint32_t ReadBits(const Json& value, LoadContext& ctx) {
    const int64_t n = value.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<uint32_t>::max()) {
        ctx.Fail("the layer mask " + std::to_string(n) + " is out of range");
    }
    return static_cast<uint32_t>(n & 0xffffffff);
}

uint32_t ReadNames(const Json& value, LoadContext& ctx) {
    uint32_t bits = 0;
    for (const Json& name : value) {
        if (!name.is_string()) ctx.Fail("expected a layer name, found " + json::Describe(name));
        const int layer = Layers::NameToLayer(name.get<std::string>());
        if (layer < 0) ctx.Fail("unknown layer \"" + name.get<std::string>() + "\"");
        bits |= physics::LayerBit(layer);
    }
    return bits;
}

}  // namespace

uint32_t LayerMask::BitOf(std::string_view layerName) { return physics::LayerBit(Layers::NameToLayer(layerName)); }

const FieldCodec& Codec<LayerMask>::Get() {
    static const FieldCodec codec{"a layer mask", [](void* m, const Json& v, LoadContext& ctx) {
                                      if (v.is_number_integer()) {
                                          static_cast<LayerMask*>(m)->value = ReadBits(v, ctx);
                                      } else if (v.is_array()) {
                                          static_cast<LayerMask*>(m)->value = ReadNames(v, ctx);
                                      } else {
                                          ctx.Fail("expected a layer mask (a whole number or a list of layer names), found " +
                                                   json::Describe(v));
                                      }
                                  }};
    return codec;
}

}  // namespace engine
