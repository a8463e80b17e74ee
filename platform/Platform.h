#pragma once

#include "platform/fs/DataFolder.h"
#include "platform/prefs/Preferences.h"
#include "platform/save/SaveStore.h"
#include "platform/time/Clock.h"

#include <memory>

namespace platform {

// The machine and the outside services as the game sees them, made once by the app and handed
// to the runtime: the data folder and what lives in it, and the local wall clock.
class Platform {
public:
    Platform(DataFolder folder, std::unique_ptr<Clock> clock);

    const DataFolder& Folder() const { return _folder; }
    Preferences& Prefs() { return _prefs; }
    SaveStore& Saves() { return _saves; }
    Clock& WallClock() { return *_clock; }

private:
    DataFolder _folder;
    std::unique_ptr<Clock> _clock;
    Preferences _prefs;
    SaveStore _saves;
};

}  // namespace platform
