#include "tolerance_range.h"

namespace cromohm {

ToleranceRange toleranceRange(ExactValue nominal, int percent)
{
    // nominal x (100 -/+ percent) / 100, kept in decimal.
    const auto times = [&](int hundredths) {
        return normalised({nominal.significand * static_cast<std::uint64_t>(hundredths), nominal.exponent - 2});
    };
    return {times(100 - percent), times(100 + percent)};
}

} // namespace cromohm
