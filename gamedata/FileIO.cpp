#include "gamedata/FileIO.h"

#include "gamedata/DataError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace gamedata {

namespace fs = std::filesystem;

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

[[noreturn]] void fail(const fs::path& path, const std::string& what) {
    throw DataError(displayName(path) + ": " + what);
}

std::string systemError() { return std::strerror(errno); }

// Writes all bytes through a POSIX descriptor so that the data can be flushed to the disk before the rename.
void writeAndSync(const fs::path& path, const Bytes& bytes, mode_t mode) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) fail(path, "cannot be created (" + systemError() + ").");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = systemError();
            ::close(fd);
            fail(path, "cannot be written (" + why + ").");
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const std::string why = synced ? std::string() : systemError();
    if (::close(fd) != 0 || !synced) fail(path, "cannot be written (" + (synced ? systemError() : why) + ").");
}

} // namespace

std::string displayName(const fs::path& path) { return path.string(); }

std::optional<fs::path> findFile(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    const fs::path exact = folder / fs::path(std::string(name));
    if (fs::is_regular_file(exact, ec)) return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalsIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

Bytes readFile(const fs::path& path) {
    std::error_code ec;
    // A folder opens as a stream on POSIX and reports an absurd size.
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) fail(path, "is not a file.");
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be opened for reading (" + systemError() + ").");
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size < 0) fail(path, "cannot be read.");
    Bytes bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) fail(path, "cannot be read.");
    return bytes;
}

Bytes readFilePrefix(const fs::path& path, std::size_t count) {
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) fail(path, "is not a file.");
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be opened for reading (" + systemError() + ").");
    Bytes bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (in.bad()) fail(path, "cannot be read.");
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool freeAttributes(const fs::path& path) {
    std::error_code ec;
    const auto perms = fs::status(path, ec).permissions();
    if (ec || (perms & fs::perms::owner_write) != fs::perms::none) return false;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    if (ec) fail(path, "is read-only and its write permission cannot be restored (" + ec.message() + ").");
    return true;
}

void replaceFilesAtomically(std::span<const PendingFile> files) {
    std::vector<fs::path> temps;
    auto removeTemps = [&] {
        std::error_code ec;
        for (const auto& t : temps) fs::remove(t, ec);
    };
    try {
        for (const PendingFile& f : files) {
            std::error_code ec;
            mode_t mode = 0644;
            struct stat st {};
            if (::stat(f.target.c_str(), &st) == 0) mode = st.st_mode & 07777;
            if (fs::exists(f.target, ec) && ::access(f.target.c_str(), W_OK) != 0)
                fail(f.target, "cannot be opened for writing (" + systemError() + ").");
            fs::path temp = f.target;
            temp += ".tq-new";
            temps.push_back(temp);
            writeAndSync(temp, f.bytes, mode | S_IWUSR);
            if (::chmod(temp.c_str(), mode) != 0) fail(temp, "cannot be given its permissions.");
        }
    } catch (...) {
        removeTemps();
        throw;
    }
    // Each original stays reachable under a second name until every rename succeeded, so that a failure
    // part-way can put the whole set back.
    std::vector<fs::path> kept(files.size());
    auto dropKept = [&] {
        std::error_code ec;
        for (const auto& k : kept)
            if (!k.empty()) fs::remove(k, ec);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        if (!fs::exists(files[i].target, ec)) continue;
        kept[i] = files[i].target;
        kept[i] += ".tq-old";
        fs::remove(kept[i], ec);
        fs::create_hard_link(files[i].target, kept[i], ec);
        if (ec) {
            kept[i].clear();
            dropKept();
            removeTemps();
            fail(files[i].target, "cannot be replaced (" + ec.message() + ").");
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        fs::rename(temps[i], files[i].target, ec);
        if (ec) {
            std::error_code ignored;
            for (std::size_t j = 0; j < i; ++j)
                if (!kept[j].empty()) fs::rename(kept[j], files[j].target, ignored);
            dropKept();
            removeTemps();
            fail(files[i].target, "cannot be replaced (" + ec.message() + ").");
        }
    }
    dropKept();
}

} // namespace gamedata
