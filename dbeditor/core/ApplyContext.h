#pragma once
#include "dbeditor/core/Tables.h"
#include "platform/MessageService.h"

namespace dbeditor {

/// What an apply operation needs besides its page and record.
struct ApplyContext {
    platform::MessageService& messages;
    const Tables& tables;
    /// Team references are checked only when team data is loaded.
    bool teamsLoaded = false;
};

} // namespace dbeditor
