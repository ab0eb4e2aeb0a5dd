/*
 * Holds the language variants of a team's texts and genders while the page shows one of each at a
 * time. load fills the buffers from a record, opening a chooser stores the edit under the item
 * selected until then, and choosing an item shows that item's buffer. takeEdits stores what the
 * edits still show before an apply reads the buffers. The chooser's value on the page alone ties
 * an edit to its buffer, so an edit must be stored before itemChosen changes that value.
 */
#include "dbeditor/core/TeamLanguageBuffers.h"

#include "dbeditor/core/IntegerText.h"
#include "dbeditor/core/PageReader.h"
#include "dbeditor/core/TextCase.h"
#include "gamedata/Cp1252.h"

namespace dbeditor {

namespace {

constexpr std::size_t kWidth = 35;

// A chooser that is missing, not a number or out of range counts as item 0, so the result can
// index a buffer of `items` entries directly.
int selectedItem(const PageState& page, std::string_view chooser, int items) {
    const auto it = page.find(chooser);
    const auto value = it == page.end() ? std::nullopt : parseInteger(it->second);
    return value && *value >= 0 && *value < items ? *value : 0;
}

std::string_view captionOf(std::string_view edit) {
    if (edit == "TeamShortName") return "Short Name";
    if (edit == "TeamLongName") return "Long Name";
    if (edit == "TeamDescription") return "Description";
    return "Gender";
}

} // namespace

std::string_view TeamLanguageBuffers::editOf(std::string_view chooser) {
    if (chooser == "TeamShortNameList") return "TeamShortName";
    if (chooser == "TeamLongNameList") return "TeamLongName";
    if (chooser == "DescriptionList") return "TeamDescription";
    if (chooser == "GenderList") return "TeamGender";
    return "";
}

void TeamLanguageBuffers::load(const gamedata::TeamRecord& r) {
    for (int k = 0; k < gamedata::kLanguages; ++k) {
        shortNames[k] = gamedata::textOf(r.TeamShortName[k]);
        longNames[k] = gamedata::textOf(r.TeamLongName[k]);
        descriptions[k] = gamedata::textOf(r.TeamDescription[k]);
    }
    for (int k = 0; k < gamedata::kGenders; ++k)
        genders[k] = r.TeamGender[k];
}

bool TeamLanguageBuffers::store(PageState& page, std::string_view chooser, bool emptyToo,
                                platform::MessageService& messages) {
    const std::string_view edit = editOf(chooser);
    if (edit.empty()) return true;
    const auto it = page.find(edit);
    // Trimming comes before the empty test, so an edit holding just blanks counts as empty.
    const std::string typed = it == page.end() ? std::string() : trimBlanks(it->second);
    if (typed.empty() && !emptyToo) return true;
    if (edit == "TeamGender") {
        // Any integer is stored here; TeamApply checks the range 0 to 255 later.
        const auto value = parseInteger(typed);
        if (!value) {
            messages.error(conversionError(typed));
            return false;
        }
        genders[selectedItem(page, chooser, gamedata::kGenders)] = *value;
        return true;
    }
    auto bytes = gamedata::utf8ToCp1252(typed);
    if (!bytes) {
        messages.error(unstorableTextMessage(captionOf(edit)));
        return false;
    }
    // The cut follows the conversion because each character is one byte by then; cutting the UTF-8
    // text could split a character.
    if (bytes->size() > kWidth) bytes->resize(kWidth);
    auto& buffers = edit == "TeamShortName" ? shortNames : edit == "TeamLongName" ? longNames : descriptions;
    buffers[selectedItem(page, chooser, gamedata::kLanguages)] = std::move(*bytes);
    return true;
}

bool TeamLanguageBuffers::listOpened(PageState& page, std::string_view chooser,
                                     platform::MessageService& messages) {
    return store(page, chooser, false, messages);
}

void TeamLanguageBuffers::itemChosen(PageState& page, std::string_view chooser, int item) const {
    const std::string_view edit = editOf(chooser);
    if (edit.empty()) return;
    const bool gender = edit == "TeamGender";
    const int items = gender ? gamedata::kGenders : gamedata::kLanguages;
    if (item < 0 || item >= items) return;
    // From here on store files the edit's text under the new item.
    page.insert_or_assign(std::string(chooser), std::to_string(item));
    std::string shown;
    if (gender)
        shown = std::to_string(genders[item]);
    else if (edit == "TeamShortName")
        shown = gamedata::cp1252ToUtf8(shortNames[item]);
    else if (edit == "TeamLongName")
        shown = gamedata::cp1252ToUtf8(longNames[item]);
    else
        shown = gamedata::cp1252ToUtf8(descriptions[item]);
    page.insert_or_assign(std::string(edit), std::move(shown));
}

bool TeamLanguageBuffers::takeEdits(PageState& page, platform::MessageService& messages,
                                    bool withDescriptions) {
    // Empty texts are stored too, so clearing an edit clears its variant. The first failure ends
    // the call, but a short name stored before a failing long name stays in its buffer.
    if (!store(page, "TeamShortNameList", true, messages) || !store(page, "TeamLongNameList", true, messages))
        return false;
    if (!withDescriptions) return true;
    // An empty gender edit has no number to store, so it is skipped and the buffer keeps its
    // value.
    return store(page, "DescriptionList", true, messages) && store(page, "GenderList", false, messages);
}

} // namespace dbeditor
