#pragma once
// What the forms of one run share: the two game files and ExeData, which lives for the whole run, and the
// run's backups.
#include "gamedata/BackupCopy.h"
#include "gamedata/FileStamps.h"
#include "patcher/core/ExeData.h"
#include "patcher/core/GameLocation.h"
#include "platform/MessageService.h"
#include "platform/qt/BackupSetting.h"

namespace patcher {

/// The backup option and the backups of one run: they outlive the menu window, which a new "Load it" makes
/// again, so that each file is kept once a run.
struct RunBackups {
    /// `settingsFile`, when given, is an INI file that holds the option instead of the user's settings.
    explicit RunBackups(const QString& settingsFile = {})
        : setting("TQH16", settingsFile), copy(setting.enabled()) {}
    platform::BackupSetting setting;
    gamedata::BackupCopy copy;
};

struct Session {
    GameLocation game;
    ExeData data;
    platform::MessageService& messages;
    /// ExeData as tq2e16.exe holds it (at load, after a save, after a fixed patch): Exit compares with it.
    ExeData saved = data;
    /// Every write into the game files keeps the file first (when the option is on).
    gamedata::BackupCopy* backups = nullptr;
    /// The game files as they were read (the executable at load, tmdata.db1 when the league structure opens):
    /// a write refuses to overwrite another program's change.
    gamedata::FileStamps read{};
};

} // namespace patcher
