// The Teams page: "&1.Details", "&2.Settings I", "&3.Settings II".
#include "RecordPages.h"
#include "TablePage.h"

namespace dbeditor {
namespace {

// The single group of the first sub-page. Designated initialisers must follow the member order of
// ControlSpec, and members left out keep their defaults. Where a hint states a length it repeats
// maxLength, so the two have to be changed together; the numeric ranges appear in the hint text
// alone. TeamDescription and TeamGender give `.spoken` where the other rows give `.label`.
const ControlSpec kDetails[] = {
    {.name = "TeamShortName",
     .label = "Short Name",
     .hint = "Short name, max 35 chars long",
     .maxLength = 35,
     .chooser = "TeamShortNameList"},
    {.name = "TeamLongName",
     .label = "Long Name",
     .hint = "Long name, max 35 chars long",
     .maxLength = 35,
     .chooser = "TeamLongNameList"},
    {.name = "TeamNation",
     .label = "Nation",
     .hint = "Nation, max 35 chars long",
     .maxLength = 35,
     .button = "TeamNationButton",
     .buttonCaption = "&4.Nations"},
    {.name = "TeamRegion",
     .kind = Ctl::EditList,
     .label = "Region",
     .hint = "Region, max 35 chars long",
     .maxLength = 35},
    {.name = "TeamCity", .label = "City", .hint = "City, max 35 chars long", .maxLength = 35},
    {.name = "TeamStadium",
     .label = "Stadium Name",
     .hint = "Stadium name, max 35 chars long",
     .maxLength = 35},
    {.name = "TeamCapacity", .label = "Tot. Capacity", .hint = "Total capacity (0-163000)"},
    {.name = "TeamSeating", .label = "Seating", .hint = "Seating capacity (0-163000)"},
    {.name = "TeamUID", .kind = Ctl::UidEdit, .label = "UID", .hint = "Unique ID (numeric)", .clickAs = ""},
    {.name = "TeamDescription",
     .spoken = "Description",
     .hint = "Description, max 35 chars long",
     .maxLength = 35,
     .chooser = "DescriptionList"},
    {.name = "TeamGender", .spoken = "Gender", .hint = "Gender (0-255)", .chooser = "GenderList"},
};

// First group of the second sub-page, paired with kSettingsRight in makeTeamPage(). The ranges are
// text for the user, and changing one here changes no check.
const ControlSpec kSettingsLeft[] = {
    {.name = "TeamCash", .label = "Cash", .hint = "Cash (0-163000000)"},
    {.name = "TeamMemberOfEec", .kind = Ctl::List, .label = "EEC Member"},
    {.name = "TeamXCoord", .label = "X Coord.", .hint = "X coordinate (0-255)"},
    {.name = "TeamYCoord", .label = "Y Coord.", .hint = "Y coordinate (0-255)"},
    {.name = "TeamDeveloped", .label = "Developed", .hint = "Developed (0-3)"},
    {.name = "TeamTCoef", .label = "T-Coef 89-93", .hint = "T-coefficient 89-93 (0-163000)"},
};

// Under21, BTeam, Essential and TransferRecord do not start with `Team`, so that prefix cannot be
// used to recognise the controls of this page.
const ControlSpec kSettingsRight[] = {
    {.name = "TeamFollowing", .label = "Following", .hint = "Following (0-255)"},
    {.name = "TeamStandard", .label = "Standard", .hint = "Standard (0-20)"},
    {.name = "TeamBlend", .label = "Blend", .hint = "Blend (0-20)"},
    {.name = "Under21", .kind = Ctl::List, .label = "Under 21"},
    {.name = "BTeam", .kind = Ctl::List, .label = "B Team"},
    {.name = "Essential", .kind = Ctl::List, .label = "Essential"},
    {.name = "TransferRecord", .label = "Transfer Rec", .hint = "Transfer record"},
};

// First group of the third sub-page, all of it Ctl::EditList rows. Their limits of 10 and 15
// characters are shorter than the 35 of the names in kDetails.
const ControlSpec kTacticsLeft[] = {
    {.name = "TeamFormation", .kind = Ctl::EditList, .label = "Formation", .maxLength = 10},
    {.name = "TeamStyle", .kind = Ctl::EditList, .label = "Style", .maxLength = 10},
    {.name = "TeamHomeCol1", .kind = Ctl::EditList, .label = "1st Home Col", .maxLength = 15},
    {.name = "TeamHomeCol2", .kind = Ctl::EditList, .label = "2nd Home Col", .maxLength = 15},
    {.name = "TeamAwayCol1", .kind = Ctl::EditList, .label = "1st Away Col", .maxLength = 15},
    {.name = "TeamAwayCol2", .kind = Ctl::EditList, .label = "2nd Away Col", .maxLength = 15},
};

// Two rows limited to 15 characters, then three that state a numeric range in the hint and set no
// maxLength.
const ControlSpec kTacticsRight[] = {
    {.name = "TeamDivision", .kind = Ctl::EditList, .label = "Division", .maxLength = 15},
    {.name = "TeamLastDiv", .kind = Ctl::EditList, .label = "Last Division", .maxLength = 15},
    {.name = "TeamLastPos", .label = "Last Position", .hint = "Last position (0-255)"},
    {.name = "TeamLeagueStd", .label = "League Standard", .hint = "League standard (0-20)"},
    {.name = "TeamTransferSys", .label = "Transfer System", .hint = "Transfer system (0-255)"},
};

} // namespace

TablePage* makeTeamPage(QWidget* parent) {
    // Row order is tab order, so TeamDetails is index 0 and TeamTactics index 2. The last braces
    // hold one table per group: one for the details, two for each settings page. The digits in the
    // captions are keyboard mnemonics, and 4 is already taken by the nations button in kDetails.
    // The array may be local because makeSubPages() goes through it before returning.
    const SubPageSpec subs[] = {
        {"TeamDetails", "&1.Details", {{kDetails}}},
        {"TeamSkills", "&2.Settings I", {{kSettingsLeft, kSettingsRight}}},
        {"TeamTactics", "&3.Settings II", {{kTacticsLeft, kTacticsRight}}},
    };
    QTabWidget* frame = TablePage::makeSubPages("TeamFrame", subs);
    // The tab widget is passed twice, as the record side and as the sub-page control. It has no
    // parent until the TablePage constructor adopts it.
    return new TablePage(Page::Teams, "TeamPage", frame, frame, "TeamGroup", "TeamList", parent);
}

} // namespace dbeditor
