// remote-config.json: fetched, activated and read.
#include "fuzz/FuzzInput.h"
#include "platform/services/RemoteConfig.h"
#include "platform/time/ScriptedClock.h"

#include <future>

// Takes the bytes through a fetch, and reads a value if the fetch and the activation both succeed.
// The future waits for the status given to the callback, and the inner block ends the config
// before its file is removed. The clock is scripted, so a replay does not depend on the real time.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const platform::ScriptedClock clock(*platform::DateTime::FromParts(2026, 1, 1));
    {
        platform::RemoteConfig config(fuzz::WriteScratch("remote-config.json", fuzz::Text(data, size)), clock);
        std::promise<platform::FetchStatus> fetched;
        config.Fetch(0.0, [&fetched](platform::FetchStatus status) { fetched.set_value(status); });
        if (fetched.get_future().get() == platform::FetchStatus::Ok && config.Activate()) {
            (void)config.GetValue("coins_ball");
        }
    }
    fuzz::ClearScratch();
    return 0;
}
