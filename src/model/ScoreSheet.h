// The score sheet of a shoot record: the score keeper's order of an end, the
// official scores and the whole sheet as the score grid shows a loaded record.
#pragma once

#include "model/AnalyzeData.h"
#include "model/HitDataType.h"

#include <cstdint>
#include <string>
#include <vector>

// RealHit: the shots of an end in the order shot; Official: highest score first.
enum class TScoringType { RealHit, Official };

// Arrow-size divisor with which the score sheet scores positions again.
constexpr int SheetArrowDivisor = 6;

struct TSortEntry {
    std::uint8_t Score = 0;
    std::int32_t Index = 0;
};
// Entries are used from 1; entry 0 is unused.
using TSortBuffer = std::vector<TSortEntry>;

// Orders entries 1..n highest code first by exchange: for each i, entry i is swapped
// with every later entry j whose code is higher. Equal codes are not kept in the
// order shot (5a, 5b, 7 ends as 7, 5b, 5a), which is the order the sheet shows.
void OfficialSort(TSortBuffer& buffer, int n);

// The code the rule gives the position of shot index (outside stored as 255).
std::uint8_t SheetScoreCode(const TShootRec& rec, int index);

// Shots first..last in Official order; a shot beyond the scored area counts as M. Sorting once gives the same order as sorting
// again after each shot joins the end, as happens while the shots are placed.
std::vector<int> OfficialOrder(const TShootRec& rec, int first, int last);

// Points of the shots of an end up to the record's ShotCount, by the stored
// scores (shots taken back count nothing); 0 when the record has no shots per end.
int OfficialEndScore(const TShootRec& rec, int end);
// Sum of OfficialEndScore over ends 1..end.
int OfficialTotalScore(const TShootRec& rec, int end);
// The official score of every end from 1 to ends, indexed by the end (entry 0
// is 0): OfficialEndScore for CalcEnd, the running total OfficialTotalScore for
// CalcTotal, in one pass over the ends.
std::vector<int> OfficialScores(const TShootRec& rec, TCalcMode mode, int ends);

// Points of score texts as the sheet adds them; empty texts count nothing.
int ScoreTextsTotal(const std::vector<std::string>& texts);

// The code a stored score is shown and tallied as: a shot beyond the scored area
// (stored as 255) is a miss.
std::uint8_t ShownScore(std::uint8_t code);

// The text a sheet cell shows for shot index: its shown score's text, or nothing.
std::string ShotScoreText(const TShootRec& rec, int index);

// Shots 1..n whose shown score has text's code.
int CountShownScore(const TShootRec& rec, const std::string& text, int n);

struct TScoreSheetRow {
    std::vector<int> Shots;         // shot index shown in each shot column
    std::vector<std::string> Texts; // the score text of each shot column
    int EndTotal = 0;
    int RunningTotal = 0;
    bool HasShots = false; // the end holds a shot; an end without one shows no totals
};

struct TScoreSheet {
    std::vector<TScoreSheetRow> Rows; // Rows[e - 1] is end e
    bool Scored = false;              // false for a template: no shots, no totals
};

// The sheet of a whole record showing shots 1..shots (its ShotCount when not
// given); every later slot is blank.
TScoreSheet BuildScoreSheet(const TShootRec& rec, TScoringType type, int shots);
TScoreSheet BuildScoreSheet(const TShootRec& rec, TScoringType type);
