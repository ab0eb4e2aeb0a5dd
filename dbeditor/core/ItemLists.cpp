/*
 * Supplies the fixed choices of the record pages' drop-downs from one table keyed by control name.
 * The table is built on the first request and never changes afterwards, so callers can hold on to
 * the references they get. A second, separate list of names tells which drop-downs accept free
 * text. A new editable drop-down therefore needs an entry in both places, while a list-only one
 * needs only its items.
 */
#include "dbeditor/core/ItemLists.h"

#include <map>

namespace dbeditor {

namespace {

using Items = std::vector<std::string>;

// Gives 53 items: three fixed ones, then five shades for each of ten hues. The shade goes in front
// and the middle one is empty, so RED yields VLRED, LRED, RED, DRED, VDRED.
Items colours() {
    Items out{"BLA", "WHI", "DWHI"};
    for (const char* hue : {"RED", "ORA", "YEL", "GRN", "BLU", "PUR", "GRY", "CYA", "TRQ", "WIN"})
        for (const char* shade : {"VL", "L", "", "D", "VD"})
            out.push_back(std::string(shade) + hue);
    return out;
}

Items divisions(bool withEd) {
    Items out;
    // All 26 names are returned with withEd, and 23 without it, as the three that start with ED
    // are left out. The order of the rest is the same in both.
    for (const char* d :
         {"BD1", "BD2", "DD1", "DD2", "DD3", "DD4", "ED1", "ED2", "ED3", "FD1", "FD2", "GD1", "GD2",
          "HD1", "HD2", "ND1", "ND2", "ND3", "ND4", "PD1", "PD2", "SP1", "SP2", "WD1", "WD2", "WD3"})
        if (withEd || std::string_view(d).substr(0, 2) != "ED") out.emplace_back(d);
    return out;
}

// The std::less<> comparator lets a string_view be looked up without building a std::string for
// it.
const std::map<std::string, Items, std::less<>>& lists() {
    // A function-local static is initialised once, even if several threads ask for it at the same
    // time.
    static const std::map<std::string, Items, std::less<>> all = [] {
        std::map<std::string, Items, std::less<>> m;
        // For list-only drop-downs the position is what gets stored, here 0 for No, 1 for Possibly
        // and 2 for Yes. Reordering such a list or inserting into it changes the meaning of stored
        // values.
        const Items positions{"No", "Possibly", "Yes"};
        // Keys are compared with case, so a control finds its items only under the exact spelling
        // used here.
        for (const char* c :
             {"PlayerGoalkeeper", "PlayerSweeper", "PlayerDefender", "PlayerAnchor", "PlayerMidfielder",
              "PlayerSupport", "PlayerAttacker", "PLayerRight", "PlayerLeft", "PlayerCenter"})
            m[c] = positions;
        m["PlayerUnavailable"] = {"Available", "Unavailable"};
        m["PlayerDataSet"] = {"0", "1", "2"};
        for (const char* c : {"TeamMemberOfEec", "Under21", "BTeam", "Essential", "ManagerPlayer"})
            m[c] = {"No", "Yes"};
        m["TeamRegion"] = {"Asia",           "Balkan",          "Brazil",         "Caribbean",
                           "Central Africa", "Central America", "Central Europe", "Eastern Europe",
                           "France",         "Germany",         "Great Britain",  "Italy",
                           "Low Countries",  "Middle East",     "North Africa",   "Northern Europe",
                           "Oceania",        "Russia",          "Scandinavia",    "South Africa",
                           "South America",  "Southern Europe", "Spain"};
        m["TeamFormation"] = {"VDEF",  "532VD", "SWPVD", "442D",  "451D", "CNTN", "532N",
                              "352SW", "352N",  "AJAX",  "442N",  "CMSN", "DIAN", "433N",
                              "532A",  "442A",  "433VA", "424VA", "VATT"};
        m["ManagerFormation"] = {"532VD", "442D", "451D", "532N", "352SW", "352N",
                                 "442N",  "433N", "532A", "442A", "433VA", "424VA"};
        // Both controls get their own copy of the same four items.
        m["TeamStyle"] = m["ManagerStyle"] = {"CONT", "PASS", "DRCT", "LONG"};
        for (const char* c : {"TeamHomeCol1", "TeamHomeCol2", "TeamAwayCol1", "TeamAwayCol2"})
            m[c] = colours();
        // These two lists differ only in the ED names, which are offered for TeamDivision but not
        // for TeamLastDiv.
        m["TeamDivision"] = divisions(true);
        m["TeamLastDiv"] = divisions(false);
        m["TeamShortNameList"] = {"UK Short Nm",  "Ita Short Nm", "Ger Short Nm", "Sp Short Nm",
                                  "Fre Short Nm", "Por Short Nm", "Dut Short Nm"};
        m["TeamLongNameList"] = {"UK Long Nm",  "Ita Long Nm", "Ger Long Nm", "Sp Long Nm",
                                 "Fre Long Nm", "Por Long Nm", "Dut Long Nm"};
        m["DescriptionList"] = {"UK Description",  "Ita Description", "Ger Description", "Sp Description",
                                "Fre Description", "Por Description", "Dut Description"};
        m["GenderList"] = {"Ita Gender", "Fre Gender", "Por Gender"};
        return m;
    }();
    return all;
}

} // namespace

const std::vector<std::string>& itemsOf(std::string_view control) {
    // Static because a reference to it is returned; a local vector would be gone by the time the
    // caller reads it.
    static const Items none;
    const auto it = lists().find(control);
    return it == lists().end() ? none : it->second;
}

bool isEditableDropDown(std::string_view control) {
    // The list-only controls of the table are missing here on purpose of their state: it is an
    // item position, and a name added here makes the page treat it as text.
    for (std::string_view c :
         {"TeamRegion", "TeamFormation", "TeamStyle", "TeamHomeCol1", "TeamHomeCol2", "TeamAwayCol1",
          "TeamAwayCol2", "TeamDivision", "TeamLastDiv", "ManagerFormation", "ManagerStyle"})
        if (c == control) return true;
    return false;
}

} // namespace dbeditor
