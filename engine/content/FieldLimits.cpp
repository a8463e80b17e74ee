/*
 * Checks a value that has already been read against its field's limits, and fails through the
 * context with a message spelling out what is allowed. Numbers go through a range and text through
 * a yes-or-no function, for which the file and scene tests here can serve.
 */
#include "engine/content/FieldLimits.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentFile.h"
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
    // Written as what must hold, so NaN, for which each comparison is false, is refused. With min
    // 0 and aboveMin set, 0 fails and 0.001 passes.
    const bool aboveMin = limits.aboveMin ? value > limits.min : value >= limits.min;
    if (aboveMin && value <= limits.max) return;
    // Infinite ends are left out of the text: limits 0 and 1 read "at least 0 and at most 1",
    // while a maximum of 1 alone reads "at most 1".
    std::string range;
    if (limits.aboveMin) range = "above " + Number(limits.min);
    if (!limits.aboveMin && std::isfinite(limits.min)) range = "at least " + Number(limits.min);
    if (std::isfinite(limits.max)) range += (range.empty() ? "at most " : " and at most ") + Number(limits.max);
    ctx.Fail(Number(value) + " is out of range: it must be " + range);
}

void CheckChoice(const std::string& name, const FieldLimits& limits, const LoadContext& ctx) {
    // A field without a choice function accepts any text.
    if (!limits.isChoice || limits.isChoice(name, ctx)) return;
    ctx.Fail("no " + limits.choiceNoun + " is called \"" + name + "\"");
}

bool IsContentFile(std::string_view path, const LoadContext& ctx) {
    // With no asset database there is no root to look under, so the answer is no.
    return !path.empty() && ctx.Assets() && ContentFile::Exists(ctx.Assets()->Root(), std::string(path));
}

bool IsScene(std::string_view sceneName, const LoadContext& ctx) {
    return IsContentFile("scenes/" + std::string(sceneName) + ".json", ctx);
}

}  // namespace engine::content
