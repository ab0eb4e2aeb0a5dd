#include "patcher/core/FieldCaptions.h"

#include "patcher/core/Competitions.h"
#include "patcher/core/Misc.h"
#include "patcher/core/WcQualification.h"

namespace patcher {

namespace {

// A label's caption as a name: without its colon or footnote mark, blanks run together.
std::string plain(std::string_view caption) {
    std::string out;
    for (char c : caption) {
        if (c == ':' || c == '*') continue;
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The captions of the boxes that are not per league, as the competitions form shows them.
std::string globalCaption(std::string_view field) {
    if (field == "GameName") return "\"Name of the game\"";
    if (field.starts_with("VersionPart")) return "\"Version\", part " + std::string(field.substr(11));
    return {};
}

std::string quoted(std::string_view caption) {
    return "\"" + plain(caption) + "\"";
}

std::string shownAs(const ExeField& field) {
    for (const CompetitionBox& b : kCompetitionBoxes)
        if (b.role == field.name) return quoted(b.caption) + ", league " + std::to_string(field.league);
    for (const MiscBox& b : kMiscBoxes)
        if (b.field == field.name) return quoted(b.caption);
    return globalCaption(field.name);
}

} // namespace

std::string fieldCaption(const ExeField& field) {
    const std::string shown = shownAs(field);
    return shown.empty() ? field.label() : shown + " (" + field.label() + ")";
}

std::string wcCaption(int team, int column) {
    return std::string(kWcTeamNames[team]) + " (" + kWcGroupLabels[wcGroupOf(team)] + "), column \"" +
           kWcHeaders[column] + "\" (" + kWcColumnNames[column] + " (" + std::to_string(team) + "))";
}

} // namespace patcher
