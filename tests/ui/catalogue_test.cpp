/*
 * Drives the form's two picture lists with simulated clicks and keys and reads the outcome back
 * from the widgets. The accessors find the lists by name on the form that ShownWindowTest
 * supplies, and press() clicks the buttons that swap them: Button1 brings up ListView2, Button2
 * brings back ListView1. Several cases need ListView1 in front when they start, although
 * hiddenListTakesNoFocus() ends with ListView2 showing, so the form has to be in its starting
 * state again for the next slot.
 */
#include "frmTintohm.h"
#include "window_probe.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class CatalogueTest : public ShownWindowTest {
    Q_OBJECT

private:
    QListWidget* books() const { return component<QListWidget>(*form, QStringLiteral("ListView1")); }
    QListWidget* software() const { return component<QListWidget>(*form, QStringLiteral("ListView2")); }
    void press(const char* button) { QTest::mouseClick(component(*form, QString::fromLatin1(button)), Qt::LeftButton); }

private slots:
    void startsWithTheBooks()
    {
        QVERIFY(books()->isVisible());
        QVERIFY(!software()->isVisible());
    }

    void buttonsSwitchWhateverTheState()
    {
        press("Button1");
        QVERIFY(!books()->isVisible());
        QVERIFY(software()->isVisible());
        // The second press of the same button must leave the view as it is: the buttons select a
        // list, they do not toggle between the two.
        press("Button1");
        QVERIFY(!books()->isVisible());
        QVERIFY(software()->isVisible());
        press("Button2");
        QVERIFY(books()->isVisible());
        QVERIFY(!software()->isVisible());
        QCOMPARE(books()->count(), 8);
        press("Button2");
        QVERIFY(books()->isVisible());
        QVERIFY(!software()->isVisible());
    }

    void switchingLeavesTheResultsAlone()
    {
        const QString before = caption(*form, QStringLiteral("lblValorOhms"));
        press("Button1");
        press("Button2");
        QCOMPARE(caption(*form, QStringLiteral("lblValorOhms")), before);
    }

    void entriesShowTheirPicturesInOrder()
    {
        // Picture numbers by row, so the first book must show ImageList1-5.png and the last
        // ImageList1-0.png.
        const std::pair<QListWidget*, QList<int>> lists[] = {
            {books(), {5, 4, 7, 1, 2, 3, 6, 0}},
            {software(), {2, 1, 0}},
        };
        const QString folders[] = {QStringLiteral(":/icons/cromohm/150x150/ImageList1-%1.png"),
                                   QStringLiteral(":/icons/cromohm/150x150/ImageList2-%1.png")};
        for (int l = 0; l < 2; ++l) {
            const auto& [list, pictures] = lists[l];
            // QCOMPARE leaves the slot when it fails, so from here on pictures[i] stays in range
            // for each row of the list.
            QCOMPARE(list->count(), pictures.size());
            QCOMPARE(list->viewMode(), QListView::IconMode);
            QCOMPARE(list->iconSize(), QSize(150, 150));
            QSet<int> used;
            for (int i = 0; i < list->count(); ++i) {
                // Both sides premultiplied by the same conversion: unpremultiplying
                // the icon's pixmap again rounds edge pixels differently from one
                // processor to another.
                const QImage expected =
                    QImage(folders[l].arg(pictures[i])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QCOMPARE(expected.size(), QSize(150, 150));
                QCOMPARE(qAlpha(expected.pixel(0, 0)), 0); // transparent around the cover
                const QImage shown = list->item(i)
                                         ->icon()
                                         .pixmap(QSize(150, 150))
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                // QImage's equality takes in size and format as well as pixels, so both images
                // need the same format before they can match.
                QVERIFY2(shown == expected, qPrintable(list->item(i)->text()));
                QVERIFY(!list->item(i)->text().isEmpty());
                used.insert(pictures[i]);
            }
            QCOMPARE(used.size(), pictures.size()); // each picture once
        }
    }

    void titlesAreNeverCut()
    {
        QCOMPARE(books()->textElideMode(), Qt::ElideNone);
        QVERIFY(books()->wordWrap());
        QVERIFY(software()->wordWrap());
    }

    void hiddenListTakesNoFocus()
    {
        auto* fourthList = component(*form, QStringLiteral("ComboBox4"));
        fourthList->setFocus();
        // Tab passes over hidden widgets, so the same key press from ComboBox4 has to land on
        // whichever list is in front.
        QTest::keyClick(fourthList, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), books());

        press("Button1");
        fourthList->setFocus();
        QTest::keyClick(fourthList, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), software());
    }

    void titleCanBeEditedInPlace()
    {
        QListWidget* list = books();
        list->setFocus();
        // F2 edits the current item, so the row has to be chosen before the key is sent.
        list->setCurrentRow(2);
        QTest::keyClick(list, Qt::Key_F2);
        // The item view creates its editor as a child of the viewport when editing starts, so it
        // cannot be looked up any earlier.
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Mis apuntes"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits the edit through the event loop, so the new text is polled for instead of
        // being compared at once.
        QTRY_COMPARE(list->item(2)->text(), QStringLiteral("Mis apuntes"));
        QVERIFY(list->item(2)->flags() & Qt::ItemIsEditable);
    }

    void clickingAnEntryChangesNothingElse()
    {
        QListWidget* list = books();
        const QString title = list->item(0)->text();
        // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not
        // to the list around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(list->item(0)->text(), title);
        QVERIFY(list->isVisible());
        QVERIFY(!software()->isVisible());
    }
};

QTEST_MAIN(CatalogueTest)
#include "catalogue_test.moc"
