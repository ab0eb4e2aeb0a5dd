#pragma once
// Helpers for writing layout tables the way the file formats are documented: one row a field.
#include "gamedata/Layout.h"
#include "gamedata/Records.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace gamedata::table {

template <class M> constexpr MemberType memberTypeOf() {
    if constexpr (std::is_same_v<M, std::uint8_t>)
        return MemberType::U8;
    else if constexpr (std::is_same_v<M, std::uint16_t>)
        return MemberType::U16;
    else if constexpr (std::is_same_v<M, std::int32_t>)
        return MemberType::I32;
    else
        return MemberType::Raw;
}

/// Concatenates row arrays into one table.
template <std::size_t... N> constexpr auto join(const std::array<FieldDesc, N>&... parts) {
    std::array<FieldDesc, (N + ...)> out{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), out.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
    return out;
}

} // namespace gamedata::table

/// A row for member M of record R at file offset AT, encoded as ENC; width from the member (texts) or
/// encoding.
#define TQ_FIELD(R, M, AT, ENC)                                                                              \
    ::gamedata::FieldDesc {                                                                                  \
#M, (AT),                                                                                            \
            (::gamedata::Encoding::ENC == ::gamedata::Encoding::Text   ? sizeof(R{}.M)                       \
             : ::gamedata::Encoding::ENC == ::gamedata::Encoding::Quad ? 4                                   \
             : ::gamedata::Encoding::ENC == ::gamedata::Encoding::Byte ? 1                                   \
                                                                       : 2),                                 \
            ::gamedata::Encoding::ENC, offsetof(R, M),                                                       \
            ::gamedata::table::memberTypeOf < std::remove_cvref_t < decltype(R{}.M)>>()                      \
    }

/// Bytes AT..AT+WIDTH-1 of the file record kept as read in R::KeptBytes.
#define TQ_KEPT(R, AT, WIDTH)                                                                                \
    ::gamedata::FieldDesc {                                                                                  \
        "KeptBytes", (AT), (WIDTH), ::gamedata::Encoding::Kept, offsetof(R, KeptBytes),                      \
            ::gamedata::MemberType::Raw                                                                      \
    }
