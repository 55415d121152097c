#include <QtTest>
#include <QAbstractTableModel>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "motordb/motordatabase.h"
#include "servo/motorselform.h"
#include "servo/rulescreenform.h"

// The motor page and the condition-screening page over a catalogue of 10,000
// servo motors: a screening run and each kind of rule change, every one with
// the paint that puts it on screen. Beside them, in the same run, the floor:
// a QTableView model reset of the same rows. Each line prints its median and
// its ratio to the floor's median; the goal is 16 ms and 3 × the floor.
namespace {

const int catalogueRows = 10000;

// Rows that all meet the bench's requirements and the default rules, so the
// tables list every motor; voltage and brake alternate, so a text rule halves
// the list.
QList<ServoMotorRecord> catalogue()
{
    QList<ServoMotorRecord> rows;
    rows.reserve(catalogueRows);
    for (int i = 0; i < catalogueRows; ++i) {
        const double torque = 1.0 + 0.01 * (i % 500);
        rows << ServoMotorRecord{QStringLiteral("BM-%1").arg(i, 5, 10, QLatin1Char('0')),
                                 i % 2 ? QStringLiteral("AC380V") : QStringLiteral("AC220V"),
                                 QStringLiteral("中惯量"),
                                 QString::number(1.0 + 0.002 * (i % 500)),
                                 QStringLiteral("130"),
                                 QString::number(torque),
                                 QString::number(3 * torque),
                                 QStringLiteral("3000"),
                                 QStringLiteral("5000"),
                                 QString::number(qRound(torque * 314.159)),
                                 QStringLiteral("17Bit绝对值"),
                                 i % 4 < 2 ? QStringLiteral("无抱闸") : QStringLiteral("带抱闸")};
    }
    return rows;
}

// The least a view of these rows costs: every text made as the view asks.
class PlainModel : public QAbstractTableModel
{
public:
    explicit PlainModel(const QList<ServoMotorRecord> *rows) : rows(rows) {}
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : shown;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 12;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return rows->at(index.row()).value(index.column());
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    void reset(int count)
    {
        beginResetModel();
        shown = count;
        endResetModel();
    }

private:
    const QList<ServoMotorRecord> *rows;
    int shown = 0;
};

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Runs step `runs` times with the paint after it; the wall time of each in ms.
// prepare, untimed, puts the page where the step has something to do.
QVector<double> timed(int runs, const std::function<void(int)> &step,
                      const std::function<void()> &prepare = {})
{
    QVector<double> ms;
    for (int r = 0; r < runs; ++r) {
        if (prepare) {
            prepare();
            settle();
        }
        QElapsedTimer t;
        t.start();
        step(r);
        settle();
        ms << t.nsecsElapsed() / 1e6;
    }
    return ms;
}

} // namespace

class BenchMotorPage : public QObject
{
    Q_OBJECT

    MotorDatabase db{QStringLiteral("none.xml"), MotorDatabase::LoadLater};
    double floorMs = 0;

    void report(const char *what, const QVector<double> &ms)
    {
        const double m = median(ms);
        qInfo("%-46s median %7.2f ms  floor %5.2f ms  ratio %5.2f  (max %.2f)", what, m, floorMs,
              floorMs > 0 ? m / floorMs : 0.0, *std::max_element(ms.begin(), ms.end()));
    }

    template <typename T>
    static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no %s", name);
        return c;
    }

private slots:
    void initTestCase()
    {
        db.servoMotors = catalogue();

        QTableView view;
        view.resize(861, 511);
        PlainModel model(&db.servoMotors);
        view.setModel(&model);
        view.show();
        settle();
        // From half the rows to all and back, as a text rule does.
        floorMs = median(
            timed(41, [&model](int r) { model.reset(r % 2 ? catalogueRows : catalogueRows / 2); }));
        qInfo("%-46s median %7.2f ms", "floor: QTableView model reset, 10,000 rows", floorMs);
    }

    void motorPage()
    {
        MotorSelForm page(&db);
        page.resize(1062, 726);
        page.show();
        // 1 N·m peak, J 0.0001 kg·m²: every row passes at any torque level.
        const auto handOver = [&page] {
            page.setRequirements(0.5, 0.0001, 5000.0, 1.0, 1.0, 3000.0, 0.9);
        };
        handOver();
        settle();
        QCOMPARE(child<QLineEdit>(&page, "motorNumEdit")->text(), QString::number(catalogueRows));

        report("motor page: requirements handed over", timed(21, [&](int) { handOver(); }));
        report("motor page: screening run", timed(21, [&](int) { page.screenMotors(); }));

        auto *voltage = child<QComboBox>(&page, "VBox");
        report("motor page: voltage rule",
               timed(21, [&](int r) { voltage->setCurrentIndex(r % 2 ? 0 : 1); }));
        voltage->setCurrentIndex(0);
        auto *level = child<QComboBox>(&page, "TBox");
        report("motor page: torque level",
               timed(21, [&](int r) { level->setCurrentIndex(r % 3); }));
        auto *maxRatio = child<QDoubleSpinBox>(&page, "maxJR");
        report("motor page: inertia ratio range",
               timed(21, [&](int r) { maxRatio->setValue(r % 2 ? 10.0 : 5.0); }));
        auto *minPower = child<QDoubleSpinBox>(&page, "minpp");
        report("motor page: power range",
               timed(21, [&](int r) { minPower->setValue(r % 2 ? 0.05 : 1.0); }));
        auto *reset = child<QPushButton>(&page, "backBtn");
        report("motor page: reset rules",
               timed(
                   21, [&](int) { reset->click(); }, [&] { voltage->setCurrentIndex(1); }));
    }

    void screeningPage()
    {
        RuleScreenForm page(&db);
        page.show();
        settle();
        auto *search = child<QPushButton>(&page, "searchBtn");
        search->click();
        settle();
        QCOMPARE(page.foundRows().size(), catalogueRows);

        report("condition screening: search, all rows", timed(21, [&](int) { search->click(); }));
        auto *voltage = child<QComboBox>(&page, "vBox");
        report("condition screening: voltage, search", timed(21, [&](int r) {
                   voltage->setCurrentText(r % 2 ? QStringLiteral("所有")
                                                 : QStringLiteral("AC220V"));
                   search->click();
               }));
        voltage->setCurrentIndex(0);
        auto *reset = child<QPushButton>(&page, "resetConditionBtn");
        report("condition screening: reset",
               timed(
                   21, [&](int) { reset->click(); }, [&] { search->click(); }));
    }
};

QTEST_MAIN(BenchMotorPage)
#include "bench_motorpage.moc"
