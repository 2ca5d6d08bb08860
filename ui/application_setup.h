#pragma once

namespace cromohm {

// What the window needs of the application as a whole, done once, as the
// first window is built: the classic colour scheme for everything the program
// opens, Qt's own texts in Spanish, and the program's pictures as a fallback
// icon theme that leaves the desktop's icons to Qt's menus and dialogs, the
// window's interfaces for screen readers, and the name of the desktop entry
// that launches it.
void prepareApplication();

} // namespace cromohm
