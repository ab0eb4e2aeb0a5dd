/*
 * Checks the shape of a file made of a header and equal-sized records, and fetches the header that
 * a save writes back. Both functions throw a DataError naming the file when it is too short.
 */
#include "gamedata/RecordFile.h"

namespace gamedata::detail {

std::size_t checkedRecordCount(std::size_t fileSize, std::size_t headerSize, std::size_t recordSize,
                               const std::string& fileName, std::size_t capacityLeft,
                               std::string_view tableName, std::size_t capacity) {
    if (fileSize < headerSize)
        throw DataError(fileName + ": the file is " + std::to_string(fileSize) +
                        " bytes long, shorter than its header of " + std::to_string(headerSize) + " bytes.");
    // Cannot wrap, as shorter files were refused above. With 215-byte records a body of 435 bytes
    // gives a count of 2 and a remainder of 5, which is refused; an empty body is a valid count of
    // 0.
    const std::size_t body = fileSize - headerSize;
    const std::size_t count = body / recordSize;
    if (body % recordSize != 0)
        throw DataError(fileName + ": the file ends in a partial record (" + std::to_string(count) +
                        " records of " + std::to_string(recordSize) + " bytes, then " +
                        std::to_string(body % recordSize) + " bytes).");
    if (count > capacityLeft)
        throw DataError(fileName + ": too many records; the " + std::string(tableName) +
                        " table holds at most " + std::to_string(capacity) + ".");
    return count;
}

Bytes headerOnDisk(const std::filesystem::path& path, std::size_t headerSize) {
    Bytes header = readFilePrefix(path, headerSize);
    if (header.size() < headerSize)
        throw DataError(displayName(path) + ": the file on disk is shorter than its header of " +
                        std::to_string(headerSize) + " bytes.");
    return header;
}

} // namespace gamedata::detail
