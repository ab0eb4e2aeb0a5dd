/*
 * Loads the catalog fields and the World Cup table from the executable into ExeData and turns them
 * back into a list of byte writes. Saving builds the complete list first and only then hands it to
 * applyWrites, so a value that is refused stops the save before the file is touched.
 */
#include "patcher/core/ExeData.h"

#include "gamedata/DataError.h"

namespace patcher {

using gamedata::DataError;

namespace {

// Yields the same bytes for home and every further offset, so the copies agree after a save:
// CompetitionName of league 1 gives six writes, home plus five. A freshly loaded value has exactly
// its read width and passes the check.
std::vector<ByteWrite> fieldWrites(const ExeField& field, const std::string& value) {
    // A value longer than its read width would spill into whatever follows the field.
    if (value.size() > field.readWidth)
        throw DataError(field.label() + " holds " + std::to_string(value.size()) + " characters; at most " +
                        std::to_string(field.readWidth) + " fit.");
    std::vector<ByteWrite> out;
    const std::string bytes = fieldBytes(field.clear, field.clearWidth, value);
    out.push_back({field.home, bytes});
    for (std::uint32_t o : field.furtherOffsets())
        out.push_back({o, bytes});
    return out;
}

std::vector<ByteWrite> wcWrites(const WcTable& wc) {
    std::vector<ByteWrite> out;
    for (int t = 0; t < kWcTeams; ++t) {
        std::string row(7, '\0');
        for (int c = 0; c < kWcColumns; ++c) {
            const int v = wc.values[c][t];
            if (v < 0 || v > 255)
                throw DataError(std::string("World Cup table, ") + kWcTeamNames[t] + ", " +
                                kWcColumnNames[c] + ": " + std::to_string(v) +
                                " does not fit in a byte (0 to 255).");
            row[c] = static_cast<char>(v);
        }
        // Points are derived, not taken from the table: 5 wins and 2 draws give 17. They need
        // their own check, since 80 wins and 16 draws each fit in a byte but make 256.
        const int points = 3 * wc.at(WcColumn::Wins, t) + wc.at(WcColumn::Draws, t);
        if (points > 255)
            throw DataError(std::string("World Cup table, ") + kWcTeamNames[t] + ": " +
                            std::to_string(points) +
                            " points (3 x Wins + Draws) do not fit in a byte (0 to 255).");
        row[6] = static_cast<char>(points);
        out.push_back({wcRowOffset(t), row});
    }
    return out;
}

} // namespace

ExeData LoadExeData(const std::filesystem::path& exePath) {
    return readExeData(GameFile(exePath));
}

ExeData readExeData(const GameFile& file) {
    // Finds the furthest byte to be read, so that one length check covers all the reads below. The
    // 64-bit sum cannot wrap.
    std::uint64_t end = kWcOffset + kWcBlockSize;
    for (const ExeField& f : kExeCatalog)
        end = std::max<std::uint64_t>(end, f.home + std::uint64_t{f.readWidth});
    file.require(end);
    ExeData data;
    for (std::size_t i = 0; i < kExeCatalog.size(); ++i)
        data.values[i] = file.read(kExeCatalog[i].home, kExeCatalog[i].readWidth);
    for (int t = 0; t < kWcTeams; ++t) {
        const std::string row = file.read(wcRowOffset(t), kWcColumns);
        // Going through unsigned char keeps bytes above 127 positive: 0xC8 becomes 200, not -56,
        // which wcWrites would refuse.
        for (int c = 0; c < kWcColumns; ++c)
            data.wc.values[c][t] = static_cast<std::int16_t>(static_cast<unsigned char>(row[c]));
    }
    return data;
}

std::vector<ByteWrite> saveWrites(const ExeData& data) {
    static const std::size_t cwc = fieldIndex("CwcWinner");
    static const std::size_t uefa = fieldIndex("UefaCupWinner");
    std::vector<ByteWrite> out;
    auto append = [&](std::vector<ByteWrite> w) { out.insert(out.end(), w.begin(), w.end()); };
    // Catalog order, except that CwcWinner goes before UefaCupWinner and the World Cup table follows them.
    for (std::size_t i = 0; i < kExeCatalog.size(); ++i) {
        // Its writes were already added at UefaCupWinner's turn, one position earlier in the
        // catalog; without this skip they would appear twice.
        if (i == cwc) continue;
        if (i == uefa) {
            append(fieldWrites(kExeCatalog[cwc], data.values[cwc]));
            append(fieldWrites(kExeCatalog[uefa], data.values[uefa]));
            append(wcWrites(data.wc));
            continue;
        }
        append(fieldWrites(kExeCatalog[i], data.values[i]));
    }
    return out;
}

void SaveExeData(const std::filesystem::path& exePath, const ExeData& data, gamedata::BackupCopy* backup,
                 gamedata::FileStamps* unchangedSince) {
    const std::vector<ByteWrite> writes = saveWrites(data);
    applyWrites(exePath, writes, backup, unchangedSince);
}

} // namespace patcher
