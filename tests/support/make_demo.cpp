// Writes the demo game folder that ./run opens (a 1997-98 data set in the layouts the whole suite reads),
// or with --largest the largest data set the editor holds, for measurements.
#include "DemoFolder.h"
#include "Fixtures.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const bool largest = argc == 3 && std::string(argv[1]) == "--largest";
    if (argc != 2 && !largest) {
        std::cerr << "usage: make_demo [--largest] FOLDER\n";
        return 2;
    }
    try {
        if (largest) fixtures::writeDataSet(argv[2], fixtures::largestDataSet());
        else fixtures::writeDemoFolder(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
