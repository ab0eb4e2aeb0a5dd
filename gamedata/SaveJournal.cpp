/*
 * Writes the files of one save out as a text journal, reads such a journal back, and brings an
 * interrupted save either to all its new files or back to its old ones. Text read back goes
 * through parseJournal, which checks its form, and then bindJournal, which turns bare names into
 * the full paths that canFinish, finishSave and undoSave work on. How far the save got is not
 * recorded: it is worked out by comparing the identities of the files on disk with the two in each
 * entry. That lets finishing or undoing be run again after another interruption.
 */
#include "gamedata/SaveJournal.h"

#include "gamedata/FileIO.h"

#include <cctype>
#include <chrono>
#include <random>
#include <set>
#include <sstream>
#include <string_view>

namespace gamedata::detail {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMagic = "tq-save-journal 1";

// Makes a path one word, since parseJournal splits a line at white space: bytes up to 0x20, 0x7F
// and '%' become %XX, so "my file" becomes "my%20file". A lone "-" stands for an empty path, which
// is why a leading '-' is escaped too ("-" becomes "%2D").
std::string escape(const fs::path& p) {
    const std::u8string u = p.generic_u8string();
    const std::string s(u.begin(), u.end());
    if (s.empty()) return "-";
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c <= 0x20 || c == '%' || c == 0x7F || (i == 0 && c == '-')) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<fs::path> unescape(const std::string& s) {
    if (s == "-") return fs::path();
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        auto digit = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        };
        // Both hex digits must be there: "%4" has size 2, and 0 + 2 >= 2 refuses it, while "%41"
        // passes.
        if (i + 2 >= s.size()) return std::nullopt;
        const int hi = digit(s[i + 1]), lo = digit(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return fs::path(std::u8string(out.begin(), out.end()));
}

// The appended empty part gives one spelling with a trailing slash, so "a/b", "a/b/" and "a/./b"
// count as one folder.
std::string folderKey(const fs::path& p) {
    return (p.lexically_normal() / "").generic_string();
}

bool exists(const FileInfo& i) {
    return i.type != FileType::Missing;
}

// A failed query looks the same as a missing file, so canFinish answers false for a temporary file
// it cannot examine.
FileInfo statusOf(FileOps& ops, const fs::path& p) {
    FileInfo i;
    if (p.empty() || ops.status(p, false, i)) return FileInfo{};
    return i;
}

std::string name(const fs::path& p) {
    return displayName(p);
}

} // namespace

// Each thread has its own generator, so no lock is needed. Whether the name is free is not checked
// here. The six characters from a-z and 0-9 must stay in step with companionOf, or bindJournal
// would refuse the journals of real saves.
fs::path companionName(const fs::path& target, const char* kind) {
    static thread_local std::mt19937_64 random{
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(6, 'x');
    for (char& c : suffix)
        c = letters[random() % 36];
    return target.parent_path() / ("." + target.filename().string() + ".tq-" + kind + "-" + suffix);
}

std::string journalText(const fs::path&, const std::vector<ReplaceEntry>& entries) {
    std::ostringstream s;
    s << kMagic << "\n";
    // The folder's own file by its plain name (a link is followed again at recovery): a journal never names a
    // path, so that one planted in a folder cannot reach outside it.
    for (const ReplaceEntry& e : entries)
        s << "file " << escape(e.shown.filename()) << ' ' << escape(e.temp.filename()) << ' '
          << escape(e.old.filename()) << ' ' << (e.aside ? 1 : 0) << ' ' << e.origId.volume << ' '
          << e.origId.index << ' ' << e.newId.volume << ' ' << e.newId.index << ' ' << e.newSize << "\n";
    s << "end\n";
    return s.str();
}

namespace {

/// A name of one entry of the folder itself: no separator, not "." or "..", none of the save layer's own.
bool plainName(const fs::path& name) {
    const std::string s = name.string();
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos &&
           s.find('\\') == std::string::npos && s.find(':') == std::string::npos && !isSaveLayerFile(s);
}

/// ".TARGET.tq-KIND-xxxxxx", the only names a save gives its new files and old copies.
bool companionOf(const fs::path& name, const fs::path& target, std::string_view kind) {
    const std::string s = name.string();
    const std::string prefix = "." + target.filename().string() + ".tq-" + std::string(kind) + "-";
    // With the prefix, length and character set all fixed, the name can hold no separator, so
    // joining it to the target's folder cannot lead out of that folder.
    if (s.size() != prefix.size() + 6 || s.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i])) && !(s[i] >= 'a' && s[i] <= 'z')) return false;
    return true;
}

} // namespace

std::optional<std::vector<ReplaceEntry>> parseJournal(const fs::path& folder, const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kMagic) return std::nullopt;
    std::vector<ReplaceEntry> entries;
    std::set<std::string> names;
    while (std::getline(in, line)) {
        // A journal is accepted only here: one cut off before its end mark, or holding no entries,
        // gives nullopt. Lines after the mark are not read.
        if (line == "end") return entries.empty() ? std::nullopt : std::optional(entries);
        std::istringstream fields(line);
        std::string word, target, temp, old, rest;
        int aside = 0;
        ReplaceEntry e;
        if (!(fields >> word >> target >> temp >> old >> aside >> e.origId.volume >> e.origId.index >>
              e.newId.volume >> e.newId.index >> e.newSize) ||
            word != "file" || (fields >> rest) || (aside != 0 && aside != 1))
            return std::nullopt;
        const auto t = unescape(target), n = unescape(temp), o = unescape(old);
        // A target may appear only once, as two entries could give one file conflicting
        // identities. An old copy without a valid original identity is refused too, because
        // undoSave could not recognize it.
        if (!t || !n || !o || !plainName(*t) || !names.insert(t->string()).second || n->empty() ||
            !e.newId.valid() || (!o->empty() && !e.origId.valid()))
            return std::nullopt;
        e.shown = folder / *t;
        e.target = e.shown;
        e.temp = *n; // bound to the target's folder by bindJournal
        e.old = *o;
        e.aside = aside != 0;
        entries.push_back(std::move(e));
    }
    return std::nullopt; // no end mark: not a journal this layer finished writing
}

// Runs once on parsed entries: a second run would find full paths where bare companion names are
// expected and refuse them. It stops at the first refusal with earlier entries already bound, so a
// list that was refused is not fit for use.
std::string bindJournal(FileOps& ops, std::vector<ReplaceEntry>& entries) {
    for (ReplaceEntry& e : entries) {
        FileInfo shown;
        if (const auto ec = ops.status(e.shown, false, shown))
            return name(e.shown) + " cannot be examined (" + errorText(ec) + ")";
        if (shown.type == FileType::Symlink) {
            if (const auto ec = ops.resolveLink(e.shown, e.target))
                return name(e.shown) + " is a link to a file that cannot be found (" + errorText(ec) + ")";
        }
        const fs::path temp = e.temp, old = e.old;
        if (!companionOf(temp, e.target, "new") || (!old.empty() && !companionOf(old, e.target, "old")))
            return "its entry for " + name(e.shown) + " names files that no save of this suite makes";
        e.temp = e.target.parent_path() / temp;
        e.old = old.empty() ? fs::path() : e.target.parent_path() / old;
    }
    return {};
}

bool canFinish(FileOps& ops, const std::vector<ReplaceEntry>& entries) {
    for (const ReplaceEntry& e : entries) {
        const FileInfo t = statusOf(ops, e.target);
        // A rename keeps a file's identity, so a target with newId was already replaced and its
        // temporary name is gone. Otherwise the temporary file must be the same file at its full
        // size; one shorter than newSize was not completely written.
        if (exists(t) && t.id == e.newId) continue;
        const FileInfo n = statusOf(ops, e.temp);
        if (!exists(n) || n.id != e.newId || n.size != e.newSize) return false;
    }
    return true;
}

namespace {

void flushFolders(FileOps& ops, const std::vector<ReplaceEntry>& entries, Resolution& r) {
    std::set<std::string> done;
    for (const ReplaceEntry& e : entries) {
        const fs::path folder = e.target.parent_path();
        if (!done.insert(folderKey(folder)).second) continue;
        // In finishSave a failure here also keeps the old copies, since renames not known to be on
        // the disk could still be lost.
        if (const auto ec = ops.flushFolder(folder)) {
            r.outcome = Resolution::Outcome::Incomplete;
            r.problems.push_back("The folder " + name(folder) + " cannot be flushed to the disk (" +
                                 errorText(ec) + ").");
        }
    }
}

} // namespace

Resolution finishSave(FileOps& ops, const std::vector<ReplaceEntry>& entries) {
    Resolution r{Resolution::Outcome::Finished, {}};
    for (const ReplaceEntry& e : entries) {
        const FileInfo t = statusOf(ops, e.target);
        if (exists(t) && t.id == e.newId) continue;
        if (const auto ec = ops.rename(e.temp, e.target)) {
            r.outcome = Resolution::Outcome::Incomplete;
            r.problems.push_back(name(e.shown) + " could not be given its new contents (" + errorText(ec) +
                                 "); they are kept in " + name(e.temp) + ".");
        }
    }
    flushFolders(ops, entries, r);
    // The old copies go only after the renames are flushed; if they were removed earlier, a crash
    // could leave neither version. Any problem so far leaves them all where they are.
    if (r.outcome != Resolution::Outcome::Finished) return r;
    // Every new file is in place: nothing can need the old copies any more.
    for (const ReplaceEntry& e : entries)
        if (const FileInfo o = statusOf(ops, e.old); exists(o) && o.id == e.origId) {
            if (const auto ec = ops.remove(e.old)) {
                r.outcome = Resolution::Outcome::Incomplete;
                r.problems.push_back("The old copy " + name(e.old) + " cannot be removed (" + errorText(ec) +
                                     ").");
            }
        }
    return r;
}

Resolution undoSave(FileOps& ops, const std::vector<ReplaceEntry>& entries) {
    Resolution r{Resolution::Outcome::Undone, {}};
    auto problem = [&](std::string text) {
        r.outcome = Resolution::Outcome::Incomplete;
        r.problems.push_back(std::move(text));
    };
    // Take original 7 and new file 9. Target 9 with old copy 7 was replaced, so the old copy is
    // moved back. A missing target with old copy 7 was set aside but not yet replaced, and gets
    // the same treatment. Target 7 was not replaced, so only the extra names go.
    for (const ReplaceEntry& e : entries) {
        const FileInfo t = statusOf(ops, e.target);
        FileInfo o = statusOf(ops, e.old);
        // Only the file the save set aside is its old copy; anything else under that name is left alone.
        if (exists(o) && o.id != e.origId) o = FileInfo{};
        if (exists(o)) {
            // On POSIX a rename between two names of one file succeeds and does nothing, so the
            // second name has to be removed instead of renamed.
            if (exists(t) && t.id == e.origId) {
                // The original is in place and the old copy is only its second name.
                ops.remove(e.old);
            } else if (const auto ec = ops.rename(e.old, e.target)) {
                problem(name(e.shown) + " holds its new contents and could not be given its old ones back (" +
                        errorText(ec) + "); the old contents are kept in " + name(e.old) + ".");
            }
        } else if (!e.origId.valid()) {
            // The save created this file; it goes again.
            if (exists(t) && t.id == e.newId) {
                if (const auto ec = ops.remove(e.target))
                    problem(name(e.shown) + " was created by the save and could not be removed (" +
                            errorText(ec) + ").");
            }
        } else if (!exists(t) || t.id != e.origId) {
            problem(name(e.shown) + " does not hold its old contents, and no old copy of it is left.");
        }
        const FileInfo n = statusOf(ops, e.temp);
        if (exists(n) && n.id == e.newId) ops.remove(e.temp);
    }
    flushFolders(ops, entries, r);
    return r;
}

} // namespace gamedata::detail
