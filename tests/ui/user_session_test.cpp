// A long seeded run of random user actions through real input events, checking
// after each one that the window shows exactly what the model says.
#include "frmTintohm.h"
#include "window_probe.h"

#include "band_tables.h"
#include "result_texts.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

#include <array>
#include <random>

namespace {

// Index i here also picks list(i) and band(i), so the order must stay that of ComboBox1 to
// ComboBox4 and Shape1 to Shape4.
constexpr std::array bands{cromohm::Band::First, cromohm::Band::Second, cromohm::Band::Multiplier,
                           cromohm::Band::Tolerance};

QColor toColour(cromohm::TColor colour)
{
    return {static_cast<int>(cromohm::redOf(colour)), static_cast<int>(cromohm::greenOf(colour)),
            static_cast<int>(cromohm::blueOf(colour))};
}

} // namespace

// Two halves work in turn: act() changes the window and, where a button is pressed, the expected
// catalogue; verifyAgainstModel() works out the rest from the lists' selections and compares.
class UserSessionTest : public QObject {
    Q_OBJECT

private:
    TForm1* form = nullptr;
    // The seed is fixed, so a failing step comes again when the run is repeated with the same
    // standard library; uniform_int_distribution may map the numbers differently in another one.
    std::mt19937 random{20261214};
    bool softwareShown = false;
    QSet<QString> statesSeen; // shows that the actions reached the lists
    QColor lastFourthColour;

    QComboBox* list(int i) const { return component<QComboBox>(*form, QStringLiteral("ComboBox%1").arg(i + 1)); }
    QWidget* band(int i) const { return component(*form, QStringLiteral("Shape%1").arg(i + 1)); }
    // Gives 0 to count - 1, so count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    void pressKeyOnFocus()
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) {
            // With no focused widget there is nothing to press on; Tab on the window lets the
            // focus move in for later actions.
            QTest::keyClick(form, Qt::Key_Tab);
            return;
        }
        static const std::array keys{Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Home, Qt::Key_End,
                                     Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Space};
        if (pick(3) == 0) {
            static const char letters[] = "abdmnprsv";
            // sizeof counts the closing NUL too: 10 - 1 leaves pick(9), the indexes 0 to 8 of the
            // nine letters.
            QTest::keyClick(focused, letters[pick(sizeof letters - 1)]);
            return;
        }
        const Qt::Key key = keys[static_cast<std::size_t>(pick(keys.size()))];
        // Space presses a focused push button, so the expected catalogue must change along with
        // it, just as in clickButton().
        if (key == Qt::Key_Space && focused->objectName() == QLatin1String("Button1"))
            softwareShown = true;
        if (key == Qt::Key_Space && focused->objectName() == QLatin1String("Button2"))
            softwareShown = false;
        QTest::keyClick(focused, key);
    }

    void turnWheel()
    {
        QComboBox* target = list(pick(4));
        const QPoint centre = target->rect().center();
        // 120 is one notch of an ordinary wheel; the sign gives the direction.
        const QPoint delta(0, pick(2) == 0 ? 120 : -120);
        QWheelEvent wheel(centre, target->mapToGlobal(centre), {}, delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent() returns after the event is handled, so the check that follows sees its
        // effect.
        QApplication::sendEvent(target, &wheel);
    }

    void clickButton()
    {
        const bool software = pick(2) == 0;
        QTest::mouseClick(component(*form, software ? QStringLiteral("Button1") : QStringLiteral("Button2")),
                          Qt::LeftButton);
        softwareShown = software;
    }

    void act()
    {
        // On average, of 100 rolls 45 press a key, 25 turn the wheel, 15 move the focus, 13 click
        // a button and 2 pick an entry with the mouse.
        const int roll = pick(100);
        if (roll < 45) {
            pressKeyOnFocus();
        } else if (roll < 70) {
            turnWheel();
        } else if (roll < 85) {
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form,
                            pick(2) == 0 ? Qt::Key_Tab : Qt::Key_Backtab);
        } else if (roll < 98) {
            clickButton();
        } else {
            const int i = pick(4);
            pickWithMouse(*list(i), pick(list(i)->count()));
        }
    }

    // What the window shows must be what the model gives for the selected entries.
    void verifyAgainstModel(int step)
    {
        cromohm::ResistorState state;
        for (int i = 0; i < 4; ++i) {
            const auto entry = cromohm::lookUp(bands[static_cast<std::size_t>(i)], list(i)->currentIndex());
            // A list without a valid entry ends the check here, before *entry is used.
            QVERIFY2(entry.has_value(), qPrintable(QStringLiteral("step %1").arg(step)));
            cromohm::apply(state, bands[static_cast<std::size_t>(i)], *entry);
            QCOMPARE(band(i)->isVisible(), entry->shown);
            // A fourth entry without a colour leaves the brush as it was: the band must still have
            // the colour of the last coloured entry, even while hidden. That is why the colour is
            // kept from step to step.
            if (entry->colour)
                lastFourthColour = i == 3 ? toColour(*entry->colour) : lastFourthColour;
            const QColor expected = entry->colour ? toColour(*entry->colour) : lastFourthColour;
            QCOMPARE(band(i)->property("brushColor").value<QColor>(), expected);
        }
        const auto texts = cromohm::resultTexts(state, ".");
        QCOMPARE(caption(*form, QStringLiteral("lblValorOhms")), QString::fromStdString(texts.ohms));
        QCOMPARE(caption(*form, QStringLiteral("lblValorKOhms")), QString::fromStdString(texts.kiloOhms));
        QCOMPARE(caption(*form, QStringLiteral("lblValorMOhms")), QString::fromStdString(texts.megaOhms));
        QCOMPARE(caption(*form, QStringLiteral("lblValorTolerancia")), QString::fromStdString(texts.tolerance));
        // One key for a value and its tolerance, such as 4700/5; the set holds it once however
        // often it comes up.
        statesSeen.insert(QString::fromStdString(texts.ohms + "/" + texts.tolerance));

        const bool books = component(*form, QStringLiteral("ListView1"))->isVisible();
        const bool software = component(*form, QStringLiteral("ListView2"))->isVisible();
        QVERIFY(books != software);
        QCOMPARE(software, softwareShown);
    }

private slots:
    void randomActionsKeepTheWindowTrue()
    {
        TForm1 window;
        // The window lives only as long as this slot runs, and the helpers reach it through form.
        form = &window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Expected of band 4 until an entry with a colour has been selected there.
        lastFourthColour = QColor(231, 201, 53);

        // A fixed number of actions, however fast the machine: the verdict must not depend on it.
        constexpr int actions = 3000;
        QElapsedTimer clock;
        clock.start();
        int step = 0;
        for (; step < actions; ++step) {
            act();
            verifyAgainstModel(step);
            // A failed QVERIFY or QCOMPARE leaves only verifyAgainstModel(), so the loop must stop
            // itself.
            if (QTest::currentTestFailed())
                return;
            if (step % 250 == 0) { // the painted bands, now and then
                // Steps 0, 250 and so on to 2750 make twelve snapshots; a hidden band has nothing
                // painted to compare.
                const QImage shown = snapshot(window);
                for (int i = 0; i < 4; ++i) {
                    if (band(i)->isVisible()) {
                        QCOMPARE(shown.pixelColor(band(i)->geometry().center()),
                                 band(i)->property("brushColor").value<QColor>());
                    }
                }
            }
        }
        qInfo("%d actions in %lld ms", step, clock.elapsed());
        // A run that hardly changed the lists could pass the checks above, so at least 100
        // different results are required.
        QVERIFY(statesSeen.size() >= 100);
    }
};

QTEST_MAIN(UserSessionTest)
#include "user_session_test.moc"
