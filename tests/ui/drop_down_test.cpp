/*
 * Opens the popup of each of the four lists in turn and counts the rows that fit entirely in its
 * viewport. Qt Test runs the case once for each style named in the _data() slot, and each run
 * builds a new form after setting the style.
 */
#include "frmTintohm.h"
#include "window_probe.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

// The drop-down part of a list shows at most eight whole entries and scrolls,
// whichever style draws it.
class DropDownTest : public QObject {
    Q_OBJECT

private slots:
    void showsEightEntriesAndScrolls_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << QStringLiteral("Fusion");
        QTest::newRow("Windows") << QStringLiteral("Windows");
    }

    void showsEightEntriesAndScrolls()
    {
        QFETCH(QString, style);
        QApplication::setStyle(QStyleFactory::create(style));
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const std::pair<const char*, int> lists[] = {
            {"ComboBox1", 8}, {"ComboBox2", 8}, {"ComboBox3", 8}, {"ComboBox4", 5}};
        for (const auto& [name, inSight] : lists) {
            auto* list = component<QComboBox>(form, QString::fromLatin1(name));
            list->showPopup();
            QAbstractItemView* view = list->view();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            int whole = 0;
            for (int i = 0; i < list->count(); ++i) {
                // The whole rectangle of the row must lie inside the viewport, so a row cut off at
                // the bottom is not counted.
                if (view->viewport()->rect().contains(view->visualRect(view->model()->index(i, 0))))
                    ++whole;
            }
            QVERIFY2(whole == inSight, qPrintable(QStringLiteral("%1: %2 entries in sight").arg(name).arg(whole)));
            // A scroll bar is wanted exactly when entries are left over; a list whose entries all
            // fit must not show one.
            QCOMPARE(view->verticalScrollBar()->isVisible(), list->count() > inSight);
            list->hidePopup();
            // Waits until the popup is gone, so that it cannot overlap the next list's.
            QTRY_VERIFY(!view->window()->isVisible());
        }
    }
};

QTEST_MAIN(DropDownTest)
#include "drop_down_test.moc"
