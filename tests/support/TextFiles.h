#pragma once
// Small files of plain text for the save layer's tests, whose fixtures are best read as words.
#include "Fixtures.h"

#include "gamedata/FileIO.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace fixtures {

inline gamedata::Bytes bytesOf(const std::string& text) {
    gamedata::Bytes b(text.size());
    std::memcpy(b.data(), text.data(), text.size());
    return b;
}

inline void put(const std::filesystem::path& p, const std::string& text) {
    writeBytes(p, bytesOf(text));
}

inline std::string textOf(const std::filesystem::path& p) {
    const gamedata::Bytes b = gamedata::readFile(p);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

} // namespace fixtures
