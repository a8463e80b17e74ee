// prefs.json: read, looked up and written back.
#include "fuzz/FuzzInput.h"
#include "platform/prefs/Preferences.h"

// Loads the bytes as a preferences file, then stores one key's value plus one. The inner block
// destroys the store before its file is cleared away.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        platform::Preferences prefs(fuzz::WriteScratch("prefs.json", fuzz::Text(data, size)));
        (void)prefs.HasKey("Consent");
        (void)prefs.SetInt("Consent", prefs.GetInt("Consent") + 1);
    }
    fuzz::ClearScratch();
    return 0;
}
