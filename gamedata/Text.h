#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace gamedata {

/// A fixed text field: single bytes of code page 1252, zero-padded, not necessarily zero-terminated.
template <std::size_t N> using Text = std::array<char, N>;

/// The text as shown: the bytes up to the first zero byte (or the whole field).
template <std::size_t N> std::string_view textOf(const Text<N>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string_view(field.data(), static_cast<std::size_t>(end - field.begin()));
}

/// Stores raw 1252 bytes, zero-padding the rest; a longer text is cut to the field's width.
template <std::size_t N> void setText(Text<N>& field, std::string_view bytes) {
    field.fill('\0');
    std::copy_n(bytes.begin(), std::min(N, bytes.size()), field.begin());
}

template <std::size_t N> Text<N> makeText(std::string_view bytes) {
    Text<N> t{};
    setText(t, bytes);
    return t;
}

} // namespace gamedata
