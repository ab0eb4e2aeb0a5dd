/*
 * Compares two folders kind by kind and reports changed, added and removed records as text or
 * JSON. For each kind, diffKind() loads both sides, decides whether unique IDs can be used for
 * matching, and hands the records to diffRecords(), which pairs them through match() and builds
 * both forms of the report. diffFolders() keeps the folders open meanwhile, joins the results and
 * prints only at the end, so a failure on a later kind leaves no partial output.
 */
#include "Diff.h"

#include "DataSetFiles.h"
#include "OpenFolder.h"
#include "RecordDiff.h"
#include "SheetRows.h"

#include "dbeditor/core/DataSetLoader.h"
#include "gamedata/DataError.h"

#include <deque>
#include <map>
#include <optional>
#include <sstream>

namespace tqtool {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

struct Side {
    DetectedDataSet detected;
    dbeditor::LoadedData data;
};

Side load(const fs::path& folder, Kind kind) {
    Side s;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw gamedata::DataError(folder.string() + ": no such folder.");
    s.detected = detect(folder, false);
    // A missing kind is no error here, unlike in detectKind(): the side stays without records, so
    // that the other folder's records can still be listed.
    if (!s.detected.has(kind)) return s;
    if (kind == Kind::Players && s.detected.players == gamedata::kVersionMismatch)
        throw gamedata::DataError(folder.string() + ": the player files carry different version bytes.");
    const dbeditor::LoadedKinds kinds = only(kind);
    platform::NullProgress progress;
    dbeditor::LoadDataSet(s.detected.format, kinds, progress, s.data);
    return s;
}

// The first column whose name ends in UID, or null if the kind has none. The pointer refers to an
// element of what columnsOf() gives, which must outlive it.
const Column* uidColumn(Kind kind) {
    for (const Column& c : columnsOf(kind))
        if (c.field.ends_with("UID")) return &c;
    return nullptr;
}

// Slots count from 1, which leaves 0 free for "absent"; the index into the record vector is the
// slot minus 1.
struct Pair {
    int a = 0, b = 0; ///< slots; 0: not in that folder
};

// Pairs of slots: matched ones in A's order, then those only in B.
template <class Record>
std::vector<Pair> match(const std::vector<Record>& a, const std::vector<Record>& b, const Column* uid) {
    std::vector<Pair> pairs;
    std::vector<bool> taken(b.size(), false);
    if (uid) {
        // For each ID, B's slots in ascending order. Taking them from the front pairs duplicates
        // in order: with ID 7 in A's slots 1 and 2 and in B's slot 3, the pairs are 1-3 and 2-0.
        std::map<std::int64_t, std::deque<int>> holders;
        for (std::size_t i = 0; i < b.size(); ++i)
            holders[numberOf(&b[i], *uid)].push_back(static_cast<int>(i + 1));
        for (std::size_t i = 0; i < a.size(); ++i) {
            auto& inB = holders[numberOf(&a[i], *uid)];
            Pair p{static_cast<int>(i + 1), 0};
            if (!inB.empty()) {
                p.b = inB.front();
                inB.pop_front();
                taken[static_cast<std::size_t>(p.b - 1)] = true;
            }
            pairs.push_back(p);
        }
    } else {
        for (std::size_t i = 0; i < a.size(); ++i) {
            const bool both = i < b.size();
            // By slot, the longer side's surplus has no partner: two records in A and four in B
            // give 1-1 and 2-2 here, then 0-3 and 0-4 from the loop below.
            pairs.push_back({static_cast<int>(i + 1), both ? static_cast<int>(i + 1) : 0});
            if (both) taken[i] = true;
        }
    }
    for (std::size_t i = 0; i < b.size(); ++i)
        if (!taken[i]) pairs.push_back({0, static_cast<int>(i + 1)});
    return pairs;
}

struct KindDiff {
    std::string text;
    ordered_json json = ordered_json::object();
    bool same = true;
    bool inA = true, inB = true; ///< whether each folder holds the kind
};

template <class Record>
KindDiff diffRecords(Kind kind, const std::vector<Record>& a, const std::vector<Record>& b, bool byUid) {
    // From here on a null uid means matching by slot, and also leaves the IDs out of labels and
    // JSON entries.
    const Column* uid = byUid ? uidColumn(kind) : nullptr;
    const auto pairs = match(a, b, uid);
    KindDiff d;
    ordered_json changed = ordered_json::array(), added = ordered_json::array(),
                 removed = ordered_json::array();
    const std::string name = kindName(kind);
    auto label = [&](const Pair& p, const Record& r) {
        // Shows A's slot, or B's for an added record. A matched record that moved shows both, as
        // in "record 3 -> 5 (UID 7)".
        std::string s = name + " record " + std::to_string(p.a ? p.a : p.b);
        if (p.a && p.b && p.a != p.b) s += " -> " + std::to_string(p.b);
        if (uid) s += " (UID " + std::to_string(numberOf(&r, *uid)) + ")";
        return s;
    };
    auto entry = [&](int slot, const Record& r) {
        ordered_json e = {{"record", slot}};
        if (uid) e["uid"] = numberOf(&r, *uid);
        ordered_json values = jsonObject(kind, slot, &r);
        // The slot already stands in "record", so it is not repeated among the values.
        values.erase(kRecordColumn);
        e["values"] = std::move(values);
        return e;
    };
    for (const Pair& p : pairs) {
        if (p.a && p.b) {
            const Record& ra = a[static_cast<std::size_t>(p.a - 1)];
            const auto changes = fieldChanges(kind, &ra, &b[static_cast<std::size_t>(p.b - 1)]);
            // Equal fields mean no entry, even when the slots differ: a record matched by ID that
            // merely moved is not reported and leaves the kind the same.
            if (changes.empty()) continue;
            d.text += "changed " + label(p, ra) + "\n" + changeLines(changes);
            ordered_json e = {{"record_a", p.a}, {"record_b", p.b}};
            if (uid) e["uid"] = numberOf(&ra, *uid);
            ordered_json fields = ordered_json::array();
            for (const FieldChange& c : changes) {
                // A change within a season line is filed under the common seasons key, with its
                // line number in a member of its own; 0 marks an ordinary field.
                ordered_json f = {{"field", c.seasonLine ? std::string(kSeasonsKey) : c.field}};
                if (c.seasonLine) f["line"] = c.seasonLine;
                f["old"] = c.before;
                f["new"] = c.after;
                fields.push_back(std::move(f));
            }
            e["fields"] = std::move(fields);
            changed.push_back(std::move(e));
        } else if (p.a) {
            const Record& r = a[static_cast<std::size_t>(p.a - 1)];
            d.text += "removed " + label(p, r) + "\n";
            removed.push_back(entry(p.a, r));
        } else {
            const Record& r = b[static_cast<std::size_t>(p.b - 1)];
            d.text += "added " + label(p, r) + "\n";
            added.push_back(entry(p.b, r));
        }
    }
    // This and the counts below must be read before the arrays are moved into d.json.
    d.same = changed.empty() && added.empty() && removed.empty();
    d.text += name + ": " + std::to_string(changed.size()) + " changed, " + std::to_string(added.size()) +
              " added, " + std::to_string(removed.size()) + " removed" +
              (uid ? " (matched by unique ID)" : "") + "\n";
    d.json["matched_by"] = uid ? "uid" : "record";
    d.json["changed"] = std::move(changed);
    d.json["added"] = std::move(added);
    d.json["removed"] = std::move(removed);
    return d;
}

KindDiff diffKind(const fs::path& folderA, const fs::path& folderB, Kind kind) {
    const Side a = load(folderA, kind), b = load(folderB, kind);
    const Column* uid = uidColumn(kind);
    // Both layouts must store the ID, otherwise there is nothing to compare on one side. The has()
    // tests come first so that the format of a kind that was not found is not consulted.
    const bool byUid = uid && a.detected.has(kind) && b.detected.has(kind) &&
                       stored(kind, a.detected.format, *uid) && stored(kind, b.detected.format, *uid);
    KindDiff d;
    // Each case replaces d as a whole, so the presence flags and the notes on a missing kind can
    // only be set afterwards.
    switch (kind) {
    case Kind::Players:
        d = diffRecords(kind, a.data.players, b.data.players, byUid);
        break;
    case Kind::Teams:
        d = diffRecords(kind, a.data.teams, b.data.teams, byUid);
        break;
    case Kind::Managers:
        d = diffRecords(kind, a.data.managers, b.data.managers, byUid);
        break;
    case Kind::Histories:
        d = diffRecords(kind, a.data.histories, b.data.histories, byUid);
        break;
    }
    // A kind one folder lacks counts as a kind without records there.
    d.inA = a.detected.has(kind);
    d.inB = b.detected.has(kind);
    for (const auto& [in, folder, key] :
         {std::tuple{d.inA, &folderA, "a"}, std::tuple{d.inB, &folderB, "b"}}) {
        if (in) continue;
        d.text = std::string(kindName(kind)) + ": none in " + folder->string() + "\n" + d.text;
        d.json["missing_in"] = key;
        // A folder without the kind differs even from one whose files hold no records, where
        // diffRecords() alone would report no difference.
        d.same = false;
    }
    return d;
}

} // namespace

bool diffFolders(const fs::path& a, const fs::path& b, std::optional<Kind> kind, bool json,
                 std::ostream& out) {
    const OpenFolder openA(a, gamedata::GameFolder::Access::Read);
    std::optional<OpenFolder> openB;
    // Two spellings of one folder, such as "data" and "data/.", are opened once. Both objects live
    // until the function returns, so they span the detection and the loading.
    if (!fs::equivalent(a, b)) openB.emplace(b, gamedata::GameFolder::Access::Read);
    std::vector<Kind> kinds;
    if (kind) {
        kinds.push_back(*kind);
    } else {
        for (const fs::path& folder : {a, b}) {
            std::error_code ec;
            if (!fs::is_directory(folder, ec))
                throw gamedata::DataError(folder.string() + ": no such folder.");
        }
        const DetectedDataSet da = detect(a, false), db = detect(b, false);
        // This order is also the order of the kinds in the output. A kind found in just one folder
        // is included.
        for (Kind k : {Kind::Players, Kind::Teams, Kind::Managers, Kind::Histories})
            if (da.has(k) || db.has(k)) kinds.push_back(k);
    }
    bool same = true;
    std::string text;
    ordered_json all = ordered_json::object();
    ordered_json perKind = ordered_json::object();
    bool anyPresent = false;
    for (Kind k : kinds) {
        KindDiff d = diffKind(a, b, k);
        // Happens when the kind was asked for by name and neither folder has it; it then adds
        // nothing, and the check after the loop throws.
        if (!d.inA && !d.inB) continue;
        anyPresent = true;
        same = same && d.same;
        text += d.text;
        perKind[kindName(k)] = std::move(d.json);
    }
    if (!anyPresent)
        throw gamedata::DataError(kind ? std::string("neither folder holds ") + kindName(*kind) + " files."
                                       : std::string("neither folder holds data files."));
    if (json) {
        // ordered_json keeps the order of insertion, so the verdict and the folders come before
        // the long list of kinds.
        all["same"] = same;
        all["a"] = a.string();
        all["b"] = b.string();
        all["kinds"] = std::move(perKind);
        out << all.dump(2) << "\n";
    } else {
        out << text;
    }
    return same;
}

} // namespace tqtool
