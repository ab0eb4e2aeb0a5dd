#include "ExeImage.h"
#include "FuzzCommon.h"

#include "patcher/core/ExeData.h"

#include <algorithm>

// The input's bytes are laid over the texts and the World Cup table of a plausible executable, in catalog
// order; whatever the reader makes of them, a save then a second read gives the same values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const gamedata::Bytes base = fixtures::exeImage();
    gamedata::Bytes image = base;
    std::size_t used = 0;
    auto lay = [&](std::uint32_t offset, std::size_t width) {
        const std::size_t n = std::min(width, size - used);
        std::copy_n(reinterpret_cast<const std::byte*>(data) + used, n, image.begin() + offset);
        used += n;
    };
    for (const patcher::ExeField& f : patcher::kExeCatalog) lay(f.home, f.readWidth);
    lay(patcher::kWcOffset, patcher::kWcBlockSize);

    fuzz::expectDataErrorAtMost([&] {
        patcher::GameFile exe("tq2e16.exe", image);
        const patcher::ExeData read = patcher::readExeData(exe);
        for (const patcher::ByteWrite& w : patcher::saveWrites(read)) exe.write(w.offset, w.bytes);
        if (!(patcher::readExeData(exe) == read)) __builtin_trap();
    });
    return 0;
}
