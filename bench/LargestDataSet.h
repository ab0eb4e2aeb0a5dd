#pragma once
// The largest data set, written once per benchmark process into a folder of its own and removed at exit.
#include "Fixtures.h"

#include <filesystem>
#include <string>
#include <unistd.h>

struct LargestDataSet {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tq-bench-largest-" + std::to_string(::getpid()));
    std::string text; // the folder as the editor's path list holds it
    LargestDataSet() {
        fixtures::writeDataSet(folder, fixtures::largestDataSet());
        text = folder.string() + "/";
    }
    ~LargestDataSet() { std::filesystem::remove_all(folder); }
};

inline LargestDataSet& largest() {
    static LargestDataSet l;
    return l;
}
