#pragma once

// The model's headers use C++20 that Qt's meta-object compiler cannot read.
#ifndef Q_MOC_RUN
#include "list_choice.h"
#include "photo_file.h"
#include "photo_reader.h"
#endif

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui_photo_dialog.h"

class Announcer;
class QMimeData;

// A photo of a resistor, read: the photo (around the body, where the body is
// small in it) with the body outlined and each band marked and named, the
// reading, and the other readings to choose from when it is unsure. "Dar
// vuelta" reads the bands from the other end. Aceptar gives the positions the
// window's four lists are to take; a reading they cannot show keeps the dialog
// open with the reason. The photo is read away from the interface and kept
// only while the dialog shows it.
class PhotoDialog : public QDialog, private Ui::PhotoDialog {
    Q_OBJECT

public:
    PhotoDialog(std::string decimalSeparator, QWidget* parent);

    // Opens the dialog and reads a photo file, or a picture already in memory.
    void readFile(const QString& path);
    void readImage(const QImage& image);
    // Dropped or pasted data: a picture, or a local image file. False, and
    // nothing opened, when it holds neither.
    bool readData(const QMimeData& data);
    static bool offersPhoto(const QMimeData& data);

    void accept() override;
    void done(int result) override;

signals:
    // The list positions to pick; -1 leaves band 4 as it is when no tolerance was seen.
    void coloursChosen(int first, int second, int multiplier, int tolerance);
    // A photo has been read and shown (for those who wait on it).
    void photoShown();

private:
    struct Result {
        QImage photo;
        QString reason;
        std::optional<cromohm::photo::PhotoReading> reading;
    };
    void readAway(std::function<cromohm::LoadedPhoto()> load);
    void joinReader(std::thread::id reader);
    void showResult(int generation, const Result& result);
    void showCandidates();
    void showChosen();
    void turnOver();
    void drawPhoto();
    const cromohm::photo::PhotoCandidate* chosen() const;

    std::string separator_;
    Announcer* announcer_;
    int generation_ = 0; // readings still running for an older photo are dropped
    QImage photo_;
    std::optional<cromohm::photo::PhotoReading> reading_;
    std::vector<cromohm::photo::PhotoCandidate> candidates_; // as listed
    cromohm::ListChoice choice_;
    // Each reading's own thread, joined once it has delivered its result, and
    // before anything else of the dialog goes: a thread Qt starts is never
    // joined, and one still ending as the program ends leaves its data behind.
    std::vector<std::jthread> readers_;
};
