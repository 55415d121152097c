/*
 * Checks a motor detail dialog against one table that ties a line edit to its record index,
 * caption label and layout position. One test fills the dialog from a full record and compares the
 * texts, another builds it from an empty record and looks at the layout alone, and the third
 * passes a record that ends early. Widgets are found by object name, so a name changed in the form
 * has to change in the table too.
 */
#include <QtTest>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "motordb/motordatadia.h"

namespace {

// Each field of the dialog: its record index, label and caption, and its
// place (a row of a grid, or -1 for a row layout of its own).
struct FieldPlace
{
    const char *edit;
    int index;
    const char *label;
    const char *caption;
    const char *layout;
    int row;
};

// Index 2 has no entry, so the twelve texts of a record give eleven fields; showsOneServoRecord
// counts on that number.
const FieldPlace fieldPlaces[] = {
    {"motorModel", 0, "label_21", "电机型号", "horizontalLayout_9", -1},
    {"voltageEdit", 1, "label_23", "电压等级(V)", "gridLayout_2", 0},
    {"ratedTorqueEdit", 5, "label_24", "额定转矩(Nm)", "gridLayout_2", 1},
    {"ratedSpeedEdit", 7, "label_25", "额定转速(r/min)", "gridLayout_2", 2},
    {"flangeEdit", 4, "label_26", "法兰号(mm)", "gridLayout_2", 3},
    {"maxInertiaEdit", 3, "label_27", "最大惯量(kg·cm²)", "gridLayout_3", 0},
    {"motorPowerEdit", 9, "label_28", "电机功率(W)", "gridLayout_3", 2}, // the record holds watts
    {"maxTorqueEdit", 6, "label_29", "最大转矩(Nm)", "gridLayout_3", 4},
    {"maxSpeedEdit", 8, "label_30", "最大转速(r/min)", "gridLayout_3", 5},
    {"encoderEdit", 10, "label_31", "编码器", "gridLayout_3", 6},
    {"otherSpecificationEdit", 11, "label_32", "其他规格", "horizontalLayout_10", -1},
};

} // namespace

class TestMotordataDia : public QObject
{
    Q_OBJECT
private:
    static QString text(const QDialog &d, const char *name)
    {
        // A missing widget gives a marker text instead of an empty one. Otherwise the empty-field
        // checks in shortRowLeavesFieldsEmpty would pass for a field that does not exist.
        const auto *edit = d.findChild<QLineEdit *>(QLatin1String(name));
        return edit ? edit->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }

private slots:
    void showsOneServoRecord()
    {
        const QStringList row{"MVMA2-13100-20AB",
                              "AC220V",
                              "中惯量",
                              "18.8",
                              "130",
                              "4.77",
                              "14.3",
                              "2000",
                              "3000",
                              "1000",
                              "17Bit绝对值",
                              "带抱闸"};
        MotordataDia dia(row, nullptr);
        QCOMPARE(dia.windowTitle(), QStringLiteral("电机详情"));
        QCOMPARE(dia.size(), QSize(618, 281));
        for (const FieldPlace &f : fieldPlaces) {
            // The indices do not follow the order on screen: ratedTorqueEdit must show entry 5,
            // "4.77", while flangeEdit, two rows below it, shows entry 4, "130".
            QCOMPARE(text(dia, f.edit), row.at(f.index));
            const auto *label = dia.findChild<QLabel *>(QLatin1String(f.label));
            QVERIFY(label);
            QCOMPARE(label->text(), QString::fromUtf8(f.caption));
        }
        const QList<QLineEdit *> edits = dia.findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 11);
        for (const QLineEdit *e : edits) {
            QVERIFY(e->isReadOnly());
            // This works because entry 2 of the sample row differs from its other eleven texts.
            QVERIFY(e->text() != row.at(2)); // the inertia class is shown nowhere
            QCOMPARE(e->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        }
        // The variable only has to exist, whatever its value, for a picture to be saved; the
        // result of the save is not checked.
        if (qEnvironmentVariableIsSet("SELVANTRA_SHOTS"))
            dia.grab().save(QStringLiteral("/tmp/motordatadia.png"));
    }

    // Where each label and field sits: the model and the brake in their own
    // rows, the rest in two label-field columns; rows 1 and 3 on the right
    // stay empty.
    void layoutPlacesEveryField()
    {
        MotordataDia dia(QStringList(), nullptr);
        for (const FieldPlace &p : fieldPlaces) {
            auto *layout = dia.findChild<QLayout *>(QLatin1String(p.layout));
            QVERIFY2(layout, p.layout);
            auto *label = dia.findChild<QLabel *>(QLatin1String(p.label));
            auto *edit = dia.findChild<QLineEdit *>(QLatin1String(p.edit));
            QVERIFY(label && edit);
            QCOMPARE(label->minimumSize(), p.row < 0 ? QSize(70, 20) : QSize(100, 20));
            QVERIFY(
                edit->styleSheet().contains(QLatin1String("background-color: rgb(238, 238, 238)")));
            // A row layout has no grid cells, so the order of its items is compared instead. A
            // widget outside the layout gives -1 and fails.
            if (p.row < 0) {
                QCOMPARE(layout->indexOf(label), 0);
                QCOMPARE(layout->indexOf(edit), 1);
                continue;
            }
            // The cast gives null for a layout of another kind, which stops the test before the
            // grid is used.
            auto *grid = qobject_cast<QGridLayout *>(layout);
            QVERIFY(grid);
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
            // Packing column and row into one point checks both at once: for ratedTorqueEdit the
            // label must be at (0, 1) and the edit at (1, 1).
            QCOMPARE(QPoint(column, row), QPoint(0, p.row));
            grid->getItemPosition(grid->indexOf(edit), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(QPoint(column, row), QPoint(1, p.row));
        }
        auto *outer = dia.findChild<QGridLayout *>(QStringLiteral("gridLayout_5"));
        QVERIFY(outer &&
                outer->parentWidget()->objectName() == QLatin1String("motorIntroduceWidget"));
        // Cells are given as column, row, column span, row span: {0, 2, 2, 1} puts the last layout
        // in row 2 across both columns.
        const struct
        {
            const char *layout;
            QRect cells;
        } blocks[] = {{"horizontalLayout_9", {0, 0, 2, 1}},
                      {"gridLayout_2", {0, 1, 1, 1}},
                      {"gridLayout_3", {1, 1, 1, 1}},
                      {"horizontalLayout_10", {0, 2, 2, 1}}};
        for (const auto &b : blocks) {
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            outer->getItemPosition(
                outer->indexOf(dia.findChild<QLayout *>(QLatin1String(b.layout))), &row, &column,
                &rowSpan, &columnSpan);
            QCOMPARE(QRect(column, row, columnSpan, rowSpan), b.cells);
        }
        auto *right = dia.findChild<QGridLayout *>(QStringLiteral("gridLayout_3"));
        // The table above uses rows 0, 2, 4, 5 and 6 of this grid; a cell without an item gives
        // null.
        for (int row : {1, 3}) {
            for (int column : {0, 1})
                QVERIFY(!right->itemAtPosition(row, column));
        }
    }

    void shortRowLeavesFieldsEmpty()
    {
        // Five texts fill indices 0 to 4. The flange at 4 is the last one present, the rated
        // torque at 5 the first one missing, and index 11 the far end.
        MotordataDia dia(QStringList{"X-1", "DC24V", "低惯量", "0.026", "40"}, nullptr);
        QCOMPARE(text(dia, "flangeEdit"), QStringLiteral("40"));
        QCOMPARE(text(dia, "ratedTorqueEdit"), QString());
        QCOMPARE(text(dia, "otherSpecificationEdit"), QString());
    }
};

QTEST_MAIN(TestMotordataDia)
#include "tst_motordatadia.moc"
