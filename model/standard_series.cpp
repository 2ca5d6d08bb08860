#include "standard_series.h"

#include <algorithm>
#include <array>

namespace cromohm {

namespace {

constexpr std::array<int, 6> e6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

} // namespace

std::span<const int> seriesValues(Series series)
{
    switch (series) {
    case Series::E6:
        return e6;
    case Series::E12:
        return e12;
    case Series::E24:
        return e24;
    }
    return {};
}

std::string_view seriesName(Series series)
{
    switch (series) {
    case Series::E6:
        return "E6";
    case Series::E12:
        return "E12";
    case Series::E24:
        return "E24";
    }
    return {};
}

std::optional<Series> smallestSeries(ExactValue value)
{
    const int digits = significantDigits(value);
    if (digits == 0 || digits > 2)
        return std::nullopt;
    // The significand as two digits: 4,7 kΩ and 47 Ω both read 47.
    const auto twoDigits = static_cast<int>(normalised(value).significand * (digits == 1 ? 10 : 1));
    for (const Series series : {Series::E6, Series::E12, Series::E24}) {
        const auto values = seriesValues(series);
        if (std::find(values.begin(), values.end(), twoDigits) != values.end())
            return series;
    }
    return std::nullopt;
}

} // namespace cromohm
