#pragma once

namespace game {

// Addresses the game's screens open.
struct PetConstants {
    // The privacy-policy page, opened by the privacy popup and the settings and help panels.
    static constexpr const char* PRIVACY_POLICY_URL = "https://brindlewick.example.com/privacy-policy";
};

}  // namespace game
