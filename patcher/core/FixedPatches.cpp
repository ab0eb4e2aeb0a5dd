/*
 * Holds four ready-made changes to the executable as lists of byte writes. fixedPatchWrites is the
 * one source of those bytes: applyFixedPatch sends them to the file and reports the outcome, while
 * takeFixedPatch lays the same bytes over the values in memory. The two are separate steps, so a
 * caller that wants ExeData to match the file runs the second after the first has returned true.
 */
#include "patcher/core/FixedPatches.h"

#include "gamedata/DataError.h"

#include <algorithm>

namespace patcher {

using namespace std::string_literals;

// The position in this array is the patch number, which the cases of fixedPatchWrites follow;
// reorder both together.
const std::array<FixedPatch, 4> kFixedPatches = {{
    {"Label2", "Make Arsenal FA cup winner", "Arsenal has been set as FA cup winner"},
    {"Label3", "Remove the pre-programmed injuries", "The pre-progrmmed injuries have been removed"},
    {"Label4", "Make Lazio Italian cup winner", "Lazio has been set as Italian cup winner"},
    {"Label5", "Make Newcastle FA cup runner-up", "Newcastle has been set as FA cup runner up"},
}};

namespace {
constexpr std::array<std::uint32_t, 20> kInjuryOffsets = {
    0x145364, 0x145374, 0x145388, 0x145398, 0x1453A4, 0x1453B0, 0x1453C8, 0x1453D8, 0x1453E8, 0x1453FC,
    0x14540C, 0x145418, 0x145428, 0x145438, 0x14544C, 0x14545C, 0x145468, 0x14547C, 0x14548C, 0x145498};
} // namespace

std::vector<ByteWrite> fixedPatchWrites(std::size_t patch) {
    switch (patch) {
    case 0:
        return {{0x14EB90, "Arsenal"}};
    case 1: {
        std::vector<ByteWrite> out;
        // Each offset gets a single zero byte. The s suffix matters: a plain "\0" literal would
        // convert to an empty string and write nothing.
        for (std::uint32_t o : kInjuryOffsets)
            out.push_back({o, "\0"s});
        return out;
    }
    case 2:
        return {{0x14F450, "Lazio\0\0"s}};
    case 3:
        // Order matters: 13 zeros go down first, then the 9 letters over them, leaving 4 zeros
        // behind the name.
        return {{0x14EB98, std::string(13, '\0')}, {0x14EB98, "Newcastle"}};
    default:
        return {};
    }
}

void takeFixedPatch(std::size_t patch, ExeData& data) {
    for (const ByteWrite& w : fixedPatchWrites(patch))
        for (std::size_t i = 0; i < kExeFieldCount; ++i) {
            const ExeField& f = kExeCatalog[i];
            // The overlap of field and write, as file offsets with the end excluded. For a field
            // at 100 of width 13 and a 9-byte write at 108, it runs from 108 to 113, so the
            // write's first 5 bytes land in value[8] to value[12].
            const std::uint64_t from = std::max<std::uint64_t>(f.home, w.offset);
            const std::uint64_t to = std::min<std::uint64_t>(f.home + f.readWidth, w.end());
            if (from >= to) continue;
            std::string& value = data.values[i];
            // The value must span the full field before bytes are laid in by position, or the
            // index below could pass its end.
            if (value.size() < f.readWidth)
                value.resize(f.readWidth, f.clear == ClearKind::Spaces ? ' ' : '\0');
            for (std::uint64_t at = from; at < to; ++at)
                value[at - f.home] = w.bytes[at - w.offset];
        }
}

bool applyFixedPatch(const GameLocation& game, std::size_t patch, platform::MessageService& messages,
                     gamedata::BackupCopy* backup, gamedata::FileStamps* unchangedSince) {
    try {
        applyWrites(game.ExePath, fixedPatchWrites(patch), backup, unchangedSince);
    } catch (const gamedata::DataError& e) {
        messages.error(notWrittenMessage(e, kExeName));
        return false;
    }
    messages.information(std::string(kFixedPatches[patch].message));
    return true;
}

} // namespace patcher
