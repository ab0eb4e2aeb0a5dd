#pragma once
#include "dbeditor/core/PageState.h"
#include "gamedata/Text.h"
#include "platform/MessageService.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace dbeditor {

/// Ends an apply (or another command reading a page) after its message was shown; nothing is stored.
struct ApplyStopped {};

/// A control's name and the caption a message names it by.
struct FieldName {
    std::string_view control;
    std::string_view caption;
};

/// Reads a record page's controls for an apply: texts as code page 1252, numbers as decimal integers, the
/// positions of list-only drop-downs. A failed conversion shows its message and throws ApplyStopped.
class PageReader {
  public:
    PageReader(PageState& page, platform::MessageService& messages) : page_(page), messages_(messages) {}

    /// Removes leading and trailing blanks from each control's text and writes the result back.
    void trim(std::initializer_list<std::string_view> controls);
    /// Refuses, naming the field, a text with a character that code page 1252 cannot hold.
    void requireStorable(std::initializer_list<FieldName> fields);

    /// The control's text (UTF-8) as it stands.
    const std::string& raw(std::string_view control) const;
    /// The control's text as 1252 bytes (checked by requireStorable first).
    std::string bytes(std::string_view control) const;
    template <std::size_t N> void textInto(gamedata::Text<N>& field, std::string_view control) const {
        gamedata::setText(field, bytes(control));
    }
    /// The control's text as a decimal integer.
    std::int32_t integer(std::string_view control) const;
    /// The selected position of a list-only drop-down, -1 for none.
    int choice(std::string_view control) const;
    /// A drop-down's position stored into a byte; with no selection the byte keeps its value.
    void choiceInto(std::uint8_t& field, std::string_view control) const;

    /// CheckRange; throws ApplyStopped on No.
    void range(const std::string& name, std::int64_t value, std::int64_t min, std::int64_t max) const;
    /// CheckRange; false on No.
    bool accepted(const std::string& name, std::int64_t value, std::int64_t min, std::int64_t max) const;

    platform::MessageService& messages() const { return messages_; }

  private:
    PageState& page_;
    platform::MessageService& messages_;
};

/// The message of a text that code page 1252 cannot hold.
std::string unstorableTextMessage(std::string_view caption);

} // namespace dbeditor
