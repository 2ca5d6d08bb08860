#pragma once

#include <cstdint>
#include <vector>

namespace cromohm {

// Just enough of an arbitrary-size unsigned integer to compare exact
// products of powers of two and ten.
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value);

    BigUnsigned& multiplyBy(std::uint64_t factor);
    BigUnsigned& multiplyByPowerOfTen(int exponent);
    BigUnsigned& shiftLeft(int bits);

    friend int compare(const BigUnsigned& a, const BigUnsigned& b);

private:
    std::vector<std::uint64_t> limbs_; // least significant first, no leading zero limbs
};

} // namespace cromohm
