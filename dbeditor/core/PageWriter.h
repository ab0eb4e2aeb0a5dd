#pragma once
#include "dbeditor/core/PageState.h"
#include "gamedata/Cp1252.h"
#include "gamedata/Text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dbeditor {

/// Writes a record's fields into a page's controls, as the show operations do.
class PageWriter {
  public:
    explicit PageWriter(PageState& page) : page_(page) {}

    /// A fixed text up to its first zero byte.
    template <std::size_t N> void text(std::string_view control, const gamedata::Text<N>& field) {
        set(control, gamedata::cp1252ToUtf8(gamedata::textOf(field)));
    }
    void number(std::string_view control, std::int64_t value) { set(control, std::to_string(value)); }
    /// A list-only drop-down shows the item at the byte's position; none when it has no such item.
    void choice(std::string_view control, int value, int items) {
        set(control, std::to_string(value >= 0 && value < items ? value : -1));
    }
    void set(std::string_view control, std::string value) {
        page_.insert_or_assign(std::string(control), std::move(value));
    }

  private:
    PageState& page_;
};

} // namespace dbeditor
