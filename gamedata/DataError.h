#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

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

/// A save that did not take place because the folder refused a new file in it (the message says so); a
/// program that could do without the new file can say what to change.
class FolderNotWritable : public SaveError {
  public:
    FolderNotWritable(const std::string& what, std::filesystem::path folder, std::error_code why)
        : SaveError(what), folder_(std::move(folder)), why_(why) {}
    const std::filesystem::path& folder() const { return folder_; }
    const std::error_code& why() const { return why_; }

  private:
    std::filesystem::path folder_;
    std::error_code why_;
};

} // namespace gamedata
