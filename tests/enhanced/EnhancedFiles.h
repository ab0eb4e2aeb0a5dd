#pragma once
// The 1997-98 files the enhanced editor opens, small, built by the fixture code.
#include "Fixtures.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "gamedata/FileIO.h"
#include "gamedata/HistoryFile.h"

#include <filesystem>
#include <string>

namespace enhancedtest {

using gamedata::Bytes;

inline Bytes playersFile(std::size_t n) {
    const auto format = fixtures::singlePlayerFormat();
    return fixtures::playerFileBytes(format, 1, fixtures::makePlayers(n, format));
}

inline Bytes teamsFile(std::size_t n) {
    const auto format = fixtures::teamFormat(776);
    return fixtures::teamFileBytes(format, fixtures::makeTeams(n, format));
}

inline Bytes managersFile(std::size_t n) {
    const auto format = fixtures::managerFormat(true);
    return fixtures::managerFileBytes(format, fixtures::makeManagers(n, format));
}

inline Bytes historiesFile(std::span<const gamedata::HistoryRecord> histories) {
    return gamedata::encodeHistories(histories, true);
}

inline std::filesystem::path put(const fixtures::TempDir& dir, const std::string& name, const Bytes& bytes) {
    const auto path = dir / name;
    fixtures::writeBytes(path, bytes);
    return path;
}

/// Bytes as a string, for readable expectations.
inline std::string str(std::span<const std::byte> b) {
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

inline void putText(Bytes& b, std::size_t at, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        b[at + i] = static_cast<std::byte>(text[i]);
}

inline std::uint8_t byteAt(const Bytes& b, std::size_t at) {
    return std::to_integer<std::uint8_t>(b[at]);
}

/// Where `a` and `b` differ, as "offset:old>new" items, so that a test shows which bytes a save touched.
inline std::vector<std::size_t> differences(const Bytes& a, const Bytes& b) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) out.push_back(i);
    return out;
}

} // namespace enhancedtest
