#pragma once

#include "tcolor.h"

#include <optional>
#include <string>
#include <string_view>

namespace cromohm {

// The colours of the resistor colour code (IEC 60062), digits first in
// their order, so that a digit's colour is Colour(digit).
enum class Colour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver, Pink, None };

// A tolerance in hundredths of a percent: the code's finest is ±0,01 %.
struct Tolerance {
    int hundredths = 0;

    bool operator==(const Tolerance&) const = default;
    bool operator<(Tolerance other) const { return hundredths < other.hundredths; }
    bool operator>=(Tolerance other) const { return hundredths >= other.hundredths; }
};

constexpr Tolerance percent(int whole) { return {100 * whole}; }

// The standard's name in lower case, as a line of colours writes it: grey
// is "gris" and none "sin franja".
std::string_view colourName(Colour colour);

// What a colour means in each place of a marking; nothing where it has no
// meaning there (gold as a digit, violet as a tolerance).
std::optional<int> digitOf(Colour colour);
std::optional<int> multiplierOf(Colour colour); // a power of ten
std::optional<Tolerance> toleranceOf(Colour colour);
std::optional<int> temperatureCoefficientOf(Colour colour); // ppm/K

// The colour whose band gives this value there, if any.
std::optional<Colour> colourOfMultiplier(int exponent);
std::optional<Colour> colourOfTolerance(Tolerance tolerance);

// The colour a swatch is painted in; none for a missing band.
std::optional<TColor> paintOf(Colour colour);

// The percentage alone, "5", "0,25"; and as it is written, "±5 %", "±0,25 %".
std::string percentText(Tolerance tolerance, std::string_view decimalSeparator);
std::string toleranceText(Tolerance tolerance, std::string_view decimalSeparator);

} // namespace cromohm
