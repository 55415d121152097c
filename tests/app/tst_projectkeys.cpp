/*
 * Writes small project files into a temporary directory and reads them back, with readProjectKeys
 * into shared keys plus one map per axis and, in two of the three tests, also with
 * readProjectValues into one flat map. The first test compares the keys themselves. The other two
 * compare verdicts on the axes, taken from projectAxesWhole over the finished maps and from the
 * flag readProjectKeys fills while reading. The tests share no state: each run builds its own
 * directory, file and maps.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/projectfile.h"
#include "axis/axiskeys.h"
#include "axis/loadstore.h"

// The keys sorted by axis while reading are those of the whole-file reader,
// each in the map the pages and the checks would take them from.
class TestProjectKeys : public QObject
{
    Q_OBJECT

    static QString written(QTemporaryDir &dir, const QByteArray &content)
    {
        const QString path = dir.filePath("p.ini");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The file closes when it goes out of scope on return, which flushes the bytes, so a
        // reader given the path sees the whole content. The caller's directory must outlive the
        // path.
        file.write(content);
        return path;
    }

private slots:
    void sameKeysAsTheWholeFile_data()
    {
        QTest::addColumn<bool>("keyTwice"); // no save writes one: opening refuses the file
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("in order")
            << false
            << QByteArray(
                   "[Group0]\nAxis0=Axis1\nAxis1=Axis2\nAxisNum=2\n[link1-1]\nf0=3\nmodel=1\n["
                   "linkNum1]"
                   "\nnum=1\n"
                   "[load0]\nBox0=1\nBox1=2\n[model1]\nindex=2\n[move0]\nmode=0\n[project]\nGroup0="
                   "G\nGroupNum=1\nwidgetNum=2\n");
        // Groups move1 and load1 each come twice with different keys, so both parts must end in
        // the map of axis 1: z, a, m and b from move1, Box9, Box1, Box0 and Box8 from load1.
        QTest::newRow("out of order, groups twice")
            << false
            << QByteArray("[move1]\nz=1\na=2\n[project]\nwidgetNum=2\n[load1]\nBox9=9\nBox1=1\n["
                          "move1]\nm=3\nb=4\n"
                          "[Group0]\nAxis0=A\n[load1]\nBox0=0\nBox8=99\n");
        // Same layout as the row before, but the second move1 repeats a and the second load1
        // repeats Box9, which is what turns keyTwice to true.
        QTest::newRow("out of order, groups twice, a key twice")
            << true
            << QByteArray("[move1]\nz=1\na=2\n[project]\nwidgetNum=2\n[load1]\nBox9=9\nBox1=1\n["
                          "move1]\nm=3\na=4\n"
                          "[Group0]\nAxis0=A\n[load1]\nBox0=0\nBox9=99\n");
        QTest::newRow("a key twice outside the axes")
            << true << QByteArray("[project]\nwidgetNum=2\nwidgetNum=3\n");
        // These rows state no expected split. The test derives it from axisOfKey and axisKeysOf,
        // so odd group names only have to be sorted the same way by both readers.
        QTest::newRow("no axis, beyond the bound, leading zero, outside groups")
            << false
            << QByteArray("loose=1\n[load01]\nBox0=1\n[load200]\nBox0=2\n[load199]\nBox0=3\n["
                          "modelx]\nindex=1\n"
                          "[link3-]\nf0=1\n[general]\ng=1\n[%General]\nh=2\n[a]\nb\\c=4\nq%41=x\n");
        QTest::newRow("a group again after another axis's, empty groups")
            << false
            << QByteArray("[load1]\nBox0=1\nBox5=5\n[model2]\nindex=1\n[load1]\nBox1=2\nBox2=9\n["
                          "move4]\n[move4]\nmode=1\n[link7-1]\n");
        // The escape %2D stands for a hyphen, so the second key is movedata1-2 once decoded, next
        // to the quoted movedata1-1.
        QTest::newRow("escaped keys and values")
            << false
            << QByteArray("[move2]\nmovedata1-1=\"quoted, text\"\nmovedata1%2D2=1\nlist=a, b\n");
        QTest::newRow("typed value")
            << false << QByteArray("[load0]\nBox0=1\n[project]\nGroupNum=@Variant(\\0)\n");
        QTest::newRow("empty") << false << QByteArray();
        // Enough axes that they are read side by side.
        QByteArray many("[project]\nwidgetNum=40\n");
        // Counting down puts the groups in the file in reverse axis order, so an axis's place in
        // the result must come from its number and not from its position in the file.
        for (int axis = 39; axis >= 0; --axis) {
            const QByteArray n = QByteArray::number(axis);
            // The axis number is also the value of f0, Box0 and movedata1-1, so keys that land in
            // another axis's map show up as a wrong value.
            many += "[link" + n + "-1]\nf0=" + n + "\nmodel=1\n[load" + n + "]\nBox0=" + n +
                    "\nBox1=\"a, b\"\n"
                    "[move" +
                    n + "]\nmovedata1%2D1=" + n + "\nmode=0\n";
        }
        QTest::newRow("many axes") << false << many;
        QTest::newRow("many axes, a group twice")
            << false << many + "[load3]\nBox5=again\nBox7=7\n";
        QTest::newRow("many axes, a group twice with a key twice")
            << true << many + "[load3]\nBox0=again\nBox7=7\n";
        // The replace works on a copy because it changes the array in place. The newline in the
        // pattern ends the number, so just the Box0 line of axis 31 is hit.
        QTest::newRow("many axes, a typed value in one")
            << false << QByteArray(many).replace("Box0=31\n", "Box0=@Point(1 2)\n");
    }

    void sameKeysAsTheWholeFile()
    {
        QFETCH(bool, keyTwice);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = written(dir, content);
        ProjectMap values;
        ProjectKeys keys;
        const bool read = readProjectValues(path, &values);
        if (keyTwice) {
            // Saves read their file back with the later value; opening refuses
            // it, leaving nothing behind.
            QVERIFY(read);
            QVERIFY(!readProjectKeys(path, &keys));
            QVERIFY(keys.shared.isEmpty() && keys.axes.isEmpty());
            return;
        }
        // Both readers must also agree on failure, so the return value is compared with the
        // whole-file reader's instead of being required to be true.
        QCOMPARE(readProjectKeys(path, &keys), read);

        ProjectMap shared;
        // A negative axisOfKey marks a key that belongs to no axis. What passes this filter is
        // what the sorted reader has to put in shared.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (axisOfKey(it.key()) < 0)
                shared.insert(it.key(), it.value());
        }
        QCOMPARE(keys.shared, shared);
        // The axes list may be shorter than the bound, so an index past its end counts as an empty
        // map. That way an axis the whole-file reader has keys for cannot be dropped unnoticed.
        for (int axis = 0; axis < maxProjectAxes; ++axis)
            QCOMPARE(axis < keys.axes.size() ? keys.axes[axis] : ProjectMap(),
                     axisKeysOf(values, axis));
        QVERIFY(keys.axes.size() <= maxProjectAxes);
    }

    // Both checks refuse and accept the same axes.
    void axesWholeAsOverTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("axes");
        QTest::addColumn<bool>("whole");
        QByteArray load("[load1]\n");
        for (int i = 0; i < LoadStoreSize; ++i)
            load += "Box" + QByteArray::number(i) + "=1\n";
        QTest::newRow("whole") << load + "[move1]\nmode=0\n" << true;
        // This replace changes load itself, so the row has to stay after the whole one, which
        // needs the full set of values.
        QTest::newRow("a load value missing") << load.replace("Box7=1\n", "") << false;
        QTest::newRow("no keys at all") << QByteArray() << true;
        QTest::newRow("unknown mechanism") << QByteArray("[model1]\nindex=7\n") << false;
        QTest::newRow("stage of no kind")
            << QByteArray("[link1-1]\nmodel=9\n[linkNum1]\nnum=1\n") << false;
        // The count moveNum=1 announces one row, yet movedata1-2 is the sole value given for it.
        QTest::newRow("motion row without kind")
            << QByteArray("[move1]\nmoveNum=1\nmovedata1-2=1\n") << false;
        // With widgetNum=2 the counted axes are 0 and 1, so the bad index under model2 belongs to
        // an axis that is not judged.
        QTest::newRow("damaged axis past the count") << QByteArray("[model2]\nindex=7\n") << true;
    }

    void axesWholeAsOverTheWholeFile()
    {
        QFETCH(QByteArray, axes);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        // The fixed head describes one group with two axes and matching counts. The rows damage
        // axis 1, the last one counted, while axis 0 has no keys and must pass.
        const QString path =
            written(dir, "[Group0]\nAxis0=A\nAxis1=B\nAxisNum=2\n[project]\nGroup0=G\nGroupNum=1\n"
                         "widgetNum=2\n" +
                             axes);
        ProjectMap values;
        ProjectKeys keys;
        QVERIFY(readProjectValues(path, &values));
        QVERIFY(readProjectKeys(path, &keys));
        // Rules out the counts as a reason for refusal, so a false verdict below can come from the
        // axes alone.
        QVERIFY(projectCountsConsistent(keys.shared));
        QCOMPARE(projectAxesWhole(values), whole);
        QCOMPARE(projectAxesWhole(keys), whole);
        // Starts at the opposite of the expected verdict, so a reader that never sets the flag
        // fails the compare. The second read also goes into keys that are already filled.
        bool checkedWhileRead = !whole;
        QVERIFY(readProjectKeys(path, &keys, &checkedWhileRead));
        QCOMPARE(checkedWhileRead, whole);
    }

    // Many axes are checked side by side: one damaged axis among them still
    // refuses the file, wherever it stands.
    void oneDamagedAxisAmongMany_data()
    {
        QTest::addColumn<int>("damaged");
        QTest::newRow("none") << -1;
        QTest::newRow("first") << 0;
        QTest::newRow("in the middle") << 33;
        QTest::newRow("last") << 59;
    }

    void oneDamagedAxisAmongMany()
    {
        QFETCH(int, damaged);
        QByteArray content("[project]\nwidgetNum=60\n");
        for (int axis = 0; axis < 60; ++axis) {
            const QByteArray n = QByteArray::number(axis);
            content += "[load" + n + "]\n";
            for (int i = 0; i < LoadStoreSize; ++i)
                content += "Box" + QByteArray::number(i) + "=1\n";
            // Index 9 makes an axis damaged and index 1 leaves it whole. For the row with damaged
            // = -1 no axis matches, so all 60 stay whole.
            content += "[model" + n + "]\nindex=" + (axis == damaged ? "9" : "1") + "\n";
        }
        QTemporaryDir dir;
        const QString path = written(dir, content);
        ProjectKeys keys;
        // A damaged axis does not make the read itself fail. The keys still arrive for all 60
        // axes, and the verdict is reported separately.
        QVERIFY(readProjectKeys(path, &keys));
        QCOMPARE(keys.axes.size(), 60);
        QCOMPARE(projectAxesWhole(keys), damaged < 0);
        bool checkedWhileRead = damaged >= 0;
        QVERIFY(readProjectKeys(path, &keys, &checkedWhileRead));
        QCOMPARE(checkedWhileRead, damaged < 0);
    }
};

// Reading and checking files needs no window, so the test runs on a core application without a
// display.
QTEST_GUILESS_MAIN(TestProjectKeys)
#include "tst_projectkeys.moc"
