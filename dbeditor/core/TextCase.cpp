/*
 * Upper-cases, trims and compares texts byte by byte. A table built at compile time maps each byte
 * to its capital under code page 1252; upperCase1252 and compareIgnoringCase both use it and so
 * agree on which letters match.
 */
#include "dbeditor/core/TextCase.h"

#include <algorithm>
#include <array>

namespace dbeditor {

namespace {

constexpr std::array<unsigned char, 256> makeUpperTable() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
    // Accented small letters of code page 1252 sit 32 above their capitals, but for the division sign.
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
    t[0x9A] = 0x8A; // s caron
    t[0x9C] = 0x8C; // oe
    t[0x9E] = 0x8E; // z caron
    t[0xFF] = 0x9F; // y diaeresis
    return t;
}

constexpr auto kUpper = makeUpperTable();

unsigned char upper(char c) {
    // A plain char may be signed: without the cast 0xE9 could become -23 and index before the
    // table.
    return kUpper[static_cast<unsigned char>(c)];
}

} // namespace

std::string upperCase1252(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out)
        c = static_cast<char>(upper(c));
    return out;
}

std::string upperCaseAscii(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string trimBlanks(std::string_view text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    // base() points just past the last kept character. For a text of blanks it equals begin while
    // first is end, so the test below gives an empty string.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

int compareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = upper(a[i]), y = upper(b[i]);
        // Order follows byte values, so accented capitals sort after Z.
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

} // namespace dbeditor
