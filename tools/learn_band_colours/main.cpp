// Learns how each band colour looks on photos, from labelled ones, and writes
// the tables the photo reader ships with:
//
//     learn_band_colours LABELS.tsv > photo/band_colour_table.inc
//
// LABELS.tsv has the columns file, ohms, tolerance_percent, bands (colour
// names in reading order, or empty) and set; photos lie beside it. Where the
// bands are not given, the value's two digits and multiplier are; a tolerance
// band such a label does not name is learnt as the metal it looks more like.
// The bands found on each photo are matched to the known colours in the
// direction and place the current table explains best, the table is refitted
// from the matches, and so on a few times, starting from textbook colours. A
// table is learnt from all the photos, then one for each collection (column
// set: one camera and light), starting from the first, and one for its blue
// bodies where it has enough of them; a pigment a collection shows too seldom
// is predicted from how its camera shows the others.
#include "band_colours.h"
#include "band_profile.h"
#include "blue_bodies.h"
#include "body_finder.h"
#include "camera_looks.h"
#include "colour_words.h"
#include "exposure.h"
#include "label_matching.h"
#include "photo_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using cromohm::Colour;
using namespace cromohm::photo;

struct Example {
    std::vector<cv::Vec3f> bands;             // found, along the body
    std::vector<std::optional<Colour>> known; // in reading order, unknown places empty
    QString set;                              // the collection, one camera and light
    std::optional<float> beigeChroma;         // where the photo shows it
    bool blueBody = false;
};

constexpr int rounds = 12;
constexpr double regularisation = 16.0;  // added to the covariance's diagonal: no colour is known closer than this
constexpr std::size_t fewestSamples = 4; // below it a colour keeps its table entry, or is predicted
constexpr std::size_t fewestBeiges = 10; // below it a camera's beige is not known

// Where learning starts: the colours as textbooks print them, in Lab, none
// preferred.
ColourTable textbookColours()
{
    constexpr std::array<std::array<double, 3>, bandColours.size()> means = {{
        {11.3, 0.0, 0.0},    // black
        {31.0, 19.5, 24.7},  // brown
        {41.6, 59.2, 40.4},  // red
        {62.7, 39.4, 63.7},  // orange
        {83.9, -7.3, 78.3},  // yellow
        {51.3, -45.9, 34.2}, // green
        {35.1, 33.1, -65.9}, // blue
        {38.2, 44.5, -36.7}, // violet
        {53.6, 0.0, 0.0},    // grey
        {93.1, 0.0, 0.0},    // white
        {63.3, 1.7, 45.5},   // gold
        {75.2, 0.0, 0.0},    // silver
    }};
    ColourTable table{};
    for (std::size_t c = 0; c < table.size(); ++c)
        table[c] = {means[c], {64, 0, 0, 0, 64, 0, 0, 0, 64}};
    return table;
}

// The colours a label gives: its bands, a gold band after three (the first
// collection's photos all have one), or the value's digits and multiplier.
std::vector<std::optional<Colour>> knownColours(const QString& bands, const QString& ohms, const QString& set)
{
    std::vector<std::optional<Colour>> known;
    if (!bands.isEmpty()) {
        if (const auto words = cromohm::readColourWords(bands.toStdString()); words && words->reason.empty())
            known.assign(words->colours.begin(), words->colours.end());
        if (known.size() == 3 && set == QLatin1String("A"))
            known.emplace_back(Colour::Gold);
        return known;
    }
    const double value = ohms.toDouble();
    if (value <= 0)
        return known;
    int exponent = static_cast<int>(std::floor(std::log10(value))) - 1;
    const long digits = std::lround(value / std::pow(10.0, exponent));
    known = {Colour(digits / 10), Colour(digits % 10)};
    known.emplace_back(exponent >= 0 ? std::optional(Colour(exponent))
                                     : std::optional(exponent == -1 ? Colour::Gold : Colour::Silver));
    known.emplace_back(std::nullopt); // a tolerance band the label does not name
    return known;
}

// The labelled photos whose bands match their label; none, saying why, where the labels cannot be read.
std::optional<std::vector<Example>> examplesFrom(const QString& labelsPath)
{
    QFile labels(labelsPath);
    if (!labels.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(labelsPath), qPrintable(labels.errorString()));
        return std::nullopt;
    }
    QTextStream in(&labels);
    const QStringList header = in.readLine().split(QLatin1Char('\t'));
    for (const char* name : {"file", "ohms", "bands", "set"}) {
        if (!header.contains(QLatin1String(name))) {
            std::fprintf(stderr, "%s: falta la columna %s\n", qPrintable(labelsPath), name);
            return std::nullopt;
        }
    }
    const auto column = [&](const char* name) { return header.indexOf(QLatin1String(name)); };
    std::vector<Example> examples;
    while (!in.atEnd()) {
        const QStringList row = in.readLine().split(QLatin1Char('\t'));
        if (row.size() < header.size())
            continue;
        const QString path = QFileInfo(labelsPath).dir().filePath(row[column("file")]);
        const cromohm::LoadedPhoto photo = cromohm::loadPhoto(path);
        if (!photo.reason.isEmpty())
            continue;
        const cv::Mat rgb = exposedEnough(cv::Mat(photo.image.height(), photo.image.width(), CV_8UC3,
                                                  const_cast<uchar*>(photo.image.constBits()),
                                                  static_cast<std::size_t>(photo.image.bytesPerLine())));
        const BodySearch search = findBody(rgb);
        if (!search.body)
            continue;
        Example example;
        const BandProfile profile = findBands(*search.body);
        for (const StripBand& band : profile.bands)
            example.bands.push_back(band.lab);
        example.beigeChroma = profile.beigeChroma;
        example.blueBody = profile.blueBody;
        example.set = row[column("set")];
        example.known = knownColours(row[column("bands")], row[column("ohms")], example.set);
        if (!example.known.empty() && example.bands.size() >= example.known.size()
            && example.bands.size() <= example.known.size() + 2)
            examples.push_back(std::move(example));
    }
    return examples;
}

CameraTable refit(const std::vector<Example>& examples, const ColourTable& table)
{
    std::array<std::vector<cv::Vec3d>, bandColours.size()> samples;
    for (const Example& example : examples) {
        for (const auto& [lab, colour] : matchedToLabel(example.bands, example.known, table))
            samples[colour].emplace_back(lab);
    }
    CameraTable fitted{table, {}};
    for (std::size_t c = 0; c < bandColours.size(); ++c) {
        fitted.samples[c] = samples[c].size();
        if (samples[c].size() < fewestSamples)
            continue;
        cv::Vec3d mean(0, 0, 0);
        for (const cv::Vec3d& s : samples[c])
            mean += s;
        mean *= 1.0 / static_cast<double>(samples[c].size());
        cv::Matx33d covariance = cv::Matx33d::eye() * regularisation;
        for (const cv::Vec3d& s : samples[c]) {
            const cv::Vec3d d = s - mean;
            covariance += d * d.t() * (1.0 / static_cast<double>(samples[c].size()));
        }
        fitted.table[c].mean = {mean[0], mean[1], mean[2]};
        std::copy(covariance.val, covariance.val + 9, fitted.table[c].covariance.begin());
        std::fprintf(stderr, "%-8s %4zu samples, mean %6.1f %6.1f %6.1f\n",
                     std::string(cromohm::colourName(bandColours[c])).c_str(), samples[c].size(), mean[0], mean[1],
                     mean[2]);
    }
    return fitted;
}

CameraTable learnt(const std::vector<Example>& examples, const ColourTable& start)
{
    CameraTable result{start, {}};
    for (int round = 0; round < rounds; ++round)
        result = refit(examples, result.table);
    return result;
}

// How the photos of one camera show a beige body, where they show it often enough.
BeigeChroma beigeOf(const std::vector<Example>& examples)
{
    std::vector<double> logs;
    for (const Example& example : examples) {
        if (example.beigeChroma)
            logs.push_back(std::log(std::max(*example.beigeChroma, 1.F)));
    }
    if (logs.size() < fewestBeiges)
        return {};
    const auto count = static_cast<double>(logs.size());
    double mean = 0;
    for (const double l : logs)
        mean += l / count;
    double variance = 0;
    for (const double l : logs)
        variance += (l - mean) * (l - mean) / count;
    return {mean, std::sqrt(variance)};
}

QString nameOf(const PhotoGroup& group)
{
    return QStringLiteral("collection ") + QString::fromStdString(group.set)
           + (group.blueBodies ? QStringLiteral(", blue bodies") : QString());
}

void print(const ColourTable& table, const BeigeChroma& beige, bool blueBodies, const char* what)
{
    std::printf("{{{ // %s\n", what);
    for (std::size_t c = 0; c < bandColours.size(); ++c) {
        const ColourStatistics& s = table[c];
        std::printf("    {{%.2f, %.2f, %.2f}, {%.2f, %.2f, %.2f, %.2f, %.2f, %.2f, %.2f, %.2f, %.2f}}, // %s\n",
                    s.mean[0], s.mean[1], s.mean[2], s.covariance[0], s.covariance[1], s.covariance[2], s.covariance[3],
                    s.covariance[4], s.covariance[5], s.covariance[6], s.covariance[7], s.covariance[8],
                    std::string(cromohm::colourName(bandColours[c])).c_str());
    }
    std::printf("}}, {%.3f, %.3f}, %s},\n", beige.logMean, beige.logSpread, blueBodies ? "true" : "false");
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Uso: learn_band_colours LABELS.tsv > band_colour_table.inc\n");
        return 2;
    }
    const QString labelsPath = QString::fromLocal8Bit(argv[1]);
    const std::optional<std::vector<Example>> found = examplesFrom(labelsPath);
    if (!found)
        return 1;
    const std::vector<Example>& examples = *found;
    std::fprintf(stderr, "%zu photos whose bands match their label\n", examples.size());
    // A table of textbook colours alone would pass for a learnt one.
    if (examples.empty()) {
        std::fprintf(stderr, "%s: ninguna foto muestra las franjas de su etiqueta; no hay tabla que aprender\n",
                     qPrintable(labelsPath));
        return 1;
    }
    const ColourTable everywhere = learnt(examples, textbookColours()).table;
    std::printf("// Written by learn_band_colours from %zu labelled photos: mean and covariance of\n"
                "// each band colour's Lab colour after white balance, over all the photos and\n"
                "// then for each collection's camera and light (and again for its blue bodies\n"
                "// alone, where it has enough), where it shows the colour (a pigment it shows too\n"
                "// seldom is predicted from how it shows the others); and the log of the chroma\n"
                "// of a beige body balanced on a grey backdrop, its mean and spread over the\n"
                "// collection's photos (0, 0 where too few show one).\n",
                examples.size());
    print(everywhere, {}, false, "all the photos");
    std::vector<std::string> sets;
    std::vector<bool> blueBody;
    for (const Example& example : examples) {
        sets.push_back(example.set.toStdString());
        blueBody.push_back(example.blueBody);
    }
    const std::vector<PhotoGroup> groups = photoGroups(sets, blueBody);
    std::vector<CameraTable> cameras;
    std::vector<BeigeChroma> beiges;
    for (const PhotoGroup& group : groups) {
        std::vector<Example> ofGroup;
        for (const std::size_t photo : group.photos)
            ofGroup.push_back(examples[photo]);
        std::fprintf(stderr, "%s: %zu photos\n", qPrintable(nameOf(group)), ofGroup.size());
        cameras.push_back(learnt(ofGroup, everywhere));
        beiges.push_back(beigeOf(ofGroup));
    }
    predictUnseenColours(cameras, fewestSamples);
    // A collection's blue bodies follow it.
    for (std::size_t k = 1; k < cameras.size(); ++k) {
        if (groups[k].blueBodies)
            leanOnCollection(cameras[k], cameras[k - 1].table, fewestSamples);
    }
    for (std::size_t k = 0; k < cameras.size(); ++k)
        print(cameras[k].table, beiges[k], groups[k].blueBodies, qPrintable(nameOf(groups[k])));
    return 0;
}
