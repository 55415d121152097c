#include <QtTest>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>

#include "motion/motionkeys.h"
#include "motion/motionprofile.h"
#include "motion/moveform.h"
#include "toolkit/mychartview.h"

// Every edit on the motion page recomputes the whole profile and redraws its
// three curves, so a long profile must be solved, sampled and put on screen
// well within one screen frame (16 ms).
namespace {

// Rows of the four kinds in turn; with longPhases every phase is stretched
// past 10 s, so that it is sampled in 1000 steps: the most samples there can be.
QVector<MotionSegment> longTable(int count, bool longPhases = false)
{
    QVector<MotionSegment> segments{MotionSegment()};
    for (int i = 0; i < count; ++i) {
        const int kind = 1 + i % 4;
        MotionSegment s = defaultSegment(kind);
        if (longPhases) {
            s.time = kind == 3 ? 45 : 30;
            s.acceleration = s.deceleration = kind == 3 ? 1.0 / 15 : 0.1;
            s.distance = 20;
            s.pause = 10;
        }
        segments.append(s);
    }
    return segments;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Counts the paints of a widget, so a timed step is known to reach the screen.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The floor: QPainter stroking the page's whole point lists as three
// antialiased polylines on an image of the chart view's size.
double polylineFloor(const moveForm &f, QSize size, int runs)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QVector<double> ms;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        for (const QVector<QPointF> *curve : {&f.accelPoints, &f.speedPoints, &f.positionPoints}) {
            double lo = 0, hi = 0;
            for (const QPointF &q : *curve) {
                lo = std::min(lo, q.y());
                hi = std::max(hi, q.y());
            }
            const double sx = size.width() / std::max(f.maxTime, 1e-9);
            const double sy = size.height() / std::max(hi - lo, 1e-9);
            QPolygonF line(curve->size());
            for (int i = 0; i < curve->size(); ++i)
                line[i] =
                    QPointF(curve->at(i).x() * sx, size.height() - (curve->at(i).y() - lo) * sy);
            p.drawPolyline(line);
        }
        p.end();
        ms << t.nsecsElapsed() / 1e6;
    }
    return median(ms);
}

} // namespace

class BenchMotion : public QObject
{
    Q_OBJECT
private slots:
    void profileOf200Segments_data()
    {
        QTest::addColumn<int>("longPhases");
        QTest::newRow("defaults of the four kinds") << 0;
        QTest::newRow("every phase sampled in 1000 steps") << 1;
    }

    void profileOf200Segments()
    {
        QFETCH(int, longPhases);
        QVector<MotionSegment> segments = longTable(200, longPhases);
        QVector<int> inputTypes{0};
        for (int i = 0; i < 200; ++i) {
            const int kind = 1 + i % 4;
            inputTypes.append(kind >= 3 ? 1 : kind == 2 ? 2 : 0);
        }
        MotionProfile profile;
        QVERIFY(profile.recompute(segments, inputTypes));
        QBENCHMARK
        {
            profile.recompute(segments, inputTypes, EditedCell{101, TimeColumn});
        }
        // One sample per time: where two phases meet they share it.
        QCOMPARE(profile.samples.size(), longPhases ? 450001 : 22501);
    }

    // The page on screen with 200 segments: one committed time cell, through
    // the recomputation, to the chart view painted again. Printed beside the
    // floor of stroking the same whole curves with QPainter.
    void cellEditWithChart_data() { profileOf200Segments_data(); }

    void cellEditWithChart()
    {
        QFETCH(int, longPhases);
        moveForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        SavedMotion m;
        m.segments = longTable(200, longPhases);
        ProjectMap map;
        writeMotionKeys(&map, 0, m);
        f.loadSettings(map, 0);
        settle();
        auto *table = f.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        auto *view = f.findChild<MyChartView *>(QStringLiteral("graphicsView"));
        QVERIFY(table && view);
        QCOMPARE(table->rowCount(), 202);
        // Row 102 holds a kind-1 segment (rows cycle 1, 2, 3, 4 from row 2): its time is input.
        QTableWidgetItem *cell = table->item(102, TimeColumn);
        QVERIFY(cell->flags() & Qt::ItemIsEditable);
        PaintCounter counter;
        view->viewport()->installEventFilter(&counter);

        const int runs = qEnvironmentVariableIntValue("BENCH_RUNS") > 0
                             ? qEnvironmentVariableIntValue("BENCH_RUNS")
                             : 40;
        QVector<double> ms;
        for (int r = 0; r < runs; ++r) {
            const int before = counter.paints;
            QElapsedTimer t;
            t.start();
            cell->setText(r % 2 ? QStringLiteral("1.000") : QStringLiteral("1.500"));
            settle();
            ms << t.nsecsElapsed() / 1e6;
            QVERIFY2(counter.paints > before, "the edit did not repaint the chart");
        }
        const double floor = polylineFloor(f, view->viewport()->size(), runs);
        const double edit = median(ms);
        qInfo("curves of %d points each", int(f.speedPoints.size()));
        qInfo("cell edit, recompute, chart painted  median %7.2f ms (min %.2f, max %.2f)", edit,
              *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
        qInfo("floor: QPainter, same whole curves   median %7.2f ms", floor);
        qInfo("ratio                                       %7.2f", edit / floor);
    }

    // Adding rows one by one: the add of the 200th costs about what an edit
    // of a 200-row page costs, not what re-adding every row would.
    void addingSegmentsOneByOne()
    {
        moveForm f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto *table = f.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QVector<double> first, last;
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer t;
            t.start();
            switch (i % 4) {
            case 0:
                f.on_yunsuBtn_clicked();
                break;
            case 1:
                f.on_jiajiansuBtn_clicked();
                break;
            case 2:
                f.on_tixingBtn_clicked();
                break;
            default:
                f.on_sanjiaoBtn_clicked();
                break;
            }
            settle();
            const double ms = t.nsecsElapsed() / 1e6;
            if (i < 20)
                first << ms;
            else if (i >= 180)
                last << ms;
        }
        QCOMPARE(table->rowCount(), 202);
        qInfo("add a row to a page of 1-20 rows     median %7.2f ms", median(first));
        qInfo("add a row to a page of 181-200 rows  median %7.2f ms", median(last));
        qInfo("ratio                                       %7.2f", median(last) / median(first));
    }
};

QTEST_MAIN(BenchMotion)
#include "bench_motion.moc"
