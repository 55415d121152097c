/*
 * Checks how the flat load store is turned into a LoadResult, and that torque and inertia computed
 * from it match hand-worked figures. mapping() runs once for each mechanism type 0 to 5 against a
 * store whose entries are all distinct, so a swapped index or a missed unit conversion shows up as
 * a wrong number. A further test tries type numbers just outside that range, and the last one
 * sends entered values through fillLoadResultFromStore() into calculateAxis().
 */
#include <QtTest>

#include <initializer_list>
#include <utility>

#include "axis/loadphysics.h"
#include "axis/loadstore.h"

using F = LoadResult::Field;
using Expected = QVector<QPair<int, double>>;

// The alias is needed as well as the registration, because the comma inside QPair<int, double>
// would split the macro's argument. Once registered, the type can travel through addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Expected)

namespace {

// Store entries i hold i + 1, so every field shows which entry it came from.
QVector<double> numberedStore()
{
    QVector<double> v(LoadStoreSize);
    for (int i = 0; i < LoadStoreSize; ++i)
        v[i] = i + 1;
    return v;
}

// Starts from all zeros, so entries left out of the list count as 0 in the later calculation. Each
// index must be below LoadStoreSize.
QVector<double> store(std::initializer_list<std::pair<int, double>> entries)
{
    QVector<double> v(LoadStoreSize, 0.0);
    for (const auto &e : entries)
        v[e.first] = e.second;
    return v;
}

// Negative, while numberedStore() holds only positive numbers, so no mapped field can equal it by
// chance.
constexpr double untouched = -12345.0;

} // namespace

class TestLoadStore : public QObject
{
    Q_OBJECT
private slots:
    void mapping_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Expected>("expected");

        // Millimetres divide by 1000, kg/cm³ multiplies by 1000000, the rest is taken as stored.
        QTest::newRow("ball screw") << 0 << Expected{{F::M, 1 + 2},        {F::D, 3 / 1000.0},
                                                     {F::L_B, 4 / 1000.0}, {F::Rho, 5 * 1000000.0},
                                                     {F::P_B, 6 / 1000.0}, {F::Mu, 7},
                                                     {F::Eta, 8},          {F::F_A, 9},
                                                     {F::Theta, 10},       {F::F_F, 11},
                                                     {F::J_OM, 12},        {F::J_OL, 13}};
        QTest::newRow("belt pulley")
            << 1 << Expected{{F::M, 14},    {F::D, 15 / 1000.0}, {F::M_B, 16},   {F::Mu, 17},
                             {F::Eta, 18},  {F::F_A, 19},        {F::Theta, 20}, {F::F_F, 21},
                             {F::J_OM, 22}, {F::J_OL, 23}};
        QTest::newRow("rotary table")
            << 2
            << Expected{{F::M_T, 24},  {F::D_T, 25 / 1000.0},  {F::M_L, 26},        {F::Mu, 27},
                        {F::Eta, 28},  {F::D_SP, 29 / 1000.0}, {F::R, 30 / 1000.0}, {F::T_F, 31},
                        {F::J_OM, 32}, {F::J_OL, 33}};
        // Two masses merge into one field here: entries 33 and 34 hold 34 and 35, so M must come
        // out as 69.
        QTest::newRow("rack and pinion")
            << 3 << Expected{{F::M, 34 + 35}, {F::D_P, 36 / 1000.0}, {F::J_P, 37},   {F::Mu, 38},
                             {F::Eta, 39},    {F::F_A, 40},          {F::Theta, 41}, {F::F_F, 42},
                             {F::J_OM, 43},   {F::J_OL, 44}};
        // S_L of the generic rotary stays in degrees per revolution.
        QTest::newRow("generic rotary")
            << 4 << Expected{{F::T_CM, 45}, {F::T_C, 46}, {F::J_L, 47},  {F::S_L, 48},
                             {F::Eta, 49},  {F::T_F, 50}, {F::J_OM, 51}, {F::J_OL, 52}};
        QTest::newRow("generic linear")
            << 5 << Expected{{F::T_CM, 53}, {F::F_C, 54},          {F::Mu, 55},
                             {F::M_L, 56},  {F::S_L, 57 / 1000.0}, {F::Eta, 58},
                             {F::F_F, 59},  {F::J_OM, 60},         {F::J_OL, 61}};
    }

    void mapping()
    {
        QFETCH(int, type);
        QFETCH(Expected, expected);

        LoadResult r;
        for (double &value : r.values)
            value = untouched;
        // The temporary vector lives until the end of the full statement, so the pointer stays
        // valid for the whole call.
        QVERIFY(fillLoadResultFromStore(type, numberedStore().constData(), r));

        QVector<bool> filled(LoadResult::FieldCount, false);
        for (const auto &e : expected) {
            QCOMPARE(r[e.first], e.second);
            filled[e.first] = true;
        }
        // Fields the mechanism does not fill keep what they held.
        for (int f = 0; f < LoadResult::FieldCount; ++f) {
            if (!filled[f])
                QCOMPARE(r[f], untouched);
        }
    }

    // Types 6 and -1 lie just past each end of the valid range. M is set by hand and Eta is not,
    // so the refused calls must leave both the 7 and the default 0 in place.
    void unknownTypeFillsNothing()
    {
        LoadResult r;
        r[F::M] = 7;
        QVERIFY(!fillLoadResultFromStore(6, numberedStore().constData(), r));
        QVERIFY(!fillLoadResultFromStore(-1, numberedStore().constData(), r));
        QCOMPARE(r[F::M], 7.0);
        QCOMPARE(r[F::Eta], 0.0);
    }

    void workedFiguresFromTheStore()
    {
        // Ball screw as entered: 100 kg load, lead 10 mm, μ 0.1, η 0.9, shaft Ø20 × 500 mm
        // of 0.00785 kg/cm³: TL = 98 × 0.01 / (0.9 × 6.283185307) = 0.1733020491 N·m before the
        // chain; J = 3.149567149e-4 kg·m² (hand-worked in tst_loadphysics).
        LoadResult screw;
        // Entry 4 is in kg/cm³, so 0.00785 becomes 7850 kg/m³; the diameter 20 and length 500
        // become 0.02 m and 0.5 m.
        const QVector<double> s0 =
            store({{0, 100}, {2, 20}, {3, 500}, {4, 0.00785}, {5, 10}, {6, 0.1}, {7, 0.9}});
        QVERIFY(fillLoadResultFromStore(0, s0.constData(), screw));
        const AxisPhysics a = calculateAxis(MechanismType::BallScrew, screw, {}, MotionResult{});
        QCOMPARE(QString::number(a.TM, 'f', 3), QString("0.173"));
        // The rounded text alone would accept anything from about 0.1725 to 0.1735; this bound
        // ties the result to the hand figure.
        QVERIFY(qAbs(a.TM - 0.1733020491) < 1e-10);
        QVERIFY(qAbs(a.J - 3.149567149e-4) < 1e-13);

        // Rotary table as entered: 50 kg Ø400 mm, 20 kg at 100 mm, support Ø300 mm, μ 0.05,
        // T_F 1 N·m, η 0.9: TL = (70 × 9.8 × 0.05 × 0.3 × 0.5 + 1) / 0.9 = 6.827777778 N·m;
        // J = 50 × 0.4² / 8 + 20 × 0.1² = 1.2 kg·m².
        LoadResult table;
        const QVector<double> s2 = store(
            {{23, 50}, {24, 400}, {25, 20}, {26, 0.05}, {27, 0.9}, {28, 300}, {29, 100}, {30, 1}});
        QVERIFY(fillLoadResultFromStore(2, s2.constData(), table));
        const AxisPhysics t = calculateAxis(MechanismType::RotaryTable, table, {}, MotionResult{});
        QCOMPARE(QString::number(t.TM, 'f', 3), QString("6.828"));
        QVERIFY(qAbs(t.TM - 6.827777777778) < 1e-10);
        QVERIFY(qAbs(t.J - 1.2) < 1e-12);
    }
};

// A core application is enough, since no widget is created.
QTEST_GUILESS_MAIN(TestLoadStore)
#include "tst_loadstore.moc"
