#pragma once

#include "exact_value.h"

#include <optional>
#include <span>
#include <string_view>

namespace cromohm {

// The IEC 60063 preferred-number series, smallest first.
enum class Series { E3, E6, E12, E24, E48, E96, E192 };

// A series' values of one decade, as the standard's tables give them: two
// significant digits (10 to 91) up to E24, three (100 to 988) from E48 on.
// Several of them (27, 30, 33, 36, 39, 43, 47, 82; 920 in E192) are not what
// rounding the geometric sequence gives.
std::span<const int> seriesValues(Series series);

std::string_view seriesName(Series series);

// Whether some decade of the series holds the value; zero is in none.
bool inSeries(ExactValue value, Series series);

// The smallest series that holds the value; none for values outside them
// all, zero included.
std::optional<Series> smallestSeries(ExactValue value);

// A value's place among a series' values of every decade.
struct SeriesNeighbours {
    ExactValue lower;   // the next value below it
    ExactValue nearest; // itself when the series holds it; else the closer by ratio
    ExactValue higher;  // the next value above it
};

// None for zero, which no series holds.
std::optional<SeriesNeighbours> neighboursIn(ExactValue value, Series series);

} // namespace cromohm
