#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

// A colour at a place 0..1 of a gradient.
struct GradientKey {
    float time = 0.0f;
    Color color;
};

// A colour over 0..1 (fades, bars, effects). In content: {"keys": [[0, "#ff0000"], [1, "#00ff0000"]],
// "mode": "blend" | "fixed"}, or just the list; "fixed" holds each key's colour up to the next key.
class Gradient {
public:
    enum class Mode { Blend, Fixed };

    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys, Mode mode = Mode::Blend);

    // The colour at time, clamped to the first and last keys; white without keys.
    Color Evaluate(float time) const;
    const std::vector<GradientKey>& Keys() const { return _keys; }
    Mode GetMode() const { return _mode; }

    static void Read(Gradient& gradient, const Json& value, LoadContext& ctx);

private:
    std::vector<GradientKey> _keys;
    Mode _mode = Mode::Blend;
};

template <>
struct Codec<Gradient> {
    static const FieldCodec& Get();
};

}  // namespace engine
