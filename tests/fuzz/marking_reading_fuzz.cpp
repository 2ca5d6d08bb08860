// Feeds arbitrary text to the marking reader, as the value dialog and the
// command line do, and checks that every answer is whole: readings or a
// reason, each reading with a line, a series note and a choice for the lists.
#include "list_choice.h"
#include "marking_reading.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* rule, std::string_view text)
{
    std::fprintf(stderr, "%s, for \"%.*s\"\n", rule, static_cast<int>(text.size()), text.data());
    std::abort();
}

void check(std::string_view text, std::string_view separator)
{
    const cromohm::MarkingResult result = cromohm::readMarking(text, separator);
    if (result.readings.empty() == result.reason.empty())
        fail("either readings or a reason", text);
    for (const cromohm::MarkingReading& reading : result.readings) {
        if (cromohm::markingLine(reading, separator).empty() || cromohm::seriesNote(reading, separator).empty())
            fail("a reading without its text", text);
        const cromohm::ListChoice choice = cromohm::listChoiceFor(reading, separator);
        if (choice.positions.has_value() == !choice.reason.empty())
            fail("either positions or a reason", text);
        if (choice.positions && choice.tolerance < -1)
            fail("a tolerance position below -1", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text, ",");
    check(text, ".");
    return 0;
}
