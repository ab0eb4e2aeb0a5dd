// The Players page: "&1.Personal", "&2.Positions", "&3.Skills".
#include "RecordPages.h"
#include "TablePage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace dbeditor {
namespace {

// Ten entries in nine grid rows: PlayerUID shares the cells of PlayerFileno, and only one of the
// two is visible at a time. PlayerFileno names its label explicitly because that name differs in
// case from the default, which would be "PlayerFilenoLabel". The empty clickAs keeps a click on
// the UID label from starting a change-all.
const ControlSpec kPersonal[] = {
    {.name = "PlayerFirstName",
     .label = "First Name",
     .hint = "First name, max 30 chars long.",
     .maxLength = 30},
    {.name = "PlayerSecondName",
     .label = "Second Name",
     .hint = "Second name, max 35 chars long",
     .maxLength = 35},
    {.name = "PlayerNation",
     .label = "Nation",
     .hint = "Nationality, max 35 chars long",
     .maxLength = 35,
     .button = "PlayerNationButton",
     .buttonCaption = "&4.Nations"},
    {.name = "PlayerClub",
     .label = "Club",
     .hint = "Club, max 35 chars long",
     .maxLength = 35,
     .button = "PlayerClubButton",
     .buttonCaption = "&5.Teams"},
    {.name = "PlayerBirthdate",
     .label = "Birthdate",
     .hint = "Birthdate, format DD.MM.YY (Date,Month,Year, all 2 digit)",
     .maxLength = 13},
    {.name = "PlayerAge", .label = "Age", .hint = "Age, range 0-255 (theoretically :)"},
    {.name = "PlayerCaps", .label = "Caps for national team", .hint = "International caps, range 0-255"},
    {.name = "PlayerGoals",
     .label = "Goals for national team",
     .hint = "Goals for national team, range 0-255"},
    {.name = "PlayerFileno",
     .label = "pldata file no",
     .hint = "PlData file number (1-2 (3))",
     .labelName = "PlayerfileNoLabel"},
    {.name = "PlayerUID",
     .kind = Ctl::UidEdit,
     .label = "UID",
     .hint = "Unique ID (numeric)",
     .clickAs = "",
     .sameCell = true},
};

// Eleven entries in nine grid rows. PlayerDateJoined lies over PlayerUnavailable and
// PlayerContractEnds over PlayerDataSet, so a sameCell entry must directly follow the one it
// shares with. These two have no label of their own, hence the spoken name for screen readers.
const ControlSpec kAvailabilityColumn[] = {
    {.name = "PlayerUnavailable",
     .kind = Ctl::List,
     .label = "Availability",
     .labelName = "AvailabilityLabel"},
    {.name = "PlayerDateJoined",
     .spoken = "Date Joined",
     .hint = "Date joined (MM.YY)",
     .maxLength = 10,
     .sameCell = true},
    {.name = "PlayerDataSet", .kind = Ctl::List, .label = "Data Set", .labelName = "DataSetLabel"},
    {.name = "PlayerContractEnds",
     .spoken = "Contract Ends",
     .hint = "Contract ends (MM.YY)",
     .maxLength = 10,
     .sameCell = true},
    {.name = "PlayerGoalkeeper", .kind = Ctl::List, .label = "Goalkeeper"},
    {.name = "PlayerSweeper", .kind = Ctl::List, .label = "Sweeper"},
    {.name = "PlayerDefender", .kind = Ctl::List, .label = "Defender"},
    {.name = "PlayerAnchor", .kind = Ctl::List, .label = "Anchor Man"},
    {.name = "PlayerMidfielder", .kind = Ctl::List, .label = "Midfielder"},
    {.name = "PlayerSupport", .kind = Ctl::List, .label = "Support Man"},
    {.name = "PlayerAttacker", .kind = Ctl::List, .label = "Attacker"},
};

// The capital L in "PLayerRight" is part of the object name. Lookups are case-sensitive, so it has
// to match the spelling in kOutfield and in any state keyed by name.
const ControlSpec kSides[] = {
    {.name = "PLayerRight", .kind = Ctl::List, .label = "Right"},
    {.name = "PlayerLeft", .kind = Ctl::List, .label = "Left"},
    {.name = "PlayerCenter", .kind = Ctl::List, .label = "Center"},
};

// The three skill tables are both layout and data: the Brilliant player button walks them and
// writes to each control. Every entry must therefore stay a plain edit box, as a control of
// another kind would not be found as a QLineEdit and the null result would be used.
const ControlSpec kSkillsLeft[] = {
    {.name = "PlayerAbility", .label = "Ability", .hint = "Overall rating (0-200)"},
    {.name = "PlayerPotential", .label = "Potential", .hint = "Potential (0-200)"},
    {.name = "PlayerAggression", .label = "Aggression", .hint = "Aggression (0-20)"},
    {.name = "PlayerBigOccasion", .label = "Big Occasion", .hint = "Performance on big occasions (0-20)"},
    {.name = "PlayerReputation", .label = "Reputation", .hint = "Reputation (0-200)"},
    {.name = "PlayerCharacter", .label = "Character", .hint = "Character (0-20), 1=best"},
    {.name = "PlayerConsistency", .label = "Consistency", .hint = "Consistency (0-20)"},
    {.name = "PlayerCreativity", .label = "Creativity", .hint = "Creativity (0-20)"},
    {.name = "PlayerDetermination", .label = "Determination", .hint = "Determination (0-20)"},
    {.name = "PlayerDirtyness", .label = "Dirtyness", .hint = "Dirtiness (0-20), 1=best"},
    {.name = "PlayerDribbling", .label = "Dribbling", .hint = "Dribbling (0-20)"},
};

// A row added here is filled with 20 by the Brilliant player button unless its name is listed
// among the exceptions in connectFillButtons, as PlayerInjProneness is.
const ControlSpec kSkillsMiddle[] = {
    {.name = "PlayerFlair", .label = "Flair", .hint = "Flair (0-20)"},
    {.name = "PlayerHeading", .label = "Heading", .hint = "Heading (0-20)"},
    {.name = "PlayerInfluence", .label = "Influence", .hint = "Influence on the team (0-20)"},
    {.name = "PlayerInjProneness", .label = "Inj.Proneness", .hint = "Injury proneness (0-20), 1=best"},
    {.name = "PlayerIntelligence",
     .label = "Intelligence",
     .hint = "Intelligence in reading situations etc (0-20)",
     .labelName = "IntelligenceLabel"},
    {.name = "PlayerMarking", .label = "Marking", .hint = "Marking (0-20)"},
    {.name = "PlayerOffTheBall", .label = "Off the ball", .hint = "Movement off the ball (0-20)"},
    {.name = "PlayerPace", .label = "Pace", .hint = "Pace (0-20)"},
    {.name = "PlayerPassing", .label = "Passing", .hint = "Passing (0-20)"},
    {.name = "PlayerPositioning", .label = "Positioning", .hint = "Positioning (0-20)"},
    {.name = "PlayerSetPieces", .label = "Set pieces", .hint = "Set pieces (0-20)"},
};

// None of these five is an exception, so the Brilliant player button sets them all to 20.
const ControlSpec kSkillsRight[] = {
    {.name = "PlayerShooting", .label = "Shooting", .hint = "Shooting (0-20)"},
    {.name = "PlayerStamina", .label = "Stamina", .hint = "Stamina (0-20)"},
    {.name = "PlayerStrength", .label = "Strength", .hint = "Strength (0-20)"},
    {.name = "PlayerTackling", .label = "Tackling", .hint = "Tackling (0-20)"},
    {.name = "PlayerTechnique", .label = "Technique", .hint = "Technique (0-20)"},
};

// The drop-downs that setPositions treats alike: six positions and three sides. The goalkeeper box
// is left out because it gets its own value.
constexpr const char* kOutfield[] = {"PlayerSweeper",    "PlayerDefender", "PlayerAnchor",
                                     "PlayerMidfielder", "PlayerSupport",  "PlayerAttacker",
                                     "PLayerRight",      "PlayerLeft",     "PlayerCenter"};
// Item positions in the position drop-downs, not stored values. They depend on the order of the
// items the core lists for these controls.
constexpr int kNo = 0, kYes = 2;

// Sets the goalkeeper box to one item and the nine kOutfield boxes to another. Availability, data
// set and the date fields are not touched. The page must already be built, since each lookup
// result is used without a null test.
void setPositions(QWidget* page, int goalkeeper, int outfield) {
    page->findChild<QComboBox*>("PlayerGoalkeeper")->setCurrentIndex(goalkeeper);
    for (const char* name : kOutfield)
        page->findChild<QComboBox*>(name)->setCurrentIndex(outfield);
}

// The quick-fill buttons change only the controls; Apply stores them.
void connectFillButtons(TablePage* page) {
    // Goalkeeper goes to item 0 and the nine outfield boxes to item 2.
    QObject::connect(page->findChild<QPushButton*>("UniversalPlayerButton"), &QPushButton::clicked, page,
                     [page] { setPositions(page, kNo, kYes); });
    // The reverse: goalkeeper goes to item 2 and the nine outfield boxes to item 0, which also
    // clears any sides set before.
    QObject::connect(page->findChild<QPushButton*>("GoalkeeperButton"), &QPushButton::clicked, page,
                     [page] { setPositions(page, kYes, kNo); });
    QObject::connect(
        page->findChild<QPushButton*>("BrilliantPlayerButton"), &QPushButton::clicked, page, [page] {
            // Going through the tables rather than a separate list of names keeps the button in
            // step with the rows on the sub-page.
            for (const Column column : {Column(kSkillsLeft), Column(kSkillsMiddle), Column(kSkillsRight)})
                for (const ControlSpec& c : column) {
                    const QString name = QString::fromLatin1(c.name);
                    // The three ratings whose range runs to 200 rather than 20.
                    const bool top =
                        name == "PlayerAbility" || name == "PlayerPotential" || name == "PlayerReputation";
                    // Skills where 1 is the best value, as their tooltips say, so the highest
                    // number would be wrong for them.
                    const bool best = name == "PlayerCharacter" || name == "PlayerDirtyness" ||
                                      name == "PlayerInjProneness";
                    // `top` is tested first, then `best`, and the rest get 20. PlayerAbility
                    // becomes 200, PlayerCharacter 1 and PlayerPace 20.
                    page->findChild<QLineEdit*>(name)->setText(top ? "200" : best ? "1" : "20");
                }
        });
}

} // namespace

// Describes the three sub-pages, builds the page from them and then wires the fill buttons. The
// History button is created here by name only; no click handler is attached to it in this
// function.
TablePage* makePlayerPage(QWidget* parent) {
    // Each entry holds an object name, a tab caption and a PageSpec, whose first inner braces list
    // the columns from left to right and whose second list the buttons. The names of the fill
    // buttons must match those looked up in connectFillButtons.
    const SubPageSpec subs[] = {
        {"PlayerPersonal", "&1.Personal", {{kPersonal}, {{"EditPlayerHistoryButton", "&6.History"}}}},
        {"PlayerPositions",
         "&2.Positions",
         {{kAvailabilityColumn, kSides},
          {{"UniversalPlayerButton", "&Universal player"}, {"GoalkeeperButton", "&Goalkeeper"}}}},
        {"PlayerSkills",
         "&3.Skills",
         {{kSkillsLeft, kSkillsMiddle, kSkillsRight}, {{"BrilliantPlayerButton", "&Brilliant player"}}}},
    };
    QTabWidget* frame = TablePage::makeSubPages("PlayerFrame", subs);
    auto* page =
        new TablePage(Page::Players, "PlayerPage", frame, frame, "PlayerGroup", "PlayerList", parent);
    // Must follow the construction of the page: the buttons are searched below it, and connecting
    // from a button that is not found would do nothing but log a warning.
    connectFillButtons(page);
    return page;
}

} // namespace dbeditor
