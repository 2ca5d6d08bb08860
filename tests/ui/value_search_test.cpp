/*
 * Drives the window and its value search with key, mouse and context menu events and compares the
 * texts, tooltips, clipboard and painted colours that result. The usual search test opens the
 * dialog with openSearch(), fills its entry, checks the readings or the reason given, and reads
 * the window's lists and results once the dialog is closed. Several expectations count on the
 * lists standing at amarillo, amarillo, amarillo, dorado when a test begins, so a value typed
 * without a tolerance ends up with dorado, 5 %. The helpers find widgets by object name, so those
 * names must match the window's.
 */
#include "frmTintohm.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

// The commands beyond the design: the value search, copying the value, the
// tooltips and the context menu.
class ValueSearchTest : public ShownWindowTest {
    Q_OBJECT

private:
    QComboBox* list(int n) const { return component<QComboBox>(*form, QStringLiteral("ComboBox%1").arg(n)); }

    QStringList results() const
    {
        return {caption(*form, QStringLiteral("lblValorOhms")), caption(*form, QStringLiteral("lblValorKOhms")),
                caption(*form, QStringLiteral("lblValorMOhms")), caption(*form, QStringLiteral("lblValorTolerancia"))};
    }

    // Sends Ctrl+F to the first list rather than to the window, so the shortcut is tested from
    // within a child widget. The dialog is then looked up by name below the form.
    QDialog* openSearch()
    {
        QTest::keyClick(list(1), Qt::Key_F, Qt::ControlModifier);
        auto* dialog = form->findChild<QDialog*>(QStringLiteral("ValueSearchDialog"));
        // The callers use the pointer without testing it, and QVERIFY cannot leave a function that
        // returns a value, so a missing or hidden dialog ends the whole program.
        if (dialog == nullptr || !dialog->isVisible())
            qFatal("Ctrl+F opened no dialog");
        return dialog;
    }

    static QLineEdit* entry(QDialog& dialog) { return component<QLineEdit>(dialog, QStringLiteral("Valor")); }

    // The menu that opens, its entries' texts without accelerators.
    static QStringList openMenuEntries()
    {
        // No popup gives an empty list, which contextMenuOutsideTheCatalogue() uses to tell that
        // no menu came up.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return {};
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().remove(QLatin1Char('&'));
        }
        // Left open, the popup would still be the active one at the next call and would take the
        // input.
        menu->close();
        return entries;
    }

    // Types text as a keyboard would, letters beyond ASCII too.
    static void type(QWidget& widget, const QString& text)
    {
        for (const QChar c : text) {
            // Characters below 0x80 go out as ordinary key presses. Others, such as ó, travel as
            // the text of an event with an unknown key, and a line edit inserts that text.
            if (c.unicode() < 0x80) {
                QTest::keyClick(&widget, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    static QListWidget* readings(QDialog& dialog) { return component<QListWidget>(dialog, QStringLiteral("Lecturas")); }

    // The texts of the readings listed, one an entry.
    static QStringList readingTexts(QDialog& dialog)
    {
        QStringList texts;
        for (int row = 0; row < readings(dialog)->count(); ++row)
            texts << readings(dialog)->item(row)->text();
        return texts;
    }

    QStringList listTexts() const
    {
        return {list(1)->currentText(), list(2)->currentText(), list(3)->currentText(), list(4)->currentText()};
    }

private slots:
    void searchSetsTheListsAsTheUserWould()
    {
        QDialog* dialog = openSearch();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Buscar colores por valor"));
        QVERIFY(dialog->isModal());
        // The focus may come only with later events, so this comparison retries for a while.
        QTRY_COMPARE(QApplication::focusWidget(), entry(*dialog));
        QCOMPARE(entry(*dialog)->placeholderText(),
                 QStringLiteral("p. ej. 4K7, 470, 2,2M, 472, amarillo violeta rojo"));

        QTest::keyClicks(entry(*dialog), QStringLiteral("4K7"));
        // K stands at the decimal point: 4K7 is 4.7 kΩ, or 47 × 100, hence amarillo, violeta,
        // rojo.
        QCOMPARE(readingTexts(*dialog),
                 QStringList{QStringLiteral("4.7 k\u03A9 \u00B7 serie E3\namarillo, violeta, rojo")});
        // The first reading is selected without a key press, so Enter can apply it at once.
        QCOMPARE(readings(*dialog)->currentRow(), 0);
        // A screen reader reads the units in words.
        QCOMPARE(readings(*dialog)->item(0)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("4.7 kiloohmios; amarillo, violeta, rojo"));
        QCOMPARE(caption(*dialog, QStringLiteral("Resultado")),
                 QStringLiteral("En la ventana: 4700 \u03A9 \u00B7 4.7 k\u03A9 \u00B7 0.0047 M\u03A9"));
        // The five-band code of 1 % parts, all five bands.
        QCOMPARE(caption(*dialog, QStringLiteral("CincoFranjas")),
                 QStringLiteral("Cinco franjas (piezas de 1 %): amarillo, violeta, negro, marr\u00F3n, marr\u00F3n"));
        QTest::keyClick(entry(*dialog), Qt::Key_Return);

        QVERIFY(!dialog->isVisible());
        QCOMPARE(listTexts(), QStringList({"Amarillo", "Violeta", "Rojo", "Dorado"})); // no tolerance typed: as it was
        QCOMPARE(results(), QStringList({"4700", "4.7", "0.0047", "5"}));
        QCOMPARE(snapshot(*form).pixelColor(component(*form, QStringLiteral("Shape2"))->geometry().center()),
                 QColor(128, 0, 128));
    }

    // Band colours typed in either direction; each reading the lists can
    // show is picked as the user would pick it.
    void bandColoursAreReadBothWays_data()
    {
        // bandColoursAreReadBothWays() runs once for each row added here, and its QFETCH and QTEST
        // names must match these columns.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs"); // how many readings down the one chosen is
        QTest::addColumn<QStringList>("expectedReadings");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QStringList>("texts");

        // The same five bands seen from both ends: 100 × 100 is 10 kΩ, and marrón, rojo, negro,
        // negro, marrón is 120 × 1, or 120 Ω. Either way the last band is marrón, 1 %, so both
        // readings are valid, and the direction typed comes first.
        const QStringList both{QStringLiteral("10 k\u03A9 \u00B1"
                                              "1 % \u00B7 serie E3\nmarr\u00F3n, negro, negro, rojo, marr\u00F3n"),
                               QStringLiteral("120 \u03A9 \u00B1"
                                              "1 % \u00B7 serie E12\nmarr\u00F3n, rojo, negro, negro, marr\u00F3n "
                                              "\u2014 le\u00EDdo desde el otro extremo")};
        // The lists have two digit bands, so 100 × 100 is set as 10 × 1000: marrón, negro,
        // naranja.
        QTest::newRow("five bands, as typed")
            << QStringLiteral("marr\u00F3n negro negro rojo marr\u00F3n") << 0 << both
            << QStringList{"Marr\u00F3n", "Negro", "Naranja", "Marr\u00F3n"} << QStringList{"10000", "10", "0.01", "1"};
        // 120 × 1 becomes 12 × 10 in the lists, so the multiplier changes from negro to marrón.
        QTest::newRow("five bands, the other end chosen with an arrow")
            << QStringLiteral("marr\u00F3n negro negro rojo marr\u00F3n") << 1 << both
            << QStringList{"Marr\u00F3n", "Rojo", "Marr\u00F3n", "Marr\u00F3n"}
            << QStringList{"120", "0.12", "0.00012", "1"};
        // Dorado is no digit and cannot come first; from the other end it is the tolerance, and 47
        // × 100 is the value.
        QTest::newRow("valid only reversed")
            << QStringLiteral("dorado rojo violeta amarillo") << 0
            << QStringList{QStringLiteral("4.7 k\u03A9 \u00B1"
                                          "5 % \u00B7 serie E3\namarillo, violeta, rojo, dorado "
                                          "\u2014 le\u00EDdo desde el otro extremo")}
            << QStringList{"Amarillo", "Violeta", "Rojo", "Dorado"} << QStringList{"4700", "4.7", "0.0047", "5"};
        // Café is taken as marrón. With no fourth band the tolerance is 20 %, which selects Sin
        // franja. Forwards, 10 × 100 is 1 kΩ; backwards, 20 × 10 is 200 Ω, which E24 has and E6,
        // the series of 20 % parts, has not: there 220 is nearer than 150.
        QTest::newRow("three bands, no band 4")
            << QStringLiteral("caf\u00E9 negro rojo") << 0
            << QStringList{QStringLiteral("1 k\u03A9 \u00B1"
                                          "20 % \u00B7 serie E3\nmarr\u00F3n, negro, rojo"),
                           QStringLiteral("200 \u03A9 \u00B1"
                                          "20 % \u00B7 serie E24, no E6; el valor E6 m\u00E1s cercano es 220 \u03A9\n"
                                          "rojo, negro, marr\u00F3n \u2014 le\u00EDdo desde el otro extremo")}
            << QStringList{"Marr\u00F3n", "Negro", "Rojo", "Sin franja"} << QStringList{"1000", "1", "0.001", "20"};
        // 472 can be an SMD code, 47 followed by two zeros, or a plain 472 Ω, whose nearest E24
        // value is 470. Neither reading has a tolerance, so the fourth list stays at dorado.
        QTest::newRow("an SMD code")
            << QStringLiteral("472") << 0
            << QStringList{QStringLiteral("4.7 k\u03A9 \u00B7 serie E3\nSMD 472 \u2014 amarillo, violeta, rojo"),
                           QStringLiteral("472 \u03A9 \u00B7 fuera de las series; el valor E24 m\u00E1s cercano es "
                                          "470 \u03A9")}
            << QStringList{"Amarillo", "Violeta", "Rojo", "Dorado"} << QStringList{"4700", "4.7", "0.0047", "5"};
    }

    void bandColoursAreReadBothWays()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QDialog* dialog = openSearch();
        type(*entry(*dialog), typed);
        QTEST(readingTexts(*dialog), "expectedReadings");
        for (int row = 0; row < readings(*dialog)->count(); ++row) {
            // The spoken text must name the units in words: Ω, ± and % are refused in every
            // reading listed.
            const QString spoken = readings(*dialog)->item(row)->data(Qt::AccessibleTextRole).toString();
            QVERIFY2(!spoken.isEmpty() && !spoken.contains(QChar(0x03A9)) && !spoken.contains(QChar(0x00B1))
                         && !spoken.contains(QLatin1Char('%')),
                     qPrintable(spoken));
        }
        // The arrow keys are sent to the entry, yet must move the selection in the list of
        // readings.
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(entry(*dialog), Qt::Key_Down);
        QCOMPARE(readings(*dialog)->currentRow(), downs);
        QCOMPARE(entry(*dialog)->text(), typed); // the arrows choose; the text stays
        QTest::keyClick(entry(*dialog), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QTEST(listTexts(), "lists");
        QTEST(results(), "texts");
    }

    void aReadingIsChosenWithTheMouse()
    {
        QDialog* dialog = openSearch();
        // With R as the decimal point this is 47 Ω, the first reading. In EIA-96 the same text is
        // code 47, the digits 301, times 0.01.
        QTest::keyClicks(entry(*dialog), QStringLiteral("47R"));
        QListWidget* list = readings(*dialog);
        QCOMPARE(list->count(), 2);
        // visualItemRect() is in the coordinates of the viewport, so the clicks below go to the
        // viewport and not to the list.
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(list->currentRow(), 1); // EIA-96: 3,01 Ω, which four bands cannot show
        QCOMPARE(caption(*dialog, QStringLiteral("Motivo")),
                 QStringLiteral("Tiene m\u00E1s de dos cifras significativas."));
        const QPoint first = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        // Four bands can show 47 Ω, so the reason must vanish with the change of reading.
        QCOMPARE(caption(*dialog, QStringLiteral("Motivo")), QString());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(results(), QStringList({"47", "0.047", "4.7E-5", "5"}));
    }

    // A tolerance the lists lack: refused with the reason; the value alone is
    // offered, and Enter on the focused offer takes it.
    void toleranceTheListsLack()
    {
        const QStringList before = results();
        QDialog* dialog = openSearch();
        // 100 × 100 is 10 kΩ, which the lists can show; verde as the fifth band is 0.5 %, which
        // they cannot.
        type(*entry(*dialog), QStringLiteral("marr\u00F3n negro negro rojo verde"));
        // Enter must be refused as a whole: the dialog stays open and the window keeps its
        // results.
        QTest::keyClick(entry(*dialog), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(results(), before);
        QCOMPARE(caption(*dialog, QStringLiteral("Motivo")), QStringLiteral("Las listas no tienen la tolerancia \u00B1"
                                                                            "0.5 %."));
        auto* offer = component<QAbstractButton>(*dialog, QStringLiteral("Cercano"));
        QCOMPARE(offer->text(), QStringLiteral("Usar 10 k\u03A9 sin esa tolerancia"));
        offer->setFocus();
        // Enter belongs to the focused button here. It puts the offered value into the entry and
        // must not apply it yet, so the dialog is still open.
        QTest::keyClick(offer, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(entry(*dialog)->text(), QStringLiteral("10 k\u03A9"));
        // This second Enter sets the lists. The text now has no tolerance, so the fourth list
        // stays at dorado.
        QTest::keyClick(entry(*dialog), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(listTexts(), QStringList({"Marr\u00F3n", "Negro", "Naranja", "Dorado"}));
    }

    // Nothing moves while typing, and no markup shows as text.
    void theDialogKeepsItsSizeAndPlainTexts()
    {
        QDialog* dialog = openSearch();
        const QSize size = dialog->size();
        const QPoint listPlace = readings(*dialog)->pos();
        for (const QString& typed :
             {QStringLiteral("4"), QStringLiteral("4k7"), QStringLiteral("4,75k 5%"), QStringLiteral("4x7"),
              QStringLiteral("amarillo violeta rojo sin franja"), QStringLiteral("1G"), QStringLiteral("0,015"),
              QStringLiteral("marr\u00F3n negro negro rojo marr\u00F3n marr\u00F3n"), QString()}) {
            entry(*dialog)->setText(typed);
            // Layout changes are carried out by posted events; without this the comparisons could
            // run before the dialog has moved.
            QCoreApplication::processEvents();
            QCOMPARE(dialog->size(), size);
            QCOMPARE(readings(*dialog)->pos(), listPlace);
            QStringList shown = readingTexts(*dialog);
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                shown << label->text();
            // A text with an ampersand passes only if it starts with one, so an entity or
            // accelerator mark further in is caught.
            for (const QString& text : shown)
                QVERIFY2(!text.contains(QLatin1Char('&')) || text.startsWith(QLatin1Char('&')), qPrintable(text));
        }
        QTest::keyClick(entry(*dialog), Qt::Key_Escape);
    }

    void typedToleranceSetsBandFour()
    {
        QDialog* dialog = openSearch();
        // 20 % is the tolerance of a resistor without a fourth band, so it selects Sin franja and
        // hides Shape4. The value is 10 × 10.
        QTest::keyClicks(entry(*dialog), QStringLiteral("100 \u00B1 20 %"));
        QTest::keyClick(entry(*dialog), Qt::Key_Enter);
        QCOMPARE(list(4)->currentText(), QStringLiteral("Sin franja"));
        QVERIFY(!component(*form, QStringLiteral("Shape4"))->isVisible());
        QCOMPARE(results(), QStringList({"100", "0.1", "0.0001", "20"}));
    }

    void escapeChangesNothing()
    {
        const QStringList before = results();
        QDialog* dialog = openSearch();
        QTest::keyClicks(entry(*dialog), QStringLiteral("2M2 1%"));
        QTest::keyClick(entry(*dialog), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(results(), before);
        QCOMPARE(list(1)->currentText(), QStringLiteral("Amarillo"));
    }

    void valueFourBandsCannotShowKeepsTheDialogOpen()
    {
        const QStringList before = results();
        QDialog* dialog = openSearch();
        // The comma is a decimal point: 4750 Ω needs the three digits 475.
        QTest::keyClicks(entry(*dialog), QStringLiteral("4,75k"));
        QTest::keyClick(entry(*dialog), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(lastNotice(*dialog), QStringLiteral("Tiene m\u00E1s de dos cifras significativas.")); // heard at once
        QVERIFY(component(*dialog, QStringLiteral("Motivo"))->isVisible());
        QCOMPARE(caption(*dialog, QStringLiteral("Motivo")),
                 QStringLiteral("Tiene m\u00E1s de dos cifras significativas."));
        QCOMPARE(results(), before);

        // The nearest E24 value is one click away.
        auto* nearest = component<QAbstractButton>(*dialog, QStringLiteral("Cercano"));
        QVERIFY(nearest->isVisible());
        // 4.7 kΩ is 50 Ω away, while the next E24 value, 5.1 kΩ, is 350 Ω away.
        QVERIFY(nearest->text().contains(QStringLiteral("4.7 k\u03A9")));
        QTest::mouseClick(nearest, Qt::LeftButton);
        QTest::keyClick(entry(*dialog), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(results(), QStringList({"4700", "4.7", "0.0047", "5"}));
    }

    void unreadableTextSaysWhy()
    {
        QDialog* dialog = openSearch();
        QTest::keyClicks(entry(*dialog), QStringLiteral("4x7"));
        QCOMPARE(caption(*dialog, QStringLiteral("Motivo")), QStringLiteral("Letra desconocida: \u00ABx\u00BB."));
        QTest::keyClick(entry(*dialog), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        // Closes the dialog, which Enter has left open, before the test ends.
        QTest::keyClick(entry(*dialog), Qt::Key_Escape);
    }

    // A screen reader hears the reading once typing pauses, or why there is
    // none; and the change once applied, nothing after.
    void theDialogIsHeard()
    {
        QDialog* dialog = openSearch();
        QTest::keyClicks(entry(*dialog), QStringLiteral("4k7 J"));
        // J is the letter for 5 %. The notice comes only after a pause, so the check retries
        // instead of comparing at once.
        QTRY_COMPARE(lastNotice(*dialog),
                     QStringLiteral("4.7 kiloohmios, m\u00E1s o menos 5 por ciento; amarillo, violeta, rojo, dorado"));
        QTest::keyClicks(entry(*dialog), QStringLiteral("x"));
        QTRY_COMPARE(lastNotice(*dialog), QStringLiteral("Unidad desconocida: \u00ABJx\u00BB."));

        QTest::keyClick(entry(*dialog), Qt::Key_Backspace);
        QTest::keyClick(entry(*dialog), Qt::Key_Return); // before the pause: the change alone is heard
        QVERIFY(!dialog->isVisible());
        QCOMPARE(lastNotice(*form), QStringLiteral("amarillo, violeta, rojo, dorado. 4.7 kiloohmios, 5 por ciento"));
        // The closed dialog still exists and can be asked. Waiting 600 ms gives a notice held back
        // by the pause time to arrive, which must not happen after Enter.
        const QString heardLast = lastNotice(*dialog);
        QTest::qWait(600);
        QCOMPARE(lastNotice(*dialog), heardLast);
    }

    void ctrlCCopiesTheValueLine()
    {
        // Emptied first, so that text from an earlier copy cannot pass the comparison.
        QApplication::clipboard()->clear();
        QTest::keyClick(list(2), Qt::Key_C, Qt::ControlModifier);
        // 44 × 10000 is 440 kΩ; the third amarillo is the multiplier.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("440 k\u03A9 \u00B1"
                                                                   "5 % (amarillo, amarillo, amarillo, dorado)"));

        pickWithMouse(*list(4), 4); // Sin franja
        QTest::keyClick(component(*form, QStringLiteral("Button1")), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("440 k\u03A9 \u00B1"
                                                                   "20 % (amarillo, amarillo, amarillo, sin franja)"));
    }

    void ctrlCInARenamedTitleCopiesItsText()
    {
        auto* books = component<QListWidget>(*form, QStringLiteral("ListView1"));
        books->setFocus();
        books->setCurrentRow(0);
        // F2 opens the editor of the current entry, a QLineEdit inside the viewport; the focus and
        // the current row must be set before.
        QTest::keyClick(books, Qt::Key_F2);
        auto* editor = books->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        editor->setText(QStringLiteral("Mis apuntes"));
        // A line edit copies only its selection. Ctrl+C must take that here, and not the value
        // line of the window.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Mis apuntes"));
    }

    void tooltipsFollowTheBands()
    {
        pickWithMouse(*list(2), 9); // Violeta
        pickWithMouse(*list(3), 7); // Rojo
        // Amarillo from the start, violeta and rojo make 4700 Ω; 5 % of it is 235 Ω, so the range
        // runs from 4465 to 4935.
        const QString range = QStringLiteral("De 4.465 k\u03A9 a 4.935 k\u03A9 (\u00B1"
                                             "5 %). Valor normalizado: serie E3.");
        for (const char* name : {"lblValorOhms", "lblValorKOhms", "lblValorMOhms", "lblValorTolerancia", "Image1"})
            QCOMPARE(component(*form, QString::fromLatin1(name))->toolTip(), range);
        QCOMPARE(component(*form, QStringLiteral("Shape3"))->toolTip(), QStringLiteral("Franja 3: rojo, \u00D7"
                                                                                       "100"));
        QCOMPARE(component(*form, QStringLiteral("Shape4"))->toolTip(),
                 QStringLiteral("Franja 4: dorado, tolerancia \u00B1"
                                "5 %"));

        pickWithMouse(*list(2), 0); // Amarillo: 4,4 kΩ is in no series
        QVERIFY(
            component(*form, QStringLiteral("lblValorOhms"))->toolTip().contains(QStringLiteral("revise la lectura")));
        QCOMPARE(component(*form, QStringLiteral("Shape2"))->toolTip(),
                 QStringLiteral("Franja 2: amarillo, segunda cifra 4"));

        // The list's "Plateado" is digit 8, grey by the standard's name.
        pickWithMouse(*list(1), 6);
        QCOMPARE(component(*form, QStringLiteral("Shape1"))->toolTip(),
                 QStringLiteral("Franja 1: gris, primera cifra 8"));
    }

    void contextMenuOutsideTheCatalogue()
    {
        const QStringList entries{"Copiar valor", "Buscar colores por valor...", "Leer una foto...",
                                  "Acerca de Cromohm"};
        // A right-click on a label reaches the window.
        QWidget* label = component(*form, QStringLiteral("Label1"));
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &click);
        QCOMPARE(openMenuEntries(), entries);

        // The menu key on a focused list.
        list(3)->setFocus();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5), list(3)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list(3), &key);
        QCOMPARE(openMenuEntries(), entries);

        // Shift+F10 wherever the focus is, the catalogue included.
        auto* books = component<QListWidget>(*form, QStringLiteral("ListView1"));
        books->setFocus();
        QTest::keyClick(books, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(openMenuEntries(), entries);

        // A right-click in the catalogue is the list's own.
        QContextMenuEvent inList(QContextMenuEvent::Mouse, QPoint(20, 20),
                                 books->viewport()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(books->viewport(), &inList);
        // An empty list means that the window opened no menu of its own for this click.
        QCOMPARE(openMenuEntries(), QStringList());
    }

    void menuEntriesDoWhatTheySay()
    {
        QWidget* label = component(*form, QStringLiteral("Label8"));
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        // Positions in actions() count separators too, so the search must be the second action and
        // the about entry the last.
        menu->actions().at(1)->trigger(); // Buscar colores por valor...
        // trigger() does not close the menu as a click would, so it is closed by hand.
        menu->close();
        auto* dialog = form->findChild<QDialog*>(QStringLiteral("ValueSearchDialog"));
        QVERIFY(dialog != nullptr && dialog->isVisible());
        // Closed before the menu is opened again, since a modal dialog blocks the window.
        dialog->reject();

        QApplication::sendEvent(label, &click);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        menu->actions().last()->trigger(); // Acerca de Cromohm
        menu->close();
        QDialog* about = nullptr;
        // The box may come up after trigger() has returned, so the check retries until a modal
        // dialog is there.
        QTRY_VERIFY((about = qobject_cast<QDialog*>(QApplication::activeModalWidget())) != nullptr);
        // qt_msgbox_label is the object name that QMessageBox gives to its text label.
        const QString text = about->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        for (const char* part : {"Cromohm 1.0.0.7", "Grupo Ohmia", "Licencia MIT"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        about->close();
    }
};

QTEST_MAIN(ValueSearchTest)
#include "value_search_test.moc"
