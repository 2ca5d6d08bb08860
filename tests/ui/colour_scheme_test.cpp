/*
 * Gives the application a dark palette and then measures, on pictures of the form and its lists,
 * whether text still stands out and the faces stay light. The pixel helpers build on each other:
 * background() finds the commonest colour of a box, and textContrast() takes the highest
 * contrast() of a pixel against it, which in turn compares two luminance() values. Text passes
 * from a ratio of 4.5, and a face counts as light above a luminance of 0.5. The dark palette has
 * to be set before the cases run, which initTestCase() sees to.
 */
#include "frmTintohm.h"
#include "window_probe.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(QColor colour)
{
    const auto linear = [](double channel) {
        // Undoes the gamma curve of a channel between 0 and 1, which is linear near black and a
        // power above that.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The order of the colours does not matter, as the lighter one is always divided by the darker.
// Equal colours give 1 and white on black gives 1.05 / 0.05 = 21.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the box shows, which is what the text stands on.
QColor background(const QImage& image, const QRect& box)
{
    // Counts each exact colour. Smoothed text edges spread over many shades, so the flat colour
    // behind the text gathers the highest count.
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // An empty box leaves this at 0, which becomes black. In a tie the colour met first wins, in
    // the hash's arbitrary order.
    QRgb most = 0;
    int seen = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > seen) {
            seen = it.value();
            most = it.key();
        }
    }
    return {most};
}

// The contrast of the strongest ink in the box against its background: the
// full-strength pixels of the text's stems.
double textContrast(const QImage& image, const QRect& box)
{
    const QColor behind = background(image, box);
    // 1 is the ratio of a colour to itself, so a box of one flat colour, or an empty one, gives 1
    // and fails the 4.5 limit.
    double best = 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            best = std::max(best, contrast(QColor(image.pixel(x, y)), behind));
    }
    return best;
}

// What a dark desktop theme gives the application, for every kind of widget.
void useDarkDesktopTheme()
{
    QPalette dark;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(46, 52, 54));
        dark.setColor(group, QPalette::WindowText, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Base, QColor(30, 30, 30));
        dark.setColor(group, QPalette::AlternateBase, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Text, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Button, QColor(60, 60, 60));
        dark.setColor(group, QPalette::ButtonText, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::ToolTipBase, QColor(20, 20, 20));
        dark.setColor(group, QPalette::ToolTipText, QColor(230, 230, 230));
    }
    // This general call comes first because it overrides palettes set earlier for single widget
    // classes; the loop below then adds those.
    QApplication::setPalette(dark);
    for (const char* kind : {"QLabel", "QAbstractButton", "QAbstractItemView", "QMenu", "QComboBox"})
        QApplication::setPalette(dark, kind);
    // Tooltips have a palette of their own, which the calls above do not set.
    QToolTip::setPalette(dark);
}

} // namespace

class ColourSchemeTest : public ShownWindowTest {
    Q_OBJECT

private slots:
    void initTestCase() { useDarkDesktopTheme(); }

    void everyTextReadsAgainstItsBackground()
    {
        const QImage window = snapshot(*form);
        QList<QWidget*> texts;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            // A label without text has no ink to measure and would fail with a ratio of 1.
            if (!label->text().isEmpty())
                texts << label;
        }
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "Button1", "Button2"})
            texts << component(*form, QString::fromLatin1(name));
        for (QWidget* text : texts) {
            // Inside the frames of lists and buttons, where their text stands.
            const QRect inside =
                qobject_cast<QLabel*>(text) ? text->geometry() : text->geometry().adjusted(3, 3, -3, -3);
            // Clipped to the form, because a label reaching past its edge would have pixels read
            // outside the picture.
            const double ratio = textContrast(window, inside & form->rect());
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(text->objectName()).arg(ratio)));
        }
    }

    void listsButtonsAndCatalogueKeepLightFaces()
    {
        const QImage window = snapshot(*form);
        for (const char* name : {"ComboBox1", "ComboBox4", "Button1", "Button2", "ListView1"}) {
            const QColor face =
                background(window, component(*form, QString::fromLatin1(name))->geometry().adjusted(3, 3, -3, -3));
            // The dark theme's Base of (30, 30, 30) has a luminance of about 0.013, so a list that
            // took it over would fail clearly.
            QVERIFY2(luminance(face) > 0.5, qPrintable(QStringLiteral("%1: %2").arg(name, face.name())));
        }
        auto* books = component<QListWidget>(*form, QStringLiteral("ListView1"));
        const QImage list = books->grab().toImage();
        QRect title = books->visualItemRect(books->item(0)); // the one title in sight
        // Moves just the top edge down past the 150-pixel picture, so the cover's colours are not
        // taken for ink or background.
        title.setTop(title.top() + books->iconSize().height());
        // The item's rectangle is relative to the viewport but the picture shows the whole list
        // with its frame, hence the shift by the viewport's position.
        QVERIFY(textContrast(list, title.translated(books->viewport()->pos())) >= 4.5);
    }

    void dropDownAndSelectionRead()
    {
        auto* list = component<QComboBox>(*form, QStringLiteral("ComboBox1"));
        list->showPopup();
        QAbstractItemView* view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QImage rows = view->viewport()->grab().toImage();
        for (int i = 0; i < 3; ++i) { // the first is the current, selected entry
            const QRect row = view->visualRect(view->model()->index(i, 0));
            QVERIFY2(textContrast(rows, row) >= 4.5, qPrintable(list->itemText(i)));
        }
        // Row 1 is not selected, so this measures the drop-down's plain face and not the highlight
        // colour.
        QVERIFY(luminance(background(rows, view->visualRect(view->model()->index(1, 0)))) > 0.5);
        list->hidePopup();
    }

    void menusAndTooltipsFollowTheScheme()
    {
        QMenu menu(form.get());
        const QPalette& menuColours = menu.palette();
        QVERIFY(luminance(menuColours.color(QPalette::Window)) > 0.5);
        QVERIFY(contrast(menuColours.color(QPalette::Window), menuColours.color(QPalette::WindowText)) >= 4.5);
        const QPalette tips = QToolTip::palette();
        QVERIFY(luminance(tips.color(QPalette::ToolTipBase)) > 0.5);
        QVERIFY(contrast(tips.color(QPalette::ToolTipBase), tips.color(QPalette::ToolTipText)) >= 4.5);
    }
};

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
