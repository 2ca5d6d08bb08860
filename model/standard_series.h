#pragma once

#include "exact_value.h"

#include <optional>
#include <span>
#include <string_view>

namespace cromohm {

// The IEC 60062 preferred-number series of two significant digits, smallest first.
enum class Series { E6, E12, E24 };

// A series' values of one decade as two-digit significands (10 to 91), from
// the standard's tables: several of them (27, 30, 33, 36, 39, 43, 47, 82)
// are not what rounding the geometric sequence gives.
std::span<const int> seriesValues(Series series);

std::string_view seriesName(Series series);

// The smallest series that holds the value in some decade; none for values
// outside them all, zero included.
std::optional<Series> smallestSeries(ExactValue value);

} // namespace cromohm
