#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

#include <string>

namespace game {

// The ad network's settings: the application key the network is started with.
class AdNetworkSettings : public engine::Asset {
public:
    const std::string& AppKey() const { return ADNETWORK_APP_KEY_ANDROID; }

    static void Describe(engine::TypeBuilder<AdNetworkSettings>& t) {
        t.Field("ADNETWORK_APP_KEY_ANDROID", &AdNetworkSettings::ADNETWORK_APP_KEY_ANDROID)
            .Validate(&AdNetworkSettings::Validate);
    }

private:
    // Eight lower-case hexadecimal digits.
    void Validate(engine::LoadContext& ctx) const;

    std::string ADNETWORK_APP_KEY_ANDROID;
};

}  // namespace game
