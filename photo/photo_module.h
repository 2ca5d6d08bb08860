#pragma once

#include "photo_reader.h"

// The reader is built as a module the program loads when a photo is first
// read, so that the window starts without the vision libraries. This is the
// function it exports, by this name.
namespace cromohm::photo {

using ReadPhotoFunction = void (*)(const Picture& picture, PhotoReading& reading);
inline constexpr const char* readPhotoSymbol = "cromohm_read_photo";
inline constexpr const char* moduleName = "cromohm_photo";

} // namespace cromohm::photo
