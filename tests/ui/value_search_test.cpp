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

    QDialog* openSearch()
    {
        QTest::keyClick(list(1), Qt::Key_F, Qt::ControlModifier);
        auto* dialog = form->findChild<QDialog*>(QStringLiteral("ValueSearchDialog"));
        if (dialog == nullptr || !dialog->isVisible())
            qFatal("Ctrl+F opened no dialog");
        return dialog;
    }

    static QLineEdit* entry(QDialog& dialog) { return component<QLineEdit>(dialog, QStringLiteral("Valor")); }

    // The menu that opens, its entries' texts without accelerators.
    static QStringList openMenuEntries()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return {};
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().remove(QLatin1Char('&'));
        }
        menu->close();
        return entries;
    }

private slots:
    void searchSetsTheListsAsTheUserWould()
    {
        QDialog* dialog = openSearch();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Buscar colores por valor"));
        QVERIFY(dialog->isModal());
        QTRY_COMPARE(QApplication::focusWidget(), entry(*dialog));
        QCOMPARE(entry(*dialog)->placeholderText(), QStringLiteral("p. ej. 4K7, 470, 2,2M"));

        QTest::keyClicks(entry(*dialog), QStringLiteral("4K7"));
        QVERIFY(caption(*dialog, QStringLiteral("Franja1")).contains(QStringLiteral("Amarillo")));
        QVERIFY(caption(*dialog, QStringLiteral("Franja3")).contains(QStringLiteral("Rojo")));
        QVERIFY(
            caption(*dialog, QStringLiteral("Resultado")).startsWith(QStringLiteral("4700 \u03A9 \u00B7 4.7 k\u03A9")));
        QVERIFY(caption(*dialog, QStringLiteral("CincoFranjas"))
                    .contains(QStringLiteral("Amarillo, Violeta, Negro, Marr\u00F3n")));
        QTest::keyClick(entry(*dialog), Qt::Key_Return);

        QVERIFY(!dialog->isVisible());
        QCOMPARE(list(1)->currentText(), QStringLiteral("Amarillo"));
        QCOMPARE(list(2)->currentText(), QStringLiteral("Violeta"));
        QCOMPARE(list(3)->currentText(), QStringLiteral("Rojo"));
        QCOMPARE(list(4)->currentText(), QStringLiteral("Dorado")); // no tolerance typed: as it was
        QCOMPARE(results(), QStringList({"4700", "4.7", "0.0047", "5"}));
        QCOMPARE(snapshot(*form).pixelColor(component(*form, QStringLiteral("Shape2"))->geometry().center()),
                 QColor(128, 0, 128));
    }

    void typedToleranceSetsBandFour()
    {
        QDialog* dialog = openSearch();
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
        QTest::keyClicks(entry(*dialog), QStringLiteral("4,75k"));
        QTest::keyClick(entry(*dialog), Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QVERIFY(component(*dialog, QStringLiteral("Motivo"))->isVisible());
        QCOMPARE(caption(*dialog, QStringLiteral("Motivo")),
                 QStringLiteral("Tiene m\u00E1s de dos cifras significativas."));
        QCOMPARE(results(), before);

        // The nearest E24 value is one click away.
        auto* nearest = component<QAbstractButton>(*dialog, QStringLiteral("Cercano"));
        QVERIFY(nearest->isVisible());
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
        QTest::keyClick(entry(*dialog), Qt::Key_Escape);
    }

    void ctrlCCopiesTheValueLine()
    {
        QApplication::clipboard()->clear();
        QTest::keyClick(list(2), Qt::Key_C, Qt::ControlModifier);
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
        QTest::keyClick(books, Qt::Key_F2);
        auto* editor = books->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        editor->setText(QStringLiteral("Mis apuntes"));
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Mis apuntes"));
    }

    void tooltipsFollowTheBands()
    {
        pickWithMouse(*list(2), 9); // Violeta
        pickWithMouse(*list(3), 7); // Rojo
        const QString range = QStringLiteral("De 4.465 k\u03A9 a 4.935 k\u03A9 (\u00B1"
                                             "5 %). Valor normalizado: serie E6.");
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
    }

    void contextMenuOutsideTheCatalogue()
    {
        const QStringList entries{"Copiar valor", "Buscar colores por valor...", "Acerca de Cromohm"};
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
        QCOMPARE(openMenuEntries(), QStringList());
    }

    void menuEntriesDoWhatTheySay()
    {
        QWidget* label = component(*form, QStringLiteral("Label8"));
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        menu->actions().at(1)->trigger(); // Buscar colores por valor...
        menu->close();
        auto* dialog = form->findChild<QDialog*>(QStringLiteral("ValueSearchDialog"));
        QVERIFY(dialog != nullptr && dialog->isVisible());
        dialog->reject();

        QApplication::sendEvent(label, &click);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        menu->actions().last()->trigger(); // Acerca de Cromohm
        menu->close();
        QDialog* about = nullptr;
        QTRY_VERIFY((about = qobject_cast<QDialog*>(QApplication::activeModalWidget())) != nullptr);
        const QString text = about->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        for (const char* part : {"Cromohm 1.0.0.7", "Grupo Ohmia", "Licencia MIT"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        about->close();
    }
};

QTEST_MAIN(ValueSearchTest)
#include "value_search_test.moc"
