#pragma once
#include <atomic>
#include <filesystem>
#include <random>
#include <string>

namespace fixtures {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end of scope.
class TempDir {
  public:
    TempDir() {
        // A random part: under Wine every test program may run with the same process id.
        static const std::string run = std::to_string(std::random_device{}());
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() / ("tq-test-" + run + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // A test may have taken the write permission away.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
#ifdef _WIN32
        // Windows refuses to remove a read-only file.
        for (std::filesystem::recursive_directory_iterator it(path_, ec), end; !ec && it != end;
             it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
#endif
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const {
        return path_;
    }
    std::filesystem::path operator/(const std::string& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

} // namespace fixtures
