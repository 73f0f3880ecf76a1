// A season at a glance: one row per record of a group, in date order, with the
// numbers an archer follows across records (points per arrow, handicap, the
// group's own handicap, where the group lies and how wide it is). The trend
// window, its chart and `zendro-cli trend` all read these rows. Standard C++ only.
#pragma once

#include "model/HitDataType.h"

#include <optional>
#include <string>
#include <vector>

// A record as the season lists it: under its name, as the tree or the group file
// names it.
struct TTrendRecord {
    std::string Name;
    TShootRec Rec;
};

struct TTrendRow {
    std::string Record;
    double Date = 0; // day serial, as in the memo
    int DistanceM = 0;
    int FaceCm = 0;
    int Shots = 0; // placed shots
    int Points = 0;
    std::optional<double> PointsPerArrow;
    int X = 0;
    int Tens = 0; // plain 10s, X not included
    std::optional<double> Handicap;
    std::optional<double> GroupHandicap;
    std::optional<double> CenterXMm;
    std::optional<double> CenterYMm;
    std::optional<double> SigmaMm;
    std::optional<double> OffsetMm;
    int Source = 0; // index of the record in the list the rows were made from
};

TTrendRow TrendRowOf(const TTrendRecord& record);
// The rows of the records in date order; records of the same date keep the
// order they were given in (the tree's).
std::vector<TTrendRow> TrendRows(const std::vector<TTrendRecord>& records);
