#pragma once

namespace platform {
class Platform;
}

namespace game {

// The platform's services, for the screens.
platform::Platform& Services();
// Opens the privacy-policy page with the system's URL opener; a failure is logged.
void OpenPrivacyPolicy();
// The full save the settings, help and quit screens make: pet records rebuilt only while the
// world scene is loaded.
void SaveFromScreen();

}  // namespace game
