#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dbeditor {

/// The known data-set folders, kept in alphabetical order without regard to letter case (a sorted
/// drop-down). Folders are native path texts ending with the separator.
class PathList {
  public:
    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const std::string& at(int position) const { return items_.at(static_cast<std::size_t>(position)); }
    const std::vector<std::string>& items() const { return items_; }

    /// Inserts at the sorted position (after equal entries) and returns it.
    int add(std::string folder);
    void removeAt(int position);
    void clear() { items_.clear(); }
    /// The position of the folder, or -1; letter case counts only where the file system tells it apart, and
    /// on Windows / and \ are the same separator.
    int find(std::string_view folder) const;

    bool operator==(const PathList&) const = default;

  private:
    std::vector<std::string> items_;
};

/// The folder with the native separator appended unless it already ends with one.
std::string withTrailingSeparator(std::string folder);

} // namespace dbeditor
