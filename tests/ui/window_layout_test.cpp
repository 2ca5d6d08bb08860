/*
 * Compares a freshly built window with a table of names, classes, positions and sizes, and checks
 * its fonts, fixed texts, list contents, painted pixels and tab order. Each test builds its own
 * TForm1, so none depends on what another left behind. The order of the placements table is
 * checked as the order of creation, and the size rule in each row decides how strictly its box is
 * held. The tests work on a form that is built but not shown, except the two on painting and tab
 * order, which need it on the screen.
 */
#include "frmTintohm.h"
#include "window_probe.h"

#include "band_tables.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// How a component's size is held: exactly as designed, or taken from its text
// (the design's text, or one of ours that must fit the designed box).
enum class Size { Exact, DesignText, OurText };

// One row of the table below. The coordinates are relative to the form, kind is a class name as
// QObject::inherits() takes it, and a row that names no size rule is held exactly.
struct Placement {
    const char* name;
    const char* kind;
    int left, top, width, height;
    Size size = Size::Exact;
};

// Creation order, which is also the drawing order.
const Placement placements[] = {
    {"Image1", "ImageWidget", 64, 66, 318, 95},
    {"Shape1", "ShapeWidget", 176, 74, 11, 66},
    {"Shape2", "ShapeWidget", 195, 74, 11, 66},
    {"Shape3", "ShapeWidget", 214, 74, 11, 66},
    {"Shape4", "ShapeWidget", 239, 74, 11, 66},
    {"Label1", "QLabel", 4, 177, 121, 19, Size::DesignText},
    {"Label2", "QLabel", 255, 177, 98, 19, Size::DesignText},
    {"lblValorOhms", "QLabel", 109, 177, 92, 19},
    {"lblValorKOhms", "QLabel", 109, 208, 92, 19},
    {"lblValorMOhms", "QLabel", 109, 238, 92, 19},
    {"lblValorTolerancia", "QLabel", 284, 177, 92, 19},
    {"Bevel1", "BevelWidget", 200, 35, 8, 47},
    {"Bevel2", "BevelWidget", 430, 37, 8, 44},
    {"Bevel3", "BevelWidget", 242, 39, 187, 44},
    {"Bevel4", "BevelWidget", 12, 37, 8, 44},
    {"Bevel5", "BevelWidget", 12, 39, 169, 44},
    {"Bevel6", "BevelWidget", 283, 37, 8, 28},
    {"Bevel7", "BevelWidget", 220, 39, 65, 26},
    {"Bevel8", "BevelWidget", 220, 63, 8, 19},
    {"Label3", "QLabel", 205, 170, 18, 27, Size::DesignText},
    {"Label4", "QLabel", 379, 177, 16, 19, Size::DesignText},
    {"Label5", "QLabel", 205, 201, 35, 27, Size::DesignText},
    {"Label6", "QLabel", 205, 231, 39, 27, Size::DesignText},
    {"Label7", "QLabel", 4, 320, 212, 15, Size::OurText},
    {"Label8", "QLabel", 4, 3, 244, 19, Size::DesignText},
    {"Label9", "QLabel", 220, 320, 187, 15, Size::OurText},
    {"Label10", "QLabel", 4, 343, 351, 15, Size::OurText},
    {"Image2", "ImageWidget", 427, 52, 193, 65},
    {"Label11", "QLabel", 4, 268, 391, 45},
    {"Label12", "QLabel", 483, 28, 93, 16, Size::OurText},
    {"ComboBox1", "QComboBox", 5, 26, 101, 21},
    {"ComboBox2", "QComboBox", 114, 26, 101, 21},
    {"ComboBox3", "QComboBox", 224, 26, 101, 21},
    {"ComboBox4", "QComboBox", 335, 26, 101, 21},
    {"ListView1", "QListWidget", 411, 160, 214, 201},
    {"ListView2", "QListWidget", 411, 160, 214, 201},
    {"Button1", "QPushButton", 411, 129, 106, 25},
    {"Button2", "QPushButton", 522, 129, 98, 25},
};

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windowSettings()
    {
        TForm1 form;
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Cromohm 1.0"));
        // The position comes from the constructor, as the form is not shown here.
        QCOMPARE(form.pos(), QPoint(46, 78));
        QCOMPARE(form.size(), QSize(626, 366));
        const QList<QSize> iconSizes = form.windowIcon().availableSizes();
        QVERIFY(iconSizes.contains(QSize(16, 16)));
        QVERIFY(iconSizes.contains(QSize(32, 32)));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(212, 208, 200));
    }

    void componentsInCreationOrderAndPlace()
    {
        TForm1 form;
        QStringList created;
        // children() lists objects in the order they were added to the parent. Objects that are
        // not widgets are passed over; a widget too many, missing or out of order fails the
        // comparison below.
        for (QObject* child : form.children()) {
            if (child->isWidgetType())
                created << child->objectName();
        }
        QStringList expected;
        for (const auto& p : placements)
            expected << QString::fromLatin1(p.name);
        QCOMPARE(created, expected);

        for (const auto& p : placements) {
            const auto* widget = component(form, QString::fromLatin1(p.name));
            const QRect box = widget->geometry();
            // The actual box goes into the message, so a failed check shows where the component
            // really is.
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5")
                                      .arg(p.name)
                                      .arg(box.x())
                                      .arg(box.y())
                                      .arg(box.width())
                                      .arg(box.height());
            QVERIFY2(widget->inherits(p.kind), qPrintable(where));
            QVERIFY2(box.topLeft() == QPoint(p.left, p.top), qPrintable(where));
            switch (p.size) {
            case Size::Exact:
                QVERIFY2(box.size() == QSize(p.width, p.height), qPrintable(where));
                break;
            case Size::DesignText: // stand-in faces differ from the design's by a few pixels
                // Label1, designed 121 by 19, passes from 113 to 129 wide and from 13 to 25 high.
                QVERIFY2(std::abs(box.width() - p.width) <= 8, qPrintable(where));
                QVERIFY2(std::abs(box.height() - p.height) <= 6, qPrintable(where));
                break;
            case Size::OurText:
                // Only an upper limit: Label7 may be smaller than its 212 by 15, but at most 212
                // wide and 17 high.
                QVERIFY2(box.width() <= p.width && box.height() <= p.height + 2, qPrintable(where));
                break;
            }
        }
    }

    // The labels that take the size of their text measure it as Qt's own sizing would.
    void labelsSizedToTheirText()
    {
        TForm1 form;
        // Label11 and the lblValor labels are left out, as their boxes are fixed;
        // promotionFitsItsBox() covers Label11.
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
                                 "Label9", "Label10", "Label12"}) {
            const auto* label = component<QLabel>(form, QString::fromLatin1(name));
            QVERIFY2(label->size() == label->sizeHint(), name);
        }
    }

    void fontsByKey()
    {
        TForm1 form;
        // One font shared by several components. Sizes are in pixels, so they do not change with
        // the screen's resolution.
        struct Key {
            QStringList labels;
            QString family;
            int pixels;
        };
        const Key keys[] = {
            {{"Label1", "Label2", "lblValorOhms", "lblValorKOhms", "lblValorMOhms", "lblValorTolerancia", "Label4",
              "Label8"},
             "Times New Roman",
             16},
            {{"Label3", "Label5", "Label6"}, "Symbol", 21},
            {{"Label7", "Label9", "Label10", "Label11"}, "Arial", 12},
            {{"Label12"}, "Arial", 13},
            {{"Button1", "Button2"}, "MS Sans Serif", 11},
        };
        for (const auto& key : keys) {
            for (const QString& name : key.labels) {
                QWidget* widget = component(form, name);
                // A widget that has not been shown may not have its final font yet; polishing
                // settles it before the font is read.
                widget->ensurePolished();
                // family() gives the family asked for, not the face found for it, so the check
                // also holds on a machine without these fonts.
                QVERIFY2(widget->font().family() == key.family, qPrintable(name));
                QVERIFY2(widget->font().pixelSize() == key.pixels, qPrintable(name));
                QVERIFY2(widget->font().bold(), qPrintable(name));
            }
        }
        auto* list = component<QComboBox>(form, QStringLiteral("ComboBox1"));
        list->ensurePolished();
        QCOMPARE(list->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(list->font().pixelSize(), 11);
        // The lists share the buttons' face and size but not their bold weight.
        QVERIFY(!list->font().bold());
    }

    void unitLabelsReadAsOhms()
    {
        TForm1 form;
        const QString omega(QChar(0x03A9));
        const std::pair<const char*, const char*> units[] = {{"Label3", ""}, {"Label5", "K"}, {"Label6", "M"}};
        for (const auto& [name, prefix] : units) {
            auto* label = component<QLabel>(form, QString::fromLatin1(name));
            // QFontInfo tells the face really used, unlike label->font(). Its writing systems show
            // whether it is a symbol face: Label5 then reads KW, otherwise K and the omega sign.
            const bool symbolFace =
                QFontDatabase::writingSystems(QFontInfo(label->font()).family()).contains(QFontDatabase::Symbol);
            // A symbol face draws "W" as the omega; any other face gets the sign itself.
            QCOMPARE(label->text(), QString::fromLatin1(prefix) + (symbolFace ? QStringLiteral("W") : omega));
        }
    }

    void listsHoldTheBandTablesAndNoSelection()
    {
        TForm1 form;
        const std::pair<const char*, cromohm::Band> lists[] = {
            {"ComboBox1", cromohm::Band::First},
            {"ComboBox2", cromohm::Band::Second},
            {"ComboBox3", cromohm::Band::Multiplier},
            {"ComboBox4", cromohm::Band::Tolerance},
        };
        for (const auto& [name, band] : lists) {
            auto* list = component<QComboBox>(form, QString::fromLatin1(name));
            QStringList expected;
            // The rows must match the model's table in order as well, since a list's current index
            // is what the model is asked with. The length is passed along, so the text need not
            // end with a NUL.
            for (const auto& entry : cromohm::bandTable(band))
                expected << QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size()));
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
            QCOMPARE(shown, expected);
            // Nothing is selected in a form that has been built but not shown.
            QCOMPARE(list->currentIndex(), -1);
            QVERIFY(!list->isEditable());
            QCOMPARE(list->maxVisibleItems(), 8);
        }
        // With no selection there is no result yet, and the label still has its own name as text.
        QCOMPARE(caption(form, QStringLiteral("lblValorOhms")), QStringLiteral("lblValorOhms"));
    }

    void fixedTexts()
    {
        TForm1 form;
        QCOMPARE(caption(form, QStringLiteral("Label1")), QStringLiteral("Valor del resistor:"));
        QCOMPARE(caption(form, QStringLiteral("Label2")), QStringLiteral("Tolerancia: +/-"));
        QCOMPARE(caption(form, QStringLiteral("Label4")), QStringLiteral("%"));
        QCOMPARE(caption(form, QStringLiteral("Label8")), QStringLiteral("Seleccione los colores de cada franja"));
        // Only the beginning is held; the rest of this text may change without failing the test.
        QVERIFY(caption(form, QStringLiteral("Label9")).startsWith(QStringLiteral("mail: ")));
        QCOMPARE(component<QPushButton>(form, QStringLiteral("Button1"))->text(), QStringLiteral("ver Software"));
        QCOMPARE(component<QPushButton>(form, QStringLiteral("Button2"))->text(), QStringLiteral("ver Libros"));
        QVERIFY(component<QLabel>(form, QStringLiteral("Label11"))->wordWrap());
    }

    void promotionFitsItsBox()
    {
        TForm1 form;
        auto* promotion = component<QLabel>(form, QStringLiteral("Label11"));
        // The text is wrapped, so its height follows from the width: at 391 pixels it may need at
        // most 45.
        QVERIFY(promotion->heightForWidth(promotion->width()) <= promotion->height());
    }

    void picturesAndLeaderLines()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Pixels are addressed in window coordinates, so the sums below are a component's corner
        // plus a place inside it.
        const QImage window = snapshot(form);
        const QColor face(212, 208, 200);
        const QColor highlight(255, 255, 255);
        const QColor shadow(128, 128, 128);

        // The resistor sits on the window's own colour: no box around it.
        QCOMPARE(window.pixelColor(65, 67), face);
        // Image1 starts at 64, 66 and is 318 by 95, so 381, 160 is its last pixel.
        QCOMPARE(window.pixelColor(64 + 317, 66 + 94), face);
        QVERIFY(window.pixelColor(64 + 80, 66 + 75) != face); // the thick left end, below the middle

        // The logo leaves out its key colour; the badge itself shows.
        QCOMPARE(window.pixelColor(427, 52 + 64), face);
        // Image2 is 193 by 65, so 96, 32 is its middle.
        QVERIFY(window.pixelColor(427 + 96, 52 + 32) != face);

        // One bevel of each kind: left line and bottom line, highlight first.
        QCOMPARE(window.pixelColor(12, 60), highlight);
        QCOMPARE(window.pixelColor(13, 60), shadow);
        // Bevel5 starts at 39 and is 44 high, so its bottom line lies in rows 81 and 82.
        QCOMPARE(window.pixelColor(40, 81), highlight);
        QCOMPARE(window.pixelColor(40, 82), shadow);
        // Bevel6 and Bevel7 are the same two kinds: a left edge at 283, and 39 + 26 puts the
        // bottom line in rows 63 and 64.
        QCOMPARE(window.pixelColor(283, 50), highlight);
        QCOMPARE(window.pixelColor(260, 63), highlight);
        QCOMPARE(window.pixelColor(260, 64), shadow);
    }

    void tabGoesThroughListsCatalogueAndButtons()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget* first = component(form, QStringLiteral("ComboBox1"));
        first->setFocus();
        QStringList visited{first->objectName()};
        // Seven steps visit the six others and come back to ComboBox1. ListView2 is not among the
        // expected names, since Tab passes over hidden widgets.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ListView1", "Button1",
                                       "Button2", "ComboBox1"}));
    }
};

// Runs the private slots one after another under a QApplication. The include that follows is
// needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
