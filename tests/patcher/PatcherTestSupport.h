#pragma once
// Small helpers shared by the patcher's core tests.
#include "ExeImage.h"
#include "Fixtures.h"
#include "TempDir.h"

#include "gamedata/FileIO.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace patchertest {

inline std::string fileText(const std::filesystem::path& path) {
    const gamedata::Bytes b = gamedata::readFile(path);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

inline std::string imageText() {
    const gamedata::Bytes b = fixtures::exeImage();
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
    fixtures::writeBytes(path, std::span(reinterpret_cast<const std::byte*>(text.data()), text.size()));
}

/// Read-only files are writable for root, so permission tests only mean something for other users.
inline bool runningAsRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

} // namespace patchertest
