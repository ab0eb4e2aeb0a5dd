/*
 * Pads, searches and orders single-byte text. Case is folded by upper for a to z alone, so
 * accented letters keep their case and their byte value.
 */
#include "savegame/core/TextFit.h"

#include <algorithm>

namespace savegame {

namespace {
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

std::string fixedWidth(std::string_view text, std::size_t n) {
    std::string out(text.substr(0, n));
    out.resize(n, ' ');
    return out;
}

std::string upperAZ(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = upper(c);
    return out;
}

bool containsUpper(std::string_view text, std::string_view upperFilter) {
    if (upperFilter.empty()) return true;
    if (upperFilter.size() > text.size()) return false;
    // Only the text is folded; a filter with a lower-case letter from a to z finds nothing.
    const auto hit = std::search(text.begin(), text.end(), upperFilter.begin(), upperFilter.end(),
                                 [](char t, char f) { return upper(t) == f; });
    return hit != text.end();
}

bool lessText(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared as unsigned, so bytes from 128 up sort after Z even where char is signed.
        return static_cast<unsigned char>(upper(x)) < static_cast<unsigned char>(upper(y));
    });
}

} // namespace savegame
