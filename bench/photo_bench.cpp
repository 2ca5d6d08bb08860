// Reading a photo against decoding it alone, in the same run: a 2-megapixel
// photo (1920 x 1080) and a 12-megapixel one (4000 x 3000), JPEG-encoded from
// resistors the tests draw, decoded as the program decodes them.
#include "drawn_resistor.h"
#include "photo_file.h"
#include "photo_reader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

QByteArray jpegOf(cv::Size size, int bodyLength)
{
    Scene scene;
    scene.bands = {cromohm::Colour::Yellow, cromohm::Colour::Violet, cromohm::Colour::Red, cromohm::Colour::Gold};
    scene.size = size;
    scene.bodyLength = bodyLength;
    scene.angle = 20;
    const cv::Mat rgb = drawResistor(scene);
    const QImage image(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

const QByteArray& photo2Mp()
{
    static const QByteArray bytes = jpegOf({1920, 1080}, 400);
    return bytes;
}

const QByteArray& photo12Mp()
{
    static const QByteArray bytes = jpegOf({4000, 3000}, 1200);
    return bytes;
}

void decodeOnly(benchmark::State& state, const QByteArray& (*photo)())
{
    const QByteArray& bytes = photo();
    for (auto _ : state)
        benchmark::DoNotOptimize(cromohm::photoFromData(bytes).image.constBits());
}

void decodeAndRead(benchmark::State& state, const QByteArray& (*photo)())
{
    const QByteArray& bytes = photo();
    for (auto _ : state) {
        const cromohm::LoadedPhoto loaded = cromohm::photoFromData(bytes);
        const cromohm::photo::PhotoReading reading = cromohm::photo::readPhoto(
            {loaded.image.width(), loaded.image.height(), loaded.image.bytesPerLine(), loaded.image.constBits()});
        if (!reading.sure)
            state.SkipWithError("the drawn photo was not read");
        benchmark::DoNotOptimize(reading.candidates.data());
    }
}

BENCHMARK_CAPTURE(decodeOnly, photo_2MP, &photo2Mp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeAndRead, photo_2MP, &photo2Mp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeOnly, photo_12MP, &photo12Mp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeAndRead, photo_12MP, &photo12Mp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv); // Qt finds its JPEG plugin
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
