/*
 * Opens the folder through the GameFolder base, then prints each notice to stderr.
 */
#include "OpenFolder.h"

#include <iostream>

namespace tqtool {

OpenFolder::OpenFolder(const std::filesystem::path& folder, Access access) : GameFolder(folder, access) {
    for (const std::string& notice : notices())
        std::cerr << "tqtool: " << notice << "\n";
}

} // namespace tqtool
