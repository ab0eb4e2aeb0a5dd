/*
 * Turns the text of the type table into a grid of integers indexed by attribute and description.
 * The text is cut into lines, the first line tells where the data starts, and each needed cell is
 * read from a fixed column position. Lines and columns are counted from 1, as the error messages
 * show them, so the code subtracts 1 when indexing. The first cell that fails to parse ends the
 * read with an exception, so a caller gets no partly filled table.
 */
#include "dbeditor/core/PlayerTypeTable.h"

#include "dbeditor/core/IntegerText.h"
#include "gamedata/Cp1252.h"
#include "gamedata/DataError.h"

#include <string>
#include <vector>

namespace dbeditor {

namespace {

/// The wizard keeps at most this many data lines and uses the first kTypeAttributes.
constexpr std::size_t kKeptDataLines = 30;

// The views point into the text and live only as long as it does. Blank lines are kept, so an
// index plus 1 is the line number in the file; a newline at the very end adds no extra line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

/// A text of the file as a message shows it: converted from code page 1252, a long one cut short.
std::string shown(std::string_view text) {
    // Cut before the conversion, while one character is still one byte, so no UTF-8 sequence is
    // split.
    constexpr std::size_t kLongest = 40;
    return text.size() > kLongest ? gamedata::cp1252ToUtf8(text.substr(0, kLongest)) + "..."
                                  : gamedata::cp1252ToUtf8(text);
}

std::string where(std::size_t line) {
    return std::string(kPlayerTypeFileName) + ", line " + std::to_string(line);
}

} // namespace

// For example 33 for description 0, 89 for 14, 94 for 15 and 97 for 16.
int typeColumn(int description) {
    return description == 15 ? 94 : 33 + 4 * description;
}

PlayerTypeTable readPlayerTypeTable(std::string_view text) {
    const auto lines = splitLines(text);
    const std::string_view first = lines.empty() ? std::string_view() : lines.front();
    const auto n = parseInteger(first);
    if (!n) throw gamedata::DataError(where(1) + ": " + conversionError(shown(first)));
    // Line N is the first data line (line 2 when N is below 3); the lines between are comments.
    const std::size_t firstData = *n < 3 ? 2 : static_cast<std::size_t>(*n);
    // The size is tested first because the subtraction is unsigned. With 40 lines and N = 5, 36
    // are available.
    const std::size_t available = lines.size() >= firstData ? lines.size() - firstData + 1 : 0;
    const std::size_t dataLines = std::min(available, kKeptDataLines);
    if (dataLines < static_cast<std::size_t>(kTypeAttributes))
        throw gamedata::DataError(std::string(kPlayerTypeFileName) + " holds " + std::to_string(dataLines) +
                                  " data lines from line " + std::to_string(firstData) +
                                  " on; the wizard needs " + std::to_string(kTypeAttributes) +
                                  ", one for each attribute.");

    PlayerTypeTable table;
    for (int a = 0; a < kTypeAttributes; ++a) {
        const std::size_t number = firstData + static_cast<std::size_t>(a);
        const std::string_view line = lines[number - 1];
        for (int d = 0; d < kPlayerTypes; ++d) {
            const auto column = static_cast<std::size_t>(typeColumn(d));
            // substr throws when it starts past the end, so a short line gives an empty cell
            // instead; a line that ends inside the cell gives what is left.
            const std::string_view cell =
                column <= line.size() ? line.substr(column - 1, 3) : std::string_view();
            const auto value = parseInteger(cell);
            if (!value)
                throw gamedata::DataError(where(number) + ", columns " + std::to_string(column) + "-" +
                                          std::to_string(column + 2) + ": " + conversionError(shown(cell)));
            table.values[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)] = *value;
        }
    }
    return table;
}

} // namespace dbeditor
