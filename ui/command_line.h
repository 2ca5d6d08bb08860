#pragma once

#include <optional>
#include <string_view>

namespace cromohm {

// Answers --help, --version and --decode and turns away any other argument,
// all before a display is needed. Gives the exit status when the program
// must end here, nothing when it goes on to open its window. Values are
// written with the user's decimal separator.
std::optional<int> answerCommandLine(int argc, const char* const argv[], std::string_view decimalSeparator);

} // namespace cromohm
