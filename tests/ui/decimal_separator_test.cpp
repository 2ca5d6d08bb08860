/*
 * Checks that the decimal comma reaches the starting value and those recalculated after a choice,
 * on a form the case builds itself.
 */
#include "frmTintohm.h"
#include "window_probe.h"

#include <QComboBox>
#include <QTest>

// Run with the user's settings asking for a decimal comma.
class DecimalSeparatorTest : public QObject {
    Q_OBJECT

private slots:
    void commaReachesEveryValue()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(caption(form, QStringLiteral("lblValorMOhms")), QStringLiteral("0,44"));

        pickWithMouse(*component<QComboBox>(form, QStringLiteral("ComboBox2")), 9); // Violeta
        pickWithMouse(*component<QComboBox>(form, QStringLiteral("ComboBox3")), 2); // Dorado
        // The first list still stands for 4, so with violet's 7 the digits are 47, and gold's
        // factor of 0.1 makes 4.7 ohms. The scientific form needs the comma too.
        QCOMPARE(caption(form, QStringLiteral("lblValorOhms")), QStringLiteral("4,7"));
        QCOMPARE(caption(form, QStringLiteral("lblValorKOhms")), QStringLiteral("0,0047"));
        QCOMPARE(caption(form, QStringLiteral("lblValorMOhms")), QStringLiteral("4,7E-6"));
    }
};

QTEST_MAIN(DecimalSeparatorTest)
#include "decimal_separator_test.moc"
