/*
 * Reads a photo of a resistor in the background and lets the user choose among the possible
 * readings. Files, pasted images and dropped data all end in readAway, which starts a thread and
 * queues its result for showResult on the dialog's thread. From there the list's current row
 * decides everything: showChosen derives choice_ from it and redraws the photo, and accept sends
 * choice_ out through coloursChosen. A generation number, raised by each new photo and on closing,
 * tells late results from the current one.
 */
#include "photo_dialog.h"

#include "announcer.h"
#include "band_names.h"
#include "band_swatches.h"
#include "photo_engine.h"
#include "photo_file.h"
#include "photo_lines.h"
#include "spoken_text.h"

#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <thread>

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString spoken(const QString& shown) { return fromUtf8(cromohm::spokenText(shown.toStdString())); }

// The part of the photo shown: all of it, or, where the body is small in it,
// the body with room around it, so that its bands can be told apart.
QRect viewAround(const QRect& photo, const std::vector<cromohm::photo::Point>& outline)
{
    if (outline.empty())
        return photo;
    QPolygonF body;
    for (const cromohm::photo::Point& p : outline)
        body << QPointF(p.x, p.y);
    const QRectF bounds = body.boundingRect();
    const double side = 2.4 * std::max(bounds.width(), bounds.height());
    // Below this limit the view fits inside the photo both ways, so the upper bounds given to
    // clamp stay above zero. A body of 400 by 100 in a photo of 4000 by 3000 gives a side of 960
    // and a view of 1280 by 960.
    if (side >= std::min(photo.width(), photo.height()))
        return photo;
    // The photo's own proportions, so that the view fills the picture as the whole photo would.
    const double aspect = static_cast<double>(photo.width()) / photo.height();
    QRectF view(0, 0, aspect >= 1 ? side * aspect : side, aspect >= 1 ? side : side / aspect);
    view.moveCenter(bounds.center());
    // A body near the edge is then off centre: with its middle at x = 300, the view of 1280 would
    // start at -340 and is moved to 0.
    view.moveLeft(std::clamp(view.left(), 0.0, photo.width() - view.width()));
    view.moveTop(std::clamp(view.top(), 0.0, photo.height() - view.height()));
    // toAlignedRect rounds outwards and may pass the photo's edge by a pixel.
    return view.toAlignedRect().intersected(photo);
}

QString percent(double probability) { return QStringLiteral("%1 %").arg(std::lround(100 * probability)); }

} // namespace

PhotoDialog::PhotoDialog(std::string decimalSeparator, QWidget* parent)
    : QDialog(parent), separator_(std::move(decimalSeparator)), announcer_(new Announcer(this))
{
    setupUi(this);
    Botones->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    Botones->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    // Enter accepts from the readings too; turning over takes a click or Alt+D.
    Botones->button(QDialogButtonBox::Ok)->setDefault(true);
    DarVuelta->setAutoDefault(false);
    // Room for two lines is reserved beforehand, as the dialog's size is fixed below and these
    // texts change with each reading.
    const int twoLines = 2 * fontMetrics().lineSpacing();
    for (QLabel* label : {Lectura, Motivo})
        label->setFixedHeight(twoLines);
    connect(Botones, &QDialogButtonBox::accepted, this, &PhotoDialog::accept);
    connect(Botones, &QDialogButtonBox::rejected, this, &PhotoDialog::reject);
    // Also emitted when turnOver sets the row from code, so the choice and the drawing follow
    // there too.
    connect(Candidatos, &QListWidget::currentRowChanged, this, &PhotoDialog::showChosen);
    connect(Candidatos, &QListWidget::itemDoubleClicked, this, &PhotoDialog::accept);
    connect(DarVuelta, &QPushButton::clicked, this, &PhotoDialog::turnOver);
    setFixedSize(sizeHint());
}

void PhotoDialog::readFile(const QString& path)
{
    // The path is captured by value: the function runs on the reader's thread, after this call has
    // returned.
    readAway([path] { return cromohm::loadPhoto(path); });
}

void PhotoDialog::readImage(const QImage& image)
{
    readAway([image] { return cromohm::photoFromImage(image); });
}

namespace {

// The first local file among the data's addresses, or a path pasted as text.
QString localFileOf(const QMimeData& data)
{
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    // Pasted text counts only if it is a single line naming an existing file; otherwise any copied
    // words would pass for a photo.
    const QString text = data.text().trimmed();
    if (!text.isEmpty() && !text.contains(QLatin1Char('\n'))) {
        const QUrl url(text);
        QString path = url.isLocalFile() ? url.toLocalFile() : text;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

} // namespace

// Makes the same checks as readData, so what is offered here is also taken there.
bool PhotoDialog::offersPhoto(const QMimeData& data) { return data.hasImage() || !localFileOf(data).isEmpty(); }

bool PhotoDialog::readData(const QMimeData& data)
{
    if (data.hasImage()) {
        readImage(qvariant_cast<QImage>(data.imageData()));
        return true;
    }
    const QString path = localFileOf(data);
    // The dialog is neither opened nor changed in this case.
    if (path.isEmpty())
        return false;
    readFile(path);
    return true;
}

// Decodes and reads on a thread of its own; the dialog shows at once and stays responsive.
void PhotoDialog::readAway(std::function<cromohm::LoadedPhoto()> load)
{
    // If a second photo comes while the first, say number 4, is still being read, this becomes 5
    // and showResult drops the result numbered 4.
    const int generation = ++generation_;
    // The data goes before the list is emptied, since clearing the list may run showChosen, which
    // must not find the previous photo's readings.
    photo_ = QImage();
    reading_.reset();
    candidates_.clear();
    Candidatos->clear();
    Foto->clear();
    Motivo->clear();
    Lectura->setText(QStringLiteral("Leyendo la foto\u2026"));
    Botones->button(QDialogButtonBox::Ok)->setEnabled(false);
    DarVuelta->setEnabled(false);
    setCursor(Qt::BusyCursor);
    // Returns at once, unlike exec(), so the reader can be started below.
    open();
    // The thread works on its own captures and result alone; widgets and members wait for the
    // queued call. Destroying a jthread joins it, so readers_ cannot go while one is still
    // running.
    readers_.emplace_back([this, generation, load = std::move(load)] {
        Result result;
        const cromohm::LoadedPhoto photo = load();
        result.photo = photo.image;
        result.reason = photo.reason;
        // A photo that could not be loaded is not read: the result keeps the loader's reason and
        // no reading.
        if (photo.reason.isEmpty()) {
            cromohm::PhotoOutcome outcome = cromohm::readLoadedPhoto(photo.image);
            result.reason = outcome.reason;
            result.reading = std::move(outcome.reading);
        }
        // Delivered to the dialog's thread, which joins this one there.
        QMetaObject::invokeMethod(
            this,
            [this, generation, result, reader = std::this_thread::get_id()] {
                // The id was captured on the reader's thread; asked for here, it would be the
                // dialog's own. Joining comes before the generation check in showResult, so
                // outdated readers are cleared away as well. The wait is short, as queueing this
                // call is the thread's last step.
                joinReader(reader);
                showResult(generation, result);
            },
            Qt::QueuedConnection);
    });
}

void PhotoDialog::joinReader(std::thread::id reader)
{
    // An id is not reused while its thread is unjoined, so at most one entry matches.
    const auto done = std::find_if(readers_.begin(), readers_.end(),
                                   [reader](const std::jthread& thread) { return thread.get_id() == reader; });
    if (done != readers_.end()) {
        done->join();
        readers_.erase(done);
    }
}

void PhotoDialog::showResult(int generation, const Result& result)
{
    if (generation != generation_ || !isVisible())
        return;
    unsetCursor();
    photo_ = result.photo;
    reading_ = result.reading;
    // Lectura is filled before showCandidates, because showChosen and drawPhoto copy its text for
    // screen readers.
    if (!reading_) {
        Lectura->setText(result.reason);
    } else if (reading_->sure) {
        Lectura->setText(QStringLiteral("Lectura: ")
                         + fromUtf8(cromohm::photoLine(reading_->candidates.front(), separator_)));
    } else {
        Lectura->setText(
            fromUtf8(reading_->reason)
            + (reading_->candidates.empty() ? QString() : QStringLiteral(" Elija una de las lecturas posibles.")));
    }
    showCandidates();
    drawPhoto();
    if (!candidates_.empty())
        Candidatos->setFocus(); // the arrows choose, Enter accepts
    announcer_->announce(spoken(Lectura->text()));
    emit photoShown();
}

void PhotoDialog::showCandidates()
{
    // The list's rows and candidates_ share one order, which lets chosen() use the row as an
    // index.
    candidates_ = reading_ ? reading_->candidates : std::vector<cromohm::photo::PhotoCandidate>{};
    // Without this, clearing and filling would run showChosen on a half-built list; it is called
    // once at the end instead.
    const QSignalBlocker quiet(Candidatos);
    Candidatos->clear();
    for (const cromohm::photo::PhotoCandidate& candidate : candidates_) {
        QString text = fromUtf8(cromohm::photoLine(candidate, separator_)) + QStringLiteral(" \u00B7 ")
                       + percent(candidate.probability);
        // Only readings from the end opposite to the first candidate's are marked.
        if (candidate.fromRight != candidates_.front().fromRight)
            text += QStringLiteral(" \u2014 desde el otro extremo");
        auto* item = new QListWidgetItem(bandSwatches(candidate.colours), text, Candidatos);
        item->setData(Qt::AccessibleTextRole,
                      fromUtf8(cromohm::spokenMarkingLine(cromohm::markingOf(candidate), separator_))
                          + QStringLiteral(", ") + spoken(percent(candidate.probability)));
    }
    Candidatos->setCurrentRow(candidates_.empty() ? -1 : 0);
    showChosen();
}

const cromohm::photo::PhotoCandidate* PhotoDialog::chosen() const
{
    const int row = Candidatos->currentRow();
    // No current row gives -1.
    if (row < 0 || row >= static_cast<int>(candidates_.size()))
        return nullptr;
    return &candidates_[static_cast<std::size_t>(row)];
}

void PhotoDialog::showChosen()
{
    const cromohm::photo::PhotoCandidate* candidate = chosen();
    choice_ = candidate ? cromohm::listChoiceFor(cromohm::markingOf(*candidate), separator_) : cromohm::ListChoice{};
    Motivo->setText(fromUtf8(choice_.reason));
    Motivo->setAccessibleName(spoken(Motivo->text()));
    Lectura->setAccessibleName(spoken(Lectura->text()));
    // Enabled even for a reading the lists cannot show: accept then announces the reason instead
    // of closing.
    Botones->button(QDialogButtonBox::Ok)->setEnabled(candidate != nullptr);
    DarVuelta->setEnabled(candidate != nullptr);
    drawPhoto();
}

// The likeliest reading from the other end of the body.
void PhotoDialog::turnOver()
{
    const cromohm::photo::PhotoCandidate* candidate = chosen();
    if (candidate == nullptr)
        return;
    // Takes the first candidate from the other end, so turning twice need not return to the same
    // row: with ends left, left, right, row 1 leads to row 2 and then to row 0.
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (candidates_[i].fromRight != candidate->fromRight) {
            Candidatos->setCurrentRow(static_cast<int>(i));
            announcer_->announce(spoken(Candidatos->currentItem()->text()));
            return;
        }
    }
    Motivo->setText(QStringLiteral("Desde el otro extremo las franjas no forman ningún código."));
    announcer_->announce(Motivo->text());
}

// The photo scaled to fit, the body outlined and the chosen reading's bands marked and named.
void PhotoDialog::drawPhoto()
{
    if (photo_.isNull()) {
        Foto->clear();
        return;
    }
    const QRect view = viewAround(photo_.rect(), reading_ ? reading_->outline : std::vector<cromohm::photo::Point>{});
    QImage shown = photo_.copy(view)
                       .scaled(Foto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    // One factor serves both axes, as the proportions are kept. With a view starting at x = 500
    // and a scale of 0.5, the photo's x = 900 is drawn at 200.
    const double scale = static_cast<double>(shown.width()) / view.width();
    const auto toShown = [&](const cromohm::photo::Point& p) {
        return QPointF((p.x - static_cast<double>(view.x())) * scale, (p.y - static_cast<double>(view.y())) * scale);
    };
    if (reading_ && !reading_->outline.empty()) {
        QPainter painter(&shown);
        painter.setRenderHint(QPainter::Antialiasing);
        QPolygonF outline;
        for (const cromohm::photo::Point& p : reading_->outline)
            outline << toShown(p);
        painter.setPen(QPen(QColor(255, 200, 0), 2));
        painter.drawPolygon(outline);
        const cromohm::photo::PhotoCandidate* candidate = chosen();
        const auto& bands = reading_->bands;
        std::vector<QRectF> written;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            // Bands outside the chosen reading keep this plain name and the grey pen.
            QString name = fromUtf8(std::string(cromohm::colourName(bands[i].colour)));
            QColor pen(160, 160, 160);
            if (candidate != nullptr && i >= candidate->firstBand
                && i < candidate->firstBand + candidate->colours.size()) {
                const std::size_t place = i - candidate->firstBand;
                // Bands are stored in one direction along the body, while a candidate's colours
                // follow its reading order. With four colours, firstBand 1 and fromRight set, band
                // 1 is numbered 4 and band 4 is numbered 1.
                const std::size_t inOrder = candidate->fromRight ? candidate->colours.size() - 1 - place : place;
                name = QStringLiteral("%1. %2")
                           .arg(inOrder + 1)
                           .arg(fromUtf8(std::string(cromohm::colourName(candidate->colours[inOrder]))));
                pen = QColor(0, 160, 255);
            }
            const QPointF from = toShown(bands[i].from);
            const QPointF to = toShown(bands[i].to);
            painter.setPen(QPen(pen, 2));
            painter.drawLine(from, to);
            // Names alternate above and below the body, and where neighbours' would
            // still overlap, the later lies further out.
            const QPointF direction = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
            // direction has length 1, or less for a band under a pixel long, where the floor of
            // 1.0 avoids dividing by zero. Even bands are named beyond from, odd ones beyond to.
            const QSizeF text = painter.fontMetrics().boundingRect(name).adjusted(-3, -1, 3, 1).size();
            const QRectF textBox = i % 2 == 0 ? nameBox(text, from, -direction, shown.rect(), written)
                                              : nameBox(text, to, direction, shown.rect(), written);
            written.push_back(textBox);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 150));
            painter.drawRoundedRect(textBox, 3, 3);
            painter.setPen(Qt::white);
            painter.drawText(textBox, Qt::AlignCenter, name);
        }
    }
    // The painter has ended with the block above, so the image is complete when converted.
    Foto->setPixmap(QPixmap::fromImage(shown));
    Foto->setAccessibleDescription(Lectura->text());
}

void PhotoDialog::accept()
{
    // A reading without positions in the lists leaves the dialog open, so that another can be
    // chosen.
    if (!choice_.positions) {
        if (Motivo->text().isEmpty()) {
            Motivo->setText(chosen() == nullptr ? QStringLiteral("No hay ninguna lectura que usar.")
                                                : fromUtf8(choice_.reason));
        }
        announcer_->announce(spoken(Motivo->text()));
        return;
    }
    // Closing runs done(), which drops the photo and the reading but leaves choice_, so its values
    // still hold for the signal. Receivers thus act once the dialog is closed.
    QDialog::accept();
    emit coloursChosen(choice_.positions->first, choice_.positions->second, choice_.positions->multiplier,
                       choice_.tolerance);
}

// The photo is not kept once the dialog closes.
void PhotoDialog::done(int result)
{
    // Makes any reading still under way outdated: its thread runs to the end and is joined, but
    // its result is not shown.
    ++generation_;
    unsetCursor();
    photo_ = QImage();
    reading_.reset();
    Foto->clear();
    QDialog::done(result);
}
