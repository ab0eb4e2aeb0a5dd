#pragma once
#include "gamedata/DataSetFormat.h"

#include <map>
#include <string>

namespace dbeditor {

/// How the record pages look for the layouts of a data set, for the UI to apply after a load: the
/// visibility and enabling of the format-dependent controls (and their labels), label captions and hints,
/// all by control name. Controls not named keep their design-time state.
struct ControlSetup {
    std::map<std::string, bool> visible;
    std::map<std::string, bool> enabled;
    std::map<std::string, std::string> captions;
    std::map<std::string, std::string> hints;
};

ControlSetup recordPageSetup(const gamedata::DataSetFormat& format);

} // namespace dbeditor
