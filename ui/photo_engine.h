#pragma once

#include "photo_reader.h"

#include <QString>

#include <optional>

class QImage;

namespace cromohm {

struct PhotoOutcome {
    std::optional<photo::PhotoReading> reading;
    QString reason; // in Spanish, when the reader could not be loaded
};

// Reads an RGB888 picture with the photo reader, a module loaded on first
// use from beside the program or from its installed folder, so that the
// window never loads the vision libraries unless a photo is read. Safe to
// call from any thread.
PhotoOutcome readLoadedPhoto(const QImage& picture);

} // namespace cromohm
