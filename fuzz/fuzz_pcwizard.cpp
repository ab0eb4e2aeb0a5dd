#include "FuzzCommon.h"

#include "dbeditor/core/PlayerTypeTable.h"

#include <string_view>

// Any text as pcwizard.def: a player type table or a DataError naming the line, never anything else.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::expectDataErrorAtMost([&] { dbeditor::readPlayerTypeTable(text); });
    return 0;
}
