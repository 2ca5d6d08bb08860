/*
 * Exercises the form as a desktop user would, with Return and Enter on the buttons and clicks that
 * must leave a visible focus, and then reads settings of the whole application: Qt's translated
 * texts, the desktop file name and the icon theme. The theme name set in initTestCase() is shared
 * state that desktopIconThemeStays() compares with later, so the cases in between must not change
 * it.
 */
#include "frmTintohm.h"
#include "window_probe.h"

#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// What users of a desktop program expect beyond the design: keyboard
// conventions, a visible focus, Qt's own texts in Spanish and the desktop's
// icon theme left in place.
class DesktopConventionsTest : public ShownWindowTest {
    Q_OBJECT

private:
    QListWidget* books() const { return component<QListWidget>(*form, QStringLiteral("ListView1")); }
    QListWidget* software() const { return component<QListWidget>(*form, QStringLiteral("ListView2")); }

private slots:
    void initTestCase()
    {
        // As a desktop sets it before the program builds its window.
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

    void enterAndReturnPressTheFocusedButton()
    {
        // Each pass ends with the books in front again, so the second key starts from the same
        // view as the first.
        for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
            QWidget* showSoftware = component(*form, QStringLiteral("Button1"));
            showSoftware->setFocus(Qt::TabFocusReason);
            QTest::keyClick(showSoftware, key);
            QVERIFY(software()->isVisible());
            QVERIFY(!books()->isVisible());

            QWidget* showBooks = component(*form, QStringLiteral("Button2"));
            showBooks->setFocus(Qt::TabFocusReason);
            QTest::keyClick(showBooks, key);
            QVERIFY(books()->isVisible());
            QVERIFY(!software()->isVisible());
        }
    }

    void focusShowsAfterAClick()
    {
        books()->setCurrentRow(0); // clicking it again changes nothing but the focus
        for (const char* name : {"ComboBox1", "ComboBox4", "Button2", "ListView1"}) {
            QWidget* control = component(*form, QString::fromLatin1(name));
            // Focus is parked on Button1, which is not among the controls tested, so that the
            // first picture shows the control without focus.
            component(*form, QStringLiteral("Button1"))->setFocus(Qt::OtherFocusReason);
            const QImage without = control->grab().toImage();
            if (auto* list = qobject_cast<QListWidget*>(control)) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            } else {
                QTest::mouseClick(control, Qt::LeftButton);
                // Clicking a drop-down list opens its popup, which has to close before the list
                // itself is checked for focus and pictured.
                if (auto* dropDown = qobject_cast<QComboBox*>(control))
                    dropDown->hidePopup();
            }
            QVERIFY2(control->hasFocus(), name);
            // Having the focus is not enough: the control must also look different from the
            // picture taken without it.
            QVERIFY2(control->grab().toImage() != without, name);
        }
    }

    void qtsOwnTextsAreSpanish()
    {
        QLineEdit editor;
        // The caller owns this menu. Declared after the editor, it is destroyed before it.
        std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            // Reduces an entry to its plain words: "&Deshacer", a tab and "Ctrl+Z" would become
            // "Deshacer". Separators carry no text to compare.
            if (!action->isSeparator())
                texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        QCOMPARE(texts,
                 QStringList({"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar", "Seleccionar todo"}));
    }

    void desktopMatchesTheWindowToItsLauncher()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Cromohm"));
    }

    void desktopIconThemeStays()
    {
        QCOMPARE(QIcon::themeName(), QStringLiteral("hicolor"));
        // The program's own pictures are still found.
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
        // An icon whose picture cannot be found gives a null pixmap, so this shows that the
        // resource still loads under the desktop's theme.
        QVERIFY(!books()->item(0)->icon().pixmap(QSize(150, 150)).isNull());
    }
};

QTEST_MAIN(DesktopConventionsTest)
#include "desktop_conventions_test.moc"
