// What `zendro-cli show` prints of a record: memo items, score sheet, tally,
// points and the analysis in both modes, as text or as JSON.
#pragma once

#include "model/HitDataType.h"
#include "model/Trend.h"

#include <ostream>
#include <string>
#include <vector>

struct RecordReport {
    std::string Source;             // the path given on the command line
    std::vector<std::string> Group; // titles of the containers, top down
    TShootRec Stored;               // the record as read
    TShootRec Shown;                // the record as the program shows it after opening
};

// One report per record of a hit file or of a group file (nested members in place).
std::vector<RecordReport> ReportsOfFile(const std::string& file);
// The records of hit and group files as the season lists them, in the order
// given, a group for its members: a record under its file's name, a member
// under the name its group gives it.
std::vector<TTrendRecord> SeasonRecords(const std::vector<std::string>& files);
// A record as the program shows it once opened: ten rings, X counted, the shots
// placed as read; a Template starts empty.
TShootRec ShownRecord(const TShootRec& stored);

void WriteJson(std::ostream& out, const std::vector<RecordReport>& reports);
void WriteText(std::ostream& out, const std::vector<RecordReport>& reports, bool official);
