// Writes the real 60-arrow round as a hit file, the record the start-up script opens.
#include "../tests/common/PortsmouthRound.h"
#include "files/HitSaveAndLoad.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zendro-bench-record OUT.hit\n";
        return 2;
    }
    try {
        THitSaver(PortsmouthRound()).SaveToFile(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
