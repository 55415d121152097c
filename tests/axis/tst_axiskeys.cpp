/*
 * Checks how axis numbers are read from and rewritten in project keys. axisOfKey is run over a
 * table of well-formed and near-miss keys, while axisKeysOf and renumberAxisKeys are chained on
 * one small map, the first picking an axis's entries and the second giving them a new number.
 */
#include <QtTest>

#include "axis/axiskeys.h"

// Which keys belong to an axis, and under which number.
class TestAxisKeys : public QObject
{
    Q_OBJECT
private slots:
    // Each key is its own row name.
    void axisOfKey_data()
    {
        // An expected -1 means the key belongs to no axis. Nine digits are accepted and ten are
        // not, a leading zero is refused, and link needs its "-stage" part where move must not
        // have one.
        const struct
        {
            const char *key;
            int axis;
        } cases[] = {{"load3/Box12", 3},
                     {"model0/index", 0},
                     {"selScr199/model", 199},
                     {"linkNum7/num", 7},
                     {"link12-2/model", 12},
                     {"move40/movedata3-1", 40},
                     {"load123456789/x", 123456789},
                     {"load1234567890/x", -1},
                     {"load03/x", -1},
                     {"load/x", -1},
                     {"link3-/x", -1},
                     {"move3-1/x", -1},
                     {"move7x/a", -1},
                     {"Group0/Axis0", -1},
                     {"lin3/x", -1},
                     {"loads3/x", -1},
                     {"Load3/x", -1},
                     {"load3", -1},
                     {"project/widgetNum", -1}};
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("axis");
        for (const auto &c : cases)
            QTest::newRow(c.key) << QString::fromLatin1(c.key) << c.axis;
    }
    void axisOfKey()
    {
        QFETCH(QString, key);
        QFETCH(int, axis);
        // The :: is required: inside this slot the plain name would find the slot itself, not the
        // function under test.
        QCOMPARE(::axisOfKey(key), axis);
    }

    void keysOfOneAxisRenumbered()
    {
        // load10 guards against matching axis 1 by bare prefix.
        const ProjectMap file{{"load1/Box0", "2"},      {"load10/Box0", "3"},
                              {"link1-2/model", "2"},   {"linkNum1/num", "2"},
                              {"selScr1/model", "M"},   {"project/widgetNum", "11"},
                              {"Group0/Axis1", "Axis2"}};
        const ProjectMap one = axisKeysOf(file, 1);
        QCOMPARE(one, ProjectMap({{"load1/Box0", "2"},
                                  {"link1-2/model", "2"},
                                  {"linkNum1/num", "2"},
                                  {"selScr1/model", "M"}}));
        // Only the axis number changes: link1-2 becomes link25-2, keeping its stage 2.
        QCOMPARE(renumberAxisKeys(one, 25), ProjectMap({{"load25/Box0", "2"},
                                                        {"link25-2/model", "2"},
                                                        {"linkNum25/num", "2"},
                                                        {"selScr25/model", "M"}}));
        // Keys of no axis are left out.
        const ProjectMap all = renumberAxisKeys(file, 0);
        QVERIFY(!all.contains("project/widgetNum") && !all.contains("Group0/Axis1"));
        // Checked on selScr because load1/Box0 and load10/Box0 would both map to load0/Box0.
        QCOMPARE(all.value("selScr0/model"), QStringLiteral("M"));
    }
};

QTEST_MAIN(TestAxisKeys)
#include "tst_axiskeys.moc"
