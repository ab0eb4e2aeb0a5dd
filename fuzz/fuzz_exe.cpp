#include "ExeImage.h"
#include "FuzzCommon.h"

#include "patcher/core/ExeData.h"

#include <algorithm>

namespace {

// Every range of the image that a run lays input over or a save writes.
std::vector<std::pair<std::uint32_t, std::size_t>> touched() {
    std::vector<std::pair<std::uint32_t, std::size_t>> out;
    for (const patcher::ExeField& f : patcher::kExeCatalog) {
        const std::size_t width = std::max<std::size_t>(f.readWidth, f.clearWidth);
        out.emplace_back(f.home, width);
        for (std::uint32_t o : f.furtherOffsets())
            out.emplace_back(o, width);
    }
    out.emplace_back(patcher::kWcOffset, patcher::kWcBlockSize);
    return out;
}

} // namespace

// The input's bytes are laid over the texts and the World Cup table of a plausible executable, in catalog
// order; whatever the reader makes of them, a save then a second read gives the same values.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const gamedata::Bytes base = fixtures::exeImage();
    static const auto ranges = touched();
    // One image for every run (it is large): what the last run changed is put back first.
    static patcher::GameFile exe("tq2e16.exe", base);
    for (const auto& [offset, width] : ranges)
        exe.write(offset, std::string_view(reinterpret_cast<const char*>(base.data()) + offset, width));
    std::size_t used = 0;
    auto lay = [&](std::uint32_t offset, std::size_t width) {
        const std::size_t n = std::min(width, size - used);
        exe.write(offset, std::string_view(reinterpret_cast<const char*>(data) + used, n));
        used += n;
    };
    for (const patcher::ExeField& f : patcher::kExeCatalog)
        lay(f.home, f.readWidth);
    lay(patcher::kWcOffset, patcher::kWcBlockSize);

    fuzz::expectDataErrorAtMost([&] {
        const patcher::ExeData read = patcher::readExeData(exe);
        for (const patcher::ByteWrite& w : patcher::saveWrites(read))
            exe.write(w.offset, w.bytes);
        if (!(patcher::readExeData(exe) == read)) __builtin_trap();
    });
    return 0;
}
