#pragma once
// A record editor's boxes as data: each box named after its control, bound to a field of the gamedata layout
// by the field's name, with the way the editor shows and stores it. One table per editor; one generic show
// and build walk it.
#include "gamedata/FileIO.h"
#include "gamedata/Layout.h"
#include "platform/MessageService.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace enhanced {

/// The texts of an editor's controls by control name (objectName), as UTF-8; a tick box holds "1" or "0".
using PageState = std::map<std::string, std::string, std::less<>>;

enum class Box {
    Text,      ///< fixed text, shown up to its first zero byte
    BirthDate, ///< text shown as "N/A" when empty; "N/A" or nothing stores an empty field
    Number,    ///< one byte in decimal
    Pair,      ///< 7-bit pair: high * 128 + low
    Potential, ///< 7-bit pair, but "-1" for a low byte 255 under a high byte other than 1, stored as 0, 255
    Quad,      ///< 7-bit quad
    Tick,      ///< ticked ("1") when the byte is 1; stores 1 or 0
    Uid,       ///< the record number, b1 * 16384 + b2 * 128 + b3; shown only, never written
};

struct BoxSpec {
    const char* control; ///< objectName
    const char* label;   ///< the caption beside it, as the form shows it ("First Name :")
    const char* field;   ///< the gamedata layout's field name
    Box kind;
    int maxChars = 0; ///< the most characters the user may type
    /// The accepted numbers; with high < low the whole range of the encoding (byte 0-255, pair 0-16383,
    /// quad 0-268435455).
    std::int64_t low = 0, high = -1;
    /// A text the user may not empty (a name the game and the other editors need).
    bool required = false;
};

/// The words of a label without the trailing colon, for messages.
std::string captionOf(const BoxSpec& box);

class RecordForm {
  public:
    /// Resolves every box's field in the layout; throws std::logic_error for a field the layout lacks.
    RecordForm(std::span<const BoxSpec> boxes, const gamedata::Layout& layout);

    std::span<const BoxSpec> boxes() const { return boxes_; }
    const BoxSpec* box(std::string_view control) const;

    /// Every box's text for the record's bytes.
    PageState show(std::span<const std::byte> record) const;

    /// Whether a box of the page holds another text than it shows for the record: an edit that Save would
    /// store or refuse.
    bool edited(std::span<const std::byte> record, const PageState& page) const;

    /// The record with the page's boxes stored into it. A box that still shows what `record` shows keeps its
    /// field's bytes as read; a changed text field is cleared and then takes the text; a changed number is
    /// stored as its encoding gives. A box that holds no number, a number out of its range, a text its field
    /// cannot hold or a character outside code page 1252 stops the build with a message naming the box, and
    /// nothing is returned.
    std::optional<gamedata::Bytes> build(std::span<const std::byte> record, const PageState& page,
                                         platform::MessageService& messages) const;

  private:
    struct Bound {
        const BoxSpec* box;
        const gamedata::FieldDesc* field;
    };
    std::string showOne(const Bound& b, std::span<const std::byte> record) const;
    std::optional<std::string> storeOne(const Bound& b, const std::string& typed,
                                        std::span<std::byte> out) const;

    std::span<const BoxSpec> boxes_;
    std::vector<Bound> bound_;
};

} // namespace enhanced
