// Records nobody changed are written back from the bytes they were read from, even where the codec cannot
// write a decoded value back as it was read; an edited record is written anew, and the lost fields are named.
#include "Fixtures.h"
#include "TempDir.h"

#include "gamedata/DataError.h"
#include "gamedata/Detection.h"
#include "gamedata/FieldsNotKept.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/ManagerLayouts.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/PlayerLayouts.h"
#include "gamedata/TeamFile.h"
#include "gamedata/TeamLayouts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace gamedata;
using fixtures::TempDir;
namespace fs = std::filesystem;

namespace {

platform::NullProgress progress;

// The first field of a layout with the given encoding.
const FieldDesc& firstField(const Layout& layout, Encoding encoding) {
    for (const FieldDesc& f : layout.fields)
        if (f.encoding == encoding) return f;
    throw std::logic_error("no such field");
}

Bytes bytesOf(std::span<const std::byte> contents) {
    return Bytes(contents.begin(), contents.end());
}

void poke(Bytes& file, std::size_t at, std::initializer_list<int> bytes) {
    for (int b : bytes)
        file[at++] = static_cast<std::byte>(b);
}

struct Result;

struct Case {
    const char* name;
    std::string file;
    /// Changes the second record's bytes in the file so that they do not survive decoding and encoding.
    std::function<void(Bytes&)> spoil;
    std::vector<std::string> lost;
    /// Loads with or without kept bytes and encodes (after `edit` on the second record when given).
    std::function<struct Result(const fs::path&, SourceImages*, bool edit)> roundTrip;
};

struct Result {
    Bytes bytes;                   ///< the file's new contents
    std::vector<std::string> lost; ///< what the second record would not keep if edited
    RecordOrigin second;           ///< where the second record's bytes are
};

const PlayerFormat kPlayers = fixtures::splitPlayerFormat(48, false);
const TeamFormat kTeams = fixtures::teamFormat(1024);
const ManagerFormat kManagers = fixtures::managerFormat(true);

std::vector<Case> cases() {
    return {
        {"a pair whose low byte is above 127",
         "pldata1.db1",
         [](Bytes& f) {
             const auto& layout = playerLayout(false, 48);
             poke(f, kPlayers.headerSize + layout.recordSize + firstField(layout, Encoding::Pair).fileOffset,
                  {1, 0xFF});
         },
         {std::string(firstField(playerLayout(false, 48), Encoding::Pair).name)},
         [](const fs::path& folder, SourceImages* sources, bool edit) {
             PlayerFormat f = kPlayers;
             DetectPlayerFiles(folder, f);
             std::vector<PlayerRecord> records;
             LoadPlayers(f, progress, records, sources);
             const auto lost = sources ? fieldsNotKept(*sources, records[1], f) : std::vector<std::string>{};
             if (edit) setText(records[1].PlayerFirstName, "Edited");
             return Result{bytesOf(encodePlayers(f, records, progress, sources)[0].contents()), lost,
                           records[1].Origin};
         }},
        {"a quad of FF FF FF FF",
         "tmdata.db1",
         [](Bytes& f) {
             const auto& layout = teamLayout(true, true, 1024);
             poke(f, kTeams.headerSize + layout.recordSize + firstField(layout, Encoding::Quad).fileOffset,
                  {0xFF, 0xFF, 0xFF, 0xFF});
         },
         {std::string(firstField(teamLayout(true, true, 1024), Encoding::Quad).name)},
         [](const fs::path& folder, SourceImages* sources, bool edit) {
             TeamFormat f;
             DetectTeamFile(folder, f);
             std::vector<TeamRecord> records;
             LoadTeams(f, progress, records, sources);
             const auto lost = sources ? fieldsNotKept(*sources, records[1], f) : std::vector<std::string>{};
             if (edit) setText(records[1].TeamCity, "Edited");
             return Result{bytesOf(encodeTeams(f, records, progress, sources).contents()), lost,
                           records[1].Origin};
         }},
        {"a manager UID of FF FF FF FF and bytes past the last field",
         "mgdata.db1",
         [](Bytes& f) {
             poke(f, kManagers.headerSize + 248, {0xFF, 0xFF, 0xFF, 0xFF}); // ManagerUID at 0
         },
         {"ManagerUID"},
         [](const fs::path& folder, SourceImages* sources, bool edit) {
             ManagerFormat f;
             DetectManagerFile(folder, f);
             std::vector<ManagerRecord> records;
             LoadManagers(f, progress, records, sources);
             const auto lost = sources ? fieldsNotKept(*sources, records[1], f) : std::vector<std::string>{};
             if (edit) setText(records[1].ManagerFirstName, "Edited");
             return Result{bytesOf(encodeManagers(f, records, progress, sources).contents()), lost,
                           records[1].Origin};
         }},
        {"a history name holding a tab",
         "plhist98.bin",
         [](Bytes& f) {
             // The second record starts after the first: find it by decoding the first.
             const auto records = decodeHistories(f, true, "plhist98.bin");
             const Bytes first = encodeHistories(std::span(records).first(1), true);
             poke(f, first.size() + 1, {'\t'}); // the first character of the second record's name
         },
         {"HistoryName"},
         [](const fs::path& folder, SourceImages* sources, bool edit) {
             HistoryFormat f;
             DetectHistoryFile(folder, f);
             std::vector<HistoryRecord> records;
             LoadHistories(f, progress, records, sources);
             const auto lost = sources ? fieldsNotKept(*sources, records[1], f) : std::vector<std::string>{};
             if (edit) records[1].HistoryCaps = static_cast<std::uint8_t>(records[1].HistoryCaps + 1);
             return Result{bytesOf(encodeHistoryFile(f, records, progress, sources).contents()), lost,
                           records[1].Origin};
         }},
    };
}

fs::path writeSpoiled(const TempDir& dir, const Case& c) {
    fixtures::DataSetSpec spec;
    spec.players = kPlayers;
    spec.playerCount = 6;
    spec.teams = kTeams;
    spec.teamCount = 3;
    spec.managers = kManagers;
    spec.managerCount = 3;
    spec.historyFile = "plhist98.bin";
    spec.historyCount = 3;
    fixtures::writeDataSet(dir.path(), spec);
    Bytes file = readFile(dir / c.file);
    c.spoil(file);
    fixtures::writeBytes(dir / c.file, file);
    return dir / c.file;
}

TEST(SourceBytes, AnUnchangedRecordIsWrittenFromItsOwnBytes) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = writeSpoiled(dir, c);
        const Bytes before = readFile(file);
        SourceImages sources;
        const Result kept = c.roundTrip(dir.path(), &sources, false);
        EXPECT_TRUE(kept.bytes == before);
        EXPECT_EQ(kept.lost, c.lost);
        // Encoding the values alone does not give the bytes back: the case shows something.
        EXPECT_FALSE(c.roundTrip(dir.path(), nullptr, false).bytes == before);
    }
}

TEST(SourceBytes, AnEditedRecordIsWrittenAnewAndEveryOtherKeepsItsBytes) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = writeSpoiled(dir, c);
        const Bytes before = readFile(file);
        SourceImages sources;
        const Result edited = c.roundTrip(dir.path(), &sources, true);
        const Bytes& after = edited.bytes;
        const auto from = static_cast<std::ptrdiff_t>(edited.second.offset);
        const auto to = from + static_cast<std::ptrdiff_t>(edited.second.length);
        const auto tail = static_cast<std::ptrdiff_t>(before.size()) - to;
        ASSERT_GE(static_cast<std::ptrdiff_t>(after.size()), from + tail);
        // Every other record keeps its bytes (a history written anew may be shorter: compare from the end)...
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + from, after.begin()));
        EXPECT_TRUE(std::equal(before.end() - tail, before.end(), after.end() - tail));
        // ...and the edited one is written as the codec writes it, its spoiled field included.
        EXPECT_FALSE(
            std::equal(before.begin() + from, before.begin() + to, after.begin() + from, after.end() - tail));
    }
}

TEST(SourceBytes, HistoryFieldsThatASaveRewritesAreNamed) {
    // name "A<tab>B", nation "EN", birth date "1", caps 3, goals 1, then two seasons at the same club, the
    // second written out in full instead of with length 0.
    const Bytes record = [] {
        const std::string s = std::string("\x03"
                                          "A\tB"
                                          "\x02"
                                          "EN"
                                          "\x01"
                                          "1"
                                          "\x03\x01") +
                              "\x5F\x03"
                              "FCB"
                              "\x0A\x02" +
                              "\x60\x03"
                              "FCB"
                              "\x05\x01" +
                              "\xFF";
        Bytes b(s.size());
        std::memcpy(b.data(), s.data(), s.size());
        return b;
    }();
    EXPECT_EQ(historyFieldsNotKept(record, true),
              (std::vector<std::string>{"HistoryName", "Club (season 2)"}));
    EXPECT_THROW(historyFieldsNotKept(std::span(record).first(5), true), DataError);
}

TEST(SourceBytes, ARecordLeftFromAnEarlierLoadNeverTakesBytesOfALaterOne) {
    TempDir dir;
    const Case c = cases()[2];
    writeSpoiled(dir, c);
    ManagerFormat f;
    DetectManagerFile(dir.path(), f);
    std::vector<ManagerRecord> earlier;
    SourceImages first;
    LoadManagers(f, progress, earlier, &first);
    SourceImages second;
    std::vector<ManagerRecord> later;
    LoadManagers(f, progress, later, &second);
    EXPECT_TRUE(second.bytesOf(earlier[1].Origin, &managerLayout(true)).empty());
    EXPECT_FALSE(second.bytesOf(later[1].Origin, &managerLayout(true)).empty());
    // Nor do bytes serve a save in another layout.
    EXPECT_TRUE(second.bytesOf(later[1].Origin, &managerLayout(false)).empty());
}

} // namespace
