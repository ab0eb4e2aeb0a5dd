#pragma once
// A stand-in for the game's executable, built from our own bytes: plausible texts at every field offset of
// the patcher's catalog, a World Cup table, and recognisable filler everywhere else (never 0x00 or 0x20, so
// a stray write shows).
#include "gamedata/FileIO.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixtures {

/// Size of the image: every offset the patcher reads or writes lies below it.
inline constexpr std::size_t kExeImageSize = 0x150000;

/// The filler byte at an offset.
std::byte exeFiller(std::size_t offset);

/// The text the image holds for catalog field i (without the zero padding to its read width).
std::string exeFieldText(std::size_t field);

/// The whole image.
gamedata::Bytes exeImage();

/// Writes the image to folder/tq2e16.exe and returns the path.
std::filesystem::path writeExeImage(const std::filesystem::path& folder);

/// The division codes of the nine leagues, top divisions first, for a tmdata.db1 whose clubs play in them.
std::vector<std::string> leagueDivisionCodes();

} // namespace fixtures
