#pragma once

// The model's headers use C++20 that Qt's meta-object compiler cannot read.
#ifndef Q_MOC_RUN
#include "list_choice.h"
#include "marking_reading.h"
#endif

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <optional>
#include <string>

#include "ui_value_search_dialog.h"

class Announcer;

// Any marking to its colours: a value, band colours by name in either
// direction, an SMD code. Every reading the text admits is listed while
// typing, the likeliest first and chosen; the arrow keys or the mouse choose
// another. Enter gives the positions the window's four lists are to take;
// a reading they cannot show keeps the dialog open with the reason, and
// offers the nearest value they can.
class ValueSearchDialog : public QDialog, private Ui::ValueSearchDialog {
    Q_OBJECT

public:
    ValueSearchDialog(std::string decimalSeparator, QWidget* parent);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The list positions to pick; -1 leaves band 4 as it is when no tolerance was given.
    void coloursChosen(int first, int second, int multiplier, int tolerance);

private:
    void preview();
    void showChosen();
    void showResult(const cromohm::BandPositions& positions, int tolerance);
    void showFiveBands(const cromohm::MarkingReading& reading);
    void useNearest();
    void nameInWords();
    void announcePreview();
    const cromohm::MarkingReading* chosen() const;

    std::string separator_;
    cromohm::MarkingResult readings_;
    cromohm::ListChoice choice_;
    Announcer* announcer_;
    QTimer pause_;
    static constexpr std::chrono::milliseconds pauseBeforeSpeaking{400};
};
