#include "ExeImage.h"
#include "FuzzCommon.h"

#include "patcher/core/ExeData.h"
#include "patcher/core/ExeText.h"

#include <string_view>

// Any text is imported whole or refused with ExeTextError; what is imported exports and imports back to the
// same values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const patcher::ExeData base =
        patcher::readExeData(patcher::GameFile("tq2e16.exe", fixtures::exeImage()));
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    patcher::ExeData imported;
    try {
        imported = patcher::importText(text, base);
    } catch (const patcher::ExeTextError&) {
        return 0;
    }
    try {
        if (!(patcher::importText(patcher::exportText(imported), base) == imported)) __builtin_trap();
    } catch (const patcher::ExeTextError&) {
        __builtin_trap(); // an accepted import must export and import again
    }
    return 0;
}
