// Feeds arbitrary bit patterns to the general number text as long doubles and
// checks each text against the independent reference and the format's rules.
#include "decimal_oracle.h"
#include "rtl/float_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

[[noreturn]] void fail(const char* rule, const std::string& text, const std::string& expected)
{
    std::fprintf(stderr, "%s: got \"%s\", expected \"%s\"\n", rule, text.c_str(), expected.c_str());
    std::abort();
}

// At most `precision` significant digits, at most one separator, no "+",
// no trailing zero after the separator.
const char* brokenRule(const std::string& text, int precision)
{
    if (text.find('+') != std::string::npos)
        return "a plus sign";
    if (std::count(text.begin(), text.end(), ',') > 1)
        return "more than one separator";
    const std::string significand = text.substr(0, text.find('E'));
    if (significand.find(',') != std::string::npos && significand.back() == '0')
        return "a trailing zero after the separator";
    std::string digits;
    std::copy_if(significand.begin(), significand.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    const auto first = digits.find_first_not_of('0');
    const auto last = digits.find_last_not_of('0');
    if (first != std::string::npos && static_cast<int>(last - first + 1) > precision)
        return "too many significant digits";
    return nullptr;
}

// The 80-bit format has encodings no arithmetic produces: an explicit integer
// bit that contradicts the exponent (pseudo-denormals, unnormals). They are
// not numbers the program can meet, and libraries read them differently.
bool canonical(const std::uint8_t* bytes)
{
    const bool integerBit = (bytes[7] & 0x80) != 0;
    const bool zeroExponent = bytes[8] == 0 && (bytes[9] & 0x7F) == 0;
    return integerBit != zeroExponent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_assert(std::numeric_limits<long double>::digits == 64, "the x87 80-bit format");
    std::uint8_t bytes[10] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    long double value = 0;
    std::memcpy(&value, bytes, sizeof bytes);
    if (!canonical(bytes) || !std::isfinite(value))
        return 0;
    const int precision = size > 10 ? 1 + data[10] % 18 : 9;

    const std::string text = cromohm::FloatToStrF(value, cromohm::ffGeneral, precision, 3, ",");
    const std::string expected = oracle::libraryText(value, precision, ",");
    if (text != expected)
        fail("differs from the reference", text, expected);
    if (const char* rule = brokenRule(text, precision))
        fail(rule, text, expected);
    return 0;
}
