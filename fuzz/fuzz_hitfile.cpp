// Feeds bytes to the hit file reader. Malformed input must end in THitFileError;
// a record that loads must be written and read back unchanged.
#include "FuzzChecks.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    THitLoader loader;
    try {
        loader.LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const THitFileError&) {
        return 0;
    }
    const TShootRec& rec = loader.ShootRec();
    THitLoader again;
    again.LoadFromBytes(THitSaver(rec).FileBytes());
    Require(SameStoredFields(again.ShootRec(), rec), "hit file write and read back");
    Require(again.ShootRec().Memo.Version == "1.2", "hit file version line");
    return 0;
}
