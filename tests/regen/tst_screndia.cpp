/*
 * Drives the motor selection dialog as a user would: search, read the table, press an add button,
 * search again or close. One small database is built before the first test and shared, while each
 * test makes its own dialog and reads the outcome from its picked fields. Windows that the dialog
 * opens are answered by a script, which has to be set up before the action that opens them.
 */
#include <QtTest>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "motorfixture.h"
#include "regen/screndia.h"
#include "support/modalscript.h"

using MotorFixture::row;

namespace {

// A small catalogue whose first rows are real motors: nothing may skip them.
void fillFixture(MotorDatabase& db)
{
    // Servo rows carry the model in column 0 and the inertia in column 3. The last two cover an
    // inertia that is no number and a row too short to have one.
    db.servoMotors = {
        row(12, {{0, "XA-0401"}, {3, "0.25"}}), row(12, {{0, "XA-0751"}, {3, "1.1"}}),
        row(12, {{0, "xb-1001"}, {3, "bad"}}), QStringList{"XB-2001"}, // damaged: model only
    };
    // The order matters: LM-300 sits between the LM-2 models, so positions in a filtered table
    // differ from positions here.
    db.linearMotors = {
        row(22, {{0, "LM-100"}, {16, "VXD60-B040S"}}),
        row(22, {{0, "LM-200"}, {16, "VXD60-B075S"}}),
        row(22, {{0, "LM-300"}, {16, "VXD60-B100S"}}),
        row(22, {{0, "LM-210"}, {16, "VXD60-B150S"}}),
        row(22, {{0, "LM-220"}, {16, "VXD60-B200S"}}),
        QStringList{"LM-2xx", "1"},
    };
    db.ddrMotors = {
        row(13, {{0, "DD-050"}, {11, "VXD60-B040S"}}),
        row(13, {{0, "DD-100"}, {11, "VXD60-B100S"}}),
    };
}

QTableWidget* table(ScrenDia& d)
{
    return d.findChild<QTableWidget*>("tableWidget");
}

QStringList column(ScrenDia& d, int c)
{
    QStringList texts;
    QTableWidget* t = table(d);
    for (int r = 0; r < t->rowCount(); ++r)
        texts << (t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("<none>"));
    return texts;
}

// The button sits inside the widget placed in column 2. Null means that the row has no such widget
// or button.
QPushButton* addButton(ScrenDia& d, int r)
{
    QWidget* cell = table(d)->cellWidget(r, 2);
    return cell ? cell->findChild<QPushButton*>() : nullptr;
}

QStringList headers(ScrenDia& d)
{
    QStringList h;
    for (int c = 0; c < 3; ++c)
        h << table(d)->horizontalHeaderItem(c)->text();
    return h;
}

} // namespace

class TestScrenDia : public QObject
{
    Q_OBJECT

private:
    // Owned by this class: created in initTestCase and deleted in cleanupTestCase, after the last
    // test's dialog has gone.
    MotorDatabase* db = nullptr;

private slots:
    void initTestCase()
    {
        db = MotorFixture::emptyDatabase();
        fillFixture(*db);
    }
    void cleanupTestCase() { delete db; }

    // The search matches any part of the model and ignores case. A bad inertia is shown as it
    // stands and a missing one as empty text.
    void servoSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("models");
        QTest::addColumn<QStringList>("inertias");
        QTest::newRow("lower case finds the first motor")
            << "xa" << QStringList{"XA-0401", "XA-0751"} << QStringList{"0.25", "1.1"};
        QTest::newRow("middle of the model")
            << "075" << QStringList{"XA-0751"} << QStringList{"1.1"};
        QTest::newRow("upper case finds lower")
            << "XB" << QStringList{"xb-1001", "XB-2001"} << QStringList{"bad", ""};
        QTest::newRow("empty lists all")
            << "" << QStringList{"XA-0401", "XA-0751", "xb-1001", "XB-2001"}
            << QStringList{"0.25", "1.1", "bad", ""};
    }
    void servoSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, models);
        QFETCH(QStringList, inertias);
        ScrenDia d(db);
        d.searchServoMotors(text);
        QCOMPARE(d.windowTitle(), QString("电机选择"));
        QCOMPARE(headers(d), (QStringList{"电机型号", "电机惯量\n(kg·cm²)", "导入参数"}));
        QCOMPARE(table(d)->columnWidth(0), 140);
        QCOMPARE(table(d)->columnWidth(1), 70);
        QCOMPARE(table(d)->columnWidth(2), 60);
        QCOMPARE(column(d, 0), models);
        QCOMPARE(column(d, 1), inertias);
        // The column comparison above has already proved that the table has this many rows.
        for (int r = 0; r < models.size(); ++r)
            QVERIFY(addButton(d, r));
    }

    void otherKinds()
    {
        ScrenDia linear(db);
        linear.searchLinearMotors("lm-2");
        QCOMPARE(linear.mode, 1);
        QCOMPARE(headers(linear), (QStringList{"电机型号", "驱动器型号", "导入参数"}));
        QCOMPARE(table(linear)->columnWidth(1), 140);
        // Every add button can be seen without scrolling sideways.
        linear.show();
        QVERIFY(QTest::qWaitForWindowExposed(&linear));
        QTableWidget* t = table(linear);
        // The right edge of the button column must lie within the visible area. The position is
        // meaningful only after the window is shown and laid out, hence the wait before it.
        QVERIFY(t->columnViewportPosition(2) + t->columnWidth(2) <= t->viewport()->width());
        QCOMPARE(column(linear, 0), (QStringList{"LM-200", "LM-210", "LM-220", "LM-2xx"}));
        // The damaged last row has no drive column.
        QCOMPARE(column(linear, 1), (QStringList{"VXD60-B075S", "VXD60-B150S", "VXD60-B200S", ""}));

        ScrenDia ddr(db);
        ddr.searchDdrMotors("dd");
        QCOMPARE(ddr.mode, 2);
        QCOMPARE(column(ddr, 1), (QStringList{"VXD60-B040S", "VXD60-B100S"}));
    }

    void noMatchWarns()
    {
        ModalScript script;
        // Queued before the search so that the answer is ready when the warning box appears.
        script.clickBox(QMessageBox::Cancel);
        ScrenDia d(db);
        d.searchServoMotors("zz");
        QTRY_VERIFY(script.done());
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen.first().title, QString("警告"));
        QCOMPARE(script.seen.first().text, QString("未筛选出满足条件的电机！"));
        QCOMPARE(table(d)->rowCount(), 0);
    }

    // The number is a position in the unfiltered list: 2 holds the inertia "bad" and 3 has no
    // inertia column. Both must give 0.
    void servoPick_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<double>("inertia");
        QTest::newRow("first") << 0 << 0.25;
        QTest::newRow("not a number") << 2 << 0.0;
        QTest::newRow("short row") << 3 << 0.0;
    }
    void servoPick()
    {
        QFETCH(int, row);
        QFETCH(double, inertia);
        ScrenDia d(db);
        d.searchServoMotors("");
        // Shown first, so that being hidden at the end proves the click closed the dialog.
        d.show();
        addButton(d, row)->click();
        QVERIFY(d.picked);
        QCOMPARE(d.pickedInertia, inertia);
        // A servo pick hands over only the inertia; the full row is filled for linear motors.
        QVERIFY(d.pickedRow.isEmpty());
        QVERIFY(!d.isVisible());
    }

    void pickAfterReSearch()
    {
        ScrenDia d(db);
        d.searchLinearMotors("");
        QCOMPARE(table(d)->rowCount(), 6);

        ModalScript script;
        // Runs in the search window that the button opens: types the new text and confirms.
        script.then([](QWidget* w) {
            w->findChild<QLineEdit*>("lineEdit")->setText("-2");
            w->findChild<QPushButton*>("okBtn")->click();
        });
        d.findChild<QPushButton*>("pushButton")->click();
        QTRY_VERIFY(script.done());
        QCOMPARE(column(d, 0), (QStringList{"LM-200", "LM-210", "LM-220", "LM-2xx"}));
        addButton(d, 2)->click();
        // Table row 2 is LM-220, which is entry 4 in the database. Using the table row as a
        // database index would return LM-300.
        QCOMPARE(d.pickedRow, db->linearMotors.at(4));

        // A cancelled re-search leaves the result.
        ModalScript cancel;
        cancel.clickButton("noBtn");
        d.findChild<QPushButton*>("pushButton")->click();
        QTRY_VERIFY(cancel.done());
        QCOMPARE(table(d)->rowCount(), 4);
    }

    void closedWithoutPick()
    {
        ScrenDia d(db);
        d.searchDdrMotors("");
        ModalScript script;
        // exec() blocks until the dialog closes, so the closing has to be arranged beforehand.
        script.closeWindow();
        d.exec();
        QVERIFY(!d.picked);
        QVERIFY(d.pickedRow.isEmpty());
        QCOMPARE(d.pickedInertia, 0.0);
    }
};

// Widgets need an application object, which this macro creates before running the tests.
QTEST_MAIN(TestScrenDia)
#include "tst_screndia.moc"
