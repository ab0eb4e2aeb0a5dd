// Insert, Delete and Clear: a table never has holes; a new record goes after the last one and a deleted
// record's slot takes the table's last record.
#include "dbeditor/core/ClearPage.h"
#include "dbeditor/core/DataEditor.h"
#include "dbeditor/core/UidChain.h"

#include <utility>

namespace dbeditor {

namespace {

struct TableWords {
    const char* one;
    const char* many;
    const char* nameEdit;
};
constexpr TableWords kWords[] = {
    {"player", "players", "PlayerFirstName"},
    {"team", "teams", "TeamShortName"},
    {"manager", "managers", "ManagerFirstName"},
    {"history", "histories", "HistoryName"},
};

const TableWords& wordsOf(Page p) {
    return kWords[static_cast<std::size_t>(p) - 1];
}

/// The text a record added by Insert is listed under until it is applied.
constexpr const char* kNewEntry = "lastname, firstname";
constexpr const char* kNewHistoryEntry = "lastname,firstname";

} // namespace

bool DataEditor::tableFull(Page p) {
    switch (p) {
    case Page::Players:
        return tables_.PlayerTable.full();
    case Page::Teams:
        return tables_.TeamTable.full();
    case Page::Managers:
        return tables_.ManagerTable.full();
    case Page::Histories:
        return tables_.HistoryTable.full();
    default:
        return true;
    }
}

std::string DataEditor::appendRefusal(Page p) {
    if (std::string refusal = readOnlyRefusal(p, "changed"); !refusal.empty()) return refusal;
    const TableWords& w = wordsOf(p);
    if (tableFull(p)) {
        const auto capacity = p == Page::Players    ? gamedata::kPlayerCapacity
                              : p == Page::Teams    ? gamedata::kTeamCapacity
                              : p == Page::Managers ? gamedata::kManagerCapacity
                                                    : gamedata::kHistoryCapacity;
        return std::string("The ") + w.many + " table is full (" + std::to_string(capacity) + " " + w.many +
               "): no " + w.one + " was added.";
    }
    const gamedata::UidFreeList* uids = p == Page::Players    ? &tables_.PlayerUidFreeList
                                        : p == Page::Teams    ? &tables_.TeamUidFreeList
                                        : p == Page::Managers ? &tables_.ManagerUidFreeList
                                                              : nullptr;
    if (uids && !nextUid(*uids))
        return std::string("No unique ID is free for a new ") + w.one + " (every ID from 1 to " +
               std::to_string(uids->maxUid()) + " is taken): no " + w.one + " was added.";
    return {};
}

bool DataEditor::appendRecord(Page p, const std::string& text) {
    if (const std::string refusal = appendRefusal(p); !refusal.empty()) {
        messages_.error(refusal);
        return false;
    }
    int n = 0;
    switch (p) {
    case Page::Players:
        n = tables_.PlayerTable.count() + 1;
        tables_.PlayerTable.setCount(n);
        tables_.PlayerTable[n].PlayerUID = *takeUid(tables_.PlayerUidFreeList);
        break;
    case Page::Teams:
        n = tables_.TeamTable.count() + 1;
        tables_.TeamTable.setCount(n);
        tables_.TeamTable[n].TeamUID = *takeUid(tables_.TeamUidFreeList);
        break;
    case Page::Managers:
        n = tables_.ManagerTable.count() + 1;
        tables_.ManagerTable.setCount(n);
        tables_.ManagerTable[n].ManagerUID = *takeUid(tables_.ManagerUidFreeList);
        break;
    case Page::Histories:
        n = tables_.HistoryTable.count() + 1;
        tables_.HistoryTable.setCount(n);
        break;
    default:
        return false;
    }
    // The slot keeps what it held (a deleted record waits there): the new record is listed at the end under
    // the given text until it is applied.
    RecordList& list = lists_[indexOf(p)];
    list.select(list.append(text, n));
    show(p);
    request_.focus = wordsOf(p).nameEdit;
    return true;
}

void DataEditor::insertRecord(Page p) {
    if (!state_.open() || !loaded(p)) return;
    switch (p) {
    case Page::Players: {
        // Insert copies the shown player: with none shown, or one without a second name (a buffer that counts
        // as empty), there is nothing to paste.
        RecordList& list = lists_[indexOf(p)];
        if (list.selected() < 0 || tables_.PlayerTable[list.selectedRecord()].PlayerSecondName[0] == '\0')
            return;
        if (const std::string refusal = appendRefusal(p); !refusal.empty()) {
            messages_.error(refusal);
            return;
        }
        request_.subPage = 0;
        copy(p);
        paste(p);
        ClearPlayer(page(p));
        list.setTextAt(list.selected(), kNewEntry);
        request_.focus = wordsOf(p).nameEdit;
        break;
    }
    case Page::Teams:
    case Page::Managers:
        request_.subPage = 0;
        if (!appendRecord(p, kNewEntry)) return;
        break;
    case Page::Histories:
        if (!appendRecord(p, kNewHistoryEntry)) return;
        break;
    default:
        return;
    }
    markChanged();
}

void DataEditor::deleteRecord(Page p) {
    if (!state_.open() || !loaded(p)) return;
    RecordList& list = lists_[indexOf(p)];
    const int s = list.selected();
    if (s < 0 || refusedReadOnly(p)) return;
    if (settings_.ConfirmDelete && !messages_.warningOkCancel("Delete current record ?")) return;

    const int n = list.recordAt(s);
    const int last = tableCount(p);
    // The entry that lists the last record (none when a narrowed list does not show it) follows it into n.
    const int lastPosition = list.positionOfRecord(last);
    switch (p) {
    case Page::Players:
        releaseUid(tables_.PlayerUidFreeList, tables_.PlayerTable[n].PlayerUID);
        std::swap(tables_.PlayerTable[n], tables_.PlayerTable[last]);
        tables_.PlayerTable.setCount(last - 1);
        break;
    case Page::Teams:
        releaseUid(tables_.TeamUidFreeList, tables_.TeamTable[n].TeamUID);
        std::swap(tables_.TeamTable[n], tables_.TeamTable[last]);
        tables_.TeamTable.setCount(last - 1);
        break;
    case Page::Managers:
        releaseUid(tables_.ManagerUidFreeList, tables_.ManagerTable[n].ManagerUID);
        std::swap(tables_.ManagerTable[n], tables_.ManagerTable[last]);
        tables_.ManagerTable.setCount(last - 1);
        break;
    case Page::Histories: {
        // The deleted history's seasons go; its other fields wait in the slot past the end for an Insert.
        auto& table = tables_.HistoryTable;
        gamedata::HistoryRecord deleted = std::move(table[n]);
        deleted.Seasons.clear();
        if (n != last) table[n] = std::move(table[last]);
        table[last] = std::move(deleted);
        table.setCount(last - 1);
        break;
    }
    default:
        return;
    }
    if (lastPosition >= 0) list.setRecordAt(lastPosition, n);
    list.removeAt(s);
    list.select(s < list.size() ? s : list.size() - 1);
    // With the list emptied the page keeps what it showed.
    if (list.selected() >= 0) show(p);
    refreshCaption(p);
    markChanged();
}

void DataEditor::clearPage(Page p) {
    if (!state_.open() || !loaded(p)) return;
    switch (p) {
    case Page::Players:
        ClearPlayer(page(p));
        break;
    case Page::Teams:
        ClearTeam(page(p));
        break;
    case Page::Managers:
        ClearManager(page(p));
        break;
    case Page::Histories:
        ClearHistory(page(p), seasonLines_);
        break;
    default:
        return;
    }
    request_.focus = wordsOf(p).nameEdit;
}

} // namespace dbeditor
