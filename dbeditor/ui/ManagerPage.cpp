// The Managers page: "&1.Details", "&2.Misc".
#include "RecordPages.h"
#include "TablePage.h"

namespace dbeditor {
namespace {

// Rows of the first sub-page, in display order. The empty clickAs on ManagerUID means a click on
// its label passes on no caption, so it starts no change-all; the other rows pass on their own
// label text. Rows with a button get a chooser button beside the edit box.
const ControlSpec kDetails[] = {
    {.name = "ManagerFirstName",
     .label = "First Name",
     .hint = "First name, max 20 chars long.",
     .maxLength = 20},
    {.name = "ManagerSecondName",
     .label = "Second Name",
     .hint = "Second name, max 35 chars long",
     .maxLength = 35},
    {.name = "ManagerNation",
     .label = "Nation",
     .hint = "Nationality, max 35 chars long",
     .maxLength = 35,
     .button = "ManagerNationButton",
     .buttonCaption = "&4.Nations"},
    {.name = "ManagerYears", .label = "Years in game", .hint = "Years in game (0-255)"},
    {.name = "ManagerAbility", .label = "Ability", .hint = "Ability (0-200)"},
    {.name = "ManagerReputation", .label = "Reputation", .hint = "Reputation (0-200)"},
    {.name = "ManagerUID", .label = "UID", .hint = "Unique ID (0-1000)", .clickAs = ""},
    {.name = "ManagerJudgment", .label = "Judgment", .hint = "Judgment (0-200)"},
    {.name = "ManagerBoardConf", .label = "Board conf.", .hint = "Board confidence (0-100)"},
};

// Rows of the second sub-page. The kind also decides how PageBinder carries the value: Formation
// and Style are editable drop-downs and travel as text, while ManagerPlayer is list-only and
// travels as the selected position. The button mnemonics 5 to 7 continue from the 4 used in
// kDetails, and 1 and 2 belong to the tabs.
const ControlSpec kMisc[] = {
    {.name = "ManagerFormation", .kind = Ctl::EditList, .label = "Formation", .maxLength = 10},
    {.name = "ManagerStyle", .kind = Ctl::EditList, .label = "Style", .maxLength = 10},
    {.name = "ManagerFavoured",
     .label = "Favoured",
     .hint = "Favoured team, max 35 chars long",
     .maxLength = 35,
     .button = "ManagerFavouredButton",
     .buttonCaption = "&5.Teams"},
    {.name = "ManagerManClub",
     .label = "Managing club",
     .hint = "Managing club, max 35 chars long",
     .maxLength = 35,
     .button = "ManagerClubButton",
     .buttonCaption = "&6.Teams"},
    {.name = "ManagerAppClub",
     .label = "Appointed club",
     .hint = "Appointed club, max 10 chars long",
     .maxLength = 10},
    {.name = "ManagerManInt",
     .label = "Managing Int.",
     .hint = "Managing national team, max 35 chars long",
     .maxLength = 35,
     .button = "ManagerIntButton",
     .buttonCaption = "&7.Nations"},
    {.name = "ManagerAppInt",
     .label = "Appointed Int.",
     .hint = "Appointed national team, max 10 chars long",
     .maxLength = 10},
    {.name = "ManagerPlayer", .kind = Ctl::List, .label = "Player manager"},
};

} // namespace

// Each sub-page here has one column and no buttons of its own. The column spans point to the
// static tables above, so they stay valid after `subs` goes out of scope.
TablePage* makeManagerPage(QWidget* parent) {
    const SubPageSpec subs[] = {
        {"ManagerDetails", "&1.Details", {{kDetails}}},
        {"ManagerMisc", "&2.Misc", {{kMisc}}},
    };
    QTabWidget* frame = TablePage::makeSubPages("ManagerFrame", subs);
    // The tab frame is passed twice, as the record side and as the holder of sub-pages. The
    // Histories page, which has no sub-pages, passes nullptr for the second.
    return new TablePage(Page::Managers, "ManagerPage", frame, frame, "ManagerGroup", "ManagerList", parent);
}

} // namespace dbeditor
