/*
 * Any bytes as gamess16.idx give a DataError or names that hold no zero byte and fit in
 * kSlotNameLength; any other name aborts.
 */
#include "FuzzCommon.h"

#include "savegame/core/SlotIndex.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::expectDataErrorAtMost([&] {
        for (const auto& name : savegame::decodeSlotIndex(fuzz::bytes(data, size), "gamess16.idx"))
            if (name.size() > savegame::kSlotNameLength || name.find('\0') != std::string::npos) std::abort();
    });
    return 0;
}
