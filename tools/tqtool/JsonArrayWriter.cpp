/*
 * Turns records into JSON text in a fixed buffer and passes that text to a stream in large pieces.
 * Tables built at start-up hold the finished text for each code page 1252 byte and each number up
 * to 255, so the header's templates can copy fixed sizes and then move a pointer by the real
 * length. finish must come last: until then drain runs only when less than kFieldRoom is left, so
 * the tail would stay in the buffer.
 */
#include "JsonArrayWriter.h"

#include "gamedata/Cp1252.h"
#include "gamedata/DataError.h"

#include <cerrno>
#include <cstdio>

namespace tqtool {

namespace {

// Each code page 1252 byte as it stands inside a JSON string: its UTF-8 bytes, or its escape.
struct Escaped {
    char bytes[8];
    std::uint8_t size;
};

std::array<Escaped, 256> makeEscapes() {
    std::array<Escaped, 256> table{};
    for (int b = 0; b < 256; ++b) {
        std::string s;
        switch (b) {
        case '"':
            s = "\\\"";
            break;
        case '\\':
            s = "\\\\";
            break;
        case '\b':
            s = "\\b";
            break;
        case '\f':
            s = "\\f";
            break;
        case '\n':
            s = "\\n";
            break;
        case '\r':
            s = "\\r";
            break;
        case '\t':
            s = "\\t";
            break;
        default:
            if (b < 0x20) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", b);
                s = u;
            } else {
                s = gamedata::cp1252ToUtf8(std::string(1, static_cast<char>(b)));
            }
        }
        std::memcpy(table[static_cast<std::size_t>(b)].bytes, s.data(), s.size());
        table[static_cast<std::size_t>(b)].size = static_cast<std::uint8_t>(s.size());
    }
    return table;
}

const std::array<Escaped, 256> kEscapes = makeEscapes();

} // namespace

// Entries are zero-filled behind their digits because value copies four bytes and then moves by
// the size: 7 moves one byte, 255 three.
const std::array<JsonArrayWriter::Prefix, 256> JsonArrayWriter::kBytes = [] {
    std::array<Prefix, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const std::string s = std::to_string(v);
        std::memcpy(table[static_cast<std::size_t>(v)].text, s.data(), s.size());
        table[static_cast<std::size_t>(v)].size = static_cast<std::uint8_t>(s.size());
    }
    return table;
}();

JsonArrayWriter::JsonArrayWriter(std::ostream& out, std::string outputName)
    : out_(out), outputName_(std::move(outputName)), buffer_(new char[kBufferSize]), p_(buffer_.get()),
      end_(buffer_.get() + kBufferSize) {}

// The size limit counts the whole slot: at indent 4 the separator, line break, spaces, quotes,
// colon and blank take 10 bytes, which leaves 53 for the key.
JsonArrayWriter::Prefix JsonArrayWriter::prefix(int indent, std::string_view key) {
    std::string s = ",\n" + std::string(static_cast<std::size_t>(indent), ' ');
    if (!key.empty()) s += "\"" + std::string(key) + "\": ";
    Prefix p{};
    // The slot's last byte is never copied (putSlot copies kSlot - 1 bytes from an offset of up to 1).
    if (s.size() >= kSlot) throw std::logic_error("JSON key too long: " + std::string(key));
    std::memcpy(p.text, s.data(), s.size());
    p.size = static_cast<std::uint8_t>(s.size());
    return p;
}

// Makes the missing prefixes up to this indent on demand. A later call with a deeper indent can
// move the vector's contents, which ends the returned reference.
const JsonArrayWriter::Prefix& JsonArrayWriter::itemPrefix(int indent) {
    if (items_.size() <= static_cast<std::size_t>(indent)) {
        for (int i = static_cast<int>(items_.size()); i <= indent; ++i)
            items_.push_back(prefix(i, {}));
    }
    return items_[static_cast<std::size_t>(indent)];
}

void JsonArrayWriter::text(std::string_view cp1252) {
    put('"');
    // Whole 8-byte entries are copied and the pointer moves by the entry's size: kFieldRoom leaves the slack.
    for (const char c : cp1252) {
        const Escaped& e = kEscapes[static_cast<unsigned char>(c)];
        std::memcpy(p_, e.bytes, sizeof e.bytes);
        p_ += e.size;
    }
    put('"');
}

void JsonArrayWriter::drain() {
    out_.write(buffer_.get(), p_ - buffer_.get());
    p_ = buffer_.get();
    if (!out_) {
        const int error = errno;
        throw gamedata::DataError(
            outputName_ + ": cannot be written" +
            (error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string()) + ".");
    }
}

void JsonArrayWriter::finish() {
    // Both endings are three bytes long, so one count fits. With no records add never wrote the
    // opening bracket, so the empty case supplies it.
    put(count_ == 0 ? "[]\n" : "\n]\n", 3);
    drain();
    out_.flush();
    if (!out_) throw gamedata::DataError(outputName_ + ": cannot be written.");
}

} // namespace tqtool
