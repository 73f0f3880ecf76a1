// The real 60-arrow Portsmouth round of the shared data folder as a shoot record:
// 20 ends of 3 on a 40 cm face, positions converted from fractions of the face
// radius (y downward) to face units (y upward), scored by the program's rule.
#pragma once

#include "model/HitDataType.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct PortsmouthArrow {
    int End = 0;
    int Points = 0; // what the other scoring program gave
    TPoint Pos;
};

inline std::vector<PortsmouthArrow> ReadPortsmouthArrows() {
    std::ifstream in(ZENDRO_DATA_DIR "/portsmouth-40cm.txt");
    if (!in)
        throw std::runtime_error("portsmouth-40cm.txt is missing");
    std::vector<PortsmouthArrow> arrows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        double x = 0, y = 0;
        PortsmouthArrow arrow;
        fields >> arrow.End >> arrow.Points >> x >> y;
        arrow.Pos = {Nearest(x * 1000), Nearest(-y * 1000)};
        arrows.push_back(arrow);
    }
    return arrows;
}

inline TShootRec PortsmouthRound() {
    TShootRec rec;
    rec.Memo.FileName = "portsmouth-40cm.hit";
    rec.Memo.Version = "1.2";
    rec.Memo.Date = 44869.0 + (19 * 3600 + 46 * 60 + 10) / 86400.0; // 2022-11-04 19:46:10
    rec.Memo.Condition = "Indoor";
    rec.Memo.Distance = 18;
    rec.Memo.FaceType = F40;
    rec.Memo.RecordKind = Game;
    rec.RingCount = 10;
    rec.XTen = true;
    rec.SetGridSize(3, 20);
    int n = 0;
    for (const PortsmouthArrow& arrow : ReadPortsmouthArrows())
        rec.PlaceArrow(++n, arrow.Pos);
    rec.ShotCount = n;
    return rec;
}
