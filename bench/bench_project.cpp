/*
 * Enters one axis through the pages, keeps the keys collected from it, and writes project files of
 * any size as copies of those keys, so that rows with the same motor setting differ in size alone.
 * The tests then drive the fixture's main window, check page counts, visibility and motor state,
 * and print their medians; no limit on time is enforced. initTestCase has to come first, because
 * writeProject copies the two maps it fills. The window is shared from test to test, and
 * openProject also stores its medians so that a later row can print a ratio.
 */
#include <QtTest>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>

#include "app/windowfixture.h"
#include "axis/axiskeys.h"

// The model-calculation project as it grows: opening projects of 1, 20 and
// 200 axes through the main window's open, adding an axis and showing it, and
// showing an axis of an opened project for the first time. Medians of wall
// time, each step including the paint that puts it on screen.
class BenchProject : public QObject
{
    Q_OBJECT
private:
    WindowFixture fixture;
    ProjectMap axisZero;      // the keys of one entered axis
    ProjectMap axisWithMotor; // the same with a motion and a motor chosen
    // Median in ms by axis count and motor flag, so that a 200-axis row is divided by the one-axis
    // row of its own kind.
    QMap<QPair<int, bool>, double> openMedians;

    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    static double median(QVector<double> v)
    {
        std::sort(v.begin(), v.end());
        // An even count gives the upper of the two middle values: the 60 samples of
        // showOpenedAxisFirstTime give v[30], the 31st smallest.
        return v.isEmpty() ? 0 : v[v.size() / 2];
    }

    static void report(const char *what, const QVector<double> &ms)
    {
        qInfo("%-44s median %8.2f ms  (min %.2f, max %.2f, n %d)", what, median(ms),
              *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
              int(ms.size()));
    }

    // A project of `axes` copies of the entered axis, ten to a group.
    QString writeProject(int axes, bool motor = false)
    {
        // The flag prints as 0 or 1 behind the count: 200 axes without a motor give p2000.ini, 20
        // axes with one give p201.ini.
        const QString path = fixture.path(QStringLiteral("p%1%2.ini").arg(axes).arg(motor));
        // QSettings would merge into an existing file, and keys of an earlier project of that name
        // would stay in it.
        QFile::remove(path);
        QSettings store(path, QSettings::IniFormat);
        const int groups = (axes + 9) / 10;
        store.setValue("project/GroupNum", groups);
        for (int g = 0; g < groups; ++g) {
            // The last group takes what is left: 25 axes make groups of 10, 10 and 5.
            const int count = qMin(10, axes - 10 * g);
            store.setValue(QStringLiteral("project/Group%1").arg(g),
                           QStringLiteral("Group_%1").arg(g + 1));
            store.setValue(QStringLiteral("Group%1/AxisNum").arg(g), count);
            // Names count on across groups, so the first axis of the second group is Axis11;
            // showOpenedAxisFirstTime selects axes by these names.
            for (int a = 0; a < count; ++a)
                store.setValue(QStringLiteral("Group%1/Axis%2").arg(g).arg(a),
                               QStringLiteral("Axis%1").arg(10 * g + a + 1));
        }
        store.setValue("project/widgetNum", QString::number(axes));
        for (int i = 0; i < axes; ++i) {
            const ProjectMap keys = renumberAxisKeys(motor ? axisWithMotor : axisZero, i);
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                store.setValue(it.key(), it.value());
        }
        store.sync();
        return path;
    }

private slots:
    void initTestCase()
    {
        // A data directory set by the caller wins. The choice has to be made before the catalogue
        // is loaded and the window opens.
        if (qEnvironmentVariableIsEmpty("SELVANTRA_DATA_DIR"))
            qputenv("SELVANTRA_DATA_DIR", SELVANTRA_SOURCE_DIR "/data");
        QVERIFY(fixture.useSampleCatalogue());
        MainWindow *w = fixture.open();
        w->newModeProject();
        typeBallScrew(fixture.page(0), {"80", "20", "20", "1000", "0.00785", "10", "0.1", "0.9"});
        typeStage(fixture.page(0), 1, {"0.0001"});
        typeStage(fixture.page(0), 2, {"5", "1", "0.00002", "0.9"});
        fixture.page(0)->collectAxisData(0);
        // Copied before a motion is typed, since the same page goes on to produce axisWithMotor.
        axisZero = fixture.page(0)->projectMap;
        QVERIFY(axisZero.size() > 20);
        // Opening then works out for each axis whether its motor still passes.
        typeSimpleMotion(fixture.page(0), {"0.02", "0.2", "0.2", "0.2", "0.2"});
        QVERIFY(!chooseListedMotor(fixture.page(0), 0).isEmpty());
        fixture.page(0)->collectAxisData(0);
        axisWithMotor = fixture.page(0)->projectMap;
        fixture.open(); // a fresh window: the entered project is not to be saved
        settle();
    }

    void openProject_data()
    {
        QTest::addColumn<int>("axes");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("motor");
        QTest::newRow("1 axis") << 1 << 15 << false;
        QTest::newRow("20 axes") << 20 << 7 << false;
        QTest::newRow("200 axes") << 200 << 9 << false;
        QTest::newRow("1 axis, motor chosen") << 1 << 15 << true;
        QTest::newRow("200 axes, motor chosen") << 200 << 9 << true;
    }

    void openProject()
    {
        QFETCH(int, axes);
        QFETCH(int, runs);
        QFETCH(bool, motor);
        const QString path = writeProject(axes, motor);
        MainWindow *w = fixture.window.get();
        QVector<double> ms;
        for (int r = 0; r < runs; ++r) {
            // Each run starts from a new project that is made and painted before the clock starts,
            // so only the opening is measured.
            w->newModeProject();
            settle();
            QElapsedTimer t;
            t.start();
            QVERIFY(w->openProject(path));
            settle();
            ms << t.nsecsElapsed() / 1e6;
            QCOMPARE(w->axisPages().size(), axes);
            // The last axis stands for the rest: its motor must be accepted exactly when the file
            // holds one.
            QCOMPARE(fixture.page(axes - 1)->motorSelOk, motor);
        }
        report(QTest::currentDataTag(), ms);
        openMedians[{axes, motor}] = median(ms);
        // Needs the one-axis row of the same kind to have run before; if the 200-axis row runs
        // alone, no ratio is printed.
        if (axes == 200 && openMedians.contains({1, motor}))
            qInfo("ratio 200 axes / 1 axis (to stay at most 5)  %8.2f",
                  openMedians[{200, motor}] / openMedians[{1, motor}]);
    }

    void addAxisAndShowIt()
    {
        MainWindow *w = fixture.open();
        w->newModeProject();
        settle();
        QVector<double> ms;
        for (int r = 0; r < 30; ++r) {
            QElapsedTimer t;
            t.start();
            w->NewAxisTreeItem();
            settle();
            ms << t.nsecsElapsed() / 1e6;
        }
        // The new project already has one axis, so 30 additions make 31 pages, and the newest, at
        // index 30, is the one on screen.
        QCOMPARE(w->axisPages().size(), 31);
        QCOMPARE(fixture.visiblePages(), QList<int>{30});
        report("add an axis and show it", ms);
        fixture.open();
    }

    void showOpenedAxisFirstTime()
    {
        const QString path = writeProject(20);
        MainWindow *w = fixture.window.get();
        QVector<double> ms;
        for (int r = 0; r < 3; ++r) {
            // Opening the project again makes its axes unseen once more; three rounds of 20 first
            // showings give 60 samples.
            w->newModeProject();
            QVERIFY(w->openProject(path));
            settle();
            for (int i = 0; i < 20; ++i) {
                QElapsedTimer t;
                t.start();
                fixture.select(QStringLiteral("Axis%1").arg(i + 1));
                settle();
                ms << t.nsecsElapsed() / 1e6;
                QCOMPARE(fixture.visiblePages(), QList<int>{i});
            }
        }
        report("show an opened axis the first time", ms);
        qInfo("ratio to one frame of 33 ms (to stay at most 1)  %8.2f", median(ms) / 33);
    }
};

QTEST_MAIN(BenchProject)
#include "bench_project.moc"
