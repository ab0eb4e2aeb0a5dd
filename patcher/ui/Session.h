#pragma once
// What the forms of one run share: the two game files and ExeData, which lives for the whole run.
#include "patcher/core/ExeData.h"
#include "patcher/core/GameLocation.h"
#include "platform/MessageService.h"

namespace patcher {

struct Session {
    GameLocation game;
    ExeData data;
    platform::MessageService& messages;
};

} // namespace patcher
