#pragma once
#include "platform/Collation.h"

#include <QLocale>

#include <array>
#include <cstdint>

namespace platform {

/// The locale's collation (QCollator, case ignored) over code page 1252. A text of single-byte characters
/// sorts by its letters first, each standing for its class of letters the locale does not tell apart at
/// first sight (o, O, ö and Ö in German; ö after z in Swedish), then by the characters' own order: one table
/// of 255 entries made at start, so sorting 20000 names asks QCollator nothing.
class QtCollation final : public Collation {
  public:
    explicit QtCollation(const QLocale& locale = QLocale());
    std::string sortKey(std::string_view cp1252) const override;

  private:
    std::array<std::uint8_t, 256> primary_{};
    std::array<std::uint8_t, 256> rank_{};
};

} // namespace platform
