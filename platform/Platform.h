#pragma once

#include "platform/fs/DataFolder.h"
#include "platform/localisation/Localisation.h"
#include "platform/prefs/Preferences.h"
#include "platform/save/SaveStore.h"
#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/CrashReports.h"
#include "platform/services/InAppPurchases.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/QuitRequest.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SocialStart.h"
#include "platform/services/UrlOpener.h"
#include "platform/time/Clock.h"

#include <memory>

namespace platform {

// The machine and the outside services as the game sees them, made once by the app and handed
// to the runtime: the data folder and what lives in it, the local wall clock, the term tables
// and the service stand-ins.
class Platform {
public:
    Platform(DataFolder folder, std::unique_ptr<Clock> clock);

    const DataFolder& Folder() const { return _folder; }
    Preferences& Prefs() { return _prefs; }
    SaveStore& Saves() { return _saves; }
    Clock& WallClock() { return *_clock; }
    // Empty until the game loads its term folder.
    Localisation& Terms() { return _terms; }
    Analytics& AnalyticsService() { return _analytics; }
    RemoteConfig& RemoteConfiguration() { return _remoteConfig; }
    LocalNotifications& Notifications() { return _notifications; }
    CrashReports& CrashReporting() { return _crashReports; }
    Ads& AdNetwork() { return _ads; }
    InAppPurchases& Store() { return _store; }
    SocialStart& Social() { return _social; }
    // Starts the system opener; a headless run should install a recording handler instead.
    UrlOpener& Urls() { return _urls; }
    QuitRequest& Quit() { return _quit; }

    // Raises the events the stand-ins queued (ads, purchases, crash-report checks); the app calls
    // it once a frame on the main thread.
    void Poll();

private:
    DataFolder _folder;
    std::unique_ptr<Clock> _clock;
    Preferences _prefs;
    SaveStore _saves;
    Localisation _terms;
    Analytics _analytics;
    LocalNotifications _notifications;
    CrashReports _crashReports;
    Ads _ads;
    InAppPurchases _store;
    SocialStart _social;
    UrlOpener _urls;
    QuitRequest _quit;
    // Last, so it is destroyed first: its worker is joined while everything else still stands.
    RemoteConfig _remoteConfig;
};

}  // namespace platform
