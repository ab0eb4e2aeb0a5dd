#pragma once

namespace dbeditor {

/// One flag per kind of data, in the order players, teams, managers, histories. Used for the kinds loaded
/// and for the boxes of the load and save dialogs.
struct LoadedKinds {
    bool players = false;
    bool teams = false;
    bool managers = false;
    bool histories = false;

    bool any() const { return players || teams || managers || histories; }
    bool operator==(const LoadedKinds&) const = default;
};

} // namespace dbeditor
