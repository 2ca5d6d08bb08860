#pragma once

#include "exact_value.h"

namespace cromohm {

// The smallest and largest value a tolerance allows around a nominal value.
struct ToleranceRange {
    ExactValue lowest;
    ExactValue highest;
};

// Exact: 4,7 kΩ at 5 % gives 4,465 kΩ to 4,935 kΩ. For significands of up
// to 17 digits, far more than a colour code has.
ToleranceRange toleranceRange(ExactValue nominal, int percent);

} // namespace cromohm
