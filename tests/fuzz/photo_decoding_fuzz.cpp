// Any bytes, decoded as a photo and read: no crash, no leak, bounded memory.
#include "photo_file.h"
#include "photo_reader.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const QCoreApplication application(*argc, *argv); // Qt finds its image plugins
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const cromohm::LoadedPhoto photo = cromohm::photoFromData(bytes);
    if (!photo.image.isNull())
        (void)cromohm::photo::readPhoto(
            {photo.image.width(), photo.image.height(), photo.image.bytesPerLine(), photo.image.constBits()});
    return 0;
}
