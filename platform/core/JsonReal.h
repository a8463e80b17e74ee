#pragma once

// Internal to platform sources: JSON has no spelling for NaN or infinity, so those are kept as text.

#include <nlohmann/json.hpp>

#include <optional>

namespace platform {

// A real number as JSON: a number when finite, else "NaN", "Infinity" or "-Infinity".
nlohmann::ordered_json RealToJson(double value);
// The number written by RealToJson (any JSON number also reads); nothing for another value.
std::optional<double> RealFromJson(const nlohmann::ordered_json& value);

}  // namespace platform
