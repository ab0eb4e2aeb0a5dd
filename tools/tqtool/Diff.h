#pragma once
// tqtool diff: the records two data-set folders hold, compared record by record.
#include "RecordColumns.h"

#include <filesystem>
#include <optional>
#include <ostream>

namespace tqtool {

/// Compares the kind (or every kind either folder holds) of FOLDER_A and FOLDER_B. Records are matched by
/// unique ID where both layouts store one (the n-th record with an ID in A with the n-th with it in B), else
/// by slot. Prints the changed records with each changed field's old and new value, the added and the
/// removed ones, as text or as one JSON object. True when the folders hold the same records. Throws
/// DataError when a folder cannot be read or holds none of the kinds asked for.
bool diffFolders(const std::filesystem::path& a, const std::filesystem::path& b, std::optional<Kind> kind,
                 bool json, std::ostream& out);

} // namespace tqtool
