/*
 * Works out which layout a record was stored in from the settings of its file format, and passes
 * the record with that layout to the overload that does the work; the resulting names can then be
 * joined into a phrase for a message.
 */
#include "gamedata/FieldsNotKept.h"

#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerLayouts.h"
#include "gamedata/PlayerLayouts.h"
#include "gamedata/TeamLayouts.h"

namespace gamedata {

std::vector<std::string> fieldsNotKept(const SourceImages& sources, const PlayerRecord& r,
                                       const PlayerFormat& f) {
    return fieldsNotKept(sources, r, playerLayout(f.SingleFilePlayers, f.PlayerVersion));
}

std::vector<std::string> fieldsNotKept(const SourceImages& sources, const TeamRecord& r,
                                       const TeamFormat& f) {
    return fieldsNotKept(sources, r, teamLayout(f.MultilingualTeams, f.TeamDescriptions, f.recordSize));
}

std::vector<std::string> fieldsNotKept(const SourceImages& sources, const ManagerRecord& r,
                                       const ManagerFormat& f) {
    return fieldsNotKept(sources, r, managerLayout(f.ManagerUidForm));
}

std::vector<std::string> fieldsNotKept(const SourceImages& sources, const HistoryRecord& r,
                                       const HistoryFormat& f) {
    return fieldsNotKept(sources, r, f.CapsHistory);
}

// The first field is tested before the last, so a single name stands alone and two give "A and B";
// an empty list gives an empty string.
std::string fieldList(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i == 0 ? "" : i + 1 == fields.size() ? " and " : ", ") + fields[i];
    return out;
}

} // namespace gamedata
