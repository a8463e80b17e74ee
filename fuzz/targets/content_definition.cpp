// A definition (item, event channel, sound set...), loaded as an asset.
#include "fuzz/ContentCheck.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CheckDefinitionFile(fuzz::Text(data, size));
    return 0;
}
