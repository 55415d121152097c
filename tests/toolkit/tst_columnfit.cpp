#include <QtTest>

#include "toolkit/columnfit.h"

// Widths worked by hand: the narrow columns stay whole, the others share
// what is left equally (rounded down), fixed columns never move.
class TestColumnFit : public QObject
{
    Q_OBJECT
private slots:
    void fitColumnWidths_data()
    {
        QTest::addColumn<QVector<int>>("wanted");
        QTest::addColumn<QVector<bool>>("fixed");
        QTest::addColumn<int>("available");
        QTest::addColumn<QVector<int>>("fitted");
        const QVector<bool> none;
        QTest::newRow("fits already")
            << QVector<int>{100, 200} << none << 300 << QVector<int>{100, 200};
        // 400 - 80 fixed = 320; 60 stays, (320 - 60) / 2 = 130 for the two wide.
        QTest::newRow("widest give way, fixed kept")
            << QVector<int>{60, 300, 200, 80} << QVector<bool>{false, false, false, true} << 400
            << QVector<int>{60, 130, 130, 80};
        // 300 / 3 = 100 each: every column is wider than its share.
        QTest::newRow("all cut evenly")
            << QVector<int>{150, 150, 150} << none << 300 << QVector<int>{100, 100, 100};
        // 100 - 90 fixed leaves 10 for two columns: the minimum 40 holds.
        QTest::newRow("minimum holds")
            << QVector<int>{100, 100, 90} << QVector<bool>{false, false, true} << 100
            << QVector<int>{40, 40, 90};
        QTest::newRow("only fixed columns")
            << QVector<int>{90, 90} << QVector<bool>{true, true} << 100 << QVector<int>{90, 90};
    }
    void fitColumnWidths()
    {
        QFETCH(QVector<int>, wanted);
        QFETCH(QVector<bool>, fixed);
        QFETCH(int, available);
        QFETCH(QVector<int>, fitted);
        QCOMPARE(::fitColumnWidths(wanted, fixed, available, 40), fitted);
    }
};

QTEST_APPLESS_MAIN(TestColumnFit)
#include "tst_columnfit.moc"
