/*
 * Finds the photo module once per process and hands pictures to the function it exports. Without
 * that function, the outcome carries a reason and no reading.
 */
#include "photo_engine.h"

#include "photo_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLibrary>

#include <mutex>

namespace cromohm {

namespace {

photo::ReadPhotoFunction loadReader(QString& reason)
{
    static std::once_flag loaded;
    static photo::ReadPhotoFunction reader = nullptr;
    static QString failure;
    // Threads arriving during the search wait here. Its result stands for the whole run: after a
    // failure, later calls get the same reason without a new search.
    std::call_once(loaded, [] {
        const QString name = QString::fromLatin1(photo::moduleName);
        QStringList candidates;
        if (QCoreApplication::instance() != nullptr) {
            const QDir folder(QCoreApplication::applicationDirPath());
            candidates << folder.filePath(name)
                       << folder.filePath(QStringLiteral(CROMOHM_PHOTO_MODULE_FROM_BINDIR "/") + name);
        }
        candidates << name; // the system's search path
        for (const QString& candidate : candidates) {
            QLibrary library(candidate);
            if (library.load()) {
                // A module without the symbol leaves reader null and the search goes on.
                // Destroying the QLibrary does not unload the module, so the pointer stays valid.
                reader = reinterpret_cast<photo::ReadPhotoFunction>(library.resolve(photo::readPhotoSymbol));
                if (reader != nullptr)
                    return;
            }
        }
        failure = QStringLiteral("No se encuentra el lector de fotos (%1).").arg(name);
    });
    reason = failure;
    return reader;
}

} // namespace

PhotoOutcome readLoadedPhoto(const QImage& picture)
{
    PhotoOutcome outcome;
    const photo::ReadPhotoFunction reader = loadReader(outcome.reason);
    if (reader == nullptr)
        return outcome;
    // The view borrows the pixels, so picture must outlive the call.
    const photo::Picture view{picture.width(), picture.height(), picture.bytesPerLine(), picture.constBits()};
    photo::PhotoReading reading;
    reader(view, reading);
    outcome.reading = std::move(reading);
    return outcome;
}

} // namespace cromohm
