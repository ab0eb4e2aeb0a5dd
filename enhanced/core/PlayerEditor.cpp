/*
 * Describes the player page as a table of boxes bound to the player layout, and prepares a page of
 * best values from the same table. playerForm() gives the shared form that shows and stores a
 * record; makePerfect() only fills a PageState, which has to go through that form's build() before
 * it can reach a record.
 */
#include "enhanced/core/PlayerEditor.h"

#include "enhanced/core/RecordKind.h"

namespace enhanced {

namespace {

// Serves both as the upper limit of a rating and as the mark by which makePerfect() recognises
// one.
constexpr std::int64_t kMaxRating = 20;

// Ratings in record order: control, label, field.
constexpr BoxSpec rating(const char* control, const char* label, const char* field) {
    return {control, label, field, Box::Number, 2, 0, kMaxRating};
}
// Limited to 0, 1 or 2, which also keeps these boxes out of makePerfect().
constexpr BoxSpec position(const char* control, const char* label, const char* field) {
    return {control, label, field, Box::Number, 1, 0, 2};
}

// RecordForm::build stores the boxes in this order and stops at the first problem, so the order
// decides which message the user sees. Field names are compared exactly, case included: even
// PLayerRight has to be spelled as the layout spells it.
constexpr BoxSpec kBoxes[] = {
    {"Label29", "Unique ID :", "PlayerUID", Box::Uid},
    {"FirstName", "First Name :", "PlayerFirstName", Box::Text, 25},
    {"SecName", "Sec. Name :", "PlayerSecondName", Box::Text, 27},
    {"Nation", "Nation :", "PlayerNation", Box::Text, 27},
    {"Caps", "Caps :", "PlayerCaps", Box::Number, 3, 0, 255},
    {"Goals", "Goals :", "PlayerGoals", Box::Number, 3, 0, 255},
    {"Club", "Club :", "PlayerClub", Box::Text, 27},
    {"DateJoin", "Date Join :", "PlayerDateJoined", Box::Text, 6},
    {"ContEnd", "Contr. End :", "PlayerContractEnds", Box::Text, 6},
    {"DOB", "Birth Date :", "PlayerBirthdate", Box::BirthDate, 9},
    {"Age", "Age :", "PlayerAge", Box::Number, 2, 0, 99},
    position("Gk", "Goal Keeper", "PlayerGoalkeeper"),
    position("Sw", "Sweeper", "PlayerSweeper"),
    position("Def", "Defender", "PlayerDefender"),
    position("Anchor", "Anchor Man", "PlayerAnchor"),
    position("Mid", "Midfielder", "PlayerMidfielder"),
    position("Supp", "Support Man", "PlayerSupport"),
    position("Attack", "Attacker", "PlayerAttacker"),
    position("Right", "Right Sided", "PLayerRight"),
    position("Left", "Left Sided", "PlayerLeft"),
    position("Central", "Central", "PlayerCenter"),
    {"Ability", "Ability", "PlayerAbility", Box::Pair, 3},
    {"Potential", "Potential", "PlayerPotential", Box::Potential, 3},
    {"Reputation", "Reputation", "PlayerReputation", Box::Pair, 3},
    rating("Adaptability", "Adaptability", "PlayerAdaptability"),
    rating("Aggression", "Aggression", "PlayerAggression"),
    rating("BigOccasion", "Big Occasion", "PlayerBigOccasion"),
    rating("Character", "Character", "PlayerCharacter"),
    rating("Consistency", "Consistency", "PlayerConsistency"),
    rating("Creativity", "Creativity", "PlayerCreativity"),
    rating("Determination", "Determination", "PlayerDetermination"),
    rating("Dirtyness", "Dirtyness", "PlayerDirtyness"),
    rating("Dribbling", "Dribbling", "PlayerDribbling"),
    rating("Flair", "Flair", "PlayerFlair"),
    rating("Heading", "Heading", "PlayerHeading"),
    rating("Influence", "Influence", "PlayerInfluence"),
    rating("InjProne", "Inj. Prone", "PlayerInjProneness"),
    rating("Marking", "Marking", "PlayerMarking"),
    rating("OffTheBall", "Off The Ball", "PlayerOffTheBall"),
    rating("Pace", "Pace", "PlayerPace"),
    rating("Passing", "Passing", "PlayerPassing"),
    rating("Positioning", "Positioning", "PlayerPositioning"),
    rating("SetPieces", "Set Pieces", "PlayerSetPieces"),
    rating("Shooting", "Shooting", "PlayerShooting"),
    rating("Stamina", "Stamina", "PlayerStamina"),
    rating("Strength", "Strength", "PlayerStrength"),
    rating("Tackling", "Tackling", "PlayerTackling"),
    rating("Technique", "Technique", "PlayerTechnique"),
};

} // namespace

// A field name missing from the layout throws std::logic_error here, on the first call, not at
// program start.
const RecordForm& playerForm() {
    static const RecordForm form(kBoxes, *recordKind(EditorKind::Player).layout);
    return form;
}

// The page is partial: names, caps and positions are absent from it, and RecordForm::build keeps
// the bytes of an absent box.
PageState makePerfect() {
    PageState page;
    for (const BoxSpec& b : kBoxes) {
        // The limit picks out the ratings: Caps has 255, Age 99 and the positions 2. Another
        // Number box limited to 20 would be filled too.
        if (b.kind == Box::Number && b.high == kMaxRating) page[b.control] = "20";
    }
    // The loop has just set these three to 20, so this overwrite has to come after it.
    for (const char* lowIsBest : {"Character", "Dirtyness", "InjProne"})
        page[lowIsBest] = "1";
    // The loop's Number test passes over these, as they are Pair and Potential boxes.
    for (const char* future : {"Ability", "Potential", "Reputation"})
        page[future] = "255";
    return page;
}

} // namespace enhanced
