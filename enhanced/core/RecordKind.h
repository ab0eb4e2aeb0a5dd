#pragma once
// The three fixed-record files the enhanced editor steps through, and how it tells them apart.
#include "gamedata/Layout.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace enhanced {

enum class EditorKind { None, Player, Team, Manager, History };

/// One of the files the player, team and manager editors edit.
struct RecordKind {
    EditorKind editor;
    std::uint8_t firstByte;      ///< the version byte or format mark that selects it
    std::size_t headerSize;      ///< offset of the first record
    std::size_t recordSize;      ///< R
    std::size_t searchBytes;     ///< S: the bytes of each record a search reads
    std::size_t lastStart;       ///< K: the last offset within them where a match may begin
    std::string_view notFound;   ///< the search's message when nothing (more) is found
    std::string_view fileName;   ///< the game's name of the file, for messages
    std::string_view recordName; ///< "player", "team", "manager"
    const gamedata::Layout* layout;
};

/// The record file of the player, team or manager editor.
const RecordKind& recordKind(EditorKind editor);

} // namespace enhanced
