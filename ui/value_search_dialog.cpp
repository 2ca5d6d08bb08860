#include "value_search_dialog.h"

#include "announcer.h"
#include "band_swatches.h"
#include "band_tables.h"
#include "colour_search.h"
#include "resistor_state.h"
#include "result_texts.h"
#include "spoken_text.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString spoken(const QString& shown) { return fromUtf8(cromohm::spokenText(shown.toStdString())); }

// A reading as a list entry: its value and series, then its bands or code
// and how it was read.
QString entryText(const cromohm::MarkingReading& reading, const std::string& separator)
{
    const QString value = fromUtf8(cromohm::valueText(reading, separator)) + QStringLiteral(" \u00B7 ")
                          + fromUtf8(cromohm::seriesNote(reading, separator));
    QStringList how{fromUtf8(reading.marking), fromUtf8(cromohm::colourNames(reading.colours)), fromUtf8(reading.note)};
    how.removeAll(QString());
    return how.isEmpty() ? value : value + QLatin1Char('\n') + how.join(QStringLiteral(" \u2014 "));
}

} // namespace

ValueSearchDialog::ValueSearchDialog(std::string decimalSeparator, QWidget* parent)
    : QDialog(parent), separator_(std::move(decimalSeparator)), announcer_(new Announcer(this))
{
    setupUi(this);
    Botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    Botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    // Enter presses Aceptar from the entry and the list, and a button that has the focus.
    Botones->button(QDialogButtonBox::Ok)->setDefault(true);
    // The labels keep their room while empty and the button while hidden, so that nothing moves while typing.
    QSizePolicy policy = Cercano->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    Cercano->setSizePolicy(policy);
    const int twoLines = 2 * fontMetrics().lineSpacing();
    for (QLabel* label : {Resultado, Motivo, CincoFranjas})
        label->setFixedHeight(twoLines);
    Valor->installEventFilter(this);
    // What the dialog shows is heard once typing or choosing pauses, not at every key.
    pause_.setSingleShot(true);
    pause_.setInterval(pauseBeforeSpeaking);
    connect(&pause_, &QTimer::timeout, this, &ValueSearchDialog::announcePreview);
    connect(this, &QDialog::finished, &pause_, &QTimer::stop); // a closed dialog says nothing more

    connect(Botones, &QDialogButtonBox::accepted, this, &ValueSearchDialog::accept);
    connect(Botones, &QDialogButtonBox::rejected, this, &ValueSearchDialog::reject);
    connect(Valor, &QLineEdit::textChanged, this, &ValueSearchDialog::preview);
    connect(Lecturas, &QListWidget::currentRowChanged, this, &ValueSearchDialog::showChosen);
    connect(Lecturas, &QListWidget::itemDoubleClicked, this, &ValueSearchDialog::accept);
    connect(Cercano, &QPushButton::clicked, this, &ValueSearchDialog::useNearest);
    preview();
    setFixedSize(sizeHint());
}

const cromohm::MarkingReading* ValueSearchDialog::chosen() const
{
    const int row = Lecturas->currentRow();
    if (row < 0 || row >= static_cast<int>(readings_.readings.size()))
        return nullptr;
    return &readings_.readings[static_cast<std::size_t>(row)];
}

void ValueSearchDialog::preview()
{
    readings_ = cromohm::readMarking(Valor->text().toStdString(), separator_);
    const QSignalBlocker quiet(Lecturas); // one update once the first reading is chosen
    Lecturas->clear();
    for (const cromohm::MarkingReading& reading : readings_.readings) {
        auto* item = new QListWidgetItem(bandSwatches(reading.colours), entryText(reading, separator_), Lecturas);
        item->setData(Qt::AccessibleTextRole, fromUtf8(cromohm::spokenMarkingLine(reading, separator_)));
    }
    Lecturas->setCurrentRow(readings_.readings.empty() ? -1 : 0);
    showChosen();
}

void ValueSearchDialog::showChosen()
{
    const cromohm::MarkingReading* reading = chosen();
    choice_ = reading ? cromohm::listChoiceFor(*reading, separator_) : cromohm::ListChoice{};
    // No reason while nothing has been typed. The label stays in place empty
    // rather than hidden: a screen reader's review skips what appears later.
    QString reason = reading ? fromUtf8(choice_.reason) : fromUtf8(readings_.reason);
    if (Valor->text().trimmed().isEmpty())
        reason.clear();
    Motivo->setText(reason);

    Resultado->clear();
    if (choice_.positions)
        showResult(*choice_.positions, choice_.tolerance);

    Cercano->setVisible(choice_.nearest.has_value());
    if (choice_.nearest) {
        const QString value = fromUtf8(cromohm::withUnit(*choice_.nearest, separator_));
        Cercano->setText(*choice_.nearest == reading->ohms ? QStringLiteral("Usar %1 sin esa tolerancia").arg(value)
                                                           : QStringLiteral("Usar %1 (serie E24)").arg(value));
    }
    CincoFranjas->clear();
    if (reading)
        showFiveBands(*reading);
    nameInWords();
    pause_.start();
}

// What the labels and the offer show, named for screen readers with units and signs in words.
void ValueSearchDialog::nameInWords()
{
    for (QLabel* label : {Resultado, Motivo, CincoFranjas})
        label->setAccessibleName(spoken(label->text()));
    Cercano->setAccessibleName(spoken(Cercano->text()));
}

// The chosen reading in words, or why there is none; and why the window cannot show it.
void ValueSearchDialog::announcePreview()
{
    QStringList heard;
    if (const cromohm::MarkingReading* reading = chosen())
        heard << fromUtf8(cromohm::spokenMarkingLine(*reading, separator_));
    heard << Motivo->text();
    heard.removeAll(QString());
    if (!heard.isEmpty())
        announcer_->announce(spoken(heard.join(QStringLiteral(". "))));
}

// The value as the window will show it.
void ValueSearchDialog::showResult(const cromohm::BandPositions& positions, int tolerance)
{
    cromohm::ResistorState state;
    cromohm::select(state, cromohm::Band::First, positions.first);
    cromohm::select(state, cromohm::Band::Second, positions.second);
    cromohm::select(state, cromohm::Band::Multiplier, positions.multiplier);
    const auto texts = cromohm::resultTexts(state, separator_);
    QString shown = QStringLiteral("En la ventana: %1 \u03A9 \u00B7 %2 k\u03A9 \u00B7 %3 M\u03A9")
                        .arg(fromUtf8(texts.ohms), fromUtf8(texts.kiloOhms), fromUtf8(texts.megaOhms));
    if (const auto entry = cromohm::lookUp(cromohm::Band::Tolerance, tolerance))
        shown += QStringLiteral(" \u00B7 \u00B1%1 %").arg(entry->value);
    Resultado->setText(shown);
}

// The five-band code of 1 % parts, for a reading that is not five bands already.
void ValueSearchDialog::showFiveBands(const cromohm::MarkingReading& reading)
{
    if (reading.kind == cromohm::MarkingKind::Bands && reading.colours.size() >= 5)
        return;
    const auto code = cromohm::searchColours(reading.ohms, separator_).fiveBands;
    if (!code) {
        CincoFranjas->setText(QStringLiteral("Tampoco cinco franjas pueden mostrar este valor."));
        return;
    }
    std::vector<cromohm::Colour> colours;
    for (const int digit : code->digits)
        colours.push_back(static_cast<cromohm::Colour>(digit));
    colours.push_back(*cromohm::colourOfMultiplier(code->exponent));
    colours.push_back(cromohm::Colour::Brown);
    CincoFranjas->setText(
        QStringLiteral("Cinco franjas (piezas de 1 %): %1").arg(fromUtf8(cromohm::colourNames(colours))));
}

void ValueSearchDialog::useNearest()
{
    const cromohm::MarkingReading* reading = chosen();
    if (!choice_.nearest || reading == nullptr)
        return;
    QString text = fromUtf8(cromohm::withUnit(*choice_.nearest, separator_));
    // The tolerance goes along where the lists have it.
    if (reading->tolerance && *choice_.nearest != reading->ohms)
        text += QStringLiteral(" ") + fromUtf8(cromohm::toleranceText(*reading->tolerance, separator_));
    Valor->setText(text);
    Valor->setFocus();
}

bool ValueSearchDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys in the entry choose among the readings.
    if (watched == Valor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QKeyEvent forwarded(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(Lecturas, &forwarded);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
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
    if (!choice_.positions) {
        // The reason is in sight and heard; an empty entry gets one too.
        if (Motivo->text().isEmpty()) {
            Motivo->setText(fromUtf8(readings_.reason));
            nameInWords();
        }
        pause_.stop();
        announcer_->announce(spoken(Motivo->text()));
        Valor->setFocus();
        return;
    }
    QDialog::accept();
    emit coloursChosen(choice_.positions->first, choice_.positions->second, choice_.positions->multiplier,
                       choice_.tolerance);
}
