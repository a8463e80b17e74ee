#include "platform/Platform.h"

namespace platform {
namespace {

// What the stand-in store sells: on a device the catalogue and its prices come from the store.
std::map<std::string, std::string> StoreCatalogue() {
    return {{"100_diamonds_pack", "$0.99"}, {"400_diamonds_pack", "$2.99"}, {"2500_diamonds_pack", "$14.99"}};
}

}  // namespace

Platform::Platform(DataFolder folder, std::unique_ptr<Clock> clock)
    : _folder(std::move(folder)),
      _clock(std::move(clock)),
      _prefs(_folder),
      _saves(_folder),
      _analytics(_folder.File(Analytics::FILE_NAME), *_clock),
      _notifications(_folder.File(LocalNotifications::FILE_NAME), *_clock),
      _crashReports(_folder.File(CrashReports::FILE_NAME), *_clock),
      _store(StoreCatalogue(), _folder.File(InAppPurchases::FILE_NAME)),
      _remoteConfig(_folder.File(RemoteConfig::FILE_NAME), *_clock) {}

void Platform::Poll() {
    _ads.Poll();
    _store.Poll();
    _crashReports.Poll();
}

}  // namespace platform
