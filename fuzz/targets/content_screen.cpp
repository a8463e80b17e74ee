// A screen (a template of UI objects), instantiated by a scene as the start-up check builds it.
#include "fuzz/ContentCheck.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CheckTemplateFile(fuzz::Text(data, size));
    return 0;
}
