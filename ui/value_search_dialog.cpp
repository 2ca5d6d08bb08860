#include "value_search_dialog.h"

#include "band_colour.h"
#include "band_tables.h"
#include "resistor_state.h"
#include "result_texts.h"

#include <QPushButton>

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString percent(int tolerance) { return QStringLiteral("\u00B1%1 %").arg(tolerance); }

// A band as a patch of its colour followed by its name.
QString swatch(cromohm::Band band, int position)
{
    const auto entry = cromohm::lookUp(band, position);
    if (!entry)
        return {};
    QString patch = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    if (entry->colour) {
        patch =
            QStringLiteral("<span style=\"background-color:%1\">%2</span>").arg(toQColor(*entry->colour).name(), patch);
    }
    return patch + QStringLiteral("&nbsp;") + fromUtf8(entry->text).toHtmlEscaped();
}

} // namespace

ValueSearchDialog::ValueSearchDialog(std::string decimalSeparator, QWidget* parent)
    : QDialog(parent), separator_(std::move(decimalSeparator))
{
    setupUi(this);
    Botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    Botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(Botones, &QDialogButtonBox::accepted, this, &ValueSearchDialog::accept);
    connect(Botones, &QDialogButtonBox::rejected, this, &ValueSearchDialog::reject);
    connect(Valor, &QLineEdit::textChanged, this, &ValueSearchDialog::preview);
    connect(Cercano, &QPushButton::clicked, this, &ValueSearchDialog::useNearest);
    preview();
}

void ValueSearchDialog::preview()
{
    const cromohm::ReadResult read = cromohm::readValue(Valor->text().toStdString(), separator_);
    reading_ = read.reading;
    search_ = {};
    if (reading_)
        search_ = cromohm::searchColours(reading_->ohms, separator_);
    const std::optional<int> tolerance = reading_ ? reading_->tolerance : std::nullopt;

    Leido->setText(reading_ ? QStringLiteral("Valor le\u00EDdo: %1%2")
                                  .arg(fromUtf8(cromohm::withUnit(reading_->ohms, separator_)),
                                       tolerance ? QStringLiteral(" ") + percent(*tolerance) : QString())
                            : QString());
    showBands(search_.positions, tolerance);

    // The reason stays hidden while nothing has been typed.
    const QString reason = reading_ ? fromUtf8(search_.reason) : fromUtf8(read.reason);
    Motivo->setText(Valor->text().trimmed().isEmpty() ? QString() : reason);
    Motivo->setVisible(!Motivo->text().isEmpty());

    Cercano->setVisible(search_.nearestE24.has_value());
    if (search_.nearestE24) {
        Cercano->setText(
            QStringLiteral("Usar %1 (serie E24)").arg(fromUtf8(cromohm::withUnit(*search_.nearestE24, separator_))));
    }

    QString fiveBands;
    if (const auto& code = search_.fiveBands) {
        fiveBands = QStringLiteral("Cinco franjas (piezas de 1 %): %1, %2, %3, %4")
                        .arg(fromUtf8(cromohm::digitColourName(code->digits[0])),
                             fromUtf8(cromohm::digitColourName(code->digits[1])),
                             fromUtf8(cromohm::digitColourName(code->digits[2])),
                             fromUtf8(cromohm::multiplierColourName(code->exponent)));
    } else if (reading_) {
        fiveBands = QStringLiteral("Tampoco cinco franjas pueden mostrar este valor.");
    }
    CincoFranjas->setText(fiveBands);
    CincoFranjas->setVisible(!fiveBands.isEmpty());
}

void ValueSearchDialog::showBands(const std::optional<cromohm::BandPositions>& positions, std::optional<int> tolerance)
{
    QLabel* bands[] = {Franja1, Franja2, Franja3, Franja4};
    for (QLabel* band : bands)
        band->clear();
    Resultado->clear();
    if (!positions)
        return;
    Franja1->setText(swatch(cromohm::Band::First, positions->first));
    Franja2->setText(swatch(cromohm::Band::Second, positions->second));
    Franja3->setText(swatch(cromohm::Band::Multiplier, positions->multiplier));
    Franja4->setText(tolerance
                         ? swatch(cromohm::Band::Tolerance, cromohm::positionOf(cromohm::Band::Tolerance, *tolerance))
                         : QStringLiteral("(franja 4 sin cambios)"));

    // The value as the window will show it.
    cromohm::ResistorState state;
    cromohm::select(state, cromohm::Band::First, positions->first);
    cromohm::select(state, cromohm::Band::Second, positions->second);
    cromohm::select(state, cromohm::Band::Multiplier, positions->multiplier);
    const auto texts = cromohm::resultTexts(state, separator_);
    Resultado->setText(QStringLiteral("%1 \u03A9 \u00B7 %2 k\u03A9 \u00B7 %3 M\u03A9%4")
                           .arg(fromUtf8(texts.ohms), fromUtf8(texts.kiloOhms), fromUtf8(texts.megaOhms),
                                tolerance ? QStringLiteral(" \u00B7 ") + percent(*tolerance) : QString()));
}

void ValueSearchDialog::useNearest()
{
    if (!search_.nearestE24)
        return;
    QString text = fromUtf8(cromohm::withUnit(*search_.nearestE24, separator_));
    if (reading_ && reading_->tolerance)
        text += QStringLiteral(" ") + percent(*reading_->tolerance);
    Valor->setText(text);
    Valor->setFocus();
}

void ValueSearchDialog::showEvent(QShowEvent* event)
{
    // Each search starts in the entry, with the last value ready to be typed over.
    Valor->setFocus();
    Valor->selectAll();
    QDialog::showEvent(event);
}

void ValueSearchDialog::accept()
{
    if (!search_.positions) {
        // The reason is in sight; an empty entry gets one too.
        if (Motivo->text().isEmpty()) {
            Motivo->setText(fromUtf8(cromohm::readValue(Valor->text().toStdString(), separator_).reason));
            Motivo->setVisible(true);
        }
        Valor->setFocus();
        return;
    }
    const int tolerance =
        reading_ && reading_->tolerance ? cromohm::positionOf(cromohm::Band::Tolerance, *reading_->tolerance) : -1;
    QDialog::accept();
    emit coloursChosen(search_.positions->first, search_.positions->second, search_.positions->multiplier, tolerance);
}
