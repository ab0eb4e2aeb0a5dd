/*
 * Keeps folders in a sorted vector and finds them by position, so an add or a removal shifts the
 * positions after it.
 */
#include "dbeditor/core/PathList.h"

#include "dbeditor/core/TextCase.h"

#include <algorithm>
#include <filesystem>

namespace dbeditor {

int PathList::add(std::string folder) {
    // upper_bound puts an equal entry last: adding "B" to "a", "b" returns 2.
    const auto at = std::upper_bound(
        items_.begin(), items_.end(), folder,
        [](const std::string& a, const std::string& b) { return compareIgnoringCase(a, b) < 0; });
    // Taken before the insert, which can invalidate the iterator.
    const int position = static_cast<int>(at - items_.begin());
    items_.insert(at, std::move(folder));
    return position;
}

void PathList::removeAt(int position) {
    // Unlike at, this does not check the position: it must be from 0 to size() - 1.
    items_.erase(items_.begin() + position);
}

#ifdef _WIN32
namespace {
// Windows takes / and \ alike in a path.
std::string withBackslashes(std::string_view folder) {
    std::string out(folder);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}
} // namespace
#endif

// Scans every entry because the match rule differs from the sort order, so a binary search could
// miss a folder.
int PathList::find(std::string_view folder) const {
#ifdef _WIN32
    const std::string wanted = withBackslashes(folder);
#endif
    for (int i = 0; i < size(); ++i) {
#ifdef _WIN32
        if (compareIgnoringCase(withBackslashes(items_[static_cast<std::size_t>(i)]), wanted) == 0) return i;
#else
        if (items_[static_cast<std::size_t>(i)] == folder) return i;
#endif
    }
    return -1;
}

std::string withTrailingSeparator(std::string folder) {
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    // The empty test must come first, as back() needs a character. An empty folder becomes a lone
    // separator.
    if (folder.empty() || (folder.back() != separator && folder.back() != '/')) folder += separator;
    return folder;
}

} // namespace dbeditor
