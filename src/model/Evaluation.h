// The archer's numbers of a record: its handicap on the AGB 2023 scale, where
// the group lies in millimetres and whether that offset is real or noise, how
// wide the group is with its 95 % interval, the handicap the grouping alone is
// worth and the score it would make if it were centred. Standard C++ only; the
// fields of TEvaluation carry the names under which `zendro-cli show --json`
// writes them.
#pragma once

#include "model/HitDataType.h"

#include <array>
#include <optional>
#include <string>

// One pass of arrows at one distance on one 10-zone face, as the handicap scheme
// sees it. Lengths in metres.
struct THandicapPass {
    int Arrows = 0;
    double Distance = 0;
    double FaceDiameter = 0;
    double ArrowDiameter = 0;
};

// The radial spread sigma_r of an archer of handicap h at the distance, in metres.
double HandicapSigma(double h, double distance);
// The handicap whose sigma_r at the distance is the given one (metres): the
// inverse of HandicapSigma, in closed form.
double HandicapOfSigma(double sigma, double distance);
// The expected score of one arrow shot with handicap h.
double ExpectedArrowScore(double h, const THandicapPass& pass);
// The handicap h at which the pass's expected score Arrows * ExpectedArrowScore(h)
// is the given score; nullopt when no h gives it (score <= 0, the perfect
// score or more, which the expected score only nears, or no distance).
std::optional<double> SolveHandicap(double score, const THandicapPass& pass);
// The score the published tables print for handicap h: the expected score rounded up.
int TableScore(int h, const THandicapPass& pass);
// The exact handicap of a score: the root of SolveHandicap; for the perfect score,
// which no h reaches, the h from which the table prints it. nullopt for a score
// of 0 or less and for a pass without arrows.
std::optional<double> ExactHandicap(int score, const THandicapPass& pass);
// The whole handicap as the tables read: the exact handicap rounded up, then
// raised while the table still prints at least the score at the next h. So
// among the handicaps whose table score is the score the largest is taken.
// nullopt where ExactHandicap gives none.
std::optional<int> WholeHandicap(int score, const THandicapPass& pass);

// Where and how the scheme rates a record's arrows.
constexpr int IndoorDistanceLimit = 25;     // metres; this or less is indoors
constexpr double IndoorArrowDiameter = 9.3; // mm
constexpr double OutdoorArrowDiameter = 5.5;

// The face's diameter in mm: 400, 600, 800 or 1220; an unknown type as F80, the
// type the hit file reader gives an unknown face text.
double FaceDiameterMm(TFaceType face);
// The record's placed shots at its distance and face, with the arrow the
// distance calls for.
THandicapPass PassOf(const TShootRec& rec);

struct TEvaluation {
    std::string scheme = "AGB 2023";
    bool indoor = true;
    double arrow_diameter_mm = IndoorArrowDiameter;
    int shots = 0;                  // placed shots
    std::optional<double> handicap; // a whole number
    std::optional<double> handicap_exact;
    int counted = 0; // placed shots that are not exceptions
    std::optional<double> center_x_mm;
    std::optional<double> center_y_mm;
    std::optional<double> offset_mm;
    std::optional<double> clock;                        // hours, 0 at 12 o'clock, below 12
    std::optional<double> sigma_mm;                     // spread per axis
    std::optional<std::array<double, 2>> sigma_ci95_mm; // low, high
    std::optional<double> offset_p;       // chance of so large an offset from a true aim
    std::optional<double> group_handicap; // two decimals
    std::optional<double> expected_centred;
};

// Below this offset_p the group's offset from the centre is real.
constexpr double OffsetSignificance = 0.05;

// The numbers of the record's placed shots. The score is the record's total
// points; the group is its counted shots. Handicaps need a distance (none at 0);
// the group statistics need 2 counted shots; the group's handicap and the score
// it would make centred also need the shots to lie on more than one point, as
// does offset_p.
TEvaluation Evaluate(const TShootRec& rec);
