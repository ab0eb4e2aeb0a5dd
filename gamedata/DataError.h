#pragma once
#include <stdexcept>
#include <string>

namespace gamedata {

/// A file that cannot be read, written or understood. The message names the file and the problem.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A save that did not take place. The message already says what was changed (usually nothing), so callers
/// show it as it is.
class SaveError : public DataError {
public:
    using DataError::DataError;
};

/// A write refused because another program changed what it would overwrite since the program read it.
class ChangedOnDisk : public SaveError {
public:
    using SaveError::SaveError;
};

} // namespace gamedata
