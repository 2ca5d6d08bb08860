#pragma once

#include <QApplication>

#include <memory>

namespace cromohm {

// Creates the application object. Where no display can be reached (none set,
// an empty or unreachable DISPLAY, a WAYLAND_DISPLAY naming no socket) Qt would
// abort with a core dump after several English lines; this says so in one
// Spanish line and ends the program with status 1 instead.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char* argv[]);

} // namespace cromohm
