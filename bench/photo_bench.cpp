// Reading a photo against decoding it alone, in the same run: a 2-megapixel
// photo (1920 x 1080) and a 12-megapixel one (4000 x 3000), JPEG-encoded from
// resistors the tests draw, decoded as the program decodes them. And the
// decoder alone on the most bands a body may show, where it weighs the most readings.
#include "band_decoder.h"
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

// Nine bands, as a corrupt photo's stripes gave them: every reading of 3 to 6
// of them, either way, four colours a band.
void decodeNineBands(benchmark::State& state)
{
    const cv::Vec3f labs[] = {{68.3F, 61.5F, -45.4F}, {82.2F, 22.5F, -13.2F}, {88.0F, -15.5F, 83.0F},
                              {80.7F, 4.0F, 52.0F},   {72.4F, 51.0F, -39.0F}, {72.4F, 51.0F, -39.0F},
                              {77.9F, 29.0F, -17.4F}, {81.7F, 26.3F, -24.7F}, {77.5F, 26.2F, -3.5F}};
    const float begins[] = {16, 45, 69, 113, 192, 233, 314, 348, 377};
    std::vector<cromohm::photo::BandEvidence> bands;
    for (std::size_t i = 0; i < std::size(labs); ++i) {
        cromohm::photo::BandEvidence band{begins[i], begins[i] + 20, {}, labs[i], false};
        for (const cromohm::photo::LookTable& look : cromohm::photo::tablesUnderEveryLook(false))
            band.likelihood.push_back(cromohm::photo::colourLikelihoods(labs[i], look.table));
        bands.push_back(std::move(band));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(cromohm::photo::decodeBands(bands, 0, 480).data());
}

BENCHMARK_CAPTURE(decodeOnly, photo_2MP, &photo2Mp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeAndRead, photo_2MP, &photo2Mp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeOnly, photo_12MP, &photo12Mp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeAndRead, photo_12MP, &photo12Mp)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeNineBands)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv); // Qt finds its JPEG plugin
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
