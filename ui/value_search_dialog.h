#pragma once

// The model's headers use C++20 that Qt's meta-object compiler cannot read.
#ifndef Q_MOC_RUN
#include "colour_search.h"
#include "value_reading.h"
#endif

#include <QDialog>

#include <optional>
#include <string>

#include "ui_value_search_dialog.h"

// From a typed value to its colours: a live preview while typing, and on
// Enter the positions the window's four lists are to take. A value four
// bands cannot show keeps the dialog open with the reason, and offers the
// nearest E24 value.
class ValueSearchDialog : public QDialog, private Ui::ValueSearchDialog {
    Q_OBJECT

public:
    ValueSearchDialog(std::string decimalSeparator, QWidget* parent);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // The list positions to pick; -1 leaves band 4 as it is when no tolerance was typed.
    void coloursChosen(int first, int second, int multiplier, int tolerance);

private:
    void preview();
    void showBands(const std::optional<cromohm::BandPositions>& positions, std::optional<int> tolerance);
    void useNearest();

    std::string separator_;
    std::optional<cromohm::ValueReading> reading_;
    cromohm::ColourSearch search_;
};
