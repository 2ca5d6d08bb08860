#pragma once

#include <cstdint>

namespace cromohm {

// A 128-bit unsigned value in two halves.
struct Wide {
    std::uint64_t high;
    std::uint64_t low;
};

// a * b + carry, exactly, in halves so that no 128-bit type is needed.
constexpr Wide multiplyAdd(std::uint64_t a, std::uint64_t b, std::uint64_t carry = 0)
{
    constexpr std::uint64_t halfMask = 0xFFFF'FFFFULL;
    const std::uint64_t aLow = a & halfMask;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & halfMask;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t middle1 = aHigh * bLow + (lowLow >> 32);
    const std::uint64_t middle2 = aLow * bHigh + (middle1 & halfMask);
    std::uint64_t high = aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32);
    std::uint64_t low = (middle2 << 32) | (lowLow & halfMask);
    low += carry;
    if (low < carry)
        ++high;
    return {high, low};
}

} // namespace cromohm
