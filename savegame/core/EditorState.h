#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace savegame {

/// An editor's controls by objectName, as the core reads and writes them; the form copies this to and from
/// its widgets.
/// - texts: edit boxes and read-only result boxes, UTF-8;
/// - values: number boxes; check boxes (0 or 1); rating groups (0, 1, 2); drop-downs (the position of the
///   chosen entry in the list the editor offers for it, -1 for none); kit buttons (the colour code). 64-bit,
///   as a money box reaches beyond 2^31.
struct EditorState {
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::int64_t, std::less<>> values;

    std::int64_t value(std::string_view name) const {
        const auto it = values.find(name);
        if (it == values.end()) throw std::out_of_range("no control " + std::string(name));
        return it->second;
    }
    const std::string& text(std::string_view name) const {
        const auto it = texts.find(name);
        if (it == texts.end()) throw std::out_of_range("no control " + std::string(name));
        return it->second;
    }
};

/// A number box: its objectName, label caption (names the field in messages) and range.
struct NumberBox {
    std::string_view name;
    std::string_view caption;
    std::int64_t min;
    std::int64_t max;
    std::int64_t step = 1;
};

/// The box named `name` in `boxes`; std::out_of_range when there is none.
const NumberBox& boxNamed(std::span<const NumberBox> boxes, std::string_view name);

/// `value` pulled into the box's range, as a spin box shows it.
std::int64_t pullInto(const NumberBox& box, std::int64_t value);

} // namespace savegame
