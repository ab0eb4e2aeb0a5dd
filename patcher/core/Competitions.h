#pragma once
// The competitions form's state: the league shown and the texts of its boxes, by control name.
#include "patcher/core/ExeData.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace patcher {

inline constexpr int kLeagues = 9;

/// A per-league edit box: its control, label caption, the field role it edits and the leagues that show it.
struct CompetitionBox {
    std::string_view control;
    std::string_view caption;
    std::string_view role; ///< the ExeField name; the league shown completes it
    std::array<bool, kLeagues> leagues;
};

extern const std::array<CompetitionBox, 18> kCompetitionBoxes;

/// The boxes that are not per league: game name and the three version parts.
struct GlobalBox {
    std::string_view control;
    std::string_view field;
    int maxLength;
};
extern const std::array<GlobalBox, 4> kGlobalBoxes;

/// A league's division codes, code 1 being the top division.
struct LeagueDivisions {
    std::string_view country;
    int count; ///< 2 or 4
    std::array<std::string_view, 4> codes;
};
extern const std::array<LeagueDivisions, kLeagues> kLeagueDivisions;

class Competitions {
  public:
    struct Box {
        std::string text; ///< raw 1252 bytes
        bool visible = true;
        int maxLength = 0;
    };

    /// Starts at league 1 and fills every box from ExeData.
    void open(const ExeData& data);
    void next(const ExeData& data);     ///< ">": at most league 9
    void previous(const ExeData& data); ///< "<": at least league 1
    /// Every box from ExeData again, on the league shown (after an import or a patch changed ExeData).
    void refresh(const ExeData& data);

    /// "Apply changes": the shown league's boxes and the four global boxes into ExeData.
    void apply(ExeData& data) const;

    int LeagueIndex() const { return leagueIndex_; }
    std::string leagueCaption() const; ///< Command5's caption
    const LeagueDivisions& divisions() const { return kLeagueDivisions[leagueIndex_]; }

    Box& box(std::string_view control);
    const Box& box(std::string_view control) const;
    std::vector<std::string_view> controls() const;

  private:
    void showLeague(const ExeData& data);

    int leagueIndex_ = 0;
    std::vector<std::pair<std::string_view, Box>> boxes_;
};

} // namespace patcher
