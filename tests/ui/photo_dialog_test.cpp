/*
 * Follows a photo from the clipboard through the dialog to the four lists, using resistors drawn
 * on the spot as input. drawn() renders the bands into an image, and paste() puts it on the
 * clipboard, presses Ctrl+V and returns the dialog once the reading is shown. The cases then
 * accept with Return or leave with Escape and compare the dialog or the lists with what was drawn.
 * One case needs no window and calls nameBox() directly.
 */
#include "band_names.h"
#include "drawn_resistor.h"
#include "frmTintohm.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

// Reading a photo from the window: pasted or dropped, read away from the
// interface, shown, and applied to the lists or not.
class PhotoDialogTest : public ShownWindowTest {
    Q_OBJECT

private:
    QComboBox* list(int n) const { return component<QComboBox>(*form, QStringLiteral("ComboBox%1").arg(n)); }

    static QImage drawn(std::vector<cromohm::Colour> bands, bool closeCrop = false)
    {
        Scene scene;
        scene.bands = std::move(bands);
        scene.closeCrop = closeCrop;
        const cv::Mat rgb = drawResistor(scene);
        // The QImage made here merely borrows the matrix's memory, which is freed on return, so
        // copy() gives the result pixels of its own. The row length in bytes is passed because
        // rows may be padded.
        return QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888).copy();
    }

    // Pastes a picture with Ctrl+V and waits until the dialog shows its reading.
    QDialog* paste(const QImage& image)
    {
        QGuiApplication::clipboard()->setImage(image);
        QTest::keyClick(list(1), Qt::Key_V, Qt::ControlModifier);
        auto* dialog = form->findChild<QDialog*>(QStringLiteral("PhotoDialog"));
        if (dialog == nullptr || !dialog->isVisible())
            qFatal("Ctrl+V opened no dialog");
        // The spy is attached after the key press, so this relies on photoShown() arriving later,
        // through the event loop that wait() runs for up to 20 seconds. The signal is named as
        // text because the dialog is known here just as a QDialog.
        QSignalSpy shown(dialog, SIGNAL(photoShown()));
        if (!shown.wait(20000))
            qFatal("the photo was never shown");
        return dialog;
    }

private slots:
    void aPastedPhotoIsReadAndAcceptedIntoTheLists()
    {
        QDialog* dialog = paste(
            drawn({cromohm::Colour::Yellow, cromohm::Colour::Violet, cromohm::Colour::Red, cromohm::Colour::Gold}));
        // Yellow and violet give 47, red multiplies by 100, which makes 4700 ohms or 4.7 k, and
        // gold stands for 5 %.
        QCOMPARE(caption(*dialog, QStringLiteral("Lectura")),
                 QStringLiteral("Lectura: 4.7 k\u03A9 \u00B15 % (amarillo, violeta, rojo, dorado)"));
        QVERIFY(component<QListWidget>(*dialog, QStringLiteral("Candidatos"))->count() >= 1);
        QVERIFY(!component<QLabel>(*dialog, QStringLiteral("Foto"))->pixmap().isNull());
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(list(2)->currentText(), QStringLiteral("Violeta"));
        // The lists and the calculated value are both checked, so accepting must also recalculate
        // the result.
        QCOMPARE(caption(*form, QStringLiteral("lblValorKOhms")), QStringLiteral("4.7"));
    }

    void turningOverChoosesAReadingFromTheOtherEnd()
    {
        QDialog* dialog = paste(
            drawn({cromohm::Colour::Yellow, cromohm::Colour::Violet, cromohm::Colour::Red, cromohm::Colour::Gold}));
        auto* readings = component<QListWidget>(*dialog, QStringLiteral("Candidatos"));
        QCOMPARE(readings->currentRow(), 0);
        QTest::mouseClick(component<QAbstractButton>(*dialog, QStringLiteral("DarVuelta")), Qt::LeftButton);
        // The reading picked first is row 0, so turning the resistor over has to move the
        // selection to a later candidate.
        QVERIFY(readings->currentRow() > 0);
        QVERIFY(readings->currentItem()->text().endsWith(QStringLiteral("desde el otro extremo")));
        QTest::keyClick(dialog, Qt::Key_Escape);
    }

    void escapeChangesNothing()
    {
        // Reads the lists anew at each call, so the same lambda serves before and after the
        // dialog.
        const auto lists = [this] {
            return QStringList{list(1)->currentText(), list(2)->currentText(), list(3)->currentText(),
                               list(4)->currentText()};
        };
        const QStringList before = lists();
        QDialog* dialog = paste(
            drawn({cromohm::Colour::Brown, cromohm::Colour::Black, cromohm::Colour::Orange, cromohm::Colour::Silver}));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(lists(), before);
    }

    void aPictureWithoutAResistorSaysSo()
    {
        QImage blank(640, 480, QImage::Format_RGB888);
        blank.fill(QColor(238, 238, 236));
        QDialog* dialog = paste(blank);
        QCOMPARE(caption(*dialog, QStringLiteral("Lectura")),
                 QStringLiteral("No se encuentra ningún resistor en la foto."));
        // With nothing read there is nothing to apply, so the dialog must not let itself be
        // accepted.
        QVERIFY(!component<QDialogButtonBox>(*dialog, QStringLiteral("Botones"))
                     ->button(QDialogButtonBox::Ok)
                     ->isEnabled());
    }

    // A close crop's bands run from edge to edge of it: their names are shown within
    // the picture, above and below the body, not beyond its edges.
    void aCloseCropsBandsAreNamedWithinThePicture()
    {
        QDialog* dialog = paste(drawn(
            {cromohm::Colour::Yellow, cromohm::Colour::Violet, cromohm::Colour::Red, cromohm::Colour::Gold}, true));
        const QImage shown = component<QLabel>(*dialog, QStringLiteral("Foto"))->pixmap().toImage();
        // The names' white letters are the only white in a drawn resistor.
        const auto lettersWithin = [&](int fromRow, int toRow) {
            // Counts near-white pixels from fromRow up to but not including toRow, each comparison
            // adding 0 or 1.
            int letters = 0;
            for (int y = fromRow; y < toRow; ++y) {
                for (int x = 0; x < shown.width(); ++x)
                    letters += static_cast<int>(qGray(shown.pixel(x, y)) > 245);
            }
            return letters;
        };
        // Looks at the top and bottom quarters of the picture: with a height of 400, rows 0 to 99
        // and 300 to 399. More than 20 pixels are asked for, so a few stray bright ones are not
        // taken for a name.
        QVERIFY(lettersWithin(0, shown.height() / 4) > 20);
        QVERIFY(lettersWithin(shown.height() * 3 / 4, shown.height()) > 20);
        QTest::keyClick(dialog, Qt::Key_Escape);
    }

    // A small body's bands lie closer than their names are wide: a name that would
    // cover its neighbour's on the same side lies further out instead.
    void neighbouringBandsNamesDoNotOverlap()
    {
        const QRectF picture(0, 0, 600, 300);
        const QSizeF text(64, 18);
        std::vector<QRectF> written;
        for (int band = 0; band < 6; ++band) {
            // Marks stand 12 apart and alternate between the sides, so neighbours on one side are
            // 24 apart while a name is 64 wide. Side by side they would overlap, which forces the
            // later ones outwards.
            const double x = 250 + 12.0 * band;
            // The box is worked out before it is added, so nameBox() sees the names placed so far
            // and not its own.
            written.push_back(band % 2 == 0 ? nameBox(text, {x, 130}, {0, -1}, picture, written)
                                            : nameBox(text, {x, 170}, {0, 1}, picture, written));
        }
        for (std::size_t a = 0; a < written.size(); ++a) {
            QVERIFY(picture.contains(written[a]));
            for (std::size_t b = a + 1; b < written.size(); ++b)
                QVERIFY2(!written[a].intersects(written[b]), qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        }
        // With room, a name lies next to its band's mark.
        QCOMPARE(written[0].center(), QPointF(250, 130 - 14));
        // The centre lies 14 from the mark: half the text height of 18 is 9, which leaves a gap of
        // 5.
        QCOMPARE(written[1].center(), QPointF(262, 170 + 14));
    }

    void pastedTextOpensNothing()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("4k7"));
        QTest::keyClick(list(1), Qt::Key_V, Qt::ControlModifier);
        const auto* dialog = form->findChild<QDialog*>(QStringLiteral("PhotoDialog"));
        // The dialog may be absent or merely hidden; both mean that nothing opened.
        QVERIFY(dialog == nullptr || !dialog->isVisible());
    }
};

QTEST_MAIN(PhotoDialogTest)
#include "photo_dialog_test.moc"
