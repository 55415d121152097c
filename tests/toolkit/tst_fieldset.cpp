#include <QLineEdit>
#include <QtTest>
#include <cmath>

#include "support/fieldinput.h"
#include "toolkit/fieldset.h"
#include "toolkit/jcalculatedialog.h"
#include "toolkit/unitfactors.h"

using TestInput::isRed;
using TestInput::typeInto;

// Two fields over one form's arrays: a mass in a unit box (stored kg) and a
// plain factor with its own bounds.
struct Form
{
    Form()
    {
        mass = new QLineEdit(&widget);
        factor = new QLineEdit(&widget);
        set.bind(values, factors, guards);
        set.add({3, mass, massUnitFactor, 0.001, 1000, 0.001, 1000});
        set.add({5, factor, nullptr, 1, 10, 1, 10});
        QObject::connect(mass, &QLineEdit::editingFinished, [this] { set.commit(3); });
        QObject::connect(factor, &QLineEdit::editingFinished, [this] { set.commit(5); });
    }
    QWidget widget;
    QLineEdit* mass;
    QLineEdit* factor;
    double values[6] = {0, 0, 0, 2, 0, 0};
    double factors[6] = {7, 7, 7, 7, 7, 7}; // left behind by an earlier table
    char guards[6] = {};
    FieldSet set;
};

class TestFieldSet : public QObject
{
    Q_OBJECT
private slots:
    void commitInDisplayUnitAndBounds();
    void checkMarksEveryFieldOnItsOwn();
    void calculatorTakesOnlyAConfirmedTotal_data();
    void calculatorTakesOnlyAConfirmedTotal();
    void unitChangeShowsAsNeededInCalculators();
};

void TestFieldSet::commitInDisplayUnitAndBounds()
{
    Form f;
    QCOMPARE(f.factors[3], 1.0); // a stale factor would put the value in the wrong unit
    f.set.changeUnit(3, 3);      // g
    QCOMPARE(f.mass->text(), QStringLiteral("2000"));
    QCOMPARE(f.values[3], 2.0);
    typeInto(f.mass, "2500");
    QCOMPARE(f.values[3], 2.5);
    typeInto(f.mass, "5000000"); // 5 t: beyond the commit bound
    QCOMPARE(f.values[3], 2.5);
    typeInto(f.mass, "1e3"); // no number by the pattern
    QCOMPARE(f.values[3], 2.5);
    QCOMPARE(f.values[5], 0.0);
}

void TestFieldSet::checkMarksEveryFieldOnItsOwn()
{
    Form f;
    QVERIFY(!f.set.checkAll()); // the factor is 0, below its bound
    QVERIFY(!isRed(f.mass));
    QVERIFY(isRed(f.factor));
    f.values[5] = 10;
    QVERIFY(f.set.checkAll());
    QVERIFY(!isRed(f.factor));
    f.values[3] = std::nan("");
    QVERIFY(!f.set.checkOne(3));
    QVERIFY(isRed(f.mass));
    f.set.setNormalStyle(QString());
    f.values[3] = 1;
    QVERIFY(f.set.checkOne(3));
    QCOMPARE(f.mass->styleSheet(), QString());
}

void TestFieldSet::calculatorTakesOnlyAConfirmedTotal_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("takeMass");
    QTest::addColumn<double>("expected");
    QTest::newRow("closed without OK") << false << false << 2.0;
    QTest::newRow("OK, mass") << true << true << 6.0;
    QTest::newRow("OK, inertia") << true << false << 0.5 * 6.0 * 0.1 * 0.1;
}

void TestFieldSet::calculatorTakesOnlyAConfirmedTotal()
{
    QFETCH(bool, confirm);
    QFETCH(bool, takeMass);
    QFETCH(double, expected);
    Form f;
    JCalculateDialog dialog;
    // An earlier run's totals must not come back when this run is closed.
    dialog.totalInertia = 9;
    dialog.totalMass = 9;
    QTimer::singleShot(0, [&] {
        if (confirm) {
            dialog.totalInertia = 0.5 * 6.0 * 0.1 * 0.1;
            dialog.totalMass = 6.0;
        }
        dialog.close();
    });
    const bool changed = f.set.runCalculator(3, dialog, takeMass);
    QCOMPARE(f.values[3], expected);
    QCOMPARE(changed, confirm);
    QCOMPARE(f.mass->text(), QString::number(expected, 'g', 6));
}

// A calculator's field shows a unit change with only the decimals it needs,
// as its commits; the pages' fields keep 'g'.
void TestFieldSet::unitChangeShowsAsNeededInCalculators()
{
    Form pages;
    pages.values[3] = 0.00012345;
    pages.set.changeUnit(3, 3); // g
    QCOMPARE(pages.mass->text(), QStringLiteral("0.12345"));
    Form calculator;
    calculator.set.showCommitsAsNeeded();
    calculator.values[3] = 0.00012345;
    calculator.set.changeUnit(3, 3);
    QCOMPARE(calculator.mass->text(), QStringLiteral("0.123"));
}

QTEST_MAIN(TestFieldSet)
#include "tst_fieldset.moc"
