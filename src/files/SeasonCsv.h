// The season as comma-separated values for spreadsheets and statistics tools:
// the trend table (one row per record) and every placed arrow (one row per
// arrow). RFC 4180: UTF-8, a header row, CR LF line ends, '.' decimals, a field
// quoted when it holds a comma, a quote or a line break; an empty field where a
// value cannot be given.
#pragma once

#include "model/Trend.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The field as RFC 4180 writes it.
std::string CsvField(std::string_view text);

// record,date,distance_m,face_cm,shots,points,points_per_arrow,x,tens,handicap,
// group_handicap,center_x_mm,center_y_mm,sigma_mm
void WriteTrendCsv(std::ostream& out, const std::vector<TTrendRow>& rows);
// record,end,shot,x_mm,y_mm,score,counted,comment: the placed arrows of the
// records in the order given, the score as the sheet shows it (X, 10..1, M).
void WriteArrowsCsv(std::ostream& out, const std::vector<TTrendRecord>& records);
