#pragma once

#include "exact_value.h"

#include <string>
#include <string_view>
#include <vector>

namespace cromohm {

// A value printed on a surface-mount part, and the marking as it is named.
struct SmdReading {
    ExactValue ohms;
    std::string marking; // "SMD 472", "EIA-96 01C"
};

// The readings of an SMD marking: three digits (472 = 4,7 kΩ), four (1002 =
// 10 kΩ), "0", "00" or "000" for a 0 Ω jumper, and EIA-96 (two digits 01 to
// 96 indexing the E96 values, then the multiplier's letter: 01C = 10 kΩ).
// Values written with R as the decimal mark (4R7) are ordinary values.
// None when the text is no such marking.
std::vector<SmdReading> readSmdCode(std::string_view text);

} // namespace cromohm
