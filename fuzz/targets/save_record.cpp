// One record: the first byte picks the kind of record, the rest is the record's JSON.
#include "fuzz/FuzzInput.h"
#include "fuzz/SaveRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string record(fuzz::Text(data + 1, size - 1));
    const std::filesystem::path file = fuzz::WriteScratch("save.json", "{\"Record\": " + record + "}");
    platform::SaveStore store(file);
    fuzz::LoadRecord(store, data[0], "Record");
    fuzz::ClearScratch();
    return 0;
}
