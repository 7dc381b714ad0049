// catgen OUTLINE OUT: writes the tree's stored item block (a 32-bit
// little-endian byte count, then the item stream) from the outline.

#include "tools/catgen/outline.h"
#include "tools/common/file_io.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: catgen OUTLINE OUT\n";
        return 2;
    }
    try {
        tools::WriteFileIfChanged(argv[2], platform::WriteItemBlock(tools::ParseOutline(tools::ReadFile(argv[1]))));
    } catch (const std::exception& e) {
        std::cerr << "catgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
