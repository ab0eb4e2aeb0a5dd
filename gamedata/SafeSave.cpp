#include "gamedata/SafeSave.h"

#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"
#include "gamedata/FileStamps.h"
#include "gamedata/SaveJournal.h"

#include <array>
#include <cstring>
#include <fstream>
#include <ostream>
#include <set>
#include <streambuf>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace gamedata {

namespace fs = std::filesystem;
using detail::ReplaceEntry;
using detail::Resolution;

namespace {

constexpr int kNameAttempts = 100;
constexpr std::uint64_t kJournalMaxSize = 1 << 20;

/// A step of a save that failed; the sentence says what, naming the user's file or folder.
struct StepFailed {
    std::string problem;
    /// Set when the folder refused a new file.
    fs::path unwritableFolder = {};
    std::error_code why = {};
};

std::string name(const fs::path& p) {
    return displayName(p);
}

std::string joined(const std::vector<std::string>& sentences) {
    std::string out;
    for (const auto& s : sentences)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

bool exists(const FileInfo& i) {
    return i.type != FileType::Missing;
}

#ifdef _WIN32
std::uint32_t newFileMode() {
    return 0666;
}
bool writableByUs(const fs::path&, const FileInfo& info) {
    return (info.mode & 0200) != 0;
}
bool ownedByUs(const FileInfo&) {
    return true;
}
#else
std::uint32_t newFileMode() {
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return 0666 & ~static_cast<std::uint32_t>(mask);
}
bool writableByUs(const fs::path& path, const FileInfo&) {
    return ::access(path.c_str(), W_OK) == 0;
}
bool ownedByUs(const FileInfo& info) {
    return info.owner == static_cast<std::int64_t>(::geteuid()) &&
           info.group == static_cast<std::int64_t>(::getegid());
}
#endif

bool diskFull(const std::error_code& ec) {
    return ec == std::errc::no_space_on_device || ec == std::errc::file_too_large;
}

/// The file a name stands for (a link's target) and what it is now. Throws DataError for anything but a
/// regular file or a new name.
ReplaceEntry resolveTarget(FileOps& ops, const fs::path& shown, FileInfo& info) {
    ReplaceEntry e;
    e.shown = shown;
    e.target = shown;
    if (const auto ec = ops.status(shown, false, info))
        throw SaveError(name(shown) + " cannot be examined (" + errorText(ec) + "). No file was changed.");
    if (info.type == FileType::Symlink) {
        if (const auto ec = ops.resolveLink(shown, e.target))
            throw SaveError(name(shown) + " is a link to a file that cannot be found (" + errorText(ec) +
                            "). No file was changed.");
        if (const auto ec = ops.status(e.target, false, info))
            throw SaveError(name(shown) + " cannot be examined (" + errorText(ec) +
                            "). No file was changed.");
    }
    if (exists(info) && info.type != FileType::Regular)
        throw SaveError(name(shown) + " is not a regular file. No file was changed.");
    return e;
}

[[noreturn]] void failCreate(const ReplaceEntry& e, const std::error_code& ec) {
    if (folderWriteRefused(ec))
        throw StepFailed{name(e.shown) + " was not saved. " +
                             folderNotWritableMessage(e.target.parent_path(), ec),
                         e.target.parent_path(), ec};
    if (diskFull(ec))
        throw StepFailed{name(e.shown) + " was not saved: the disk is full (" + errorText(ec) + ")."};
    throw StepFailed{name(e.shown) + " was not saved: its new contents cannot be written beside it (" +
                     errorText(ec) + ")."};
}

/// A new file under a fresh companion name of `beside`; `path` receives the name.
FileOps::Handle createCompanion(FileOps& ops, const fs::path& beside, fs::path& path, std::error_code& ec) {
    FileOps::Handle h = -1;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path = detail::companionName(beside, "new");
        ec = ops.createExclusive(path, h);
        if (!ec) return h;
        if (ec != std::errc::file_exists) break;
    }
    path.clear();
    return -1;
}

/// A stream into an open file through the file-operations seam; the first failed write is kept and ends the
/// stream.
class HandleBuffer final : public std::streambuf {
  public:
    HandleBuffer(FileOps& ops, FileOps::Handle h) : ops_(ops), h_(h) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    const std::error_code& error() const { return error_; }
    std::uint64_t written() const { return written_; }

  protected:
    int_type overflow(int_type c) override {
        if (!drain()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }
    // A piece as large as the buffer goes straight to the file rather than being copied in bit by bit.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (n < static_cast<std::streamsize>(buffer_.size())) return std::streambuf::xsputn(s, n);
        if (!drain()) return 0;
        error_ = ops_.write(h_, std::as_bytes(std::span(s, static_cast<std::size_t>(n))));
        if (error_) return 0;
        written_ += static_cast<std::uint64_t>(n);
        startFlushEveryStep();
        return n;
    }

  private:
    bool drain() {
        const auto n = static_cast<std::size_t>(pptr() - pbase());
        if (n && !error_) {
            error_ = ops_.write(h_, std::as_bytes(std::span(pbase(), n)));
            if (!error_) written_ += n;
            if (!error_) startFlushEveryStep();
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return !error_;
    }

    // The disk takes what is written while the rest is being made, instead of all of it at the flush.
    void startFlushEveryStep() {
        if (written_ - started_ < kFlushStep) return;
        ops_.startFlush(h_);
        started_ = written_;
    }

    FileOps& ops_;
    FileOps::Handle h_;
    static constexpr std::uint64_t kFlushStep = std::uint64_t{2} << 20;
    std::array<char, 1 << 16> buffer_{};
    std::error_code error_;
    std::uint64_t written_ = 0, started_ = 0;
};

/// Writes what `produce` makes into the open file; the error of the first failed write, or the producer's own
/// failure as `problem`.
std::error_code produceInto(FileOps& ops, FileOps::Handle h,
                            const std::function<void(std::ostream&)>& produce, std::uint64_t& written,
                            std::string& problem) {
    HandleBuffer buffer(ops, h);
    std::ostream out(&buffer);
    try {
        produce(out);
        out.flush();
    } catch (const std::exception& e) {
        problem = e.what();
    }
    written = buffer.written();
    return buffer.error();
}

/// Writes the new contents beside the target with the old file's owner, group and mode; returns the file
/// still open, its flush begun, for OpenTemps::finish.
FileOps::Handle writeTemp(FileOps& ops, ReplaceEntry& e, const FileInfo& old, const PendingFile& file,
                          const ReplaceOptions& options) {
    std::error_code ec;
    const FileOps::Handle h = createCompanion(ops, e.target, e.temp, ec);
    if (e.temp.empty()) failCreate(e, ec);
    auto stop = [&](std::string problem) {
        ops.close(h);
        throw StepFailed{std::move(problem)};
    };
    FileInfo created;
    if ((ec = ops.status(h, created)))
        stop(name(e.shown) + " was not saved: its new contents cannot be examined (" + errorText(ec) + ").");
    e.newId = created.id;
    std::string problem;
    if (file.produce) {
        std::uint64_t written = 0;
        ec = produceInto(ops, h, file.produce, written, problem);
        e.newSize = written;
    } else {
        e.newSize = file.contents().size();
        ec = ops.write(h, file.contents());
    }
    if (!problem.empty()) stop(name(e.shown) + " was not saved: " + problem);
    if (ec)
        stop(name(e.shown) + " was not saved: " +
             (diskFull(ec) ? "the disk is full (" : "its new contents cannot be written (") + errorText(ec) +
             ").");
    // Owner before mode: a change of owner may clear the set-id bits that the mode then restores.
    if (exists(old) && !ownedByUs(old) && (ec = ops.setOwner(h, old.owner, old.group)))
        stop(name(e.shown) +
             " was not saved: the new file cannot be given the owner and group of the old one (user " +
             std::to_string(old.owner) + ", group " + std::to_string(old.group) + ": " + errorText(ec) +
             "), and a save never hands a file to another owner.");
    FileInfo model;
    const bool modelled = !exists(old) && !file.attributesFrom.empty() &&
                          !ops.status(file.attributesFrom, true, model) && model.type == FileType::Regular;
    // A new copy of another file (a backup) belongs to whom that file belongs where the system lets us say
    // so; where it does not, it is the saver's, without the set-id bits.
    bool ownerGiven = modelled && (ownedByUs(model) || !ops.setOwner(h, model.owner, model.group));
    const std::uint32_t mode = exists(old) ? (old.mode | (options.clearAttributes ? 0200u : 0u))
                               : modelled  ? (ownerGiven ? model.mode : model.mode & 0777u)
                                           : newFileMode();
    // Access control lists and other extended attributes go with the file; where the new file cannot hold
    // them the save says so rather than dropping a permission silently. The mode follows, which keeps an
    // ACL's named entries and matches its mask to the mode.
    const fs::path attributesOf = exists(old) ? e.target : modelled ? file.attributesFrom : fs::path();
    if (!attributesOf.empty() && (ec = ops.copyExtendedAttributes(attributesOf, h)))
        stop(name(e.shown) +
             " was not saved: the new file cannot be given the access control list and extended "
             "attributes of " +
             name(attributesOf) + " (" + errorText(ec) + ").");
    if ((ec = ops.setMode(h, mode)))
        stop(name(e.shown) + " was not saved: the new file cannot be given the permissions of the old one (" +
             errorText(ec) + ").");
    ops.startFlush(h);
    return h;
}

/// The temporary files of a save that are still open; closed when the save stops early.
class OpenTemps {
  public:
    explicit OpenTemps(FileOps& ops) : ops_(ops) {}
    ~OpenTemps() {
        for (FileOps::Handle h : handles_)
            if (h != -1) ops_.close(h);
    }
    OpenTemps(const OpenTemps&) = delete;
    OpenTemps& operator=(const OpenTemps&) = delete;
    void add(FileOps::Handle h) { handles_.push_back(h); }
    /// Waits until file `i` is on the disk, then closes it.
    void finish(std::size_t i, const ReplaceEntry& e) {
        const FileOps::Handle h = std::exchange(handles_[i], -1);
        std::error_code ec;
        if ((ec = ops_.flush(h))) {
            ops_.close(h);
            throw StepFailed{name(e.shown) +
                             " was not saved: its new contents cannot be flushed to the disk (" +
                             errorText(ec) + ")."};
        }
        if ((ec = ops_.close(h)))
            throw StepFailed{name(e.shown) + " was not saved: its new contents cannot be written (" +
                             errorText(ec) + ")."};
    }

  private:
    FileOps& ops_;
    std::vector<FileOps::Handle> handles_;
};

/// Keeps the old file reachable under a second name until the save is over: a hard link, or, where the volume
/// has none, a rename just before the new file goes in.
void keepOld(FileOps& ops, ReplaceEntry& e) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        e.old = detail::companionName(e.target, "old");
        const auto ec = ops.link(e.target, e.old);
        if (!ec) return;
        if (ec != std::errc::file_exists) break;
    }
    e.aside = true;
}

/// Flushes the folders of the targets; `skip` is one that is flushed right after anyway.
void flushFolders(FileOps& ops, const std::vector<ReplaceEntry>& entries, const fs::path& skip = {}) {
    auto key = [](const fs::path& p) { return (p / "").lexically_normal(); };
    std::set<fs::path> done;
    if (!skip.empty()) done.insert(key(skip));
    for (const ReplaceEntry& e : entries) {
        const fs::path folder = e.target.parent_path();
        if (!done.insert(key(folder)).second) continue;
        if (const auto ec = ops.flushFolder(folder))
            throw StepFailed{"The folder " + name(folder) + " cannot be flushed to the disk (" +
                             errorText(ec) + ")."};
    }
}

void writeJournal(FileOps& ops, const fs::path& folder, const std::vector<ReplaceEntry>& entries,
                  bool& written) {
    const std::string text = detail::journalText(folder, entries);
    const fs::path journal = folder / kJournalFileName;
    auto fail = [&](const std::error_code& ec) {
        if (folderWriteRefused(ec)) throw StepFailed{folderNotWritableMessage(folder, ec), folder, ec};
        throw StepFailed{"The save's journal cannot be written into the folder " + name(folder) + " (" +
                         errorText(ec) + ")."};
    };
    fs::path temp;
    std::error_code ec;
    const FileOps::Handle h = createCompanion(ops, journal, temp, ec);
    if (temp.empty()) fail(ec);
    const auto bytes = std::as_bytes(std::span(text));
    if ((ec = ops.write(h, bytes)) || (ec = ops.flush(h))) {
        ops.close(h);
        ops.remove(temp);
        fail(ec);
    }
    if ((ec = ops.close(h)) || (ec = ops.rename(temp, journal))) {
        ops.remove(temp);
        fail(ec);
    }
    written = true;
    if ((ec = ops.flushFolder(folder))) fail(ec);
}

void putInPlace(FileOps& ops, ReplaceEntry& e) {
    std::error_code ec;
    if (e.aside && (ec = ops.rename(e.target, e.old)))
        throw StepFailed{name(e.shown) + " cannot be replaced by its new contents (" + errorText(ec) + ")."};
    if ((ec = ops.rename(e.temp, e.target)))
        throw StepFailed{name(e.shown) + " cannot be replaced by its new contents (" + errorText(ec) + ")."};
}

std::string fileList(const std::vector<ReplaceEntry>& entries) {
    std::string out;
    for (const auto& e : entries)
        out += (out.empty() ? "" : ", ") + name(e.shown);
    return out;
}

#ifdef _WIN32
bool trustedJournalOwner(const FileInfo&, const FileInfo&) {
    return true;
}
#else
/// A journal is obeyed only when the folder's owner wrote it (or root, or, in a folder others may write, the
/// user running the program): another user's journal could point a recovery at this user's files.
bool trustedJournalOwner(const FileInfo& folder, const FileInfo& journal) {
    if (journal.owner == folder.owner || journal.owner == 0) return true;
    const bool shared = (folder.mode & 0022) != 0;
    return shared && journal.owner == static_cast<std::int64_t>(::geteuid());
}
#endif

std::string unresolvedAdvice(const fs::path& folder) {
    return " Until it is resolved nothing is saved into that folder. Check its files (each FILE.bak keeps a "
           "file "
           "as it was before its first change), then remove " +
           name(folder / kJournalFileName) + ".";
}

/// The journal's entries, bound to the folder's files; nullopt after a message when it is refused whole.
std::optional<std::vector<ReplaceEntry>> readJournal(FileOps& ops, const fs::path& folder, const FileInfo& j,
                                                     std::vector<std::string>& messages) {
    const fs::path journal = folder / kJournalFileName;
    auto refuse = [&](const std::string& why) {
        messages.push_back("The folder " + name(folder) + " holds a save journal that was refused (" + why +
                           "), so no file was touched." + unresolvedAdvice(folder));
        return std::nullopt;
    };
    FileInfo f;
    if (j.type != FileType::Regular) return refuse(name(journal) + " is not a regular file");
    if (!ops.status(folder, true, f) && !trustedJournalOwner(f, j))
        return refuse(name(journal) + " belongs to user " + std::to_string(j.owner) +
                      ", not to the folder's owner");
    std::optional<std::vector<ReplaceEntry>> entries;
    if (j.size <= kJournalMaxSize) {
        try {
            const Bytes bytes = readFile(journal);
            entries = detail::parseJournal(
                folder, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        } catch (const DataError&) {
        }
    }
    if (!entries) {
        messages.push_back(
            "The folder " + name(folder) +
            " holds the journal of an interrupted save that cannot be read, so that save can be "
            "neither finished nor undone; no file was changed." +
            unresolvedAdvice(folder));
        return std::nullopt;
    }
    if (const std::string why = detail::bindJournal(ops, *entries); !why.empty()) return refuse(why);
    return entries;
}

/// Finishes or undoes an interrupted save and removes what one left behind; under the folder's lock. False
/// when an interrupted save is left that could not be resolved (the messages say why).
bool recoverLocked(FileOps& ops, const fs::path& folder, std::vector<std::string>& messages) {
    const fs::path journal = folder / kJournalFileName;
    FileInfo j;
    bool journalLeft = false;
    if (!ops.status(journal, false, j) && exists(j)) {
        const std::optional<std::vector<ReplaceEntry>> entries = readJournal(ops, folder, j, messages);
        if (!entries) {
            journalLeft = true;
        } else {
            const bool finish = detail::canFinish(ops, *entries);
            const Resolution r = finish ? detail::finishSave(ops, *entries) : detail::undoSave(ops, *entries);
            const std::string files = fileList(*entries);
            if (r.outcome == Resolution::Outcome::Incomplete) {
                journalLeft = true;
                messages.push_back("The last save into the folder " + name(folder) +
                                   " was interrupted, and it could be neither finished nor undone: " +
                                   joined(r.problems) + " Opening the folder again tries once more.");
            } else {
                ops.remove(journal);
                messages.push_back(
                    finish ? "The last save into the folder " + name(folder) +
                                 " was interrupted after all its new files had been written; it has now been "
                                 "finished, and " +
                                 files + " hold the saved contents."
                           : "The last save into the folder " + name(folder) +
                                 " was interrupted before all its new files had been written; it has been "
                                 "undone, "
                                 "and " +
                                 files + " hold their contents from before that save.");
            }
        }
    }
    if (journalLeft) return false;
    // Without a journal no rename had begun: new contents left behind are not needed, and an old copy that is
    // still a second name of its original can go.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (!isSaveLayerFile(file) || file == kJournalFileName || file == kLockFileName) continue;
        const bool isNew = file.compare(file.size() - 14, 8, ".tq-new-") == 0;
        if (isNew) {
            ops.remove(it->path());
            continue;
        }
        const fs::path original = folder / file.substr(1, file.size() - 15);
        FileInfo o, c;
        if (!ops.status(original, false, o) && !ops.status(it->path(), false, c) && exists(o) && o.id == c.id)
            ops.remove(it->path());
        else
            messages.push_back("An interrupted save left the old copy " + name(it->path()) + " of " +
                               name(original) + "; it was kept, because " + name(original) +
                               " is not the same file.");
    }
    return true;
}

} // namespace

bool isSaveLayerFile(const std::string& file) {
    if (file == kJournalFileName || file == kLockFileName) return true;
    if (file.size() < 16 || file[0] != '.') return false;
    const std::string kind = file.substr(file.size() - 14, 8);
    return kind == ".tq-new-" || kind == ".tq-old-";
}

namespace {

void replaceLocked(FileOps& ops, const fs::path& folder, std::span<const PendingFile> files,
                   const ReplaceOptions& options, bool useJournal) {
    std::vector<ReplaceEntry> entries;
    std::vector<FileInfo> olds(files.size());
    std::set<fs::path> targets;
    for (std::size_t i = 0; i < files.size(); ++i) {
        entries.push_back(resolveTarget(ops, files[i].target, olds[i]));
        if (!targets.insert(entries.back().target.lexically_normal()).second)
            throw SaveError(name(files[i].target) + " is named twice in one save. No file was changed.");
        if (exists(olds[i]) && !options.clearAttributes && !writableByUs(entries.back().target, olds[i]))
            throw SaveError(name(files[i].target) + " is read-only. No file was changed.");
    }
    bool journalWritten = false;
    try {
        {
            // Every file is written before any is waited for: the disk takes one while the next is made.
            OpenTemps temps(ops);
            for (std::size_t i = 0; i < files.size(); ++i)
                temps.add(writeTemp(ops, entries[i], olds[i], files[i], options));
            for (std::size_t i = 0; i < files.size(); ++i)
                temps.finish(i, entries[i]);
        }
        if (useJournal) {
            for (std::size_t i = 0; i < files.size(); ++i)
                if (exists(olds[i])) {
                    entries[i].origId = olds[i].id;
                    keepOld(ops, entries[i]);
                }
            // The journal's folder is flushed after the journal goes in, which makes the new files and old
            // copies in it durable first; other folders (of linked targets) are flushed here.
            flushFolders(ops, entries, folder);
            writeJournal(ops, folder, entries, journalWritten);
        } else {
            for (std::size_t i = 0; i < files.size(); ++i)
                if (exists(olds[i])) entries[i].origId = olds[i].id;
        }
        for (ReplaceEntry& e : entries)
            putInPlace(ops, e);
        // One file's rename cannot be taken back, and its data is on the disk already: a folder that refuses
        // to be flushed only leaves the rename to the system's own time.
        if (useJournal)
            flushFolders(ops, entries);
        else
            ops.flushFolder(entries.front().target.parent_path());
    } catch (const StepFailed& failure) {
        const Resolution r = detail::undoSave(ops, entries);
        if (r.outcome == Resolution::Outcome::Incomplete)
            throw SaveError(
                failure.problem + " Putting the old files back failed as well: " + joined(r.problems) +
                (journalWritten ? " Opening the folder again tries once more to put them back." : ""));
        if (journalWritten) ops.remove(folder / kJournalFileName);
        if (!failure.unwritableFolder.empty())
            throw FolderNotWritable(failure.problem + " No file was changed.", failure.unwritableFolder,
                                    failure.why);
        throw SaveError(failure.problem + " No file was changed.");
    }
    if (!useJournal) return;
    bool clean = true;
    for (const ReplaceEntry& e : entries)
        if (!e.old.empty() && ops.remove(e.old)) clean = false;
    // A journal whose old copies are still there lets the next opening of the folder remove them.
    if (clean) ops.remove(folder / kJournalFileName);
}

} // namespace

void replaceFilesAtomically(const fs::path& folder, std::span<const PendingFile> files,
                            const ReplaceOptions& options) {
    if (files.empty()) return;
    FileOps& ops = fileOps();
    const FolderLock lock(folder, options.lockWait);
    if (!lock.held()) {
        if (lock.state() == FolderLock::State::Unavailable && folderWriteRefused(lock.error()))
            throw FolderNotWritable(lock.problem() + " No file was changed.", folder, lock.error());
        throw SaveError(lock.problem() + " No file was changed.");
    }
    std::vector<std::string> recovered;
    const bool resolved = recoverLocked(ops, folder, recovered);
    if (!resolved) throw SaveError(joined(recovered));
    if (options.notices) options.notices->insert(options.notices->end(), recovered.begin(), recovered.end());
    std::vector<fs::path> targets;
    for (const PendingFile& f : files)
        targets.push_back(f.target);
    if (options.unchangedSince) options.unchangedSince->requireUnchanged(targets);
    replaceLocked(ops, folder, files, options, files.size() > 1);
    if (options.unchangedSince) options.unchangedSince->record(targets);
}

/// True when the file holds `expected` at `offset`.
bool onDiskStill(const fs::path& file, std::uint64_t offset, std::span<const std::byte> expected) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> now(expected.size());
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(now.data(), static_cast<std::streamsize>(now.size()));
    return in.gcount() == static_cast<std::streamsize>(now.size()) &&
           std::memcmp(now.data(), expected.data(), now.size()) == 0;
}

bool recoverLockedFolder(const fs::path& folder, std::vector<std::string>& messages) {
    return recoverLocked(fileOps(), folder, messages);
}

void writeInPlace(const fs::path& file, std::uint64_t offset, std::span<const std::byte> bytes,
                  std::span<const std::byte> expected) {
    FileOps& ops = fileOps();
    // A folder nobody can write cannot be saved into either, so there is no save to keep out.
    const FolderLock lock(file.parent_path());
    if (lock.state() == FolderLock::State::Busy ||
        (lock.state() == FolderLock::State::Unavailable && !folderWriteRefused(lock.error())))
        throw SaveError(lock.problem() + " Nothing was written to " + name(file) + ".");
    FileInfo info;
    if (const auto ec = ops.status(file, true, info))
        throw SaveError(name(file) + " cannot be examined (" + errorText(ec) + ").");
    if (!exists(info)) throw SaveError(name(file) + " does not exist.");
    if (info.type != FileType::Regular) throw SaveError(name(file) + " is not a regular file.");
    const std::uint64_t end = offset + bytes.size();
    if (info.size < end)
        throw SaveError(name(file) + " is too short: it has " + std::to_string(info.size) +
                        " bytes, and the record ends at byte " + std::to_string(end) +
                        ". Nothing was written.");
    // Compared under the lock: no save of the suite can come between this reading and the write.
    if (!expected.empty() && !onDiskStill(file, offset, expected))
        throw ChangedOnDisk(name(file) + ": the bytes at " + std::to_string(offset) +
                            " were changed by another program since they were read. Nothing was written.");
    FileOps::Handle h = -1;
    if (const auto ec = ops.openExisting(file, h))
        throw SaveError(name(file) + " cannot be opened for writing (" + errorText(ec) +
                        "). Nothing was written.");
    std::error_code ec = ops.writeAt(h, offset, bytes);
    if (!ec) ec = ops.flush(h);
    const std::error_code closed = ops.close(h);
    if (!ec) ec = closed;
    if (ec) throw SaveError(name(file) + ": the record cannot be written (" + errorText(ec) + ").");
}

void writeOutputFile(const fs::path& file, std::span<const std::byte> bytes) {
    writeOutputFile(file, [&](std::ostream& out) {
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    });
}

#ifndef _WIN32
/// The kernel's rule for links in shared sticky folders (such as /tmp), which it applies to opening them: a
/// link there is followed only when it belongs to us or to the folder's owner. Another user could otherwise
/// plant one that makes our output replace any file we may write.
void refusePlantedLink(FileOps& ops, const fs::path& file) {
    FileInfo link, folder;
    const fs::path parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (ops.status(file, false, link) || link.type != FileType::Symlink || ops.status(parent, true, folder))
        return;
    const bool sharedSticky = (folder.mode & 01000) != 0 && (folder.mode & 0002) != 0;
    if (sharedSticky && link.owner != static_cast<std::int64_t>(::geteuid()) && link.owner != folder.owner)
        throw SaveError(name(file) + " is a link that another user made in the shared folder " +
                        name(parent) +
                        "; it is not followed, and nothing was written. Choose another file name.");
}
#else
void refusePlantedLink(FileOps&, const fs::path&) {}
#endif

void writeOutputFile(const fs::path& file, const std::function<void(std::ostream&)>& write) {
    FileOps& ops = fileOps();
    refusePlantedLink(ops, file);
    FileInfo info;
    if (const auto ec = ops.status(file, true, info))
        throw SaveError(name(file) + " cannot be examined (" + errorText(ec) + ").");
    if (info.type == FileType::Directory) throw SaveError(name(file) + " is a folder.");
    if (info.type == FileType::Other) {
        // A device or a pipe is written through: there is nothing to replace.
        FileOps::Handle h = -1;
        if (const auto ec = ops.openExisting(file, h))
            throw SaveError(name(file) + " cannot be opened for writing (" + errorText(ec) + ").");
        std::uint64_t written = 0;
        std::string problem;
        const std::error_code ec = produceInto(ops, h, write, written, problem);
        ops.close(h);
        if (!problem.empty()) throw SaveError(name(file) + ": " + problem);
        if (ec) throw SaveError(name(file) + " cannot be written (" + errorText(ec) + ").");
        return;
    }
    PendingFile pending{file, {}};
    pending.produce = write;
    replaceLocked(ops, file.parent_path().empty() ? fs::path(".") : file.parent_path(),
                  std::span(&pending, 1), ReplaceOptions{}, false);
}

} // namespace gamedata
