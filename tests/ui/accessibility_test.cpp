/*
 * Reads the window through Qt's accessibility interfaces, as a screen reader would, and compares
 * names, roles, descriptions and notices with the expected Spanish texts. Small helpers turn a
 * widget into its interface, its name or the names of its children. The tests then act by key,
 * mouse or accessible action and read the same interfaces again. Each test counts on the opening
 * state of four first entries: yellow, yellow, yellow and gold, which is 440000 ohms at 5 per
 * cent.
 */
#include "frmTintohm.h"
#include "window_probe.h"

#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

// Qt owns the interface it returns, so callers must not delete it. The result is null for an
// object that has none, and the helpers below use it unchecked.
QAccessibleInterface* interfaceOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

QString nameOf(QWidget* widget) { return interfaceOf(widget)->text(QAccessible::Name); }

// Keeps the order of the children, which is the order the tests take as the reading order.
QStringList childNames(QAccessibleInterface* parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

// What the window gives a screen reader: names, roles, descriptions, the
// reading order, and their updates after a change.
class AccessibilityTest : public ShownWindowTest {
    Q_OBJECT

private:
    // Names are passed as Latin-1, which is enough for component names such as "ComboBox1".
    QWidget* part(const char* name) const { return component(*form, QString::fromLatin1(name)); }

private slots:
    void windowIsANamedFrameReadInOrder()
    {
        QAccessibleInterface* window = interfaceOf(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Cromohm 1.0"));
        const QStringList names = childNames(window);
        // The order is the point here: each band comes before the results, and each value carries
        // its unit in its own name, so that it makes sense when heard alone.
        QCOMPARE(names.mid(0, 17),
                 QStringList(
                     {"Seleccione los colores de cada franja", "Franja 1: primera cifra, Amarillo, cifra 4",
                      "Franja 2: segunda cifra, Amarillo, cifra 4", "Franja 3: multiplicador, Amarillo, por 10000",
                      "Franja 4: tolerancia, Dorado, 5 por ciento", "Resistor", "Valor del resistor:", "440000 ohmios",
                      "440 kiloohmios", "0.44 megaohmios", "Tolerancia, m\u00E1s o menos", "tolerancia 5 por ciento",
                      "Grupo Ohmia", "Logotipo de Grupo Ohmia", "ver Software", "ver Libros", "Libros"}));
        // The 17 names above and these four make 21.
        QCOMPARE(names.size(), 21); // the promotion and the three credit lines close it
        for (int i = 0; i < window->childCount(); ++i) {
            // Client is the general role of a plain widget, which would tell a listener nothing
            // about the part.
            QVERIFY2(window->child(i)->role() != QAccessible::Client, qPrintable(names.at(i)));
            // Looking up a child's index must undo fetching the child by index, or a reader moving
            // between siblings would lose its place.
            QCOMPARE(window->indexOfChild(window->child(i)), i);
        }
    }

    void rolesNamesAndDescriptions_data()
    {
        // Columns are fetched by these names in the test function, so both must be changed
        // together.
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // A band list does not repeat the result: Tab over the four would read it four times.
        QTest::newRow("band 1") << "ComboBox1" << int(QAccessible::ComboBox)
                                << "Franja 1: primera cifra, Amarillo, cifra 4"
                                << "";
        QTest::newRow("band 4") << "ComboBox4" << int(QAccessible::ComboBox)
                                << "Franja 4: tolerancia, Dorado, 5 por ciento"
                                << "";
        // The picture's description spells out the band colours, which are otherwise only painted.
        QTest::newRow("resistor") << "Image1" << int(QAccessible::Graphic) << "Resistor"
                                  << "Resistor: amarillo, amarillo, amarillo, dorado";
        QTest::newRow("logo") << "Image2" << int(QAccessible::Graphic) << "Logotipo de Grupo Ohmia"
                              << "";
        // The unit labels keep their own names even though the value labels already speak the
        // unit.
        QTest::newRow("ohms") << "Label3" << int(QAccessible::StaticText) << "ohmios"
                              << "";
        QTest::newRow("kilohms") << "Label5" << int(QAccessible::StaticText) << "kiloohmios"
                                 << "";
        QTest::newRow("megohms") << "Label6" << int(QAccessible::StaticText) << "megaohmios"
                                 << "";
        // The range is 440 kilohms less and plus 5 per cent: 440 x 0.95 = 418 and 440 x 1.05 =
        // 462. The description also warns that 44 is not a standard pair of digits.
        QTest::newRow("tolerance") << "lblValorTolerancia" << int(QAccessible::StaticText) << "tolerancia 5 por ciento"
                                   << "De 418 kiloohmios a 462 kiloohmios (m\u00E1s o menos 5 por ciento). "
                                      "No es un valor normalizado "
                                      "(series E3 a E192): revise la lectura de las franjas.";
        QTest::newRow("books") << "ListView1" << int(QAccessible::List) << "Libros"
                               << "";
    }

    void rolesNamesAndDescriptions()
    {
        QFETCH(QString, component);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        // The fetched column variable hides the function of the same name, so the call needs the
        // leading colons.
        QAccessibleInterface* accessible = interfaceOf(::component(*form, component));
        // The table holds roles as int, so the actual role is converted to match.
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    // One change must reach the list itself, the value labels and the picture's description, with
    // nothing left over from the earlier choice.
    void aBandChangeReachesEveryName()
    {
        auto* first = component<QComboBox>(*form, QStringLiteral("ComboBox1"));
        first->setFocus();
        // One step down from Amarillo (4) is Azul (6), so 44 x 10000 becomes 64 x 10000.
        QTest::keyClick(first, Qt::Key_Down); // Azul: 640000 ohms
        QCOMPARE(nameOf(first), QStringLiteral("Franja 1: primera cifra, Azul, cifra 6"));
        // The name carries the band and its meaning, while the value is the bare colour.
        QCOMPARE(interfaceOf(first)->text(QAccessible::Value), QStringLiteral("Azul"));
        QCOMPARE(nameOf(part("lblValorKOhms")), QStringLiteral("640 kiloohmios"));
        QCOMPARE(interfaceOf(part("Image1"))->text(QAccessible::Description),
                 QStringLiteral("Resistor: azul, amarillo, amarillo, dorado"));

        // Positions count from 0, so 4 is the fifth and last entry of the tolerance list.
        pickWithMouse(*component<QComboBox>(*form, QStringLiteral("ComboBox4")), 4); // Sin franja
        QCOMPARE(nameOf(part("ComboBox4")), QStringLiteral("Franja 4: tolerancia, Sin franja, 20 por ciento"));
        QCOMPARE(nameOf(part("lblValorTolerancia")), QStringLiteral("tolerancia 20 por ciento"));
        QCOMPARE(interfaceOf(part("Image1"))->text(QAccessible::Description),
                 QStringLiteral("Resistor: azul, amarillo, amarillo, sin franja"));
    }

    // What changes away from the focus is announced: a notice in a status bar
    // that screen readers speak the moment it shows. (That it shows, and is
    // heard, only a real screen reader can tell: Qt sends nothing offscreen.)
    void changesAreAnnounced()
    {
        QVERIFY(lastNotice(*form).isEmpty()); // the reader reads the opening window itself
        // The notices below build on each other, so the order of these steps matters: the blue
        // first band is still in force when the multiplier changes and when the result is copied.
        auto* first = component<QComboBox>(*form, QStringLiteral("ComboBox1"));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Down); // Azul
        QCOMPARE(lastNotice(*form), QStringLiteral("Azul, cifra 6. 640 kiloohmios, 5 por ciento"));
        pickWithMouse(*component<QComboBox>(*form, QStringLiteral("ComboBox3")), 7); // Rojo
        // 64 x 100 = 6400 ohms, spoken as 6.4 kilohms.
        QCOMPARE(lastNotice(*form), QStringLiteral("Rojo, por 100. 6.4 kiloohmios, 5 por ciento"));
        // The shortcut is sent to a band list, so copying has to work while a list holds the
        // focus.
        QTest::keyClick(first, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(lastNotice(*form), QStringLiteral("Copiado: 6.4 kiloohmios, m\u00E1s o menos 5 por ciento "
                                                   "(azul, amarillo, rojo, dorado)"));
        // The first button switches the catalogue to the programs and the second switches back to
        // the books; each notice gives the number of titles.
        QTest::mouseClick(part("Button1"), Qt::LeftButton);
        QCOMPARE(lastNotice(*form), QStringLiteral("Cat\u00E1logo: Programas, 3 t\u00EDtulos"));
        QTest::mouseClick(part("Button2"), Qt::LeftButton);
        QCOMPARE(lastNotice(*form), QStringLiteral("Cat\u00E1logo: Libros, 8 t\u00EDtulos"));
    }

    // The opened list reads each entry with its meaning; the list shows the colour alone.
    void bandEntriesAreReadWithTheirMeaning_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<QStringList>("names");
        // The entries are in alphabetical order, not in the order of their digits, so a position
        // is not a digit: position 0 stands for 4 and position 5 for 0.
        QTest::newRow("band 1") << 1 << QStringList{"Amarillo, cifra 4",    "Azul, cifra 6",    "Blanco, cifra 9",
                                                    "Marr\u00F3n, cifra 1", "Naranja, cifra 3", "Negro, cifra 0",
                                                    "Plateado, cifra 8",    "Rojo, cifra 2",    "Verde, cifra 5",
                                                    "Violeta, cifra 7"};
        // The multiplier list has nine entries, with gold and silver as 0.1 and 0.01 and without
        // white and violet.
        QTest::newRow("band 3") << 3 << QStringList{"Amarillo, por 10000", "Azul, por 1000000", "Dorado, por 0.1",
                                                    "Marr\u00F3n, por 10", "Naranja, por 1000", "Negro, por 1",
                                                    "Plateado, por 0.01",  "Rojo, por 100",     "Verde, por 100000"};
        QTest::newRow("band 4") << 4
                                << QStringList{"Dorado, 5 por ciento", "Marr\u00F3n, 1 por ciento",
                                               "Plateado, 10 por ciento", "Rojo, 2 por ciento",
                                               "Sin franja, 20 por ciento"};
    }

    void bandEntriesAreReadWithTheirMeaning()
    {
        QFETCH(int, band);
        auto* list = component<QComboBox>(*form, QStringLiteral("ComboBox%1").arg(band));
        // The entries belong to the view that drops down, not to the closed list, so its interface
        // is the one to ask.
        QAccessibleInterface* entries = interfaceOf(list->view());
        QVERIFY(entries != nullptr);
        // Compares with the "names" column of the current row, order included.
        QTEST(childNames(entries), "names");
        QVERIFY(!list->itemText(0).contains(QLatin1Char(','))); // the list shows the colour alone
    }

    // Both catalogue lists are looked for before and after the click, so the test fails if the
    // hidden one is still read or the shown one is missing.
    void hiddenCatalogueListIsNotThere()
    {
        QAccessibleInterface* window = interfaceOf(form.get());
        QVERIFY(childNames(window).contains(QStringLiteral("Libros")));
        QVERIFY(!childNames(window).contains(QStringLiteral("Programas")));
        QTest::mouseClick(part("Button1"), Qt::LeftButton);
        QVERIFY(!childNames(window).contains(QStringLiteral("Libros")));
        QVERIFY(childNames(window).contains(QStringLiteral("Programas")));
    }

    void listOpensThroughItsAction()
    {
        auto* list = component<QComboBox>(*form, QStringLiteral("ComboBox3"));
        // Assistive tools can operate a widget through this interface without sending keys or
        // mouse events.
        QAccessibleActionInterface* actions = interfaceOf(list)->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        // The list may open only after events have been handled, so the check is repeated until it
        // holds or times out.
        QTRY_VERIFY(list->view()->isVisible());
        // The list has a single child, the drop-down, and the entries are the children of that
        // one.
        QCOMPARE(interfaceOf(list)->childCount(), 1);
        QCOMPARE(interfaceOf(list)->child(0)->childCount(), list->count());
        // The same action closes a list that is already open.
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(!list->view()->isVisible());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
