/*
 * Holds one decade of preferred values per series in constant tables and answers questions about
 * them for values of other decades too. Membership brings both sides to three digits, so that
 * powers of ten drop out. The neighbour search keeps the decade instead, compares exact values,
 * and uses logarithms just to choose the nearer neighbour. The tables have static storage, so the
 * spans handed out stay valid.
 */
#include "standard_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace cromohm {

namespace {

// Each table must stay ascending, because the neighbour search takes its front and back as the
// ends of the decade.
constexpr std::array<int, 3> e3{10, 22, 47};
constexpr std::array<int, 6> e6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> e48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
                                  215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
                                  464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
// EIA-96 markings index this table by position, 01 being 100 and 96 being 976, so an entry added
// or moved changes what they mean.
constexpr std::array<int, 96> e96{100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                                  147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                                  215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                                  316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                                  464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                                  681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<int, 192> e192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129,
    130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167,
    169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218,
    221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284,
    287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
    374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626,
    634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// Coarsest first, so that the first match is the smallest series. All have to be tried, since a
// finer series need not hold a coarser one's values: 270 is in E24 but not in E48, E96 or E192.
constexpr std::array allSeries{Series::E3,  Series::E6,  Series::E12, Series::E24,
                               Series::E48, Series::E96, Series::E192};

// What makes the series' values three digits: those of E24 and coarser have two.
int threeDigitScale(Series series) { return series <= Series::E24 ? 10 : 1; }

// The series' values of one decade with three digits, 100 to 988.
std::vector<int> threeDigitValues(Series series)
{
    std::vector<int> values(seriesValues(series).begin(), seriesValues(series).end());
    for (int& value : values)
        value *= threeDigitScale(series);
    return values;
}

// The power of ten by which a value of three digits, 100 to 999, makes it.
int decadeOf(ExactValue value)
{
    // 4700 as 47 x 10^2 gives 2 + 2 - 3 = 1, that is 470 x 10^1.
    const ExactValue exact = normalised(value);
    return exact.exponent + significantDigits(exact) - 3;
}

} // namespace

std::span<const int> seriesValues(Series series)
{
    switch (series) {
    case Series::E3:
        return e3;
    case Series::E6:
        return e6;
    case Series::E12:
        return e12;
    case Series::E24:
        return e24;
    case Series::E48:
        return e48;
    case Series::E96:
        return e96;
    case Series::E192:
        return e192;
    }
    return {};
}

std::string_view seriesName(Series series)
{
    static constexpr std::array<std::string_view, 7> names{"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
    // The names follow the order of the enumerators, whose values index them; at() throws for a
    // value beyond the last.
    return names.at(static_cast<std::size_t>(series));
}

bool inSeries(ExactValue value, Series series)
{
    // Its digits written as three, whatever its decade: asked of every reading of
    // a photo's bands, it builds no list and compares no values.
    const std::uint64_t significand = normalised(value).significand;
    // Zero must leave here, or the loop below would multiply it by ten for ever. The upper limit
    // relies on trailing zeros being gone: 4700 has to arrive as 47.
    if (significand == 0 || significand > 999)
        return false;
    auto threeDigits = static_cast<int>(significand);
    while (threeDigits < 100)
        threeDigits *= 10;
    return std::ranges::any_of(seriesValues(series),
                               [&](int candidate) { return candidate * threeDigitScale(series) == threeDigits; });
}

std::optional<Series> smallestSeries(ExactValue value)
{
    for (const Series series : allSeries) {
        if (inSeries(value, series))
            return series;
    }
    return std::nullopt;
}

std::optional<SeriesNeighbours> neighboursIn(ExactValue value, Series series)
{
    if (value.significand == 0)
        return std::nullopt;
    const auto values = threeDigitValues(series);
    // For 100 ohms in E12 the decade is 0, and its own values start at 100. The extra candidate
    // one decade down, 820 x 10^-1, supplies the lower neighbour, 82. Likewise 950 needs the 1000
    // from one decade up.
    const int decade = decadeOf(value);
    // The decade's values with the last below it and the first above it.
    std::vector<ExactValue> candidates{{static_cast<std::uint64_t>(values.back()), decade - 1}};
    for (const int candidate : values)
        candidates.push_back({static_cast<std::uint64_t>(candidate), decade});
    candidates.push_back({static_cast<std::uint64_t>(values.front()), decade + 1});

    SeriesNeighbours neighbours{candidates.front(), candidates.front(), candidates.back()};
    // The candidates ascend, so lower ends as the last one below the value, and the first one
    // above it ends the search. A candidate equal to the value is neither.
    for (const ExactValue& candidate : candidates) {
        if (candidate < value)
            neighbours.lower = candidate;
        if (candidate > value) {
            neighbours.higher = candidate;
            break;
        }
    }
    if (inSeries(value, series)) {
        neighbours.nearest = value;
    } else {
        // Differences of logarithms compare ratios. In E3, 33 lies nearer to 22 by subtraction,
        // but 33/22 is 1.5 and 47/33 about 1.42, so 47 is the nearest. A tie goes to the lower
        // value.
        const long double target = std::log10(toLongDouble(value));
        const long double below = target - std::log10(toLongDouble(neighbours.lower));
        const long double above = std::log10(toLongDouble(neighbours.higher)) - target;
        neighbours.nearest = above < below ? neighbours.higher : neighbours.lower;
    }
    // Done last, as the candidates carry three digits whatever the series, such as 470 x 10^1 for
    // 4700.
    neighbours.lower = normalised(neighbours.lower);
    neighbours.nearest = normalised(neighbours.nearest);
    neighbours.higher = normalised(neighbours.higher);
    return neighbours;
}

} // namespace cromohm
