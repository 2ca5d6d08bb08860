/*
 * Exports the photo reader from the module under an unmangled C name, forwarding to readPhoto.
 */
#include "photo_module.h"

#if defined(_WIN32)
#define CROMOHM_EXPORT __declspec(dllexport)
#else
#define CROMOHM_EXPORT __attribute__((visibility("default")))
#endif

// NOLINTNEXTLINE(readability-identifier-naming): the name the program looks up
extern "C" CROMOHM_EXPORT void cromohm_read_photo(const cromohm::photo::Picture& picture,
                                                  cromohm::photo::PhotoReading& reading)
{
    // A lookup by name checks no types, so a changed signature must fail here.
    static_assert(std::is_same_v<decltype(&cromohm_read_photo), cromohm::photo::ReadPhotoFunction>);
    reading = cromohm::photo::readPhoto(picture);
}
