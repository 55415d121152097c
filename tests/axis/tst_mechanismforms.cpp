/*
 * Drives the six mechanism input forms the way a user does and checks what reaches the load page's
 * store. The tests of single forms build a fresh Store and make a form on its arrays; edits are
 * found by store index, and the checks compare store entries, displayed texts, red marks and the
 * loaddataok signal. A stored number stays in the field's own unit, and a unit box only changes
 * the factor used to show it and to read typed text. The last test goes through a whole axis page
 * to its torque and inertia read-outs.
 */
#include "support/fieldinput.h"
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

#include "axis/dividform.h"
#include "axis/gearform.h"
#include "axis/genlineform.h"
#include "axis/loadform.h"
#include "axis/loadphysics.h"
#include "axispage/newmodecalaulateform.h"
#include "axis/loadstore.h"
#include "axis/pulleyform.h"
#include "axis/siganform.h"
#include "axis/spinform.h"
#include "motordb/motordatabase.h"
#include "toolkit/formstyle.h"
#include "toolkit/inertiaformulas.h"
#include "toolkit/inputcommit.h"
#include "toolkit/jcalculatedialog.h"

using Inputs = QVector<QPair<int, QString>>;
// Lets the units and inputs columns carry this type; the alias keeps the comma in QPair<int,
// QString> out of the macro's argument list.
Q_DECLARE_METATYPE(Inputs)

namespace {

// The load page's store as a new page or a mechanism change leaves it.
struct Store
{
    char guards[62];
    // One number per field in the field's own unit, whatever unit is on show. The index is the
    // same one that the test rows and edit() use.
    double values[61];
    // Shown number = stored number × factor, and stored number = typed number ÷ factor. With mm
    // stored and m shown the factor is 0.001, so a stored 20 is shown as 0.02.
    double factors[61];

    Store()
    {
        for (int i = 0; i < 62; ++i)
            guards[i] = 0;
        for (int i = 0; i < 61; ++i) {
            values[i] = 0;
            factors[i] = 1.0;
        }
        // Efficiencies start at 0.9, the friction entry 26 at 0.05 and the travel entry 47 at 360
        // deg/rev. The default texts in fields_data(), the valid rows in freshForm_data() and the
        // worked figures that leave these entries untyped all depend on them.
        values[7] = 0.9;
        values[17] = 0.9;
        values[26] = 0.05;
        values[27] = 0.9;
        values[38] = 0.9;
        values[47] = 360;
        values[48] = 0.9;
        values[57] = 0.9;
    }
};

// The form works directly on the arrays of s, so s must outlive it. The tests declare the Store
// before the form, which makes the form go first at the end of the scope. Types outside 0 to 5
// give null.
std::unique_ptr<MechanismFormBase> makeForm(int type, Store& s)
{
    switch (type) {
    case 0:
        return std::make_unique<siganForm>(s.guards, s.values, s.factors);
    case 1:
        return std::make_unique<pulleyForm>(s.guards, s.values, s.factors);
    case 2:
        return std::make_unique<dividForm>(s.guards, s.values, s.factors);
    case 3:
        return std::make_unique<GearForm>(s.guards, s.values, s.factors);
    case 4:
        return std::make_unique<SpinForm>(s.guards, s.values, s.factors);
    case 5:
        return std::make_unique<GenLineForm>(s.guards, s.values, s.factors);
    }
    return nullptr;
}

// The name is derived from the store index, so the tests need no widget names for edits. findChild
// gives null when the form has no such edit, which fields() checks before it goes on.
QLineEdit* edit(QWidget* form, int index)
{
    return form->findChild<QLineEdit*>(MechanismFormBase::editName(index));
}

using TestInput::isRed;
using TestInput::pressButton;
using TestInput::typeInto;

// Has to be called before the click that opens the dialog: a modal dialog keeps the click from
// returning until it closes, so nothing placed after the click could operate it.
void onModal(std::function<void(JCalculateDialog*)> action)
{
    TestInput::onModal<JCalculateDialog>(std::move(action));
}

// One solid cylinder of 2 kg and radius 0.1 m: J = 0.5 x 2 x 0.1² = 0.01 kg·m².
void enterCylinderAndConfirm(JCalculateDialog* d)
{
    auto* table = d->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    table->item(RowMass, 3)->setText(QStringLiteral("2"));
    table->item(RowR1, 3)->setText(QStringLiteral("0.1"));
    pressButton(d, "pushButton");
}

const double Max = 999999.9;
// The factor lists pair by position with the unit lists below, and the entry equal to 1 is the
// stored unit. For mass, a stored 2 kg shows as 0.000002 kt, 0.002 t, 2 kg or 2000 g.
const QList<double> massF{0.000001, 0.001, 1, 1000};
const QList<double> lengthF{0.000001, 0.001, 0.1, 1, 1000};
const QList<double> forceF{0.000001, 0.001, 1};
// The turn and radian factors are rounded, and the expected values divide by these same numbers:
// 1.5 rad is stored as 1.5 / 0.0175 = 85.7143°, where an exact conversion would give 85.9437°.
const QList<double> angleF{0.00278, 0.0175, 1, 60, 3600};
const QList<double> inertiaF{1, 100, 10000, 1000000};
const QList<double> densityF{1000000, 1000, 1, 1000000000, 1000000, 1000};
const QList<double> torqueF{0.001, 1};
// All the digits matter, because fields() compares factors with a relative tolerance of about
// 1e-12. π / 180 taken from a longer π differs by about 3e-11 and would not count as equal.
const QList<double> rotaryF{0.017453292519444445, 1};
const QList<double> linearF{0.001, 0.1, 1};
const QStringList massU{"kt", "t", "kg", "g"};
const QStringList lengthU{"km", "m", "cm", "mm", "ɥm"};
const QStringList forceU{"MN", "KN", "N"};
const QStringList angleU{"转", "rad", "°", "′", "″"};
const QStringList inertiaU{"kg·m²", "kg·dm²", "kg·cm²", "kg·mm²"};
const QStringList densityU{"kg/m³", "kg/dm³", "kg/cm³", "g/m³", "g/dm³", "g/cm³"};
const QStringList torqueU{"kNm", "Nm"};
const QStringList rotaryU{"rad/rev", "deg/rev"};
const QStringList linearU{"m/rev", "cm/rev", "mm/rev"};

QString number(double x)
{
    // Ten digits keep 999999.9 and 1000000.9 as plain decimals. The default six would turn both
    // into 1e+06, and typed exponents are refused, as the "exponent refused" row shows.
    return QString::number(x, 'g', 10);
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot it is named after. Each row
// starts from its own Store or axis page, so no row depends on what an earlier one typed.
class TestMechanismForms : public QObject
{
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void freshForm_data();
    void freshForm();
    void typedInDisplayUnit_data();
    void typedInDisplayUnit();
    void unitChangeKeepsStateAndSignals();
    void staleFactorIsReset();
    void symbolLabels_data();
    void symbolLabels();
    void smallValueShownAndKept();
    void densityMenu();
    void calculator_data();
    void calculator();
    void buttonStyles_data();
    void buttonStyles();
    void workedFigures_data();
    void workedFigures();
};

// One row per store entry, 0 to 60, in store order. The commit bounds decide whether a typed
// number is stored at all; the check bounds decide whether the stored number is marked red. Where
// the commit range is wider, a number can be stored and still be marked: 0 for the ball screw lead
// is accepted, yet red because it is below 1.
void TestMechanismForms::fields_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("unitBox");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QList<double>>("factors");
    QTest::addColumn<int>("initialUnit");
    QTest::addColumn<double>("commitMin");
    QTest::addColumn<double>("commitMax");
    QTest::addColumn<double>("checkMin");
    QTest::addColumn<double>("checkMax");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shown");

    const QString kg = "最小：0.00kg\n最大：999999.90kg";
    const QString mm1 = "最小：1.00mm\n最大：999999.90mm";
    const QString mm0 = "最小：0.00mm\n最大：999999.90mm";
    const QString n = "最小：0.00N\n最大：999999.90N";
    const QString j = "最小：0.00kg·m²\n最大：999999.90kg·m²";
    const QString nm = "最小：0.00Nm\n最大：999999.90Nm";
    const QString coef = "最小：0.00\n最大：1.00";
    const QString eff = "最小：0.001\n最大：1.00";
    const QString ang = "最小：-90°\n最大：90°";
    const QStringList none;
    const QList<double> noF;

    // The values are streamed in the order of the addColumn calls above, so moving a column means
    // changing both places. Box names and shown texts must stay within Latin-1, while the tooltip
    // comes in as a QString because it holds Chinese characters.
    auto row = [](const char* name, int type, int index, const char* box, const QStringList& u,
                  const QList<double>& f, int init, double cmin, double cmax, double vmin,
                  double vmax, const QString& tip, const char* shown) {
        QTest::newRow(name) << type << index << QString::fromLatin1(box) << u << f << init << cmin
                            << cmax << vmin << vmax << tip << QString::fromLatin1(shown);
    };

    // ball screw
    row("screw M_L", 0, 0, "MLBox_3", massU, massF, 2, 0, Max, 0, Max, kg, "0");
    row("screw M_T", 0, 1, "MTBox_3", massU, massF, 2, 0, Max, 0, Max, kg, "0");
    // Here and for L_B and P_B a 0 can be stored but stays red, since the check starts at 1 mm.
    // Box names do not follow the symbols: LBBox_4 belongs to the diameter and LBBox_3 to the
    // length.
    row("screw D_B", 0, 2, "LBBox_4", lengthU, lengthF, 3, 0, Max, 1, Max, mm1, "0");
    row("screw L_B", 0, 3, "LBBox_3", lengthU, lengthF, 3, 0, Max, 1, Max, mm1, "0");
    // The only row whose check maximum lies below its commit maximum, so it alone runs the upper
    // red branch in fields().
    row("screw rho", 0, 4, "sgmdBox_3", densityU, densityF, 2, 0, Max, 0, 999.9999,
        "最小：0.00kg/cm³\n最大：999.9999kg/cm³", "0");
    row("screw P_B", 0, 5, "PBBox_3", lengthU, lengthF, 3, 0, Max, 1, Max, mm1, "0");
    row("screw mu", 0, 6, "", none, noF, -1, 0, 1, 0, 1, coef, "0");
    row("screw eta", 0, 7, "", none, noF, -1, 0, 1, 0.001, 1, eff, "0.900");
    row("screw F", 0, 8, "FBox_3", forceU, forceF, 2, 0, Max, 0, Max, n, "0");
    row("screw theta", 0, 9, "AngleBox_3", angleU, angleF, 2, -90, 90, -90, 90, ang, "0");
    row("screw F_F", 0, 10, "FFBox_3", forceU, forceF, 2, 0, Max, 0, Max, n, "0");
    row("screw J_OM", 0, 11, "JOMBox_3", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    row("screw J_OL", 0, 12, "JOLBox_3", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    // belt pulley
    row("pulley M_L", 1, 13, "MLBox_1", massU, massF, 2, 0, Max, 0.001, Max,
        "最小：0.001kg\n最大：999999.90kg", "0");
    row("pulley D_B", 1, 14, "DBBox_1", lengthU, lengthF, 3, 0, Max, 0.001, Max,
        "最小：0.001mm\n最大：999999.90mm", "0");
    row("pulley M_B", 1, 15, "MBBox_1", massU, massF, 2, 0, Max, 0, Max, kg, "0");
    row("pulley mu", 1, 16, "", none, noF, -1, 0, 1, 0, 1, coef, "0");
    row("pulley eta", 1, 17, "", none, noF, -1, 0, 1, 0.001, 1, eff, "0.900");
    row("pulley F", 1, 18, "FBox_1", forceU, forceF, 2, 0, Max, 0, Max, n, "0");
    row("pulley theta", 1, 19, "AngleBox_1", angleU, angleF, 2, -90, 90, -90, 90, ang, "0");
    row("pulley F_F", 1, 20, "FFBox_1", forceU, forceF, 2, 0, Max, 0, Max, n, "0");
    row("pulley J_OM", 1, 21, "JOMBox_1", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    row("pulley J_OL", 1, 22, "JOLBox_1", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    // rotary table
    row("table M_T", 2, 23, "MTBox_2", massU, massF, 2, 0, Max, 0, Max, kg, "0");
    row("table D_T", 2, 24, "DTBox_2", lengthU, lengthF, 3, 0, Max, 0, Max, mm0, "0");
    row("table M_L", 2, 25, "MLBox_2", massU, massF, 2, 0, Max, 0, Max, kg, "0");
    row("table mu", 2, 26, "", none, noF, -1, 0, 1, 0, 1, coef, "0.050");
    row("table eta", 2, 27, "", none, noF, -1, 0, 1, 0.001, 1, eff, "0.900");
    row("table D_SP", 2, 28, "RBox_3", lengthU, lengthF, 3, 0, Max, 0, Max, mm0, "0");
    row("table R", 2, 29, "RBox_2", lengthU, lengthF, 3, 0, Max, 0, Max, mm0, "0");
    row("table T_F", 2, 30, "TFBox_2", torqueU, torqueF, 1, 0, Max, 0, Max, nm, "0");
    row("table J_OM", 2, 31, "JOMBox_2", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    row("table J_OL", 2, 32, "JOLBox_2", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    // rack and pinion
    row("rack M_L", 3, 33, "MLBox_4", massU, massF, 2, 0, Max, 0, Max, kg, "0");
    row("rack M_R", 3, 34, "MRBox_4", massU, massF, 2, 0, Max, 0, Max, kg, "0");
    row("rack D_P", 3, 35, "DPBox_4", lengthU, lengthF, 3, 0, Max, 0.001, Max,
        "最小：0.001mm\n最大：999999.90mm", "0");
    row("rack J_P", 3, 36, "LPBox_4", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    row("rack mu", 3, 37, "", none, noF, -1, 0, 1, 0, 1, coef, "0");
    row("rack eta", 3, 38, "", none, noF, -1, 0, 1, 0.001, 1, eff, "0.900");
    row("rack F", 3, 39, "FBox_4", forceU, forceF, 2, 0, Max, 0, Max, n, "0");
    row("rack theta", 3, 40, "AngleBox_4", angleU, angleF, 2, -90, 90, -90, 90, ang, "0");
    row("rack F_F", 3, 41, "FFBox_4", forceU, forceF, 2, 0, Max, 0, Max, n, "0");
    row("rack J_OM", 3, 42, "JOMBox_4", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    row("rack J_OL", 3, 43, "JOLBox_4", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    // generic rotary
    row("rotary T_CM", 4, 44, "TCMBOX_5", torqueU, torqueF, 1, 0, Max, 0, Max, nm, "0");
    // Box names are matched by exact case: BOX here and Box on the next row are different
    // spellings. The T_F row of this same form uses TCBOX_6.
    row("rotary T_C", 4, 45, "TCBOX_5", torqueU, torqueF, 1, 0, Max, 0, Max, nm, "0");
    row("rotary J_L", 4, 46, "JLBox_5", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    row("rotary S_L", 4, 47, "LBBox_5", rotaryU, rotaryF, 1, 0, Max, 0.001, Max,
        "最小：0.001deg/rev\n最大：999999.90deg/rev", "360.000");
    row("rotary eta", 4, 48, "", none, noF, -1, 0, 1, 0.001, 1, eff, "0.900");
    row("rotary T_F", 4, 49, "TCBOX_6", torqueU, torqueF, 1, 0, Max, 0, Max, nm, "0");
    row("rotary J_OM", 4, 50, "JOMBox_5", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    row("rotary J_OL", 4, 51, "JOLBox_5", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    // generic linear
    row("linear T_CM", 5, 52, "TCMBOX_6", torqueU, torqueF, 1, 0, Max, 0, Max, nm, "0");
    row("linear F_C", 5, 53, "FCBOX_6", forceU, forceF, 2, 0, Max, 0, Max, n, "0");
    row("linear mu", 5, 54, "", none, noF, -1, 0, 1, 0, 1, coef, "0");
    row("linear M_L", 5, 55, "MLBOX_6", massU, massF, 2, 0, Max, 0, Max, kg, "0");
    row("linear S_L", 5, 56, "SLBOX_6", linearU, linearF, 2, 0, Max, 0.001, Max,
        "最小：0.001mm/rev\n最大：999999.90mm/rev", "0");
    row("linear eta", 5, 57, "", none, noF, -1, 0, 1, 0.001, 1, eff, "0.900");
    row("linear F_F", 5, 58, "FFBox_6", forceU, forceF, 2, 0, Max, 0, Max, n, "0");
    row("linear J_OM", 5, 59, "JOMBox_6", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
    row("linear J_OL", 5, 60, "JOLBox_6", inertiaU, inertiaF, 0, 0, Max, 0, Max, j, "0");
}

// Per field: default shown, tooltip, unit items and factors, commit and check bounds,
// and that the field writes its own entry only.
void TestMechanismForms::fields()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QString, unitBox);
    QFETCH(QStringList, units);
    QFETCH(QList<double>, factors);
    QFETCH(int, initialUnit);
    QFETCH(double, commitMin);
    QFETCH(double, commitMax);
    QFETCH(double, checkMin);
    QFETCH(double, checkMax);
    QFETCH(QString, toolTip);
    QFETCH(QString, shown);

    Store s;
    // A second fresh store serves as the reference: building the form and editing one field must
    // leave all other values and factors equal to it.
    const Store before;
    auto form = makeForm(type, s);
    QLineEdit* e = edit(form.get(), index);
    QVERIFY(e);
    QCOMPARE(e->text(), shown);
    QCOMPARE(e->toolTip(), toolTip);
    QCOMPARE(e->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(e->maximumWidth(), 100);

    // commit bounds: both ends are taken, one step beyond them is refused
    const double step = commitMax == 1 ? 0.5 : 1;
    typeInto(e, number(commitMax));
    QCOMPARE(s.values[index], commitMax);
    typeInto(e, number(commitMax + step));
    QCOMPARE(s.values[index], commitMax);
    typeInto(e, number(commitMin));
    QCOMPARE(s.values[index], commitMin);
    typeInto(e, number(commitMin - 1));
    QCOMPARE(s.values[index], commitMin);

    // check bounds: a stored value outside them stays but marks the field
    QSignalSpy spy(form.get(), &MechanismFormBase::loaddataok);
    // Written straight to the store, so checkInputs() has to judge the stored number: for an
    // efficiency the store now holds 0.001 while the last accepted input was 0.
    s.values[index] = checkMin;
    form->checkInputs();
    QVERIFY(!isRed(e));
    // Runs for fields such as the ball screw lead, where 0 is accepted but lies below the check
    // minimum of 1. The typed entry itself has to trigger the report, without a call to
    // checkInputs().
    if (checkMin > commitMin) {
        typeInto(e, number(commitMin));
        QCOMPARE(s.values[index], commitMin);
        QVERIFY(isRed(e));
        QCOMPARE(spy.last().at(0).toBool(), false);
    }
    if (checkMax < commitMax) {
        typeInto(e, QStringLiteral("1000"));
        QCOMPARE(s.values[index], 1000.0);
        QVERIFY(isRed(e));
        QCOMPARE(spy.last().at(0).toBool(), false);
    }
    typeInto(e, number(checkMax));
    QVERIFY(!isRed(e));

    // unit items and factors: the display follows, the stored value stays
    auto* box = unitBox.isEmpty() ? nullptr : form->findChild<QComboBox*>(unitBox);
    QCOMPARE(box != nullptr, !unitBox.isEmpty());
    if (box) {
        QStringList items;
        for (int k = 0; k < box->count(); ++k)
            items << box->itemText(k);
        QCOMPARE(items, units);
        QCOMPARE(box->currentIndex(), initialUnit);
        QCOMPARE(factors.at(initialUnit), 1.0);
        s.values[index] = 12.5;
        // every item in turn, ending back on the initial one
        for (int step = 1; step <= factors.size(); ++step) {
            const int k = (initialUnit + step) % factors.size();
            box->setCurrentIndex(k);
            QCOMPARE(s.factors[index], factors.at(k));
            QCOMPARE(s.values[index], 12.5);
            // After a unit change the text has six significant digits: 12.5 kg becomes 12500 in g
            // and 0.0125 in t.
            QCOMPARE(e->text(), QString::number(12.5 * factors.at(k), 'g', 6));
        }
    }

    // The field's own entry is left out because it ends at 12.5, or at the check maximum when
    // there is no unit box.
    for (int i = 0; i < 61; ++i) {
        if (i != index) {
            QCOMPARE(s.values[i], before.values[i]);
            QCOMPARE(s.factors[i], before.factors[i]);
        }
    }
}

void TestMechanismForms::freshForm_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("red");
    // The red entries are those that start at 0 and have a check minimum above 0; here 2, 3 and 5,
    // which all need at least 1 mm. These lists have to follow the check minimums in fields_data()
    // and the defaults in Store.
    QTest::newRow("ball screw") << 0 << false << QList<int>{2, 3, 5};
    QTest::newRow("belt pulley") << 1 << false << QList<int>{13, 14};
    QTest::newRow("rotary table") << 2 << true << QList<int>{};
    QTest::newRow("rack and pinion") << 3 << false << QList<int>{35};
    QTest::newRow("generic rotary") << 4 << true << QList<int>{};
    QTest::newRow("generic linear") << 5 << false << QList<int>{56};
}

// A form on a freshly reset store: its validity, its marked fields, its one
// signal, and that deleting it leaves the store as it was.
void TestMechanismForms::freshForm()
{
    QFETCH(int, type);
    QFETCH(bool, valid);
    QFETCH(QList<int>, red);

    Store s;
    auto form = makeForm(type, s);
    // Created after the form, so a report sent during construction is not counted and the single
    // signal belongs to checkInputs().
    QSignalSpy spy(form.get(), &MechanismFormBase::loaddataok);
    QCOMPARE(form->checkInputs(), valid);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), valid);
    for (const MechanismField& f : form->fields())
        QCOMPARE(isRed(edit(form.get(), f.index)), red.contains(f.index));

    // the form's only signal
    const QMetaObject* mo = form->metaObject();
    int signalCount = 0;
    // Starts past the methods that QWidget and its bases contribute, so only signals added by the
    // form classes are counted. A second signal in a form or in MechanismFormBase makes this fail.
    for (int m = QWidget::staticMetaObject.methodCount(); m < mo->methodCount(); ++m)
        signalCount += mo->method(m).methodType() == QMetaMethod::Signal;
    QCOMPARE(signalCount, 1);

    const int first = form->fields().first().index;
    s.values[first] = 7;
    // The value was changed without going through an edit, so a destructor that wrote the form's
    // own texts back would replace the 7.
    form.reset();
    QCOMPARE(s.values[first], 7.0);
}

// The columns follow the steps of the test: pick item, read before, type typed, then expect stored
// and shown. When back is 0 or more, that item is picked afterwards and backText is the text it
// must give. Rows without a box use -1 for item, and -1 in back skips the last step.
void TestMechanismForms::typedInDisplayUnit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("back");
    QTest::addColumn<QString>("backText");

    // 0.02 m ÷ 0.001 puts 20 mm in the store. Right after typing the text has three decimals,
    // 0.020; after the switch back to mm it is plain 20.
    QTest::newRow("lead in m") << 0 << 5 << "PBBox_3" << 1 << "0"
                               << "0.02" << 20.0 << "0.020" << 3 << "20";
    QTest::newRow("drum in m") << 1 << 14 << "DBBox_1" << 1 << "0"
                               << "0.2" << 200.0 << "0.200" << 3 << "200";
    QTest::newRow("angle in rad") << 1 << 19 << "AngleBox_1" << 1 << "0"
                                  << "1.5" << 1.5 / 0.0175 << "1.500" << 2 << "85.7143";
    // 1.6 / 0.0175 = 91.43°, past the 90° limit: the bounds apply to the converted number, not to
    // the typed one.
    QTest::newRow("rad beyond 90") << 1 << 19 << "AngleBox_1" << 1 << "0"
                                   << "1.6" << 0.0 << "0" << -1 << "";
    // 0.25 / 0.00278 = 89.93°, just inside the limit; the next row's 0.26 turns give 93.53° and
    // are refused.
    QTest::newRow("angle in turns") << 1 << 19 << "AngleBox_1" << 0 << "0"
                                    << "0.25" << 0.25 / 0.00278 << "0.250" << -1 << "";
    QTest::newRow("turns beyond 90") << 1 << 19 << "AngleBox_1" << 0 << "0"
                                     << "0.26" << 0.0 << "0" << -1 << "";
    QTest::newRow("table mass in t") << 2 << 23 << "MTBox_2" << 1 << "0"
                                     << "2" << 2000.0 << "2.000" << 3 << "2e+06";
    QTest::newRow("load mass over max") << 2 << 25 << "MLBox_2" << 1 << "0"
                                        << "1000" << 0.0 << "0" << -1 << "";
    QTest::newRow("mu above 1") << 2 << 26 << "" << -1 << "0.050"
                                << "1.5" << 0.05 << "0.050" << -1 << "";
    QTest::newRow("exponent refused") << 2 << 24 << "" << -1 << "0"
                                      << "1e3" << 0.0 << "0" << -1 << "";
    QTest::newRow("force in KN") << 3 << 39 << "FBox_4" << 1 << "0"
                                 << "3" << 3000.0 << "3.000" << 2 << "3000";
    QTest::newRow("negative angle") << 3 << 40 << "" << -1 << "0"
                                    << "-30" << -30.0 << "-30" << -1 << "";
    QTest::newRow("angle -90.5") << 3 << 40 << "" << -1 << "0"
                                 << "-90.5" << 0.0 << "0" << -1 << "";
    QTest::newRow("rack angle in rad") << 3 << 40 << "AngleBox_4" << 1 << "0"
                                       << "1" << 1 / 0.0175 << "1.000" << -1 << "";
    // Entry 47 starts at 360 deg/rev, so the edit shows 6.28319 before typing. The typed 3.14159
    // is stored as about 179.99985, which six significant digits show as 180.
    QTest::newRow("travel in rad/rev")
        << 4 << 47 << "LBBox_5" << 0 << "6.28319"
        << "3.14159" << 3.14159 / 0.017453292519444445 << "3.142" << 1 << "180";
    QTest::newRow("torque in kNm") << 5 << 52 << "TCMBOX_6" << 0 << "0"
                                   << "2" << 2000.0 << "2.000" << 1 << "2000";
    QTest::newRow("travel in m/rev") << 5 << 56 << "SLBOX_6" << 0 << "0"
                                     << "0.005" << 5.0 << "0.005" << 2 << "5";
    QTest::newRow("small travel in m/rev") << 5 << 56 << "SLBOX_6" << 0 << "0"
                                           << "0.0005" << 0.5 << "0.0005" << 2 << "0.5";
}

// A number typed in the shown unit is stored in the field's own unit.
void TestMechanismForms::typedInDisplayUnit()
{
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(QString, box);
    QFETCH(int, item);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QFETCH(int, back);
    QFETCH(QString, backText);

    Store s;
    auto form = makeForm(type, s);
    QComboBox* unit = box.isEmpty() ? nullptr : form->findChild<QComboBox*>(box);
    if (unit)
        unit->setCurrentIndex(item);
    QLineEdit* e = edit(form.get(), index);
    QCOMPARE(e->text(), before);
    typeInto(e, typed);
    // The tolerance is relative for numbers above 1 and a fixed 1e-9 below, so refused rows that
    // expect 0 still have a usable bound.
    QVERIFY2(std::fabs(s.values[index] - stored) <= 1e-9 * std::max(1.0, std::fabs(stored)),
             qPrintable(QString::number(s.values[index], 'g', 12)));
    QCOMPARE(e->text(), shown);
    // The rows with back at 0 or more all name a box, so unit is not null here. A new row with an
    // empty box must keep back at -1.
    if (back >= 0) {
        unit->setCurrentIndex(back);
        QCOMPARE(e->text(), backText);
    }
}

void TestMechanismForms::unitChangeKeepsStateAndSignals()
{
    Store s;
    siganForm form(s.guards, s.values, s.factors);
    QSignalSpy spy(&form, &MechanismFormBase::loaddataok);
    QLineEdit* lead = edit(&form, 5);
    // Already red without a call to checkInputs(): building the form marks a lead of 0, which is
    // below 1 mm.
    QVERIFY(isRed(lead));
    form.findChild<QComboBox*>("PBBox_3")->setCurrentIndex(1);
    QVERIFY(isRed(lead));
    // Only the shown unit changed and not the stored number, so there is nothing new to report.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(s.values[5], 0.0);

    // the tooltip keeps naming the stored unit
    QCOMPARE(lead->toolTip(), QStringLiteral("最小：1.00mm\n最大：999999.90mm"));
    // a shaft length shown in m has six significant digits
    s.values[3] = 2.3456789;
    form.findChild<QComboBox*>("LBBox_3")->setCurrentIndex(1);
    QCOMPARE(edit(&form, 3)->text(), QStringLiteral("0.00234568"));
}

void TestMechanismForms::staleFactorIsReset()
{
    // a factor left in the store by an earlier form ("m" chosen for the lead)
    Store s;
    // With this factor still in force the lead would show as 0.010, and a typed 12 would be stored
    // as 12 / 0.001 = 12000.
    s.factors[5] = 0.001;
    s.values[5] = 10;
    siganForm form(s.guards, s.values, s.factors);
    QLineEdit* lead = edit(&form, 5);
    QCOMPARE(lead->text(), QStringLiteral("10.000"));
    QCOMPARE(form.findChild<QComboBox*>("PBBox_3")->currentText(), QStringLiteral("mm"));
    typeInto(lead, QStringLiteral("12"));
    QCOMPARE(s.values[5], 12.0);
    QCOMPARE(s.factors[5], 1.0);
}

void TestMechanismForms::symbolLabels_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    // The text is compared as markup and not as rendered. The two rotary table rows below expect a
    // different subscript tag, so the two spellings are not interchangeable even though they look
    // alike.
    const QString sub = QStringLiteral(
        "<html><head/><body><p>%1<span style=\" vertical-align:sub;\">%2</span></p></body></html>");
    const QString star = QStringLiteral(
        "<html><head/><body><p>%1<span style=\" color:#ff0000;\">*</span></p></body></html>");
    QTest::newRow("screw M_L") << 0 << "sigan_ML" << sub.arg("M", "L");
    QTest::newRow("screw J_OM") << 0 << "sigan_JOM" << sub.arg("J", "OM");
    QTest::newRow("screw lead") << 0 << "label_6" << star.arg("滚珠丝杆螺距");
    QTest::newRow("pulley D_B") << 1 << "sigan_DB_2" << sub.arg("D", "B");
    QTest::newRow("pulley theta") << 1 << "siganAngle_2"
                                  << "θ";
    QTest::newRow("table M_T") << 2 << "sigan_ML_3"
                               << "M<sub>T</sub>";
    QTest::newRow("table D_SP") << 2 << "sigan_F_3"
                                << "D<sub>SP</sub>";
    QTest::newRow("rack pinion") << 3 << "label_10" << star.arg("小齿轮直径");
    QTest::newRow("rack eta") << 3 << "miu_4"
                              << "ηL";
    QTest::newRow("rotary T_CM") << 4 << "sigan_TCM_5" << sub.arg("T", "CM");
    QTest::newRow("linear F_C") << 5 << "sigan_MT_4" << sub.arg("F", "C");
    QTest::newRow("linear eta") << 5 << "miu_5"
                                << "ηL";
}

void TestMechanismForms::symbolLabels()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QString, text);
    Store s;
    auto form = makeForm(type, s);
    auto* l = form->findChild<QLabel*>(label);
    QVERIFY(l);
    QCOMPARE(l->text(), text);
}

void TestMechanismForms::smallValueShownAndKept()
{
    Store s;
    s.values[42] = 0.0005;
    GearForm form(s.guards, s.values, s.factors);
    QLineEdit* e = edit(&form, 42);
    QCOMPARE(e->text(), QStringLiteral("5.0e-04"));
    // The edit shows an exponent, a form that typed input refuses, so pressing Return must not
    // cost the value. The store keeps 0.0005 and the edit is rewritten as a plain decimal.
    QTest::keyClick(e, Qt::Key_Return); // finished without a change
    QCOMPARE(s.values[42], 0.0005);
    QCOMPARE(e->text(), QStringLiteral("0.0005"));
}

void TestMechanismForms::densityMenu()
{
    Store s;
    siganForm form(s.guards, s.values, s.factors);
    auto* button = form.findChild<QPushButton*>("desBtn");
    QVERIFY(button->menu());
    const QList<QAction*> actions = button->menu()->actions();
    // The object names are densities in kg/dm³, and their order counts: workedFigures() picks
    // action 4, the 7.85 one, by position.
    const QStringList names{"2.70", "7.87", "8.96", "11.36", "7.85",
                            "8.55", "8.15", "1.39", "0.92"};
    QCOMPARE(actions.size(), names.size());
    for (int k = 0; k < actions.size(); ++k)
        QCOMPARE(actions[k]->objectName(), names[k]);
    QCOMPARE(actions[0]->text(), QStringLiteral(" 铝\n 2.70kg/dm³"));
    QCOMPARE(actions[5]->text(), QStringLiteral(" 铜锌合金\n 8.55kg/dm³"));

    QSignalSpy spy(&form, &MechanismFormBase::loaddataok);
    QLineEdit* e = edit(&form, 4);
    actions[0]->trigger();
    QCOMPARE(e->text(), QStringLiteral("0.0027"));
    QCOMPARE(s.values[4], 0.0027);
    QCOMPARE(spy.count(), 1);
    // With kg/dm³ on show the factor is 1000, so the action has to write 2.7000 to the edit while
    // the store gets 0.0027 again. A pick that ignored the unit would store 2.7 or show 0.0027.
    form.findChild<QComboBox*>("sgmdBox_3")->setCurrentIndex(1); // kg/dm³
    actions[0]->trigger();
    QCOMPARE(e->text(), QStringLiteral("2.7000"));
    QCOMPARE(s.values[4], 0.0027);
}

void TestMechanismForms::calculator_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    // True only for the two ball screw rows. Elsewhere the form is not the dialog's parent, yet
    // calculator() still expects the dialog to be gone once the form is.
    QTest::addColumn<bool>("childOfForm");
    QTest::newRow("screw J_OM") << 0 << "motorCulBtn_3" << 11 << true;
    QTest::newRow("screw J_OL") << 0 << "motorCulBtn_4" << 12 << true;
    QTest::newRow("pulley J_OM") << 1 << "motorCulBtn_5" << 21 << false;
    QTest::newRow("pulley J_OL") << 1 << "motorCulBtn_6" << 22 << false;
    QTest::newRow("table J_OM") << 2 << "motorCulBtn" << 31 << false;
    QTest::newRow("table J_OL") << 2 << "motorCulBtn_2" << 32 << false;
    QTest::newRow("rack J_P") << 3 << "GearJCulBtn" << 36 << false;
    QTest::newRow("rack J_OM") << 3 << "motorCulBtn_7" << 42 << false;
    QTest::newRow("rack J_OL") << 3 << "motorCulBtn_8" << 43 << false;
    QTest::newRow("rotary J_L") << 4 << "motorCulBtn_46" << 46 << false;
    QTest::newRow("rotary J_OM") << 4 << "motorCulBtn_50" << 50 << false;
    QTest::newRow("rotary J_OL") << 4 << "motorCulBtn_51" << 51 << false;
    QTest::newRow("linear J_OM") << 5 << "motorCulBtn_11" << 59 << false;
    QTest::newRow("linear J_OL") << 5 << "motorCulBtn_12" << 60 << false;
}

// The calculator takes its total only when the user confirms it; it keeps its rows
// for the form's life and goes with the form.
void TestMechanismForms::calculator()
{
    QFETCH(int, type);
    QFETCH(QString, button);
    QFETCH(int, index);
    QFETCH(bool, childOfForm);

    Store s;
    auto form = makeForm(type, s);
    auto* btn = form->findChild<QPushButton*>(button);
    QVERIFY(btn);
    QVERIFY(!btn->icon().isNull());
    QLineEdit* e = edit(form.get(), index);
    QSignalSpy spy(form.get(), &MechanismFormBase::loaddataok);
    // A QPointer turns null when its object is deleted, which is how the end of the test sees that
    // the dialog went with the form.
    QPointer<JCalculateDialog> first;
    QPointer<JCalculateDialog> dialog;
    const auto cancel = [&dialog](JCalculateDialog* d) {
        dialog = d;
        pressButton(d, "pushButton_2");
    };

    // closed without OK on first use: the value stays, the field is rewritten
    typeInto(e, QStringLiteral("0.25"));
    // Drops the reports caused by typing 0.25, so the count below covers the calculator run alone.
    spy.clear();
    onModal(cancel);
    btn->click();
    QCOMPARE(s.values[index], 0.25);
    QCOMPARE(e->text(), QStringLiteral("0.25"));
    QCOMPARE(spy.count(), 1);
    first = dialog;
    // The dialog is still alive after closing, which is what lets it keep its rows for the next
    // run.
    QVERIFY(first);
    QCOMPARE(first->parentWidget() == form.get(), childOfForm);

    // confirmed: the total is taken
    onModal([&dialog](JCalculateDialog* d) {
        dialog = d;
        enterCylinderAndConfirm(d);
    });
    btn->click();
    QCOMPARE(dialog, first);
    QCOMPARE(s.values[index], 0.01);
    QCOMPARE(e->text(), QStringLiteral("0.01"));

    // a value typed since survives a later run closed without OK
    typeInto(e, QStringLiteral("0.5"));
    // The rows of the confirmed run are still in the dialog, with their total of 0.01. A form that
    // copied the total on each close, confirmed or not, would overwrite the 0.5 here.
    onModal(cancel);
    btn->click();
    QCOMPARE(dialog, first);
    QCOMPARE(s.values[index], 0.5);
    QCOMPARE(first->table()->item(RowMass, 3)->text(), QStringLiteral("2"));

    form.reset();
    // Checked with no event loop in between, so a deletion put off with deleteLater() would still
    // be pending and fail here.
    QVERIFY(first.isNull());
    QCOMPARE(s.values[index], 0.5);
}

void TestMechanismForms::buttonStyles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("style");
    const QString shared = readStyleSheet(QStringLiteral(":/rec/pushBtn.qss"));
    const QString own = QStringLiteral("QPushButton{\nborder:0px;\n\n\n}");
    const QString flat = QStringLiteral("border:0px;");
    QTest::newRow("screw menu")
        << 0 << "desBtn"
        << "QPushButton::menu-indicator{image:none;} QPushButton{border:0px;}";
    QTest::newRow("screw calculator") << 0 << "motorCulBtn_3" << shared;
    QTest::newRow("pulley calculator") << 1 << "motorCulBtn_6" << shared;
    QTest::newRow("pulley spacer") << 1 << "pushButton" << flat;
    QTest::newRow("table calculator") << 2 << "motorCulBtn" << own;
    QTest::newRow("table spacer") << 2 << "pushButton" << flat;
    QTest::newRow("rack calculator") << 3 << "GearJCulBtn" << shared;
    QTest::newRow("rotary calculator") << 4 << "motorCulBtn_46" << flat;
    QTest::newRow("linear calculator") << 5 << "motorCulBtn_12" << flat;
    QTest::newRow("linear spacer") << 5 << "pushButton" << flat;
}

void TestMechanismForms::buttonStyles()
{
    QFETCH(int, type);
    QFETCH(QString, button);
    QFETCH(QString, style);
    // Without this, a resource that did not load would give an empty expected style and match a
    // button that has none.
    QVERIFY(!style.isEmpty());
    Store s;
    auto form = makeForm(type, s);
    auto* btn = form->findChild<QPushButton*>(button);
    QVERIFY(btn);
    QCOMPARE(btn->styleSheet(), style);
    QCOMPARE(btn->isEnabled(), button != QLatin1String("pushButton"));
    // the shared sheets reach the inputs of every form
    QCOMPARE(form->findChild<QComboBox*>()->styleSheet(), readStyleSheet(":/rec/box.qss"));
    // and every button that names its picture shows it
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        // The property is the marker: a button without it may have no picture and is passed over.
        if (b->property("sharedIcon").isValid())
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
    }
}

// units and inputs are keyed by store entry. Entries that a row does not type keep their defaults,
// so the rows without an efficiency rely on 0.9 and the rotary table also on a friction of 0.05.
// The inertias and torques are in kg·m² and N·m, and the two texts are what the page prints.
void TestMechanismForms::workedFigures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Inputs>(
        "units"); // store entry of a unit box -> item, chosen before the values
    QTest::addColumn<Inputs>("inputs"); // store entry -> typed text
    QTest::addColumn<int>("material");  // density menu action, -1 for none
    QTest::addColumn<double>("torque");
    QTest::addColumn<double>("inertia");
    QTest::addColumn<QString>("torqueText");
    QTest::addColumn<QString>("inertiaText");

    // 100 kg level, μ 0.1, lead 10 mm (typed as 0.01 m), η 0.9, a steel shaft of
    // Ø20 × 500 mm, 4 kg·cm² at the motor: TL = 98 × 0.01 / (0.9 × 2π) = 0.1733 N·m;
    // J = 100 × (0.01 / 2π)² + 7850 × π × 0.5 × 0.02⁴ / 32 + 0.0004 = 7.1496e-4 kg·m².
    QTest::newRow("ball screw") << 0 << Inputs{{5, "1"}, {11, "2"}}
                                << Inputs{{0, "100"},  {2, "20"},  {3, "500"},
                                          {5, "0.01"}, {6, "0.1"}, {11, "4"}}
                                << 4 << 0.98 / (0.9 * 6.283185307) << 0.0003149567149 + 0.0004
                                << "0.173Nm"
                                << "7.1e-04kg·m²";
    // 10 kg on the belt, Ø100 mm drums of 2 kg, μ 0.1, η 0.9, 0.01 kg·m² at the motor:
    // TL = 9.8 × 0.1 × 0.1 / 1.8 = 0.5444 N·m; J = 10 × 0.05² + 2 × 2 × 0.1² / 8 + 0.01 = 0.04.
    QTest::newRow("belt pulley")
        << 1 << Inputs{} << Inputs{{13, "10"}, {14, "100"}, {15, "2"}, {16, "0.1"}, {21, "0.01"}}
        << -1 << 9.8 * 0.1 / 1.8 << 0.04 << "0.544Nm"
        << "0.04kg·m²";
    // 50 kg table of Ø400 mm, 20 kg at 100 mm, support Ø300 mm, μ 0.05, 1 N·m, η 0.9:
    // TL = (70 × 9.8 × 0.05 × 0.15 + 1) / 0.9 = 6.828 N·m; J = 50 × 0.4² / 8 + 20 × 0.1² = 1.2.
    QTest::newRow("rotary table") << 2 << Inputs{} << Inputs{{23, "50"},  {24, "400"}, {25, "20"},
                                                             {29, "100"}, {28, "300"}, {30, "1"}}
                                  << -1 << 6.827777777777778 << 1.2 << "6.828Nm"
                                  << "1.2kg·m²";
    // 30 + 10 kg up 30°, μ 0.1, 20 N, pinion Ø50 mm of 0.001 kg·m², η 0.9:
    // FAX = (0.1 cos 30° + sin 30°) × 392 + 20 = 249.948 N; TL = FAX × 0.05 / 1.8 = 6.943 N·m;
    // J = 40 × 0.025² + 0.001 = 0.026.
    QTest::newRow("rack and pinion")
        << 3 << Inputs{} << Inputs{{33, "30"},  {34, "10"}, {35, "50"}, {36, "0.001"},
                                   {37, "0.1"}, {39, "20"}, {40, "30"}}
        << -1 << 6.943005439543413 << 0.026 << "6.943Nm"
        << "0.026kg·m²";
    // (5 + 1) / 0.8 + 2 at the motor = 9.5 N·m; 0.5 + 0.1 + 0.05 = 0.65 kg·m².
    QTest::newRow("generic rotary")
        << 4 << Inputs{} << Inputs{{44, "2"}, {45, "5"},    {46, "0.5"}, {48, "0.8"},
                                   {49, "1"}, {50, "0.05"}, {51, "0.1"}}
        << -1 << 9.5 << 0.65 << "9.5Nm"
        << "0.65kg·m²";
    // (100 + 20) N over 10 mm/rev at η 0.9, plus 0.5 N·m = 0.7122 N·m; 50 kg × (0.01 / 2π)².
    QTest::newRow("generic linear")
        << 5 << Inputs{} << Inputs{{52, "0.5"}, {53, "100"}, {55, "50"}, {56, "10"}, {58, "20"}}
        << -1 << 0.712206590795259 << 0.00012665147956016215 << "0.712Nm"
        << "1.3e-04kg·m²";
}

// Values entered through the form of an axis page reach its read-out as a hand
// calculation says: mechanism chosen on the load page, fields typed, Torque and LoadJ.
void TestMechanismForms::workedFigures()
{
    QFETCH(int, type);
    QFETCH(Inputs, units);
    QFETCH(Inputs, inputs);
    QFETCH(int, material);
    QFETCH(double, torque);
    QFETCH(double, inertia);
    QFETCH(QString, torqueText);
    QFETCH(QString, inertiaText);

    MotorDatabase db{QStringLiteral("none.xml")};
    NewModeCalaulateForm page(&db);
    loadForm* load = page.loadPage();
    // Ball screw is the mechanism a new page starts with, so its row needs no switch.
    if (type != 0) {
        // The switch can bring up a modal message box, and setCurrentIndex() does not return until
        // it is answered. The zero timer is therefore started first and fires inside the box's own
        // event loop, where it presses OK.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        load->findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(type);
    }
    QCOMPARE(load->currentMechanism, type);
    auto* form = qobject_cast<MechanismFormBase*>(load->mechanismForm);
    QVERIFY(form);
    QLineEdit* torqueEdit = page.findChild<QLineEdit*>(QStringLiteral("Torque"));
    QLineEdit* inertiaEdit = page.findChild<QLineEdit*>(QStringLiteral("LoadJ"));
    // Nothing has been entered yet, so the texts checked at the end can only come from the entries
    // below.
    QCOMPARE(torqueEdit->text(), QStringLiteral("0Nm"));

    // Units come first because typed text is read in the unit on show: 0.01 typed before the
    // switch to m would be taken as 0.01 mm. The box name is looked up through fields(), since it
    // cannot be derived from the index.
    for (const auto& u : units) {
        for (const MechanismField& f : form->fields()) {
            if (f.index == u.first)
                form->findChild<QComboBox*>(f.unitBox)->setCurrentIndex(u.second.toInt());
        }
    }
    for (const auto& in : inputs)
        typeInto(edit(form, in.first), in.second);
    if (material >= 0)
        form->findChild<QPushButton*>("desBtn")->menu()->actions().at(material)->trigger();

    // The last edit's report made the page recalculate; no further call is needed.
    QVERIFY(page.loadOk);
    QCOMPARE(torqueEdit->text(), torqueText);
    QCOMPARE(inertiaEdit->text(), inertiaText);
    QVERIFY(page.physics.loadValid);
    // The hand figures hold no factor for NI or ETA, so both have to be 1 for the comparisons
    // below.
    QCOMPARE(page.NI, 1.0);
    QCOMPARE(page.ETA, 1.0);
    QVERIFY2(std::fabs(page.TM - torque) <= 1e-9 * torque,
             qPrintable(QString::number(page.TM, 'g', 12)));
    QVERIFY2(std::fabs(page.J - inertia) <= 1e-9 * inertia,
             qPrintable(QString::number(page.J, 'g', 12)));
}

QTEST_MAIN(TestMechanismForms)
#include "tst_mechanismforms.moc"
