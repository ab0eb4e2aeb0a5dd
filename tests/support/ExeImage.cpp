/*
 * Builds a deterministic executable image in memory and writes it to disk on request. exeImage
 * lays down position-dependent filler first, then overlays the catalog texts and finally the World
 * Cup rows, so later layers replace earlier ones. The overlays go through one bounds-checked
 * helper, and a text or offset that does not fit ends in std::logic_error instead of a damaged
 * image. exeFiller and exeFieldText give out the same bytes and texts that the image is built
 * from, so expected values can be computed without reading the image back.
 */
#include "ExeImage.h"

#include "Fixtures.h"

#include "patcher/core/Competitions.h"
#include "patcher/core/ExeCatalog.h"
#include "patcher/core/WcTable.h"

#include <array>
#include <stdexcept>

namespace fixtures {

using namespace patcher;

namespace {

// By catalog position. Several fill their field exactly (no zero after them); \xAA, \xE3, \xC7, \xD1 are
// code page 1252 letters.
constexpr std::array<const char*, kExeFieldCount> kTexts = {
    "Tactora 97-98",
    ".16",
    "ENG",
    "English",
    "Italian",
    "Spanish",
    "German",
    "French",
    "Scottish",
    "Dutch",
    "Portuguese",
    "Belgian",
    "About game",
    "Italy",
    "Spain",
    "Germany",
    "France",
    "Scotland",
    "Holland",
    "Portugal",
    "Belgium",
    "Tactora 97-98, the football management game for the whole season.\r\n"
    "Lead a club of one of nine European leagues, buy and sell players, pick the team, set the tactics "
    "and watch the matches.\r\nWritten and tested by the Tactora team; our thanks to every player who sent "
    "us ideas and letters.",
    "About Tactora 97-98",
    "v1.0",
    "Rovers",
    "Vesuvio",
    "Olmos",
    "Rotweiss",
    "Arbe",
    "Kirkcaldy",
    "Edam",
    "Alvorada",
    "Brugmann",
    "Torreana",
    "Alcazar",
    "Stahlberg",
    "Premier League",
    "Division One",
    "Division Two",
    "Division Three",
    "Association Cup",
    "League Cup",
    "Serie A",
    "Serie B",
    "Coppa Italia",
    "Primera Division",
    "Segunda Division",
    "Copa del Rey",
    "Bundesliga",
    "2. Liga",
    "Pokal",
    "Liga Pokal",
    "Division 1",
    "Division 2",
    "Coupe de France",
    "Coupe de la Ligue",
    "Premier Division",
    "First Div.",
    "Second Div.",
    "Third Division",
    "SC Cup",
    "League Cup",
    "Eredivisie",
    "Eerste Div",
    "Dutch Cup",
    "1\xAA Divis\xE3o",
    "2\xAA Divis\xE3o",
    "Ta\xE7"
    "a Portugal",
    "1e Klasse",
    "2e Klasse",
    "Beker Belg.",
    "Charity Shield",
    "Supercoppa",
    "Supercopa",
    "Supercup",
    "Supercup",
    "Wyvern",
    "Aquileia",
    "Deportivo C",
    "VVA",
    "Amarante",
    "Ostend",
    "PREMIER LEAGUE",
    "DIVISION 1",
    "DIVISION 2",
    "DIVISION 3",
    "ASSOCIATION CUP",
    "LEAGUE CUP",
    "CHARITY SHIELD",
    "SERIE A",
    "SERIE B",
    "COPPA ITALIA",
    "SUPERCOPPA ITALIANA",
    "PRIMERA DIVISION",
    "SEGUNDA DIVISION",
    "COPA DEL REY",
    "SUPERCOPA DE ESPA\xD1"
    "A",
    "POKAL",
    "LIGA CUP",
    "COUPE DE FRANCE",
    "COUPE DE LA LIGUE",
    "SCOTTISH CUP",
    "SCOTTISH LEAGUE CUP",
    "EREDIVISIE",
    "EERSTE DIV.",
    "DUTCH CUP",
    "DUTCH SUPERCUP",
    "1\xAA DIVIS\xC3O",
    "2\xAA DIVIS\xC3O",
    "TA\xC7"
    "A DE PORTUGAL",
    "SUPERTA\xC7"
    "A",
    "1E KLASSE",
    "2E KLASSE",
    "BEKER VAN BELGIE",
    "BELGIAN SUPERCUP",
};

// The range is checked before the first byte is copied, so a failed call leaves the image
// unchanged. The view's length decides how much is written, which lets zero bytes through.
void put(gamedata::Bytes& image, std::size_t offset, std::string_view bytes) {
    if (offset + bytes.size() > image.size()) throw std::logic_error("exe image too small");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image[offset + i] = static_cast<std::byte>(bytes[i]);
}

} // namespace

std::byte exeFiller(std::size_t offset) {
    // The remainder plus one lies in 1 to 251, so zero cannot occur and the cast loses nothing.
    // Offset 0 gives 65 + 1 = 0x42, offset 1 gives 196 + 1 = 0xC5. The shifted term moves the
    // pattern on by 7 at each 256-byte step.
    std::uint8_t b = static_cast<std::uint8_t>((offset * 131 + (offset >> 8) * 7 + 0x41) % 251 + 1);
    // Blanks and double quotes are replaced too, so either one found in the image comes from an
    // overlay or a later write.
    if (b == 0x20 || b == '"') b = 0x90;
    return static_cast<std::byte>(b);
}

// An index of kExeFieldCount or more throws std::out_of_range, through at().
std::string exeFieldText(std::size_t field) {
    return kTexts.at(field);
}

gamedata::Bytes exeImage() {
    gamedata::Bytes image(kExeImageSize);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = exeFiller(i);
    for (std::size_t i = 0; i < kExeFieldCount; ++i) {
        // Catalog and kTexts are paired by position alone, so a field inserted in the catalog
        // needs its text at the same place in kTexts.
        const ExeField& f = kExeCatalog[i];
        const std::string text = kTexts[i];
        // Checked before the resize below, which would otherwise cut a long text silently. A text
        // exactly readWidth long passes and gets no terminating zero.
        if (text.size() > f.readWidth) throw std::logic_error("exe image text too long: " + f.label());
        std::string home = text;
        home.resize(f.readWidth, '\0');
        put(image, f.home, home);
        // Elsewhere the game keeps the name padded the way a save writes it.
        for (std::uint32_t o : f.furtherOffsets())
            put(image, o, fieldBytes(f.clear, f.clearWidth, text));
    }
    // The figures are derived from the team's position and stay consistent: wins never exceed
    // matches, and draws never exceed what is left, so loses cannot go negative. For t = 6 in
    // group 1, row 2: 7 matches, 19 % 8 = 3 wins, 6 % 5 = 1 draw, 3 loses, plus 9, minus 7 and 10
    // in the last byte.
    for (int t = 0; t < kWcTeams; ++t) {
        const int group = wcGroupOf(t), row = t - wcFirstTeamOf(group);
        const int matches = 4 + (group + row) % 5;
        const int wins = (t * 3 + group) % (matches + 1);
        const int draws = t % (matches - wins + 1);
        const int loses = matches - wins - draws;
        const int plus = 2 * wins + draws + t % 4, minus = 2 * loses + draws;
        // The braces make a string of exactly seven chars, so a count of zero is kept as a byte
        // and does not end the row.
        const std::string bytes = {
            static_cast<char>(matches),         static_cast<char>(wins), static_cast<char>(draws),
            static_cast<char>(loses),           static_cast<char>(plus), static_cast<char>(minus),
            static_cast<char>(3 * wins + draws)};
        put(image, wcRowOffset(t), bytes);
    }
    return image;
}

std::filesystem::path writeExeImage(const std::filesystem::path& folder) {
    const auto path = folder / "tq2e16.exe";
    // The image is complete before writeBytes is called, so an exception from exeImage leaves no
    // file written here.
    writeBytes(path, exeImage());
    return path;
}

// Codes of one league stay together, in the order of kLeagueDivisions, and repeated codes would be
// kept.
std::vector<std::string> leagueDivisionCodes() {
    std::vector<std::string> out;
    for (const LeagueDivisions& l : kLeagueDivisions)
        for (int d = 0; d < l.count; ++d)
            out.emplace_back(l.codes[d]);
    return out;
}

} // namespace fixtures
