// Writes the demo game folder that ./run opens: a 1997-98 data set in the layouts the whole suite reads.
#include "DemoFolder.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo FOLDER\n";
        return 2;
    }
    try {
        fixtures::writeDemoFolder(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
