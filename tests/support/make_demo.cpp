// Writes the demo game folder that ./run opens (a 1997-98 data set in the layouts the whole suite reads),
// or with --largest the largest data set the editor holds, or with --largest-slot the largest savegame slot
// (as slot 1 with its index and marker), for measurements.
#include "DemoFolder.h"
#include "Fixtures.h"
#include "SavegameSlot.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const bool largest = argc == 3 && std::string(argv[1]) == "--largest";
    const bool largestSlot = argc == 3 && std::string(argv[1]) == "--largest-slot";
    if (argc != 2 && !largest && !largestSlot) {
        std::cerr << "usage: make_demo [--largest | --largest-slot] FOLDER\n";
        return 2;
    }
    try {
        if (largest) {
            fixtures::writeDataSet(argv[2], fixtures::largestDataSet());
        } else if (largestSlot) {
            fixtures::writeSlotIndex(argv[2], {"Largest", "", "", "", "", "", ""});
            fixtures::writeSlot(argv[2], 1, fixtures::makeSlotTables(fixtures::largestSlot()));
        } else {
            fixtures::writeDemoFolder(argv[1]);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
