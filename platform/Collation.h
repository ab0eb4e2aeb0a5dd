#pragma once
// The order in which the user's locale sorts names, for the sorted record lists. The platform's own
// collation is installed at start (QCollator in the Qt layer); without one, texts sort by their upper-cased
// bytes.
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Collation {
  public:
    virtual ~Collation() = default;
    /// A key whose plain byte order is the locale's order of the texts (code page 1252 bytes), letter case
    /// aside.
    virtual std::string sortKey(std::string_view cp1252) const = 0;
};

namespace detail {
inline std::unique_ptr<Collation>& installedCollation() {
    static std::unique_ptr<Collation> collation;
    return collation;
}
} // namespace detail

/// The collation in use, or null when none was installed.
inline const Collation* collation() {
    return detail::installedCollation().get();
}
inline void setCollation(std::unique_ptr<Collation> c) {
    detail::installedCollation() = std::move(c);
}

} // namespace platform
