/*
 * Tests how typed text becomes a stored number and how style sheets reach the widgets of a form.
 * The commit tests hand commitLineEdit small guard, value and factor arrays and one index: the
 * text is read in the display unit, divided by the factor, held against bounds in the stored unit,
 * and the field is then rewritten from the stored value. The style tests compare each widget's
 * sheet with the text of the resource it should come from. The remaining tests cover the number
 * pattern, the range check and the listing of child objects on their own.
 */
#include "toolkit/formstyle.h"
#include "toolkit/inputcommit.h"
#include "toolkit/mslineedit.h"
#include "toolkit/pixwidget.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <limits>

class TstInputCommit : public QObject
{
    Q_OBJECT
private slots:
    void setEditNumberWritesThreeDecimalText();
    void pattern_data();
    void pattern();
    void commit_data();
    void commit();
    void returnInUneditedFieldKeepsValue();
    void guardedCommitChangesNothing();
    void boolGuardsCommitAlike();
    void checkRangeStyles();
    void styleSheetsReachEveryLevel();
    void inputStylesLeaveButtons();
    void childrenOrderAndClassFilter();
};

// Uses as few decimals as needed, so 1.25 gets no trailing zero. A commit formats differently and
// would show 1.250.
void TstInputCommit::setEditNumberWritesThreeDecimalText()
{
    QLineEdit edit;
    setEditNumber(1.23456, &edit);
    QCOMPARE(edit.text(), QStringLiteral("1.235"));
    setEditNumber(0.0005, &edit);
    QCOMPARE(edit.text(), QStringLiteral("5.0e-04"));
    setEditNumber(1.25, &edit);
    QCOMPARE(edit.text(), QStringLiteral("1.25"));
}

void TstInputCommit::pattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    for (const char* t :
         {"0.5", "-1", "10", "0", "-0.5", "12.25", "-0", "123", "1.0", "-10.75", "999999.9"})
        QTest::newRow(t) << QString::fromLatin1(t) << true;
    // Refused are a missing digit on either side of the point, leading zeros, a plus sign,
    // exponents, hexadecimal, a decimal comma and blanks around the number.
    const char* refused[] = {"1.", ".5", "05",    "00",  "+1",  "1e3", "1,5", " 1",  "1 ",
                             "-",  "",   "1.2.3", "--1", "-05", "0x1", "1-",  "12a", "1.5e2"};
    // The prefix gives the row for the empty text a readable name. newRow copies the name, so the
    // temporary string may go.
    for (const char* t : refused)
        QTest::newRow(qPrintable(QStringLiteral("refused '%1'").arg(QLatin1String(t))))
            << QString::fromLatin1(t) << false;
    // full-width digits would pass \d but convert to 0: refused
    QTest::newRow("full-width digit") << QStringLiteral("１") << false;
    QTest::newRow("full-width after point") << QStringLiteral("1.５") << false;
}

void TstInputCommit::pattern()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(isNumericText(text), accepted);
}

// The columns value, min and max are in the stored unit; typed and shown are in the display unit.
// Ordinary positive results show three decimals, while zero, tiny and negative ones use the
// general format.
void TstInputCommit::commit_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << 0.0 << 1.0 << "10" << 0.0 << 999999.9 << 10.0 << "10.000";
    // A refused text is replaced by the stored value, so the field never keeps showing something
    // that was not taken.
    QTest::newRow("refused text redisplays")
        << 12.5 << 1.0 << "1." << 0.0 << 999999.9 << 12.5 << "12.500";
    QTest::newRow("tiny general format")
        << 1.0 << 1.0 << "0.0005" << 0.0 << 999999.9 << 0.0005 << "0.0005";
    QTest::newRow("zero") << 1.0 << 1.0 << "0" << 0.0 << 999999.9 << 0.0 << "0";
    QTest::newRow("negative general format")
        << 0.0 << 1.0 << "-2.5" << -90.0 << 90.0 << -2.5 << "-2.5";
    QTest::newRow("below min keeps old") << 3.0 << 1.0 << "-1" << 0.0 << 999999.9 << 3.0 << "3.000";
    QTest::newRow("above max keeps old")
        << 3.0 << 1.0 << "1000000" << 0.0 << 999999.9 << 3.0 << "3.000";
    // A value equal to the bound is accepted.
    QTest::newRow("bounds inclusive")
        << 3.0 << 1.0 << "999999.9" << 0.0 << 999999.9 << 999999.9 << "999999.900";
    // 100 / 1000 = 0.1 is stored, and 0.1 · 1000 is shown again.
    QTest::newRow("grams stored as kg")
        << 0.0 << 1000.0 << "100" << 0.0 << 999999.9 << 0.1 << "100.000";
    // bounds are in the stored unit: 1000 kt is 1e9 kg, refused
    QTest::newRow("kt over bound")
        << 5.0 << 0.000001 << "1000" << 0.0 << 999999.9 << 5.0 << "5e-06";
    // 0.5 / 0.000001 = 500000, which lies below the bound.
    QTest::newRow("kt within bound")
        << 5.0 << 0.000001 << "0.5" << 0.0 << 999999.9 << 500000.0 << "0.500";
    // The text x is refused, so this row only checks how a very small stored value is shown again.
    QTest::newRow("general format exponent") << 1e-7 << 1.0 << "x" << 0.0 << 1.0 << 1e-7 << "1e-07";
}

void TstInputCommit::commit()
{
    QFETCH(double, stored);
    QFETCH(double, factor);
    QFETCH(QString, typed);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(QString, shown);
    char guards[3] = {0, 0, 0};
    // The neighbours hold -7, a value that no row produces, so a write to the wrong index is
    // noticed.
    double values[3] = {-7, stored, -7};
    double factors[3] = {1, factor, 1};
    QLineEdit edit;
    // Key events mark the field as modified, whereas setText clears that mark.
    // returnInUneditedFieldKeepsValue shows that a field filled by setText keeps its stored value.
    QTest::keyClicks(&edit, typed); // as the user types it
    commitLineEdit(guards, values, factors, 1, edit.text(), &edit, min, max);
    QCOMPARE(values[1], value);
    QCOMPARE(edit.text(), shown);
    // The guard must be free again afterwards, because a set guard blocks the next commit at this
    // index.
    QCOMPARE(int(guards[1]), 0);
    QCOMPARE(values[0], -7.0); // neighbours untouched
    QCOMPARE(values[2], -7.0);
}

void TstInputCommit::returnInUneditedFieldKeepsValue()
{
    // 1234.5678 kg shown in "kt" reads 0.001; re-committing that rounded
    // text would store 1000 kg.
    char guards[1] = {0};
    double values[1] = {1234.5678};
    double factors[1] = {0.000001};
    QLineEdit edit;
    edit.setText(commitText(values[0] * factors[0]));
    QCOMPARE(edit.text(), QStringLiteral("0.001"));
    connect(&edit, &QLineEdit::editingFinished, &edit,
            [&] { commitLineEdit(guards, values, factors, 0, edit.text(), &edit, 0, 999999.9); });
    // Return emits editingFinished even when nothing was typed, so the commit does run here and
    // has to recognise the unedited field itself.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(values[0], 1234.5678);
    QCOMPARE(edit.text(), QStringLiteral("0.001"));

    // an edited text is committed, and a second Return leaves it alone
    edit.selectAll();
    // 0.0026 / 0.000001 = 2600 is stored, but the field then reads 0.003.
    QTest::keyClicks(&edit, QStringLiteral("0.0026"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(values[0], 2600.0);
    QCOMPARE(edit.text(), QStringLiteral("0.003"));
    // Taking the rounded text again would store 3000.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(values[0], 2600.0);
}

// 8 lies within the bounds, so only the guard can stop it. The text stays as typed instead of
// becoming 8.000, and the guard is left to whoever set it.
void TstInputCommit::guardedCommitChangesNothing()
{
    char guards[1] = {1};
    double values[1] = {4};
    double factors[1] = {1};
    QLineEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("8"));
    commitLineEdit(guards, values, factors, 0, edit.text(), &edit, 0, 10);
    QCOMPARE(values[0], 4.0);
    QCOMPARE(edit.text(), QStringLiteral("8"));
    QCOMPARE(int(guards[0]), 1);
}

// Guards may be an array of bool as well as of char. 25 / 100 = 0.25 is stored and shown as
// 25.000.
void TstInputCommit::boolGuardsCommitAlike()
{
    bool guards[2] = {false, false};
    double values[2] = {0, 0};
    double factors[2] = {1, 100};
    QLineEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("25"));
    commitLineEdit(guards, values, factors, 1, edit.text(), &edit, 0, 999999.9);
    QCOMPARE(values[1], 0.25);
    QCOMPARE(edit.text(), QStringLiteral("25.000"));
    QVERIFY(!guards[1]);
}

void TstInputCommit::checkRangeStyles()
{
    const QString normal = readStyleSheet(QStringLiteral(":/rec/Edit.qss"));
    QVERIFY(normal.contains(QStringLiteral("border: 1px solid gray")));
    // Compared character by character, including the leading blank and the two blanks before rgb.
    const QString error = QStringLiteral(" border: 2px solid red;border-radius: 3px;padding: 1px "
                                         "2px 1px 3px;color: #000;font: normal "
                                         "normal 12px \"Microsoft YaHei\";background: "
                                         "transparent;background-color:  rgb(255,255,255);");
    QCOMPARE(errorStyleSheet(), error);

    // In order: exactly the lower bound, exactly the upper bound, a value below the range, and
    // NaN.
    double values[4] = {0.001, 999999.9, 0.0, std::numeric_limits<double>::quiet_NaN()};
    QLineEdit field;
    QVERIFY(checkRange(values, 0, &field, 0.001, 999999.9));
    QCOMPARE(field.styleSheet(), normal);
    QVERIFY(!checkRange(values, 2, &field, 0.001, 999999.9));
    QCOMPARE(field.styleSheet(), error);
    // A good value has to bring the normal sheet back after an error, or the field would stay red.
    QVERIFY(checkRange(values, 1, &field, 0.001, 999999.9));
    QCOMPARE(field.styleSheet(), normal);
    // A NaN compares false with both bounds. FieldSet is stricter: its checkOne marks a NaN red,
    // so the two checks are not interchangeable.
    QVERIFY(checkRange(values, 3, &field, 0.001, 999999.9)); // NaN counts as inside
}

namespace {

// A form with inputs three levels deep: form, group box, frame, then the fields. The button sits
// one level higher, in the group box. Qt's parent links own the widgets, so destroying form frees
// them all.
struct NestedForm
{
    QWidget form;
    QGroupBox* group;
    QFrame* frame;
    QLineEdit* plain;
    MSLineEdit* select;
    QComboBox* combo;
    QLabel* label;
    QPushButton* button;
    PixWidget* pix;

    NestedForm()
    {
        auto* top = new QVBoxLayout(&form);
        group = new QGroupBox(&form);
        top->addWidget(group);
        auto* gl = new QVBoxLayout(group);
        frame = new QFrame(group);
        gl->addWidget(frame);
        auto* fl = new QVBoxLayout(frame);
        plain = new QLineEdit(frame);
        select = new MSLineEdit(frame);
        combo = new QComboBox(frame);
        label = new QLabel(frame);
        button = new QPushButton(group);
        pix = new PixWidget(QStringLiteral(":/rec/qiu.png"), frame);
        fl->addWidget(plain);
        fl->addWidget(select);
        fl->addWidget(combo);
        fl->addWidget(label);
        fl->addWidget(pix);
        gl->addWidget(button);
        // A sheet of its own shows later whether a styling call replaced it or left the button
        // alone.
        button->setStyleSheet(QStringLiteral("border:0px;"));
    }
};

} // namespace

void TstInputCommit::styleSheetsReachEveryLevel()
{
    NestedForm f;
    applyFormStyleSheets(&f.form);
    const QString edit = readStyleSheet(QStringLiteral(":/rec/Edit.qss"));
    const QString box = readStyleSheet(QStringLiteral(":/rec/box.qss"));
    const QString label = readStyleSheet(QStringLiteral(":/rec/lable.qss"));
    const QString button = readStyleSheet(QStringLiteral(":/rec/pushBtn.qss"));
    // If a resource were missing, both sides of the comparisons below could be empty and still
    // match.
    QVERIFY(!edit.isEmpty() && !box.isEmpty() && !label.isEmpty() && !button.isEmpty());
    QVERIFY(box.contains(QStringLiteral(":/rec/arrow.png")));
    QCOMPARE(f.plain->styleSheet(), edit);
    QCOMPARE(f.select->styleSheet(), edit); // no meta-object of its own: a QLineEdit
    QCOMPARE(f.combo->styleSheet(), box);
    QCOMPARE(f.label->styleSheet(), label);
    QCOMPARE(f.button->styleSheet(), button);
    // The label inside the picture widget is reached as well, one level below the other fields,
    // while the picture widget itself gets no sheet.
    QCOMPARE(f.pix->pictureLabel()->styleSheet(), label);
    QVERIFY(f.pix->styleSheet().isEmpty());
    // Containers must stay without a sheet, since Qt passes a container's sheet on to its
    // children.
    QVERIFY(f.form.styleSheet().isEmpty());
    QVERIFY(f.group->styleSheet().isEmpty());
}

void TstInputCommit::inputStylesLeaveButtons()
{
    NestedForm f;
    applyInputStyleSheets(&f.form);
    QCOMPARE(f.button->styleSheet(), QStringLiteral("border:0px;"));
    QCOMPARE(f.label->styleSheet(), readStyleSheet(QStringLiteral(":/rec/lable.qss")));

    NestedForm g;
    // The same form is styled twice: false leaves the button's sheet but styles the fields, true
    // then replaces it.
    applyFormStyleSheetsOptionalButtons(&g.form, false);
    QCOMPARE(g.button->styleSheet(), QStringLiteral("border:0px;"));
    QCOMPARE(g.plain->styleSheet(), readStyleSheet(QStringLiteral(":/rec/Edit.qss")));
    applyFormStyleSheetsOptionalButtons(&g.form, true);
    QCOMPARE(g.button->styleSheet(), readStyleSheet(QStringLiteral(":/rec/pushBtn.qss")));
}

// The tree is root with a and b, then a1 under a, a1x under a1, and b1 under b. A plain
// level-by-level walk would put b1 before a1x, so the expected list tells the two orders apart.
void TstInputCommit::childrenOrderAndClassFilter()
{
    QWidget root;
    auto* a = new QObject(&root);
    a->setObjectName("a");
    auto* b = new QLineEdit(&root);
    b->setObjectName("b");
    auto* a1 = new QObject(a);
    a1->setObjectName("a1");
    auto* a2 = new QObject(a1);
    a2->setObjectName("a1x");
    auto* b1 = new QObject(b);
    b1->setObjectName("b1");
    QStringList names;
    for (QObject* o : allChildren(&root)) {
        // Widgets can create unnamed helper objects of their own; skipping them keeps the list to
        // the objects made here.
        if (!o->objectName().isEmpty())
            names << o->objectName();
    }
    // children first, then each child's descendants, child by child
    QCOMPARE(names, QStringList({"a", "b", "a1", "a1x", "b1"}));
    // A null root and an object without children both give an empty list, so callers can loop over
    // the result directly.
    QVERIFY(allChildren(nullptr).isEmpty());
    QVERIFY(allChildren(a2).isEmpty());

    // The class name has to match in full and in case; neither a lower-case form nor a leading
    // part finds anything.
    const QList<QObject*> edits =
        filterByClassName(allChildren(&root), QStringLiteral("QLineEdit"));
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.first(), static_cast<QObject*>(b));
    QVERIFY(filterByClassName(allChildren(&root), QStringLiteral("qlineedit")).isEmpty());
    QVERIFY(filterByClassName(allChildren(&root), QStringLiteral("QLine")).isEmpty());
}

QTEST_MAIN(TstInputCommit)
#include "tst_inputcommit.moc"
