/*
 * Translates between the bytes of a record and the texts of an editor page, guided by a table of
 * boxes. The constructor ties each box to its layout field; show() then turns a record into a
 * page, and build() turns an edited page back into a new record. Both build() and edited() detect
 * a change by comparing the typed text with what showOne() gives for the old record, so showOne()
 * and storeOne() have to agree on each kind's text form.
 */
#include "enhanced/core/RecordForm.h"

#include "enhanced/core/Messages.h"
#include "enhanced/core/TextInput.h"

#include "gamedata/Encoding.h"

#include <algorithm>
#include <stdexcept>

namespace enhanced {

namespace {

// A pair counts in two base-128 digits, up to 16383, and a quad in four, up to 268435455.
constexpr std::int64_t kPairMax = 127 * 128 + 127;
constexpr std::int64_t kQuadMax = (std::int64_t{1} << 28) - 1;

std::uint8_t byteAt(std::span<const std::byte> r, std::size_t at) {
    return std::to_integer<std::uint8_t>(r[at]);
}

// Ends at the first zero byte, or at the field's width when the text fills it and no zero follows.
std::string textAt(std::span<const std::byte> r, const gamedata::FieldDesc& f) {
    const char* begin = reinterpret_cast<const char*>(r.data() + f.fileOffset);
    const char* end = std::find(begin, begin + f.width, '\0');
    return fromGame(std::string_view(begin, static_cast<std::size_t>(end - begin)));
}

// A high below the low, such as 0 and -1, means the box sets no range, and the limits of its kind
// apply.
std::pair<std::int64_t, std::int64_t> rangeOf(const BoxSpec& box) {
    if (box.high >= box.low) return {box.low, box.high};
    switch (box.kind) {
    case Box::Pair:
    case Box::Potential:
        return {0, kPairMax};
    case Box::Quad:
        return {0, kQuadMax};
    default:
        return {0, 255};
    }
}

} // namespace

// Makes a label fit for messages: "Nation :" becomes "Nation", while "Appointed Int. :" keeps its
// full stop.
std::string captionOf(const BoxSpec& box) {
    std::string c = box.label;
    while (!c.empty() && (c.back() == ':' || c.back() == ' '))
        c.pop_back();
    return c;
}

// Stores addresses of the table rows and layout fields, so both have to outlive the form. An
// unknown field name is a programming error and throws, so it shows up as soon as the form is
// made.
RecordForm::RecordForm(std::span<const BoxSpec> boxes, const gamedata::Layout& layout) : boxes_(boxes) {
    for (const BoxSpec& box : boxes) {
        // The first row of a name is the language-0 one where a layout repeats a name per language.
        const auto f = std::find_if(layout.fields.begin(), layout.fields.end(),
                                    [&](const gamedata::FieldDesc& d) { return d.name == box.field; });
        if (f == layout.fields.end())
            throw std::logic_error(std::string(layout.name) + " has no field " + box.field);
        bound_.push_back({&box, &*f});
    }
}

// Gives nullptr for a control that has no row in the table.
const BoxSpec* RecordForm::box(std::string_view control) const {
    for (const BoxSpec& b : boxes_)
        if (control == b.control) return &b;
    return nullptr;
}

std::string RecordForm::showOne(const Bound& b, std::span<const std::byte> r) const {
    const gamedata::FieldDesc& f = *b.field;
    const auto bytes = r.subspan(f.fileOffset, f.width);
    switch (b.box->kind) {
    case Box::Text:
        return textAt(r, f);
    case Box::BirthDate: {
        std::string t = textAt(r, f);
        return t.empty() ? text::kNoDate : t;
    }
    case Box::Number:
        return std::to_string(byteAt(r, f.fileOffset));
    case Box::Pair:
        return std::to_string(gamedata::readPair(bytes.first<2>()));
    case Box::Potential:
        // Matches what storeOne() writes for -1, the bytes 0 and 255. With a first byte of 1 the
        // two are read as an ordinary pair.
        if (byteAt(bytes, 0) != 1 && byteAt(bytes, 1) == 255) return "-1";
        return std::to_string(gamedata::readPair(bytes.first<2>()));
    case Box::Quad:
        return std::to_string(gamedata::readQuad(bytes.first<4>()));
    case Box::Tick:
        // A byte other than 0 or 1 also shows as "0"; build() keeps it as long as the box still
        // says "0".
        return byteAt(r, f.fileOffset) == 1 ? "1" : "0";
    case Box::Uid: {
        // The number is read from the last three of the four bytes.
        const std::byte low3[] = {std::byte{0}, bytes[1], bytes[2], bytes[3]};
        return std::to_string(gamedata::readQuad(low3));
    }
    }
    return {};
}

PageState RecordForm::show(std::span<const std::byte> record) const {
    PageState page;
    for (const Bound& b : bound_)
        page[b.box->control] = showOne(b, record);
    return page;
}

// Returns the problem as a message, or nullopt when there is none. A Uid box is left alone and
// counts as no problem.
std::optional<std::string> RecordForm::storeOne(const Bound& b, const std::string& typed,
                                                std::span<std::byte> out) const {
    const BoxSpec& box = *b.box;
    const gamedata::FieldDesc& f = *b.field;
    const auto field = out.subspan(f.fileOffset, f.width);
    switch (box.kind) {
    case Box::Uid:
        return std::nullopt;
    case Box::Tick:
        field[0] = std::byte{static_cast<std::uint8_t>(typed == "1" ? 1 : 0)};
        return std::nullopt;
    case Box::Text:
    case Box::BirthDate: {
        // "N/A" is what showOne() gives for an empty date, so typing it clears the field just as
        // an empty box does.
        const bool empty = box.kind == Box::BirthDate && (typed.empty() || typed == text::kNoDate);
        const auto bytes = empty ? std::optional<std::string>("") : toGame(typed);
        if (!bytes) return notInCodePage(captionOf(box));
        // Measured in converted bytes, not in the UTF-8 typed. A text exactly as long as the field
        // is accepted and has no zero after it.
        if (bytes->size() > f.width)
            return captionOf(box) + ": the text is " + std::to_string(bytes->size()) +
                   " characters long; the field holds " + std::to_string(f.width) + ".";
        // Zeroes the whole field first; otherwise "Bob" written over "Robert" would leave "ert"
        // behind and read back as "Bobert".
        std::fill(field.begin(), field.end(), std::byte{0});
        std::transform(bytes->begin(), bytes->end(), field.begin(), [](char c) { return std::byte(c); });
        return std::nullopt;
    }
    case Box::Number:
    case Box::Pair:
    case Box::Potential:
    case Box::Quad:
        break;
    }
    const auto value = parseInteger(typed);
    if (!value) return conversionError(captionOf(box), typed);
    // Has to come before the range check, which would refuse -1.
    if (box.kind == Box::Potential && *value == -1) {
        field[0] = std::byte{0};
        field[1] = std::byte{255};
        return std::nullopt;
    }
    const auto [low, high] = rangeOf(box);
    if (*value < low || *value > high) {
        // -1 is a potential's own word for "not yet known", so the message offers it too.
        std::string problem = rangeError(captionOf(box), *value, low, high);
        // Relies on the wording of rangeError(): if "a number from" were not in it, rfind would
        // give npos and insert would throw.
        if (box.kind == Box::Potential) problem.insert(problem.rfind("a number from"), "-1 or ");
        return problem;
    }
    switch (box.kind) {
    case Box::Number:
        field[0] = std::byte{static_cast<std::uint8_t>(*value)};
        break;
    case Box::Quad:
        gamedata::writeQuad(field.first<4>(), *value);
        break;
    default:
        gamedata::writePair(field.first<2>(), *value);
        break;
    }
    return std::nullopt;
}

// Compares texts, not values, so "07" in place of "7" counts as an edit. Boxes absent from the
// page and the Uid are passed over.
bool RecordForm::edited(std::span<const std::byte> record, const PageState& page) const {
    for (const Bound& b : bound_) {
        const auto typed = page.find(b.box->control);
        if (typed != page.end() && b.box->kind != Box::Uid && typed->second != showOne(b, record))
            return true;
    }
    return false;
}

// Works on a copy and gives up at the first problem, so the caller gets either a complete record
// or nothing.
std::optional<gamedata::Bytes> RecordForm::build(std::span<const std::byte> record, const PageState& page,
                                                 platform::MessageService& messages) const {
    gamedata::Bytes out(record.begin(), record.end());
    for (const Bound& b : bound_) {
        const auto typed = page.find(b.box->control);
        // A box left as shown keeps its bytes, so that nothing the display cannot express is lost.
        if (typed == page.end() || typed->second == showOne(b, record)) continue;
        // Reached only for a changed box, so a record whose name was already blank can still be
        // saved with other edits. A name of spaces alone counts as empty.
        if (b.box->required && typed->second.find_first_not_of(' ') == std::string::npos) {
            messages.warning(captionOf(*b.box) +
                             " is empty: a name cannot be left empty. Nothing was saved.");
            return std::nullopt;
        }
        if (const auto problem = storeOne(b, typed->second, out)) {
            messages.error(*problem);
            return std::nullopt;
        }
    }
    return out;
}

} // namespace enhanced
