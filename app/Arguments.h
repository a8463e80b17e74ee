#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace app {

// The longest run a frame count or a time may ask for: frame counters stay within an int.
constexpr int64_t MAX_FRAMES = INT32_MAX;

// A whole text as a number; nothing for any other text, and for NaN or infinity.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    N number{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<N>) {
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

// A frame count 0..MAX_FRAMES.
std::optional<int> ParseFrameCount(std::string_view text);
// A number of seconds of simulated time, 0 up to what MAX_FRAMES frames take.
std::optional<double> ParseSeconds(std::string_view text);
// The frames that cover a number of seconds at the headless frame rate.
int FramesFor(double seconds);

}  // namespace app
