/*
 * Converts text between code page 1252 and UTF-8 one character at a time, both ways resting on the
 * platform's table. Every byte has a UTF-8 form, so that direction cannot fail. The way back is
 * strict: the first malformed sequence or character without a 1252 byte refuses the whole string,
 * and no partial text is returned.
 */
#include "gamedata/Cp1252.h"

#include "platform/Cp1252Table.h"

#include <array>
#include <cstdint>

namespace gamedata {

namespace {

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes are the longest form needed, as no 1252 character lies above U+FFFF: the
        // euro sign U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<char> toByte(char32_t cp) {
    // Outside 0x80 to 0x9F a 1252 byte equals its code point; only that range needs the table.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < platform::kCp1252From80.size(); ++i)
        if (char32_t{platform::kCp1252From80[i]} == cp) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        appendUtf8(out, char32_t{platform::cp1252CodePoint(b)});
    }
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // Also refuses a sequence cut off by the end of the text, before its following bytes are
        // read.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) return std::nullopt;
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<std::uint8_t>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Overlong forms would smuggle in a zero byte or pass one letter for another.
        constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra]) return std::nullopt;
        const auto byte = toByte(cp);
        if (!byte) return std::nullopt;
        out += *byte;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace gamedata
