// Writes a record or a group for the scripts of bench/: the real 60-arrow round,
// or with a shot count, a loose group of that many shots in ends of 10. A name
// ending in .hgr gets a group of 20 records of 96 ends of 12 shots instead.
#include "../tests/common/PortsmouthRound.h"
#include "BenchRecords.h"
#include "files/HitSaveAndLoad.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

void WriteBenchGroup(const std::string& fileName) {
    std::vector<TShootRec> records;
    for (int k = 1; k <= GroupMaxMembers; ++k) {
        TShootRec rec = GroupRecord(96 * 12, 12);
        rec.Memo.FileName = "bench-" + std::to_string(k) + ".hit";
        rec.Memo.Date = 45413.75;
        records.push_back(std::move(rec));
    }
    WriteGroupFile(fileName, records);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: zendro-bench-record OUT.hit [SHOTS] | OUT.hgr\n";
        return 2;
    }
    try {
        if (IsGroupFileName(argv[1])) {
            WriteBenchGroup(argv[1]);
            return 0;
        }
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
