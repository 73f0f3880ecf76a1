// Shot records, score codes, the scoring rule and face geometry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMDIChild;

// Score codes: 0 "M", 1..10 the ring, 11 "X", 255 outside the scored area.
constexpr std::uint8_t ScoreMiss = 0;
constexpr std::uint8_t ScoreX = 11;
constexpr std::uint8_t ScoreOutside = 255;

enum TFaceType : std::uint8_t { F40 = 0, F60 = 1, F80 = 2, F122 = 3 };

enum TRecordKind : std::uint8_t { Practice = 0, Game = 1, Imaging = 2, Template = 3 };

// Largest record the readers accept; the pick lists stop at 96 x 12 = 1152.
constexpr int MaxShotsInRecord = 10000;

struct TArrowPosRec {
    std::int32_t Index = 0;
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;
    std::uint8_t Score = 0;
    std::uint8_t Counted = 0;
    std::uint8_t Spare1 = 0;
    std::uint8_t Spare2 = 0;
    std::string Comment;

    bool operator==(const TArrowPosRec&) const = default;
};

struct TMemoList {
    std::string FileName;
    std::string Version;
    std::string MemoText;
    std::string Spare;
    double Date = 0; // days since 1899-12-30 plus the fraction of the day
    std::string Condition;
    std::uint8_t Distance = 0;
    TFaceType FaceType = F40;
    std::uint8_t RecordKind = Practice;

    bool operator==(const TMemoList&) const = default;
};

struct TPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TShootRec {
    TMDIChild* Owner = nullptr;
    TMemoList Memo;
    std::vector<TArrowPosRec> Arrows; // TotalShots() + 1 entries; entry 0 unused
    std::int32_t ShtLmtInEnd = 0;
    std::int32_t EndLmtNum = 0;
    std::int32_t ShotCount = 0;
    std::uint8_t PrintCheck = 0;
    std::uint8_t RingCount = 0;
    bool XTen = false;

    bool operator==(const TShootRec&) const = default;

    int TotalShots() const { return ShtLmtInEnd * EndLmtNum; }
    int TotalPoints() const;
    int CountScore(const std::string& text, int n) const;
    int EndOfShot(int n) const;
    int FirstShotOfEnd(int n) const;
    int LastShotOfEnd(int n) const;
    void ShotRangeOfEnd(int e, int& first, int& last) const;
    // Sets the grid size and gives Arrows its length, keeping the entries that fit.
    void SetGridSize(int shotsPerEnd, int ends);
    // The record as it is to be stored: the entries above ShotCount, which hold
    // shots taken back, become entries that were never placed.
    TShootRec WithoutTakenBackShots() const;

    // Places shot number i at pos as an ordinary shot scored by the rule; its
    // comment and spare bytes stay as they were.
    void PlaceArrow(int i, TPoint pos, int divisor = 6, int ringCount = 10, bool xTen = true);

    // The scoring rule: -1 (outside), 0 (M), 1..10 or 11 (X).
    static int ArrowPosToPoint(TPoint pos, int divisor, int ringCount, bool xTen);
};

// Copies the memo items and grid size (not the arrows) from one record to another.
void CopyMemoItems(const TShootRec& source, TShootRec& target);

// A 32-bit decimal integer: digits after an optional "-", or after a "+" that a
// digit follows; nullopt for any other text (blanks, "+-3", "0x2", out of range).
std::optional<std::int32_t> DecimalInteger(std::string_view text);

std::string ScoreToText(std::uint8_t code);
std::uint8_t TextToScore(const std::string& text); // throws std::invalid_argument
int TextToPoints(const std::string& text);         // throws std::invalid_argument
int ScoreToPoints(std::uint8_t code);
std::string FaceTypeToText(int faceType);
TFaceType TextToFaceType(const std::string& text);
// "Practice", "Game", "Imaging", "Template" for kinds 0 to 3; empty for any other.
std::string RecordKindToText(int kind);
// The kind a text names exactly; Practice for any other text.
std::uint8_t TextToRecordKind(const std::string& text);

// Rounds to the nearest integer, halves to the even neighbour.
int Nearest(double v);
// Formats as "#0" (decimals 0) or "#0.00" (decimals 2): halves away from zero, "." separator.
std::string FormatNumber(double v, int decimals);

// Face units <-> pixels for a face drawn with centre, zoom and size.
TPoint FaceToPixel(TPoint pos, TPoint center, int zoom, int size);
TPoint PixelToFace(TPoint pixel, TPoint center, int zoom, int size);
int FaceLenToPixel(int length, int size, int zoom);
