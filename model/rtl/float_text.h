#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cromohm {

enum TFloatFormat { ffGeneral };

// The general number text: the shortest of fixed-point or scientific
// notation for `precision` significant digits (1 to 18), without trailing
// zeros, "+" signs or padded exponents. `digits` only matters to the fixed
// formats, which this program does not use; the general format ignores it.
std::string FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                        std::string_view decimalSeparator);

std::string IntToStr(std::int32_t value);

} // namespace cromohm
