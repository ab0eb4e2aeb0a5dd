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
    /// ExeData as tq2e16.exe holds it (at load, after a save, after a fixed patch): Exit compares with it.
    ExeData saved = data;
};

} // namespace patcher
