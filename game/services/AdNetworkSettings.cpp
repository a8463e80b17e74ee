/*
 * Checks that the ad network's application key has the expected form, and reports a failure
 * through the load context otherwise.
 */
#include "game/services/AdNetworkSettings.h"

#include "engine/content/LoadContext.h"

#include <algorithm>

namespace game {
namespace {

constexpr size_t APP_KEY_LENGTH = 8;

bool IsLowerHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

void AdNetworkSettings::Validate(engine::LoadContext& ctx) const {
    ctx.SetField("AdNetworkSettings.ADNETWORK_APP_KEY_ANDROID");
    const std::string& key = ADNETWORK_APP_KEY_ANDROID;
    // The length test also rejects an empty key, which all_of alone would accept.
    if (key.size() != APP_KEY_LENGTH || !std::all_of(key.begin(), key.end(), IsLowerHexDigit)) {
        ctx.Fail("the application key is 8 lower-case hexadecimal digits");
    }
}

}  // namespace game
