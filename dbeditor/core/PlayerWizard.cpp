/*
 * Builds a new player record from one column of the type table and a set of checked options.
 * generatePlayer fills positions and attributes for the chosen description, then lets the checked
 * weaknesses, strengths and experience options change the record one after another. The options
 * are data: traits hold lists of small effects, experience options hold ranges, and an apply
 * overload carries out each kind. Later steps work on what earlier ones left, so the order of the
 * tables and of the draws decides the result. The same tables supply the names and captions of the
 * check boxes.
 */
#include "dbeditor/core/PlayerWizard.h"

#include <algorithm>
#include <optional>

namespace dbeditor {

using gamedata::PlayerRecord;
using Skill = std::uint8_t PlayerRecord::*;

// The position in this list is the description number, which also picks the row of kPositions and
// the column of the type table. Reordering the names alone would give a description the positions
// and attributes of another.
const std::array<std::string_view, kPlayerTypes> kPlayerDescriptions = {
    "Fast breaking fullback",
    "Strong defensive fullback",
    "Traditional centre back",
    "Continental centre back",
    "Sweeper/Anchorman",
    "Flying winger",
    "Defensive midfielder",
    "Midfield dynamo & marshall",
    "Midfield genius & goalscorer",
    "Wingback",
    "Target man",
    "English centre forward",
    "Goal scorer",
    "Small striker",
    "Floating support man",
    "Supporting forward",
    "Goalkeeper: Outrageous",
    "Goalkeeper: Safe",
    "Wide midfielder",
};

namespace {

// ---- positions --------------------------------------------------------------------------------------------

constexpr std::array<Skill, 10> kPositionFields = {
    &PlayerRecord::PlayerGoalkeeper, &PlayerRecord::PlayerSweeper,    &PlayerRecord::PlayerDefender,
    &PlayerRecord::PlayerAnchor,     &PlayerRecord::PlayerMidfielder, &PlayerRecord::PlayerSupport,
    &PlayerRecord::PlayerAttacker,   &PlayerRecord::PLayerRight,      &PlayerRecord::PlayerLeft,
    &PlayerRecord::PlayerCenter,
};

// Goalkeeper, sweeper, defender, anchor, midfielder, support, attacker, right, left, centre: 2 "Yes",
// 1 "Possibly".
constexpr std::array<std::array<std::uint8_t, 10>, kPlayerTypes> kPositions = {{
    {0, 0, 2, 0, 0, 0, 0, 2, 2, 2}, // Fast breaking fullback
    {0, 0, 2, 0, 0, 0, 0, 2, 2, 2}, // Strong defensive fullback
    {0, 0, 2, 0, 0, 0, 0, 0, 0, 2}, // Traditional centre back
    {0, 0, 2, 0, 0, 0, 0, 0, 0, 2}, // Continental centre back
    {0, 2, 0, 1, 0, 0, 0, 0, 0, 2}, // Sweeper/Anchorman
    {0, 0, 0, 0, 2, 2, 0, 2, 2, 0}, // Flying winger
    {0, 0, 0, 2, 2, 0, 0, 1, 1, 2}, // Defensive midfielder
    {0, 0, 0, 0, 2, 0, 0, 1, 1, 2}, // Midfield dynamo & marshall
    {0, 0, 0, 0, 2, 2, 0, 1, 1, 2}, // Midfield genius & goalscorer
    {0, 0, 2, 2, 0, 0, 0, 2, 2, 0}, // Wingback
    {0, 0, 0, 0, 0, 0, 2, 0, 0, 2}, // Target man
    {0, 0, 0, 0, 0, 2, 2, 0, 0, 2}, // English centre forward
    {0, 0, 0, 0, 0, 0, 2, 0, 0, 2}, // Goal scorer
    {0, 0, 0, 0, 0, 0, 2, 0, 0, 2}, // Small striker
    {0, 0, 0, 0, 2, 2, 0, 1, 1, 2}, // Floating support man
    {0, 0, 0, 0, 0, 2, 2, 1, 1, 2}, // Supporting forward
    {2, 0, 0, 0, 0, 0, 0, 0, 0, 2}, // Goalkeeper: Outrageous
    {2, 0, 0, 0, 0, 0, 0, 0, 0, 2}, // Goalkeeper: Safe
    {0, 0, 0, 0, 2, 2, 0, 2, 2, 1}, // Wide midfielder
}};

// ---- the type table's attributes ------------------------------------------------------------------------

// Data lines 3 to 28 (lines 1 and 2 are ability and potential).
constexpr std::array<Skill, kTypeAttributes - 2> kTableSkills = {
    &PlayerRecord::PlayerAggression,    &PlayerRecord::PlayerBigOccasion,  &PlayerRecord::PlayerReputation,
    &PlayerRecord::PlayerCharacter,     &PlayerRecord::PlayerConsistency,  &PlayerRecord::PlayerCreativity,
    &PlayerRecord::PlayerDetermination, &PlayerRecord::PlayerDirtyness,    &PlayerRecord::PlayerDribbling,
    &PlayerRecord::PlayerFlair,         &PlayerRecord::PlayerHeading,      &PlayerRecord::PlayerInfluence,
    &PlayerRecord::PlayerInjProneness,  &PlayerRecord::PlayerAdaptability, &PlayerRecord::PlayerIntelligence,
    &PlayerRecord::PlayerMarking,       &PlayerRecord::PlayerOffTheBall,   &PlayerRecord::PlayerPace,
    &PlayerRecord::PlayerPassing,       &PlayerRecord::PlayerPositioning,  &PlayerRecord::PlayerSetPieces,
    &PlayerRecord::PlayerShooting,      &PlayerRecord::PlayerStamina,      &PlayerRecord::PlayerStrength,
    &PlayerRecord::PlayerTackling,      &PlayerRecord::PlayerTechnique,
};

// ---- traits -----------------------------------------------------------------------------------------------

enum class Op {
    // Raise and Lower test before they change a value: 15 becomes 19 and 16 stays, 5 becomes 1 and
    // 4 stays.
    Raise,         ///< +4 when below 16
    Lower,         ///< -4 when above 4
    Draw,          ///< random low-high
    GoodBehaviour, ///< ability + 10 when below 200, then potential up to the ability
};

// One change to the record. GoodBehaviour works on fixed fields, so its skill stays null and must
// not be dereferenced; low and high count only for Draw.
struct Effect {
    Op op;
    Skill skill = nullptr;
    int low = 0, high = 0;
};

// The effects run in list order when the option's name is among the checked ones. An empty list
// makes a box that can be ticked without changing the player.
struct Trait {
    WizardOption option;
    std::vector<Effect> effects;
};

using P = PlayerRecord;
Effect raise(Skill s) {
    return {Op::Raise, s};
}
Effect lower(Skill s) {
    return {Op::Lower, s};
}
Effect draw(Skill s, int low, int high) {
    return {Op::Draw, s, low, high};
}

// The order counts when boxes are combined. Weak draws consistency from 1-6 and Injury prone
// lowers it afterwards: a drawn 6 becomes 2, while a drawn 3 stays. With the two swapped, the draw
// would overwrite the lowering.
const std::vector<Trait>& weaknesses() {
    static const std::vector<Trait> traits = {
        {{"Weak", "Weak"}, {draw(&P::PlayerConsistency, 1, 6)}},
        {{"OverAgressive", "Over-agressive"},
         {draw(&P::PlayerAggression, 14, 19), draw(&P::PlayerDirtyness, 14, 19)}},
        {{"InjuryProne", "Injury prone"},
         {draw(&P::PlayerInjProneness, 14, 19), lower(&P::PlayerConsistency)}},
        {{"NoseBleed", "Nose bleed in front of goal"}, {lower(&P::PlayerShooting), lower(&P::PlayerHeading)}},
        {{"LowIntelligence", "Low intelligence"},
         {lower(&P::PlayerIntelligence), lower(&P::PlayerPositioning)}},
        {{"NoTiming", "No timing"}, {lower(&P::PlayerTackling), raise(&P::PlayerDirtyness)}},
        {{"Loner", "Loner"},
         {lower(&P::PlayerInfluence), lower(&P::PlayerOffTheBall), raise(&P::PlayerCharacter)}},
        // Greedy stands here on the tab and changes nothing, so its place in the order does not matter.
        {{"Greedy", "Greedy"}, {}},
        {{"NoPace", "No pace"}, {lower(&P::PlayerPace)}},
        {{"Ponderous", "Ponderous"}, {lower(&P::PlayerPositioning)}},
        {{"PoorVision", "Poor vision / poor passer"}, {lower(&P::PlayerSetPieces), lower(&P::PlayerPassing)}},
        {{"Argumentative", "Argumentative / dissentful"},
         {raise(&P::PlayerCharacter), lower(&P::PlayerConsistency)}},
        {{"EasilyDiscouraged", "Easily discouraged"},
         {lower(&P::PlayerIntelligence), lower(&P::PlayerConsistency)}},
        {{"Selfish", "Selfish / Greedy"}, {raise(&P::PlayerCharacter)}},
    };
    return traits;
}

// These run after the weaknesses and can undo them: Nose bleed lowers a shooting of 10 to 6, and
// Finishing raises it to 10 again. Raises from several boxes add up until 16 is reached:
// Attacking, Finishing and Predator together take a shooting of 10 to 14, then to 18, where it
// stays.
const std::vector<Trait>& strengths() {
    static const std::vector<Trait> traits = {
        {{"Captaincy", "Captaincy"},
         {raise(&P::PlayerInfluence), lower(&P::PlayerCharacter), raise(&P::PlayerConsistency)}},
        {{"Teamwork", "Teamwork"},
         {lower(&P::PlayerCharacter), raise(&P::PlayerConsistency), raise(&P::PlayerDetermination),
          raise(&P::PlayerPassing), raise(&P::PlayerOffTheBall), raise(&P::PlayerMarking),
          raise(&P::PlayerPassing), raise(&P::PlayerPositioning)}},
        {{"SoloRuns", "Solo runs"},
         {raise(&P::PlayerDribbling), raise(&P::PlayerTechnique), raise(&P::PlayerFlair),
          raise(&P::PlayerPace)}},
        {{"HoldingTheBall", "Holding the ball"},
         {raise(&P::PlayerStrength), raise(&P::PlayerTechnique), raise(&P::PlayerDetermination)}},
        {{"Vision", "Vision / read the game / passer"},
         {raise(&P::PlayerPassing), raise(&P::PlayerSetPieces)}},
        {{"AerialAbility", "Aerial ability"}, {raise(&P::PlayerHeading)}},
        {{"Defending", "Defending"},
         {raise(&P::PlayerTackling), raise(&P::PlayerMarking), raise(&P::PlayerPositioning),
          raise(&P::PlayerHeading)}},
        {{"Attacking", "Attacking"}, {raise(&P::PlayerCreativity), raise(&P::PlayerShooting)}},
        {{"FreekickSpecialist", "Freekick specialist"},
         {raise(&P::PlayerSetPieces), raise(&P::PlayerShooting)}},
        // The sixth raise tests strength: it is taken as the raise of strength it was meant to be, not a
        // second raise of technique.
        {{"Genius", "Genius"},
         {raise(&P::PlayerFlair), raise(&P::PlayerShooting), raise(&P::PlayerCreativity),
          raise(&P::PlayerDribbling), raise(&P::PlayerTechnique), raise(&P::PlayerStrength),
          raise(&P::PlayerTackling), raise(&P::PlayerPositioning), raise(&P::PlayerSetPieces),
          raise(&P::PlayerBigOccasion), raise(&P::PlayerConsistency), raise(&P::PlayerOffTheBall)}},
        {{"Entertainment", "Entertainment"}, {raise(&P::PlayerFlair), raise(&P::PlayerCreativity)}},
        {{"Speed", "Speed"}, {raise(&P::PlayerPace)}},
        {{"Awareness", "Awareness"},
         {raise(&P::PlayerPositioning), raise(&P::PlayerMarking), lower(&P::PlayerDirtyness)}},
        {{"BritishBulldog", "\"British bulldog\""},
         {raise(&P::PlayerStrength), lower(&P::PlayerInjProneness), raise(&P::PlayerAggression)}},
        {{"Finishing", "Finishing"}, {raise(&P::PlayerShooting), raise(&P::PlayerHeading)}},
        {{"Predator", "Predator"}, {raise(&P::PlayerPositioning), raise(&P::PlayerShooting)}},
        {{"Influential", "Influential"}, {raise(&P::PlayerInfluence)}},
        {{"Brave", "Brave"},
         {raise(&P::PlayerDetermination), raise(&P::PlayerTackling), raise(&P::PlayerBigOccasion)}},
        {{"GoodBehaviour", "Good behaviour"},
         {lower(&P::PlayerDirtyness),
          lower(&P::PlayerAggression),
          lower(&P::PlayerCharacter),
          {Op::GoodBehaviour}}},
        {{"HardWorking", "Hard working"},
         {raise(&P::PlayerStrength), raise(&P::PlayerAggression), lower(&P::PlayerDirtyness),
          lower(&P::PlayerInjProneness)}},
    };
    return traits;
}

/// A value an experience option sets: drawn from a range, or 0 without a draw.
struct Range {
    int low = 0, high = 0;
};
using Drawn = std::optional<Range>;

// Replaces six fields of the record outright, where most trait effects adjust the value they find.
struct Experience {
    WizardOption option;
    Range ability;
    Drawn potentialAbove; ///< potential = ability + random 0-x; none: potential = ability
    Range reputation, age;
    // Empty sets the field to 0; it does not leave the field alone.
    Drawn caps, goals;
};

// The values are positional, in the member order of Experience. Wizened pro thus has ability
// 30-49, a potential equal to it, reputation 140-199, age 29-37, 0-9 caps and 0-1 goals. The
// highest potential these ranges allow is 149 + 49 = 198, for Young talent.
const std::vector<Experience>& experience() {
    static const std::vector<Experience> options = {
        {{"WizenedPro", "Wizened pro"},
         {30, 49},
         std::nullopt,
         {140, 199},
         {29, 37},
         Range{0, 9},
         Range{0, 1}},
        {{"YoungTalent", "Young talent"},
         {100, 149},
         Range{0, 49},
         {30, 69},
         {18, 21},
         std::nullopt,
         std::nullopt},
        {{"TeamPlayer", "Team player"},
         {30, 59},
         Range{0, 79},
         {20, 49},
         {23, 29},
         std::nullopt,
         std::nullopt},
        {{"MiddleAged", "Middle aged journeyman"},
         {20, 29},
         Range{0, 9},
         {40, 59},
         {30, 39},
         std::nullopt,
         std::nullopt},
        {{"SeasonedPlayer", "Seasoned player"},
         {40, 89},
         Range{0, 19},
         {80, 139},
         {23, 34},
         std::nullopt,
         std::nullopt},
        {{"SecondString", "Second string fringe player"},
         {25, 74},
         Range{0, 9},
         {80, 119},
         {35, 49},
         Range{0, 19},
         Range{0, 4}},
        {{"RetiringWorkhorse", "Retiring workhorse"},
         {10, 39},
         Range{0, 29},
         {10, 49},
         {20, 39},
         std::nullopt,
         std::nullopt},
        {{"YoungAndInexperienced", "Young and inexperienced"},
         {50, 99},
         Range{0, 49},
         {0, 9},
         {16, 19},
         std::nullopt,
         std::nullopt},
    };
    return options;
}

// Copies the options in table order and leaves the effects or ranges behind. The copied views stay
// valid because they point at string literals, which last as long as the program.
template <class T> std::vector<WizardOption> optionsOf(const std::vector<T>& items) {
    std::vector<WizardOption> out;
    for (const T& item : items)
        out.push_back(item.option);
    return out;
}

// Carries out one effect on the record as the earlier effects left it. Only Draw uses the random
// source, so ticking a box without a draw does not shift the draws that follow.
void apply(const Effect& e, PlayerRecord& r, platform::Random& random) {
    switch (e.op) {
    case Op::Raise:
        if (r.*e.skill < 16) r.*e.skill = static_cast<std::uint8_t>(r.*e.skill + 4);
        break;
    case Op::Lower:
        // The test also keeps the subtraction from going below zero, which would wrap in an
        // unsigned byte.
        if (r.*e.skill > 4) r.*e.skill = static_cast<std::uint8_t>(r.*e.skill - 4);
        break;
    case Op::Draw:
        // Replaces the value, so whatever earlier effects did to this skill is lost.
        r.*e.skill = static_cast<std::uint8_t>(random.between(e.low, e.high));
        break;
    case Op::GoodBehaviour:
        // The largest sum is 199 + 10 = 209, which still fits the byte. Ability 150 with potential
        // 155 gives 160 for both; from ability 200 on, only the potential can still rise.
        if (r.PlayerAbility < 200) r.PlayerAbility = static_cast<std::uint8_t>(r.PlayerAbility + 10);
        if (r.PlayerPotential < r.PlayerAbility) r.PlayerPotential = r.PlayerAbility;
        break;
    }
}

// Overwrites what the table and the Good behaviour effect put into these fields. Each range that
// is present takes one draw, so adding, dropping or moving one changes the values drawn after it
// for the same random sequence.
void apply(const Experience& x, PlayerRecord& r, platform::Random& random) {
    // Drawn in the order ability, potential, reputation, age, caps, goals.
    const int ability = random.between(x.ability.low, x.ability.high);
    r.PlayerAbility = static_cast<std::uint8_t>(ability);
    // Starts from the ability just drawn: 120 with a draw of 30 gives 150. The ranges start at 0,
    // so the potential does not fall below the ability.
    r.PlayerPotential =
        x.potentialAbove ? ability + random.between(x.potentialAbove->low, x.potentialAbove->high) : ability;
    r.PlayerReputation = static_cast<std::uint8_t>(random.between(x.reputation.low, x.reputation.high));
    r.PlayerAge = static_cast<std::uint8_t>(random.between(x.age.low, x.age.high));
    r.PlayerCaps = static_cast<std::uint8_t>(x.caps ? random.between(x.caps->low, x.caps->high) : 0);
    r.PlayerGoals = static_cast<std::uint8_t>(x.goals ? random.between(x.goals->low, x.goals->high) : 0);
}

} // namespace

// The list is derived from the trait table on the first call, so a box and the effects it switches
// on come from the same entry.
const std::vector<WizardOption>& wizardWeaknesses() {
    static const auto options = optionsOf(weaknesses());
    return options;
}
const std::vector<WizardOption>& wizardStrengths() {
    static const auto options = optionsOf(strengths());
    return options;
}
const std::vector<WizardOption>& wizardExperience() {
    static const auto options = optionsOf(experience());
    return options;
}

// The same table, choices and random sequence give the same player. Fields that no step writes
// keep the initial values of PlayerRecord.
PlayerRecord generatePlayer(const PlayerTypeTable& table, const WizardChoices& choices,
                            platform::Random& random) {
    PlayerRecord r;
    // Keeps the index inside both tables, whose lookups do no range check: -1 becomes 0 and 25
    // becomes 18.
    const int d = std::clamp(choices.description, 0, kPlayerTypes - 1);
    for (std::size_t k = 0; k < kPositionFields.size(); ++k)
        r.*kPositionFields[k] = kPositions[static_cast<std::size_t>(d)][k];
    // Values of the table outside a field's range keep the low bits the field holds.
    r.PlayerAbility = static_cast<std::uint8_t>(table.value(0, d));
    r.PlayerPotential = table.value(1, d);
    // Rows 0 and 1 went to ability and potential, so skill k takes row k + 2: aggression (k = 0)
    // comes from row 2, the third data line.
    for (std::size_t k = 0; k < kTableSkills.size(); ++k)
        r.*kTableSkills[k] = static_cast<std::uint8_t>(table.value(static_cast<int>(k) + 2, d));

    // The set's transparent std::less<> lets the string_view be looked up without building a
    // string. A checked name that matches no option has no effect.
    auto checked = [&](const WizardOption& o) { return choices.checked.contains(o.name); };
    // Walks the tables rather than the checked set, whose alphabetical order would change the
    // results.
    for (const auto* traits : {&weaknesses(), &strengths()})
        for (const Trait& trait : *traits)
            if (checked(trait.option))
                for (const Effect& e : trait.effects)
                    apply(e, r, random);
    // When several options are checked, each one takes its draws and the last in table order
    // decides the six fields.
    for (const Experience& x : experience())
        if (checked(x.option)) apply(x, r, random);
    return r;
}

} // namespace dbeditor
