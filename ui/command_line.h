#pragma once

#include <optional>

namespace cromohm {

// Answers --help and --version and turns away any other argument, all before
// a display is needed. Gives the exit status when the program must end here,
// nothing when it goes on to open its window.
std::optional<int> answerCommandLine(int argc, const char* const argv[]);

} // namespace cromohm
