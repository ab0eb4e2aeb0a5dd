#pragma once
// File operations for tests: the native ones, with the n-th call failing (one fault), or with every call from
// the n-th on doing nothing and failing, as if the process had died there (a crash).
#include "gamedata/FileOps.h"

#include <functional>
#include <string>
#include <vector>

namespace fixtures {

class FaultyFileOps final : public gamedata::FileOps {
  public:
    enum class Mode { None, Fault, Crash };

    /// The n-th call (from 1) of the calls that touch the disk fails with `error`.
    void failAt(int n, std::errc error = std::errc::io_error) {
        mode_ = Mode::Fault;
        at_ = n;
        error_ = std::make_error_code(error);
    }
    /// Fails the n-th call of one kind (its name, as in calls()) with `error`; may be given for several.
    void failNth(std::string kind, int n, std::errc error = std::errc::io_error) {
        kindFaults_.push_back({std::move(kind), n, std::make_error_code(error)});
    }
    /// From the n-th call on, nothing reaches the disk.
    void crashAt(int n) {
        mode_ = Mode::Crash;
        at_ = n;
        error_ = std::make_error_code(std::errc::io_error);
    }
    /// Called before each call that touches the disk, with its kind and path (empty for a handle).
    std::function<void(const std::string&, const std::filesystem::path&)> before;

    /// The calls made so far that touch the disk, as "kind path".
    const std::vector<std::string>& calls() const { return calls_; }
    int count() const { return static_cast<int>(calls_.size()); }
    int countOf(const std::string& kind) const {
        int n = 0;
        for (const auto& c : calls_)
            n += c.rfind(kind + " ", 0) == 0 || c == kind;
        return n;
    }

    std::error_code status(const std::filesystem::path& p, bool follow, gamedata::FileInfo& out) override {
        return native().status(p, follow, out);
    }
    std::error_code status(Handle h, gamedata::FileInfo& out) override { return native().status(h, out); }
    std::error_code resolveLink(const std::filesystem::path& l, std::filesystem::path& out) override {
        return native().resolveLink(l, out);
    }
    std::error_code createExclusive(const std::filesystem::path& p, Handle& out) override {
        return call("create", p, [&] { return native().createExclusive(p, out); });
    }
    std::error_code openExisting(const std::filesystem::path& p, Handle& out) override {
        return call("openExisting", p, [&] { return native().openExisting(p, out); });
    }
    std::error_code openLockFile(const std::filesystem::path& p, Handle& out) override {
        return call("openLock", p, [&] { return native().openLockFile(p, out); });
    }
    std::error_code write(Handle h, std::span<const std::byte> b) override {
        return call("write", {}, [&] { return native().write(h, b); });
    }
    std::error_code writeAt(Handle h, std::uint64_t o, std::span<const std::byte> b) override {
        return call("writeAt", {}, [&] { return native().writeAt(h, o, b); });
    }
    std::error_code setOwner(Handle h, std::int64_t u, std::int64_t g) override {
        return call("setOwner", {}, [&] { return native().setOwner(h, u, g); });
    }
    std::error_code setMode(Handle h, std::uint32_t m) override {
        return call("setMode", {}, [&] { return native().setMode(h, m); });
    }
    std::error_code freeAttributes(const std::filesystem::path& p, bool& changed) override {
        changed = false;
        return call("freeAttributes", p, [&] { return native().freeAttributes(p, changed); });
    }
    std::error_code flush(Handle h) override {
        return call("flush", {}, [&] { return native().flush(h); });
    }
    void startFlush(Handle h) override { native().startFlush(h); }
    std::error_code close(Handle h) override {
        // A dead process's files are closed by the system all the same, and a close that reports an error has
        // let go of the file too (POSIX close and Windows' CloseHandle alike).
        if (crashed()) {
            native().close(h);
            return error_;
        }
        bool closed = false;
        const std::error_code ec = call("close", {}, [&] {
            closed = true;
            return native().close(h);
        });
        if (!closed) native().close(h);
        return ec;
    }
    std::error_code tryLock(Handle h, bool& busy) override {
        return call("lock", {}, [&] { return native().tryLock(h, busy); });
    }
    std::error_code copyExtendedAttributes(const std::filesystem::path& from, Handle h) override {
        return call("xattr", from, [&] { return native().copyExtendedAttributes(from, h); });
    }
    std::error_code tryLockShared(Handle h, bool& busy) override {
        return call("lock", {}, [&] { return native().tryLockShared(h, busy); });
    }
    std::error_code rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
        return call("rename", b, [&] { return native().rename(a, b); });
    }
    std::error_code link(const std::filesystem::path& a, const std::filesystem::path& b) override {
        return call("link", a, [&] { return native().link(a, b); });
    }
    std::error_code remove(const std::filesystem::path& p) override {
        return call("remove", p, [&] { return native().remove(p); });
    }
    std::error_code flushFolder(const std::filesystem::path& p) override {
        return call("flushFolder", p, [&] { return native().flushFolder(p); });
    }
    void pause(std::chrono::milliseconds) override {} // waiting is counted, not slept

  private:
    static gamedata::FileOps& native() { return gamedata::nativeFileOps(); }
    bool crashed() const { return mode_ == Mode::Crash && count() >= at_; }

    template <class F> std::error_code call(const std::string& kind, const std::filesystem::path& p, F real) {
        calls_.push_back(p.empty() ? kind : kind + " " + p.filename().string());
        if (before) before(kind, p);
        const int n = count();
        if (mode_ == Mode::Crash && n >= at_) return error_;
        if (mode_ == Mode::Fault && n == at_) return error_;
        const int seen = countOf(kind);
        for (const KindFault& f : kindFaults_)
            if (f.kind == kind && f.n == seen) return f.error;
        return real();
    }

    Mode mode_ = Mode::None;
    int at_ = 0;
    std::error_code error_;
    struct KindFault {
        std::string kind;
        int n;
        std::error_code error;
    };
    std::vector<KindFault> kindFaults_;
    std::vector<std::string> calls_;
};

} // namespace fixtures
