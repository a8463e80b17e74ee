/*
 * Converts doubles to JSON and back, both directions sharing three fixed texts for the values JSON
 * numbers cannot hold.
 */
#include "platform/core/JsonReal.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr const char* NAN_TEXT = "NaN";
constexpr const char* INFINITY_TEXT = "Infinity";
constexpr const char* NEGATIVE_INFINITY_TEXT = "-Infinity";

}  // namespace

nlohmann::ordered_json RealToJson(double value) {
    if (std::isnan(value)) return NAN_TEXT;
    if (std::isinf(value)) return value > 0 ? INFINITY_TEXT : NEGATIVE_INFINITY_TEXT;
    return value;
}

std::optional<double> RealFromJson(const nlohmann::ordered_json& value) {
    // Integers count as numbers too, so 3 reads as 3.0.
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    // The match is exact, case included: "nan" falls through to nothing.
    if (text == NAN_TEXT) return std::numeric_limits<double>::quiet_NaN();
    if (text == INFINITY_TEXT) return std::numeric_limits<double>::infinity();
    if (text == NEGATIVE_INFINITY_TEXT) return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

}  // namespace platform
