// Copy and Paste: records, not text, through one buffer per table that outlives every data set.
#include "dbeditor/core/DataEditor.h"

namespace dbeditor {

namespace {

constexpr const char* kListNames[] = {"PlayerList", "TeamList", "ManagerList", "HistoryList"};

} // namespace

void DataEditor::copy(Page p) {
    if (!state_.open() || !loaded(p)) return;
    const int n = list(p).selectedRecord();
    if (n == 0) return;
    switch (p) {
    case Page::Players:
        buffers_.player = tables_.PlayerTable[n];
        break;
    case Page::Teams:
        buffers_.team = tables_.TeamTable[n];
        break;
    case Page::Managers:
        buffers_.manager = tables_.ManagerTable[n];
        break;
    case Page::Histories:
        buffers_.history = tables_.HistoryTable[n]; // its own copies of the season entries
        break;
    default:
        break;
    }
}

void DataEditor::paste(Page p) {
    if (!state_.open() || !loaded(p) || list(p).empty() || refusedReadOnly(p)) return;
    // Marked also when nothing was copied yet; a refused append (table full, no unique ID) changes nothing.
    if (!buffers_.filled(p)) {
        markChanged();
        return;
    }
    if (!appendRecord(p, "")) return;
    markChanged();
    const int n = list(p).selectedRecord();
    // The copy differs from the copied record only in the unique ID just taken; the buffer keeps that ID too.
    switch (p) {
    case Page::Players:
        buffers_.player.PlayerUID = tables_.PlayerTable[n].PlayerUID;
        tables_.PlayerTable[n] = buffers_.player;
        break;
    case Page::Teams:
        buffers_.team.TeamUID = tables_.TeamTable[n].TeamUID;
        tables_.TeamTable[n] = buffers_.team;
        break;
    case Page::Managers:
        buffers_.manager.ManagerUID = tables_.ManagerTable[n].ManagerUID;
        tables_.ManagerTable[n] = buffers_.manager;
        break;
    case Page::Histories:
        tables_.HistoryTable[n] = buffers_.history;
        break;
    default:
        return;
    }
    RecordList& entries = lists_[indexOf(p)];
    entries.setTextAt(entries.selected(), listTextOf(p, n));
    show(p);
    request_.focus = kListNames[indexOf(p)];
}

} // namespace dbeditor
