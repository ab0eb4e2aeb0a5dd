#pragma once
#include <string>
#include <vector>

namespace dbeditor {

/// One line of the Histories page's season list (SeasonHistory): the texts of its four columns, UTF-8.
struct SeasonLine {
    std::string season, club, appearances, goals;
    bool operator==(const SeasonLine&) const = default;
};

/// The season lines shown on the Histories page. They belong to the page until an apply stores them.
struct SeasonLines {
    std::vector<SeasonLine> lines;
    /// The selected line, -1 for none.
    int selected = -1;
};

} // namespace dbeditor
