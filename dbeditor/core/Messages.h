/*
 * Fixed texts for the window title, the version and the warnings shown to the user.
 */
#pragma once

namespace dbeditor::text {

// Texts the user reads, used exactly as written.
inline constexpr const char* kApplicationTitle = "Tactora 2 Data Editor, by Quill";
// The version stands here and in kVersionLabel, so both must change together.
inline constexpr const char* kCaptionPrefix = "Quill's TQ2 Data Editor version 3.20b5 - ";
inline constexpr const char* kVersionLabel = "version 3.20b5";
inline constexpr const char* kVersionMismatch =
    "Version mismatch! PLDATA files in directory all need to be of the same version type!";
// Worded as done, so it fits only after the attributes were removed.
inline constexpr const char* kAttributesFreed = "One or more files in directory was marked either Hidden, "
                                                "System or ReadOnly.\nAny Hidden (+h), System (+s) or "
                                                "ReadOnly (+r) has been removed to provide file access.";
// Ends in a colon and a blank: the folder has to be appended.
inline constexpr const char* kUnsavedBeforeLoad =
    "WARNING: You have unsaved changes, these will be lost! \nLoad chosen data files in directory: ";
inline constexpr const char* kUnsavedBeforeExit =
    "WARNING: You have unsaved changes! \nReally exit TQ2ED without saving ?";

} // namespace dbeditor::text
