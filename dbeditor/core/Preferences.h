#pragma once
#include "dbeditor/core/PathList.h"
#include "dbeditor/core/Settings.h"
#include "platform/MessageService.h"

#include <array>
#include <string>

namespace dbeditor {

/// The preferences dialog's working state: a copy of the path list, its selected entry, the default index and
/// the six continent boxes (UTF-8). Nothing reaches the settings before accept(); Cancel just drops it.
class Preferences {
  public:
    /// As the dialog shows: the settings' path list with its first entry selected, the continent names.
    explicit Preferences(const Settings& settings);

    PathList paths;
    int selected = -1;
    int DefaultPathIndex = 0;
    std::array<std::string, 6>
        boxes; ///< EuropeBox, AfricaBox, AsiaBox, OceaniaBox, SouthAmericaBox, ConcacafBox
    /// AskBeforeDropBox: Settings::AskBeforeDropping.
    bool askBeforeDropping = true;

    /// DefaultButton: the English continent names.
    void setDefaults();
    /// PathAdd with a chosen folder: a separator is appended when missing; a folder the list holds already is
    /// not added again. The default index follows its folder.
    void addPath(const std::string& folder);
    /// DeletePath: removes the selected entry (nothing when none is selected); the default index follows.
    void deleteSelected();
    /// ListDefault: the selected entry becomes the default (0 for an empty list).
    void setSelectedAsDefault();
    /// ClearList: asks first; empties the list and the default.
    void clearList(platform::MessageService& messages);

    /// OKButton: the boxes (at most 35 characters each), the path list, the default index and the question
    /// before dropping edits go into the settings. False, naming the box, when a box holds a character code
    /// page 1252 cannot hold.
    bool accept(Settings& settings, platform::MessageService& messages) const;
};

} // namespace dbeditor
