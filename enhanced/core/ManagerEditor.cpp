/*
 * Describes the manager page as a table with one row per box and binds it to the manager layout.
 * The RecordForm built here shows, checks and stores by these rows.
 */
#include "enhanced/core/ManagerEditor.h"

#include "enhanced/core/RecordKind.h"

namespace enhanced {

namespace {

// In SecName, the high of -1 below the low of 0 means no range of its own; the final true makes
// RecordForm::build refuse a blank name.
constexpr BoxSpec kBoxes[] = {
    {"Label15", "Unique ID :", "ManagerUID", Box::Uid},
    {"FirstName", "First Name :", "ManagerFirstName", Box::Text, 20},
    {"SecName", "Second Name :", "ManagerSecondName", Box::Text, 27, 0, -1, true},
    {"Nation", "Nation :", "ManagerNation", Box::Text, 27},
    {"Years", "Years :", "ManagerYears", Box::Number, 2},
    {"Playing", "Playing", "ManagerPlayer", Box::Tick},
    // The manager's ability pair is what the game calls motivating.
    {"Motivating", "Motivating :", "ManagerAbility", Box::Pair, 3},
    {"Judgement", "Judgement :", "ManagerJudgment", Box::Pair, 3},
    {"Reputation", "Reputation :", "ManagerReputation", Box::Pair, 3},
    {"CurrentClub", "Current Club :", "ManagerManClub", Box::Text, 27},
    {"FavouredClub", "Favoured Club :", "ManagerFavoured", Box::Text, 27},
    {"DateJoin", "Date Joined :", "ManagerAppClub", Box::Text, 10},
    {"National", "National Job :", "ManagerManInt", Box::Text, 27},
    {"DateStart", "Appointed Int. :", "ManagerAppInt", Box::Text, 10},
    {"BoardConf", "Board Confidence :", "ManagerBoardConf", Box::Number, 3},
    {"Formation", "Formation :", "ManagerFormation", Box::Text, 10},
    {"Style", "Style :", "ManagerStyle", Box::Text, 10},
};

} // namespace

// Built on the first call and then shared. The form keeps pointers into kBoxes and the layout, so
// both have to outlive it.
const RecordForm& managerForm() {
    static const RecordForm form(kBoxes, *recordKind(EditorKind::Manager).layout);
    return form;
}

} // namespace enhanced
