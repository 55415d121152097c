#include <QtTest>
#include <QElapsedTimer>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "results/selresultdialog.h"
#include "results/standinselection.h"

// The selection list with 1,000 rows in each of its four modes: from the
// constructor to the first paint of the table on screen. The target is
// 100 ms; each median is printed beside it with its ratio.
namespace {

constexpr double targetMs = 100;
constexpr int rowCount = 1000;

double median(QVector<double> v)
{
    // The vector is a copy, so sorting leaves the caller's samples in order. Eleven runs give
    // v[5], the sixth smallest.
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Counts the paints of the table's viewport, so a run ends on a real paint.
class PaintWatch : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the table still paints. The count rises just before that
        // paint, but the waiting loop looks at it only after processEvents has returned.
        return false;
    }
};

// Makes the texts of row i. The number goes into the motor model, both cable codes and the name,
// so rows differ there, while drives and quantities repeat.
SelectionResult result(SelectionMode mode, int i)
{
    const QString n = QString::number(i);
    switch (mode) {
    case SelectionMode::DirectDrive: {
        using namespace DdrSelection;
        // The selection namespaces share names such as MotorModel and Count, so each is opened in
        // a scope of its own to keep them from clashing.
        return selectionTexts(Count, {{MotorModel, "DM-135-20-" + n},
                                      {MotorQuantity, "1"},
                                      {DriveModel, "VXD-20A"},
                                      {DriveQuantity, "1"},
                                      {EncoderCable, "EC-03-" + n},
                                      {EncoderCableQuantity, "1"},
                                      {PowerCable, "PC-03-" + n},
                                      {PowerCableQuantity, "1"},
                                      {Name, "选型" + n},
                                      {BrakeResistance, "35.000"},
                                      {BrakePower, "2.149"}});
    }
    case SelectionMode::LinearMotor: {
        using namespace LinearSelection;
        return selectionTexts(Count, {{MotorModel, "LM-80-" + n},
                                      {MotorQuantity, "1"},
                                      {DriveModel, "VXD-20A"},
                                      {DriveQuantity, "1"},
                                      {EncoderCable, "EC-05-" + n},
                                      {EncoderCableQuantity, "1"},
                                      {PowerCable, "PC-05-" + n},
                                      {PowerCableQuantity, "1"},
                                      {Name, "选型" + n},
                                      {BrakeResistance, "47"},
                                      {BrakePower, "12.500"}});
    }
    // Leaves the switch for the return at the end, so every path through the function returns a
    // result.
    case SelectionMode::LinearModule:
        break;
    }
    using namespace ModuleSelection;
    return selectionTexts(Count, {{MotorModel, "LM-40-" + n},
                                  {MotorQuantity, "2"},
                                  {DriveModel, "VXD-10A"},
                                  {DriveQuantity, "2"},
                                  {BaseModel, "LB-080"},
                                  {MoverCount, "2"},
                                  {EncoderCable, "EM-02-" + n},
                                  {EncoderCableQuantity, "2"},
                                  {PowerCable, "PM-02-" + n},
                                  {PowerCableQuantity, "2"},
                                  {Name, "选型" + n},
                                  {BrakeResistance, "N/A"}});
}

} // namespace

Q_DECLARE_METATYPE(SelectionMode)

class BenchSelectionList : public QObject
{
    Q_OBJECT
private slots:
    void openAndFirstPaint_data()
    {
        QTest::addColumn<int>("mode"); // -1: general list
        QTest::newRow("general list") << -1;
        QTest::newRow("direct drive") << int(SelectionMode::DirectDrive);
        QTest::newRow("linear motor") << int(SelectionMode::LinearMotor);
        QTest::newRow("linear module") << int(SelectionMode::LinearModule);
    }

    void openAndFirstPaint()
    {
        QFETCH(int, mode);
        QList<ServoMotorRecord> motors;
        // Growing this vector moves the unique_ptrs but not the objects they own, so the plain
        // pointers already put in selections stay valid.
        std::vector<std::unique_ptr<StandInSelection>> owned;
        SelectionDialogs selections;
        ReportPictures pictures;
        // One picture serves all rows: copies of a QPixmap share its data until one of them is
        // changed.
        QPixmap picture(1100, 680);
        picture.fill(Qt::white);
        for (int i = 0; i < rowCount; ++i) {
            if (mode < 0) {
                motors << ServoMotorRecord{QStringLiteral("SM-B060-%1").arg(i), "AC220V"};
            } else {
                owned.push_back(std::make_unique<StandInSelection>(result(SelectionMode(mode), i)));
                selections << owned.back().get();
                pictures << picture;
            }
        }
        QVector<double> ms;
        for (int run = 0; run < 11; ++run) {
            // Events left over from the previous run's dialog are handled before the clock starts.
            QCoreApplication::processEvents();
            PaintWatch watch;
            QElapsedTimer t;
            t.start();
            std::unique_ptr<SelResultDialog> d(
                mode < 0 ? new SelResultDialog(&motors)
                         : new SelResultDialog(SelectionMode(mode), pictures, selections));
            auto* table = d->findChild<QTableWidget*>("tableWidget");
            // Installed before show(), so the first paint cannot be missed.
            table->viewport()->installEventFilter(&watch);
            d->show();
            // show() returns before the table has painted, so events are pumped until the filter
            // has seen a paint.
            while (!watch.paints)
                QCoreApplication::processEvents();
            ms << t.nsecsElapsed() / 1e6;
            QCOMPARE(table->rowCount(), rowCount);
            table->viewport()->removeEventFilter(&watch);
        }
        const double m = median(ms);
        qInfo("%-14s 1,000 rows, open and first paint: median %7.2f ms  target %.0f ms  "
              "ratio %.2f  (min %.2f, max %.2f)",
              QTest::currentDataTag(), m, targetMs, m / targetMs,
              *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
    }
};

QTEST_MAIN(BenchSelectionList)
#include "bench_selectionlist.moc"
