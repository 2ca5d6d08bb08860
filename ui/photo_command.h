#pragma once

#include <string_view>

namespace cromohm {

// cromohm --photo FILE...: one line per photo, its reading on standard
// output or why it was not read on standard error. 0 when every photo was
// read, 1 otherwise, 2 without a photo to read.
int readPhotos(int argc, const char* const argv[], std::string_view decimalSeparator);

} // namespace cromohm
