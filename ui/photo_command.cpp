/*
 * Reads the photos named on the command line one after another, without a window. Each goes
 * through loadPhoto and then readLoadedPhoto, and a failure at either step is reported without
 * stopping the rest.
 */
#include "photo_command.h"

#include "photo_engine.h"
#include "photo_file.h"
#include "photo_lines.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace cromohm {

int readPhotos(int argc, const char* const argv[], std::string_view decimalSeparator)
{
    // The photos start at argv[2], so fewer than three arguments means none was named.
    if (argc < 3) {
        std::fprintf(stderr, "cromohm: falta la foto que leer; pruebe «cromohm --help».\n");
        return 2;
    }
    // Each photo gets its reason in Spanish; the decoders' own English warnings are left out.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The reader module is found beside the program.
    int applicationArgc = 1;
    // Qt keeps references to both variables, so they must outlive application; it is given the
    // program's name alone.
    char* applicationArgv[] = {const_cast<char*>(argv[0]), nullptr}; // NOLINT: Qt's signature
    const QCoreApplication application(applicationArgc, applicationArgv);
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const char* file = argv[i];
        const LoadedPhoto photo = loadPhoto(QString::fromLocal8Bit(file));
        if (!photo.reason.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", file, photo.reason.toUtf8().constData());
            // Never set back to 0: one failure marks the whole run.
            status = 1;
            continue;
        }
        const PhotoOutcome outcome = readLoadedPhoto(photo.image);
        if (!outcome.reading) {
            std::fprintf(stderr, "%s: %s\n", file, outcome.reason.toUtf8().constData());
            status = 1;
        } else if (!outcome.reading->sure) {
            std::fprintf(stderr, "%s: %s\n", file, unreadLine(*outcome.reading, decimalSeparator).c_str());
            status = 1;
        } else {
            std::printf("%s: %s\n", file, photoLine(outcome.reading->candidates.front(), decimalSeparator).c_str());
        }
        // Standard output may be buffered; flushing keeps its lines in order with those on
        // standard error.
        std::fflush(stdout);
    }
    return status;
}

} // namespace cromohm
