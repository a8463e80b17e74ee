/*
 * Keeps a template's object tree as its own copy of the JSON, so Root() may be called only once
 * ReadContent has succeeded.
 */
#include "engine/content/Template.h"

#include "engine/content/LoadContext.h"

#include <nlohmann/json.hpp>

namespace engine {

void Template::ReadContent(const Json& document, LoadContext& ctx) {
    for (const auto& [key, value] : document.items()) {
        if (key != "format" && key != "type" && key != "object") ctx.Fail("unknown key \"" + key + "\"");
    }
    const Json* root = json::Member(document, "object");
    if (!root || !root->is_object()) ctx.Fail("a template needs one \"object\"");
    // The dereference relies on Fail not returning.
    _root = std::make_shared<const Json>(*root);
}

}  // namespace engine
