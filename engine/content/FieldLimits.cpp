#include "engine/content/FieldLimits.h"

#include "engine/content/LoadContext.h"

#include <cmath>
#include <sstream>

namespace engine::content {
namespace {

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void CheckRange(double value, const FieldLimits& limits, const LoadContext& ctx) {
    if (value >= limits.min && value <= limits.max) return;
    const bool bounded = std::isfinite(limits.min) && std::isfinite(limits.max);
    const std::string range = bounded                      ? "within " + Number(limits.min) + ".." + Number(limits.max)
                              : std::isfinite(limits.min) ? "at least " + Number(limits.min)
                                                          : "at most " + Number(limits.max);
    ctx.Fail(Number(value) + " is out of range: it must be " + range);
}

void CheckChoice(const std::string& name, const FieldLimits& limits, const LoadContext& ctx) {
    if (!limits.isChoice || limits.isChoice(name, ctx)) return;
    ctx.Fail("no " + limits.choiceNoun + " is called \"" + name + "\"");
}

}  // namespace engine::content
