#include "engine/nav/NavAreaMask.h"

#include "engine/nav/NavMesh.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {
namespace {

std::uint32_t ReadBits(const Json& value, LoadContext& ctx) {
    const std::int64_t n = value.get<std::int64_t>();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::uint32_t>::max()) {
        ctx.Fail("the area mask " + std::to_string(n) + " is out of range");
    }
    return static_cast<std::uint32_t>(n & 0xffffffff);
}

std::uint32_t ReadNames(const Json& value, LoadContext& ctx) {
    std::uint32_t bits = 0;
    for (const Json& name : value) {
        if (!name.is_string()) ctx.Fail("expected an area name, found " + json::Describe(name));
        const std::uint32_t bit = NavMesh::GetAreaMask(name.get<std::string>());
        if (bit == 0) ctx.Fail("unknown navigation area \"" + name.get<std::string>() + "\"");
        bits |= bit;
    }
    return bits;
}

}  // namespace

const FieldCodec& Codec<NavAreaMask>::Get() {
    static const FieldCodec codec{"an area mask", [](void* m, const Json& v, LoadContext& ctx) {
                                      if (v.is_number_integer()) {
                                          static_cast<NavAreaMask*>(m)->bits = ReadBits(v, ctx);
                                      } else if (v.is_array()) {
                                          static_cast<NavAreaMask*>(m)->bits = ReadNames(v, ctx);
                                      } else {
                                          ctx.Fail("expected an area mask (a whole number or a list of area names), found " +
                                                   json::Describe(v));
                                      }
                                  }};
    return codec;
}

}  // namespace engine
