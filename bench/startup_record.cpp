// Writes a record for the scripts of bench/: the real 60-arrow round, or with a
// shot count, a loose group of that many shots in ends of 10.
#include "../tests/common/PortsmouthRound.h"
#include "BenchRecords.h"
#include "files/HitSaveAndLoad.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: zendro-bench-record OUT.hit [SHOTS]\n";
        return 2;
    }
    try {
        TShootRec rec = argc == 3 ? GroupRecord(std::stoi(argv[2]), 10) : PortsmouthRound();
        rec.Memo.FileName = "bench";
        rec.Memo.Date = 45413.75;
        THitSaver(rec).SaveToFile(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
