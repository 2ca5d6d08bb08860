/*
 * Chooses entries in the four band lists by key, mouse, wheel and code, then checks the result
 * labels and the colours really painted. Colours are read from a picture of the window at one
 * fixed point inside each band, so a band that is set but not repainted is caught. The tests start
 * from the first entry of each list, which gives 440000 ohms at 5 per cent.
 */
#include "frmTintohm.h"
#include "window_probe.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>

namespace {

// Compared with painted pixels for exact equality, so a change of shade in the window has to be
// made here too.
const QColor yellow(255, 255, 0);
const QColor gold(231, 201, 53);
const QColor red(255, 0, 0);
const QColor silver(192, 192, 192);
const QColor navy(0, 0, 128);

// A point inside band n (1 to 4), in window coordinates.
QPoint inBand(int n)
{
    // Left edges of the bands in the window; 5 pixels further in avoids the border. Moving a band
    // means changing this table.
    const int left[] = {176, 195, 214, 239};
    return {left[n - 1] + 5, 110};
}

// Ohms, kilohms, megohms and tolerance, in that order; the tests rely on it when they take the
// first, the last or the first three.
QStringList results(const QWidget& form)
{
    return {caption(form, QStringLiteral("lblValorOhms")), caption(form, QStringLiteral("lblValorKOhms")),
            caption(form, QStringLiteral("lblValorMOhms")), caption(form, QStringLiteral("lblValorTolerancia"))};
}

} // namespace

class BandSelectionTest : public ShownWindowTest {
    Q_OBJECT

private:
    // Lists and painted bands are numbered from 1 to 4, matching the component names.
    QComboBox* list(int n) const { return component<QComboBox>(*form, QStringLiteral("ComboBox%1").arg(n)); }
    QWidget* band(int n) const { return component(*form, QStringLiteral("Shape%1").arg(n)); }

    // Chooses an entry by the start of its name, through the list's own keyboard search.
    void type(int n, const char* text)
    {
        list(n)->setFocus();
        QTest::keyClicks(list(n), QString::fromLatin1(text));
        // Typing again within this interval would extend the same search.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
    }

private slots:
    void firstShowSelectsTheFirstEntries()
    {
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(list(n)->currentIndex(), 0);
        QCOMPARE(results(*form), QStringList({"440000", "440", "0.44", "5"}));
        const QImage window = snapshot(*form);
        QCOMPARE(window.pixelColor(inBand(1)), yellow);
        QCOMPARE(window.pixelColor(inBand(2)), yellow);
        QCOMPARE(window.pixelColor(inBand(3)), yellow);
        QCOMPARE(window.pixelColor(inBand(4)), gold);
    }

    void keyboardChoiceRepaintsAndRecomputes()
    {
        // 44 x 100 = 4400 ohms.
        type(3, "r"); // Rojo: only the multiplier changes, both digits stay
        QCOMPARE(list(3)->currentText(), QStringLiteral("Rojo"));
        QCOMPARE(results(*form), QStringList({"4400", "4.4", "0.0044", "5"}));
        QCOMPARE(snapshot(*form).pixelColor(inBand(3)), red);

        // Silver multiplies by 0.01, so 44 gives 0.44 ohms. In megohms that is 0.00000044, small
        // enough to switch to the exponent form.
        QTest::keyClick(list(3), Qt::Key_Up); // Plateado, just above Rojo
        QCOMPARE(results(*form), QStringList({"0.44", "0.00044", "4.4E-7", "5"}));
        QCOMPARE(snapshot(*form).pixelColor(inBand(3)), silver);
    }

    void mouseChoiceRepaintsAndRecomputes()
    {
        // The new first digit makes 84 x 10000 = 840000.
        pickWithMouse(*list(1), 6); // Plateado stands for 8
        QCOMPARE(list(1)->currentIndex(), 6);
        QCOMPARE(results(*form), QStringList({"840000", "840", "0.84", "5"}));
        QCOMPARE(snapshot(*form).pixelColor(inBand(1)), silver);

        pickWithMouse(*list(1), 6); // the same entry again changes nothing
        QCOMPARE(results(*form), QStringList({"840000", "840", "0.84", "5"}));
        QCOMPARE(snapshot(*form).pixelColor(inBand(1)), silver);
    }

    void wheelChoiceCounts()
    {
        const QPoint centre = list(2)->rect().center();
        // An angle of -120 is one notch towards the user, which moves the list one entry down,
        // from Amarillo to Azul.
        QWheelEvent wheel(centre, list(2)->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Delivers the event before returning, so the results can be read at once.
        QApplication::sendEvent(list(2), &wheel);
        QCOMPARE(list(2)->currentText(), QStringLiteral("Azul"));
        QCOMPARE(results(*form).first(), QStringLiteral("460000"));
        QCOMPARE(snapshot(*form).pixelColor(inBand(2)), navy);
    }

    // Setting the index from code makes a combo box emit currentIndexChanged but not activated,
    // which is kept for the user's own choices. The window must respond only to the latter.
    void positionSetFromCodeChangesNothingShown()
    {
        const QImage before = snapshot(*form);
        // Had these positions counted, the bands would read black, yellow and blue without a
        // fourth: 4000000 ohms at 20 per cent.
        list(1)->setCurrentIndex(5);
        list(3)->setCurrentIndex(1);
        list(4)->setCurrentIndex(4);
        QCOMPARE(results(*form), QStringList({"440000", "440", "0.44", "5"}));
        QCOMPARE(snapshot(*form).pixelColor(inBand(1)), before.pixelColor(inBand(1)));
        QCOMPARE(snapshot(*form).pixelColor(inBand(3)), before.pixelColor(inBand(3)));
        QVERIFY(band(4)->isVisible());
    }

    void withoutFourthBandAndBack()
    {
        // The picture is grabbed on its own to learn the body colour that the fourth band covers.
        // Subtracting (64, 66) turns window coordinates into the picture's, so (244, 110) becomes
        // (180, 44).
        const QColor bodyUnderBand4 = component<QWidget>(*form, QStringLiteral("Image1"))
                                          ->grab()
                                          .toImage()
                                          .pixelColor(inBand(4) - QPoint(64, 66));
        type(4, "s");
        QCOMPARE(list(4)->currentText(), QStringLiteral("Sin franja"));
        QVERIFY(!band(4)->isVisible());
        QCOMPARE(band(4)->property("brushColor").value<QColor>(), gold); // kept for later
        QCOMPARE(results(*form).last(), QStringLiteral("20"));
        // The body must show through, which proves that the area was repainted and not just that
        // the band was marked hidden.
        QCOMPARE(snapshot(*form).pixelColor(inBand(4)), bodyUnderBand4);

        // Choosing a colour again must bring the band back in the new colour, not in the gold it
        // kept.
        type(4, "r");
        QVERIFY(band(4)->isVisible());
        QCOMPARE(results(*form).last(), QStringLiteral("2"));
        QCOMPARE(snapshot(*form).pixelColor(inBand(4)), red);
    }

    void valuesStayRightAlignedAgainstTheirUnits()
    {
        struct Case {
            const char* first;
            const char* second;
            const char* multiplier;
            QStringList texts;
        };
        // Each prefix is long enough to find its entry: "azu" passes over Amarillo and "ne" passes
        // over Naranja. The third case reads 01 x 0.01 = 0.01 ohms, so the other two units need
        // the exponent form.
        const Case cases[] = {
            {"b", "b", "p", {"0.99", "0.00099", "9.9E-7"}}, // Blanco, Blanco, Plateado
            {"b", "b", "azu", {"99000000", "99000", "99"}}, // Blanco, Blanco, Azul
            {"ne", "m", "p", {"0.01", "1E-5", "1E-8"}},     // Negro, Marrón, Plateado
        };
        const QStringList values{"lblValorOhms", "lblValorKOhms", "lblValorMOhms"};
        for (const auto& c : cases) {
            type(1, c.first);
            type(2, c.second);
            type(3, c.multiplier);
            QCOMPARE(results(*form).mid(0, 3), c.texts);

            const QImage window = snapshot(*form);
            for (const QString& name : values) {
                auto* label = component<QLabel>(*form, name);
                // QRect::right() is the last column inside, so one more gives the outer edge.
                QCOMPARE(label->geometry().right() + 1, 201);
                QVERIFY(label->alignment() & Qt::AlignRight);
                // A text wider than its label would be cut off.
                QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
                // The last inked column lies just left of the unit label.
                int lastInk = -1;
                // The scan goes a little past the label's edge at 201, so that ink spilling over
                // is found too. If nothing dark is found, lastInk stays -1 and the check below
                // fails.
                for (int x = label->x(); x < 205; ++x) {
                    for (int y = label->y(); y <= label->geometry().bottom(); ++y) {
                        if (window.pixelColor(x, y).value() < 100)
                            lastInk = x;
                    }
                }
                // Allows up to four blank columns after the last digit, since glyphs differ in the
                // space they leave on their right.
                QVERIFY2(lastInk >= 196 && lastInk <= 200, qPrintable(name + " " + label->text()));
            }
        }
        auto* tolerance = component<QLabel>(*form, QStringLiteral("lblValorTolerancia"));
        // The tolerance has its own right edge and is tried with a two-digit value.
        QCOMPARE(tolerance->geometry().right() + 1, 376);
        type(4, "p"); // Plateado: 10
        QCOMPARE(tolerance->text(), QStringLiteral("10"));
        QVERIFY(tolerance->fontMetrics().horizontalAdvance(tolerance->text()) <= tolerance->width());
    }
};

// Creates the application and runs the private slots as tests; the moc include below serves the
// class declared in this .cpp file.
QTEST_MAIN(BandSelectionTest)
#include "band_selection_test.moc"
