/*
 * Tests the inertia calculator at two levels: the formula functions called directly, and the
 * dialog driven through its own widgets. The helpers in the unnamed namespace find the table, its
 * cell widgets and the unit boxes by object name or position, so a test reads as entries followed
 * by checks of cell text, stored items and totals. Each dialog test builds its own
 * JCalculateDialog, so no state passes from one test to the next. Inside a test the order counts:
 * adding or deleting an object shifts the columns, and the totals are read after the OK button was
 * pressed.
 */
#include "toolkit/inertiaformulas.h"
#include "toolkit/jcalculatedialog.h"
#include "toolkit/pixwidget.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// QTest::addColumn and QFETCH carry the piece through the meta-type system, which has to know the
// type.
Q_DECLARE_METATYPE(InertiaItem)

class TstInertiaCalculator : public QObject
{
    Q_OBJECT
private slots:
    void pieceInertia_data();
    void pieceInertia();
    void shapeRows();
    void totalsSumCountTimesMass();
    void newDialogHasOneZeroObject();
    void mixedObjectsGiveTotals();
    void enteredUnitIsConverted();
    void invalidEntryRestoresOwnValue();
    void unitChangeKeepsStoredValues();
    void shapeChangeSwitchesRows();
    void largestEntryAndTinyEntry();
    void deleteRemovesItsObject();
    void modalRunEndsByButtons();
};

namespace {

// Leaves count and J at the defaults of InertiaItem; a test that needs other values sets them
// afterwards. Zero stands for a dimension the shape does not use.
InertiaItem item(double m, double r1, double r2, double a, double b, double e, double hole = 0)
{
    InertiaItem it;
    it.mass = m;
    it.r1 = r1;
    it.r2 = r2;
    it.a = a;
    it.b = b;
    it.e = e;
    it.holeMass = hole;
    return it;
}

// Columns 0 to 2 hold the row headings and the unit boxes. A new object is inserted at this column
// too, so older objects move right.
const int FirstObject = 3;

// The helpers below use the result directly, so they depend on the table keeping this object name.
QTableWidget* tableOf(JCalculateDialog& d)
{
    return d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

// Types into a value cell the way the table's editor commits it.
void type(JCalculateDialog& d, int row, int column, const QString& text)
{
    // setText emits the table's change signals, which is what the dialog can react to. Qt emits
    // nothing when the text is the one the cell already has, so a test must type something
    // different to trigger a commit.
    tableOf(d)->item(row, column)->setText(text);
}

QString cell(JCalculateDialog& d, int row, int column)
{
    return tableOf(d)->item(row, column)->text();
}

// Row 0 holds a container widget with the buttons of one object. Returns null when no button has
// this text, which newDialogHasOneZeroObject uses to check that a button is absent.
QPushButton* button(JCalculateDialog& d, int column, const QString& text)
{
    for (QPushButton* b : tableOf(d)->cellWidget(0, column)->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The cell widget in row 1 is a container; the combo box is a child of it. The same holds for the
// spin box in countBox.
QComboBox* shapeBox(JCalculateDialog& d, int column)
{
    return tableOf(d)->cellWidget(1, column)->findChild<QComboBox*>();
}

QSpinBox* countBox(JCalculateDialog& d, int column)
{
    return tableOf(d)->cellWidget(RowCount, column)->findChild<QSpinBox*>();
}

// Clicks the button that hands over the results; totalInertia and totalMass are checked after
// this.
void pressOk(JCalculateDialog& d)
{
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
}

QComboBox* unitBox(JCalculateDialog& d, const char* name)
{
    return d.findChild<QComboBox*>(QLatin1String(name));
}

} // namespace

// The value e is the distance from the axis and adds m·e² to the shape's own inertia. For the
// first row that is ½·2·0.1² = 0.01 plus 2·0.2² = 0.08.
void TstInertiaCalculator::pieceInertia_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<InertiaItem>("piece");
    QTest::addColumn<double>("J");
    // worked by hand, kg·m²
    QTest::newRow("solid cylinder")
        << int(SolidCylinder) << item(2, 0.1, 0, 0, 0, 0.2) << 0.09; // 0.01 + 0.08
    QTest::newRow("solid cylinder on axis")
        << int(SolidCylinder) << item(2, 0.1, 0, 0, 0, 0) << 0.01;
    // ½·3·(0.2² + 0.1²) = 0.075, then 3·0.1² = 0.03.
    QTest::newRow("hollow cylinder")
        << int(HollowCylinder) << item(3, 0.2, 0.1, 0, 0, 0.1) << 0.105; // 0.075 + 0.03
    // 12·(0.3² + 0.4²)/12 = 0.25, then 12·0.5² = 3.
    QTest::newRow("block") << int(SolidBlock) << item(12, 0, 0, 0.3, 0.4, 0.5) << 3.25; // 0.25 + 3
    // The hole is a cylinder of radius r1 with its own mass: ½·2·0.1² = 0.01 is taken off the
    // block's 0.25. With e = 1.0 a wrongly applied offset would add whole units and be noticed.
    QTest::newRow("hollow block ignores e")
        << int(HollowBlock) << item(12, 0.1, 0, 0.3, 0.4, 1.0, 2) << 0.24; // 0.25 - 0.01
    // 4·(3·0.1² + 0.6²)/12 = 0.13, with the length passed in a.
    QTest::newRow("cross cylinder")
        << int(CrossCylinder) << item(4, 0.1, 0, 0.6, 0, 0.5) << 1.13;              // 0.13 + 1
    QTest::newRow("thin bar") << int(ThinBar) << item(6, 0, 0, 1.0, 0, 0.5) << 2.0; // 0.5 + 1.5
    // 2/5·5·0.2² = 0.08, then 5·0.1² = 0.05.
    QTest::newRow("sphere") << int(Sphere) << item(5, 0.2, 0, 0, 0, 0.1) << 0.13;   // 0.08 + 0.05
    // Seven shapes have the indices 0 to 6, so 7 is the first one without a formula and must give
    // 0.
    QTest::newRow("unknown shape") << 7 << item(5, 0.2, 0, 0, 0, 0.1) << 0.0;
}

void TstInertiaCalculator::pieceInertia()
{
    QFETCH(int, shape);
    QFETCH(InertiaItem, piece);
    QFETCH(double, J);
    // The leading :: reaches the free function, which the test slot of the same name hides. An
    // absolute tolerance also works for the row that expects 0.
    QVERIFY(qAbs(::pieceInertia(shape, piece) - J) < 1e-12);
}

void TstInertiaCalculator::shapeRows()
{
    QCOMPARE(inertiaShapeNames().size(), 7);
    // The trailing space is part of the expected name, since strings are compared exactly.
    QCOMPARE(inertiaShapeNames().at(4), QStringLiteral("横向实心圆柱体 "));
    QVERIFY(inertiaShapeUsesRow(HollowBlock, RowHoleMass));
    QVERIFY(!inertiaShapeUsesRow(HollowBlock, RowE));
    QVERIFY(!inertiaShapeUsesRow(SolidCylinder, RowR2));
    // J is the result, not an input, so it does not count as a row that a shape uses.
    QVERIFY(!inertiaShapeUsesRow(Sphere, RowJ));
    // A QPixmap is null when its path cannot be loaded, so a picture missing from the resources
    // fails here.
    for (int s = 0; s < InertiaShapeCount; ++s)
        QVERIFY(!QPixmap(inertiaShapePicture(s)).isNull());
}

// J already includes the count and is only summed: 0.03 + 0.24 = 0.27. Mass is per piece and is
// multiplied: 3·2 + 1·12 = 18, where b relies on the default count of 1.
void TstInertiaCalculator::totalsSumCountTimesMass()
{
    InertiaItem a = item(2, 0.1, 0, 0, 0, 0);
    a.count = 3;
    a.J = 0.03;
    InertiaItem b = item(12, 0.1, 0, 0.3, 0.4, 0, 2); // hole mass is not subtracted
    b.J = 0.24;
    const InertiaTotals t = inertiaTotals({a, b});
    QCOMPARE(t.inertia, 0.27);
    QCOMPARE(t.mass, 18.0);
}

void TstInertiaCalculator::newDialogHasOneZeroObject()
{
    JCalculateDialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("通用惯量计算"));
    QTableWidget* t = tableOf(d);
    QCOMPARE(t->rowCount(), 11);
    QCOMPARE(t->columnCount(), 4);
    QCOMPARE(d.items.size(), 1);
    QCOMPARE(cell(d, 0, 1), QStringLiteral("对象属性"));
    QCOMPARE(cell(d, RowHoleMass, 0), QStringLiteral("m空心"));
    QCOMPARE(t->cellWidget(RowJ, 2), unitBox(d, "jBox_7"));
    QCOMPARE(shapeBox(d, FirstObject)->currentIndex(), 0);
    QCOMPARE(countBox(d, FirstObject)->value(), 1);
    QVERIFY(button(d, FirstObject, QStringLiteral("添加")));
    // The only object offers no delete button, so the buttons cannot leave the table without an
    // object.
    QVERIFY(!button(d, FirstObject, QStringLiteral("删除")));
    // The first shape is the solid cylinder: the rows it uses start at 0, while the others show a
    // dash and cannot be selected or edited.
    for (int r : {int(RowMass), int(RowR1), int(RowE), int(RowJ)})
        QCOMPARE(cell(d, r, FirstObject), QStringLiteral("0"));
    for (int r : {int(RowHoleMass), int(RowR2), int(RowA), int(RowB)}) {
        QCOMPARE(cell(d, r, FirstObject), QStringLiteral("-"));
        QCOMPARE(t->item(r, FirstObject)->flags(), Qt::NoItemFlags);
    }
    // The result cell and the heading columns must stay read-only, or typed text could replace
    // what the dialog shows there.
    QVERIFY(!(t->item(RowJ, FirstObject)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(t->item(RowMass, 1)->flags() & Qt::ItemIsEditable));
    QCOMPARE(d.picture->picturePath(), QStringLiteral(":/rec/shixinyuanzhu.png"));
    QCOMPARE(d.picture->height(), 250);

    pressOk(d);
    QCOMPARE(d.totalInertia, 0.0);
    QCOMPARE(d.totalMass, 0.0);
}

// One cylinder gives ½·2·0.1² = 0.01, three give 0.03. The sphere gives 2/5·1·0.5² = 0.1, so the
// totals are 0.13 and 3·2 + 1 = 7.
void TstInertiaCalculator::mixedObjectsGiveTotals()
{
    JCalculateDialog d;
    type(d, RowMass, FirstObject, QStringLiteral("2"));
    type(d, RowR1, FirstObject, QStringLiteral("0.1"));
    QCOMPARE(cell(d, RowJ, FirstObject), QStringLiteral("0.01"));
    countBox(d, FirstObject)->setValue(3);
    QCOMPARE(cell(d, RowJ, FirstObject), QStringLiteral("0.03"));

    // a sphere in a new column left of it
    QTest::mouseClick(button(d, FirstObject, QStringLiteral("添加")), Qt::LeftButton);
    QCOMPARE(tableOf(d)->columnCount(), 5);
    QCOMPARE(cell(d, RowJ, FirstObject + 1), QStringLiteral("0.03")); // moved right
    shapeBox(d, FirstObject)->setCurrentIndex(Sphere);
    QCOMPARE(d.picture->picturePath(), QStringLiteral(":/rec/qiu.png"));
    type(d, RowMass, FirstObject, QStringLiteral("1"));
    type(d, RowR1, FirstObject, QStringLiteral("0.5"));
    QCOMPARE(cell(d, RowJ, FirstObject), QStringLiteral("0.1"));
    // the old column's controls still act on it after the insertion
    countBox(d, FirstObject + 1)->setValue(3);
    QCOMPARE(cell(d, RowJ, FirstObject + 1), QStringLiteral("0.03"));

    pressOk(d);
    QCOMPARE(d.totalInertia, 0.13);
    QCOMPARE(d.totalMass, 7.0);
}

// Entries are divided by the unit's factor before they are stored: 100 mm becomes 0.1 m and 2000 g
// becomes 2 kg. J follows from the stored values, ½·2·0.1² = 0.01.
void TstInertiaCalculator::enteredUnitIsConverted()
{
    JCalculateDialog d;
    unitBox(d, "r1Box_3")->setCurrentIndex(2); // mm
    unitBox(d, "mBox")->setCurrentIndex(1);    // g
    type(d, RowR1, FirstObject, QStringLiteral("100"));
    type(d, RowMass, FirstObject, QStringLiteral("2000"));
    QCOMPARE(d.items[0].r1, 0.1);
    QCOMPARE(d.items[0].mass, 2.0);
    QCOMPARE(cell(d, RowJ, FirstObject), QStringLiteral("0.01"));
    unitBox(d, "jBox_7")->setCurrentIndex(2); // kg·mm²
    // 0.1² is a hair above 0.01 in binary: the search stops at one decimal
    QCOMPARE(cell(d, RowJ, FirstObject), QStringLiteral("10000.0"));
    // Only the display changed with the unit. QCOMPARE on doubles is fuzzy, so the binary error of
    // 0.1² does not matter here.
    QCOMPARE(d.items[0].J, 0.01);
}

void TstInertiaCalculator::invalidEntryRestoresOwnValue()
{
    JCalculateDialog d;
    QTableWidget* t = tableOf(d);
    type(d, RowMass, FirstObject, QStringLiteral("2"));
    type(d, RowR1, FirstObject, QStringLiteral("0.1"));
    // the user clicked the mass cell last, then enters nonsense in r1
    emit t->itemClicked(t->item(RowMass, FirstObject));
    // The remembered text is now that of another cell. A restore that used it would put 2 into r1
    // instead of 0.1.
    QCOMPARE(d.lastClickedText, QStringLiteral("2"));
    // In turn: negative, above the largest entry, no number, exponent notation, and empty. Each
    // must leave text, stored value and J as they were.
    for (const char* bad : {"-1", "100000", "abc", "1e3", ""}) {
        type(d, RowR1, FirstObject, QString::fromLatin1(bad));
        QCOMPARE(cell(d, RowR1, FirstObject), QStringLiteral("0.1"));
        QCOMPARE(d.items[0].r1, 0.1);
        QCOMPARE(cell(d, RowJ, FirstObject), QStringLiteral("0.01"));
    }
}

void TstInertiaCalculator::unitChangeKeepsStoredValues()
{
    JCalculateDialog d;
    unitBox(d, "r1Box_3")->setCurrentIndex(2); // mm
    type(d, RowMass, FirstObject, QStringLiteral("2"));
    type(d, RowR1, FirstObject, QStringLiteral("123.4567"));
    QCOMPARE(cell(d, RowR1, FirstObject), QStringLiteral("123.457"));
    // The stored value is that of the text now shown, 123.457 mm, and not of the longer text that
    // was typed.
    const double r1 = 0.123457;
    QCOMPARE(d.items[0].r1, r1);

    // shown in m the cell reads 0.123; recomputing must not take that rounding
    unitBox(d, "r1Box_3")->setCurrentIndex(0);
    QCOMPARE(cell(d, RowR1, FirstObject), QStringLiteral("0.123"));
    countBox(d, FirstObject)->setValue(2);
    QCOMPARE(d.items[0].r1, r1);
    // Count 2 times ½·m·r1² with m = 2. Had the cell's 0.123 been read back, the result would
    // differ in the third digit.
    QCOMPARE(d.items[0].J, 2 * 2 * r1 * r1 * 0.5);
    shapeBox(d, FirstObject)->setCurrentIndex(HollowCylinder); // keeps m, r1, e
    QCOMPARE(d.items[0].r1, r1);
    // Back in mm the full value returns, so two unit changes lose nothing. J is unchanged because
    // r2 of the hollow cylinder is still 0.
    unitBox(d, "r1Box_3")->setCurrentIndex(2);
    QCOMPARE(cell(d, RowR1, FirstObject), QStringLiteral("123.457"));
    QCOMPARE(d.items[0].J, 2 * 2 * r1 * r1 * 0.5);
}

void TstInertiaCalculator::shapeChangeSwitchesRows()
{
    JCalculateDialog d;
    QTableWidget* t = tableOf(d);
    type(d, RowMass, FirstObject, QStringLiteral("12"));
    type(d, RowR1, FirstObject, QStringLiteral("0.1"));
    type(d, RowE, FirstObject, QStringLiteral("0.5"));
    shapeBox(d, FirstObject)->setCurrentIndex(HollowCylinder);
    type(d, RowR2, FirstObject, QStringLiteral("0.05"));
    shapeBox(d, FirstObject)->setCurrentIndex(SolidBlock);
    QCOMPARE(cell(d, RowR1, FirstObject), QStringLiteral("-"));
    QCOMPARE(cell(d, RowR2, FirstObject), QStringLiteral("-"));
    QCOMPARE(t->item(RowR1, FirstObject)->flags(), Qt::NoItemFlags);
    QCOMPARE(d.items[0].r1, 0.0);
    QCOMPARE(d.items[0].r2, 0.0);
    QCOMPARE(cell(d, RowA, FirstObject), QStringLiteral("0"));
    QCOMPARE(cell(d, RowB, FirstObject), QStringLiteral("0"));
    QVERIFY(t->item(RowA, FirstObject)->flags() & Qt::ItemIsEditable);
    QCOMPARE(cell(d, RowMass, FirstObject), QStringLiteral("12"));
    QCOMPARE(cell(d, RowE, FirstObject), QStringLiteral("0.5"));
    type(d, RowA, FirstObject, QStringLiteral("0.3"));
    type(d, RowB, FirstObject, QStringLiteral("0.4"));
    QCOMPARE(cell(d, RowJ, FirstObject), QStringLiteral("3.25"));
    QCOMPARE(d.picture->picturePath(), QStringLiteral(":/rec/changfangti.png"));
    QCOMPARE(d.picture->height(), 250); // keeps its size

    // a hollow block has no eccentricity
    shapeBox(d, FirstObject)->setCurrentIndex(HollowBlock);
    QCOMPARE(cell(d, RowE, FirstObject), QStringLiteral("-"));
    // r1 was cleared when the block dropped it, so it comes back as 0 and not as the earlier 0.1.
    // With an empty hole and no e, 0.25 is left.
    QCOMPARE(cell(d, RowR1, FirstObject), QStringLiteral("0"));
    QCOMPARE(cell(d, RowJ, FirstObject), QStringLiteral("0.25"));
}

void TstInertiaCalculator::largestEntryAndTinyEntry()
{
    JCalculateDialog d;
    type(d, RowMass, FirstObject, QStringLiteral("99999.9"));
    // The nearest float to 99999.9 is 99999.8984375, which three decimals show as 99999.898.
    QCOMPARE(cell(d, RowMass, FirstObject), QStringLiteral("99999.898")); // single precision
    type(d, RowMass, FirstObject, QStringLiteral("100000"));
    QCOMPARE(cell(d, RowMass, FirstObject), QStringLiteral("99999.898"));
    // Below 0.001 three decimals would lose the value, so the cell turns to scientific notation
    // while the item keeps 0.0005.
    type(d, RowR1, FirstObject, QStringLiteral("0.0005"));
    QCOMPARE(cell(d, RowR1, FirstObject), QStringLiteral("5.0e-04"));
    QCOMPARE(d.items[0].r1, 0.0005);
}

// The added object takes column 3 and pushes the first one to column 4. Deleting through column 3
// must remove the new one, from the table and from items alike; if the wrong item stayed, the
// total would be ½·5·1² = 2.5.
void TstInertiaCalculator::deleteRemovesItsObject()
{
    JCalculateDialog d;
    type(d, RowMass, FirstObject, QStringLiteral("2"));
    type(d, RowR1, FirstObject, QStringLiteral("0.1"));
    QTest::mouseClick(button(d, FirstObject, QStringLiteral("添加")), Qt::LeftButton);
    type(d, RowMass, FirstObject, QStringLiteral("5"));
    type(d, RowR1, FirstObject, QStringLiteral("1"));
    QCOMPARE(d.items.size(), 2);
    QTest::mouseClick(button(d, FirstObject, QStringLiteral("删除")), Qt::LeftButton);
    QCOMPARE(d.items.size(), 1);
    QCOMPARE(tableOf(d)->columnCount(), 4);
    QCOMPARE(cell(d, RowMass, FirstObject), QStringLiteral("2"));
    pressOk(d);
    QCOMPARE(d.totalInertia, 0.01);
    QCOMPARE(d.totalMass, 2.0);
}

void TstInertiaCalculator::modalRunEndsByButtons()
{
    // a kept dialog: cancel after an OK leaves the earlier totals
    JCalculateDialog d;
    type(d, RowMass, FirstObject, QStringLiteral("2"));
    type(d, RowR1, FirstObject, QStringLiteral("0.1"));
    const auto press = [&](const char* name) {
        // exec() blocks, so the click has to be queued first; the timer fires once the dialog's
        // own event loop runs.
        QTimer::singleShot(0, &d, [name] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            QTest::mouseClick(modal->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
        });
        return d.exec();
    };
    // Both buttons end the run with Rejected, so the return code does not tell OK from cancel;
    // only the totals do.
    QCOMPARE(press("pushButton"), int(QDialog::Rejected));
    QCOMPARE(d.totalInertia, 0.01);
    // The open dialog now stands at 0.02 for 4 kg, but the second button must not hand that over.
    type(d, RowMass, FirstObject, QStringLiteral("4"));
    QCOMPARE(press("pushButton_2"), int(QDialog::Rejected));
    QCOMPARE(d.totalInertia, 0.01);
    QCOMPARE(d.totalMass, 2.0);
}

QTEST_MAIN(TstInertiaCalculator)
#include "tst_inertiacalculator.moc"
