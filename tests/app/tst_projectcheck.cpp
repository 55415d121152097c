/*
 * Tests that the program's check of a saved project agrees with the code that later reads the same
 * keys, first on maps built in memory and then on real files opened through the main window. The
 * helpers turn short texts into key maps, so a row can start from a complete axis and spoil one
 * value. The window tests build a project by driving its pages, save it, open it again and compare
 * what the pages write. Dialogs are answered by a script that has to be queued before the action
 * that opens them. Helpers that use QCOMPARE or QVERIFY end only themselves on failure, so a
 * caller that must stop has to ask for the test's state.
 */
#include <QtTest>

#include <cmath>
#include <QComboBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <functional>

#include "app/projectfile.h"
#include "axis/axiskeycheck.h"
#include "axis/couplingwidget.h"
#include "axis/gearwidget.h"
#include "axis/synpulleywidget.h"
#include "motion/motionkeys.h"
#include "motion/moveform.h"
#include "windowfixture.h"

namespace {

// "key=value;key=value" of axis 0.
ProjectMap mapOf(const QString &text)
{
    // Pairs go in from left to right and a later one replaces an earlier one with the same key.
    // This lets a row append its damage to a whole axis: after "load0/Box3=0.0000;" a trailing
    // "load0/Box3=long" leaves "long" in the map. Empty parts are skipped, so doubled or trailing
    // semicolons do no harm.
    ProjectMap map;
    for (const QString &pair : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Each pair needs an equals sign. Without one the index is -1, and the whole text would
        // become both key and value.
        const int eq = pair.indexOf(QLatin1Char('='));
        map.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return map;
}

// The rows of a good table-branch profile: start row, then the given kinds.
QString motionRows(const QList<int> &kinds)
{
    // The stored count includes the start row, and file rows are numbered from 1. With kinds {1,
    // 2} the text says moveNum=3, gives row 1 the kind 0, and the loop below writes rows 2 and 3.
    // Rows that edit this text with replace or remove depend on its exact spelling.
    QString text = QStringLiteral("move0/moveNum=%1;move0/movedata1-1=0;move0/movedata1-3=0.5;")
                       .arg(kinds.size() + 1);
    // The first arg fills both %1 places with the row number, and the second fills %2 with the
    // kind. The offset of 2 skips the start row, so kinds[0] lands in movedata2-1.
    for (int r = 0; r < kinds.size(); ++r)
        text += QStringLiteral("move0/movedata%1-1=%2;move0/movedata%1-5=0.25;")
                    .arg(r + 2)
                    .arg(kinds[r]);
    return text;
}

// Every load value of axis 0, as the program writes them, then `rest`, whose
// keys replace those before them.
QString wholeLoad(const QString &rest = QString())
{
    // Each value is written as "0.0000" and closed by a semicolon, so `rest` can follow directly
    // and single entries can be cut out by their full text.
    QString text;
    for (int i = 0; i < LoadStoreSize; ++i)
        text += QStringLiteral("load0/Box%1=0.0000;").arg(i);
    return text + rest;
}

// Stage s of axis 0 of the kind with all its values, then `rest`.
QString wholeStage(int s, int kind, const QString &rest = QString())
{
    // Kind 1 gets f0 alone, and any other kind gets f0 up to MaxValues - 1, all set to 1. When
    // another stage is appended after this text, `rest` has to end with a semicolon, or its last
    // value would run into the next key.
    QString text = QStringLiteral("link0-%1/model=%2;").arg(s).arg(kind);
    const int count = kind == 1 ? 1 : StageWidget::MaxValues;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("link0-%1/f%2=1;").arg(s).arg(i);
    return text + rest;
}

using Recipe = std::function<void(WindowFixture &)>;

} // namespace

// The macro specialises a Qt template and must stand at global scope, which is why the unnamed
// namespace is closed before it and opened again after it. The data table needs the metatype to
// hold a Recipe in a column and hand it to QFETCH.
Q_DECLARE_METATYPE(Recipe)

namespace {

// The Ok click is queued before the combo changes, because a modal box blocks inside
// setCurrentIndex and nothing after that call could answer it. `type` should differ from the
// current index, since a combo box sends no index change for the same index. The comparison at the
// end shows that the page took the mechanism over.
void chooseMechanism(NewModeCalaulateForm *page, int type)
{
    ModalScript confirm;
    confirm.clickBox(QMessageBox::Ok);
    page->loadPage()->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(type);
    QCOMPARE(page->loadPage()->currentMechanism, type);
}

// Clicks the buttons in list order, so the list also fixes the order of the rows. Table row 0 is
// the start row, so the first button gives table row 1.
void addRows(NewModeCalaulateForm *page, const QStringList &buttons)
{
    for (const QString &b : buttons)
        page->movePage()->findChild<QToolButton *>(b)->click();
}

// Input type `index` for the combo of table row `row` (kinds 2 to 4 have one).
void chooseInputType(NewModeCalaulateForm *page, int row, int index)
{
    // Rows count from 0 here, unlike the file's rows, which count from 1. Both lookups are
    // verified before use, so a row without a combo fails the test instead of dereferencing null.
    auto *table = page->movePage()->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QWidget *cell = table->cellWidget(row, 2);
    QVERIFY(cell);
    auto *combo = cell->findChild<QComboBox *>(QStringLiteral("1"));
    QVERIFY(combo);
    combo->setCurrentIndex(index);
}

// Switches to the simple page first and verifies the mode before typing. The five values go to
// lineEdit_9 through lineEdit_13 in order, and `triangle` selects entry 1 of the curve combo
// instead of entry 0.
void typeSimple(NewModeCalaulateForm *page, bool triangle)
{
    moveForm *move = page->movePage();
    move->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    QVERIFY(move->simpleMode);
    move->findChild<QComboBox *>(QStringLiteral("movemBox"))->setCurrentIndex(triangle ? 1 : 0);
    const QStringList values{"0.5", "0.1", "0.2", "0.1", "0.3"};
    for (int i = 0; i < values.size(); ++i)
        typeInto(move->findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(9 + i)), values[i]);
}

// What the pages of the open project write, one map per axis.
QVector<ProjectMap> pageKeys(WindowFixture &f)
{
    // collectAxisData has to run before projectMap is copied, so that the map reflects the page as
    // it stands. The page's position is passed as the axis number, which puts the same number into
    // the keys.
    QVector<ProjectMap> keys;
    for (int i = 0; i < f.window->axisPages().size(); ++i) {
        f.page(i)->collectAxisData(i);
        keys << f.page(i)->projectMap;
    }
    return keys;
}

// The motion profile is solved again on reading, for the last row's input
// type as the add handler sets it; the figures it computes are left out. The
// simple page reads no rows (its table reopens with the start row only).
QVector<ProjectMap> withoutSolvedFigures(QVector<ProjectMap> keys, bool structureOnly)
{
    // Fields 3 to 8 of a row and the four summary figures are dropped, while the row's kind in
    // field 1 and the row count stay in the comparison.
    static const QRegularExpression solved(
        QStringLiteral("^move\\d+/(movedata\\d+-[3-8]|a|v|dv|dt)$"));
    static const QRegularExpression rows(QStringLiteral("^move\\d+/(moveNum|movedata.*)$"));
    // Lists what survives a rounding to four decimals: mechanism, stage count and kinds, motion
    // mode, curve, row count and row kinds. Values are left out because a typed 0.00002 comes back
    // as 0.0000.
    static const QRegularExpression structure(
        QStringLiteral("^(model\\d+/index|linkNum\\d+/num|link\\d+-\\d+/model|move\\d+/"
                       "(mode|curve|moveNum|movedata\\d+-1))$"));
    for (int axis = 0; axis < keys.size(); ++axis) {
        ProjectMap &map = keys[axis];
        // A missing mode key gives an empty text, so such an axis counts as a table-branch profile
        // and its rows are compared.
        const bool simple =
            map.value(QStringLiteral("move%1/mode").arg(axis)) == QLatin1String("1");
        // erase returns the iterator after the removed entry, so the loop header must not advance
        // as well, or the entry after each removed one would be skipped. The simple-page test
        // applies in both modes, so moveNum and the row kinds go even when only the structure is
        // compared.
        for (auto it = map.begin(); it != map.end();) {
            const bool drop = (simple && rows.match(it.key()).hasMatch()) ||
                              (structureOnly ? !structure.match(it.key()).hasMatch()
                                             : solved.match(it.key()).hasMatch());
            it = drop ? map.erase(it) : it + 1;
        }
    }
    return keys;
}

// Files of earlier versions held every load, stage and motion value with four decimals.
void rewriteWithFourDecimals(const QString &path)
{
    // Only keys already in the file are rewritten, and counts, kinds and names do not match the
    // pattern. A text that is no number would become 0.0000, so this is meant for files the
    // program has just saved.
    static const QRegularExpression value(QStringLiteral(
        "^(load\\d+/Box\\d+|link\\d+-\\d+/f\\d|move\\d+/(movedata\\d+-[3-8]|S|ta|tvr|td|t0))$"));
    // QSettings writes its changes at the latest when it is destroyed, so the file is complete
    // once this function returns. allKeys gives a separate list, which makes it fine to set values
    // during the loop.
    QSettings store(path, QSettings::IniFormat);
    for (const QString &key : store.allKeys()) {
        if (value.match(key).hasMatch())
            store.setValue(key, QString::number(store.value(key).toString().toDouble(), 'f', 4));
    }
}

// Queues the answers to the file dialog and to the message box after it, then runs the save.
// Exactly two dialogs must have been seen, and the second must be the success message, so a failed
// save or an extra warning ends the helper with a failure.
void saveTo(WindowFixture &f, const QString &path)
{
    ModalScript save;
    save.chooseFile(path).clickBox();
    f.window->on_saveAsBtn_clicked();
    QCOMPARE(save.seen.size(), 2);
    QCOMPARE(save.seen[1].text, QStringLiteral("保存成功！"));
}

// Opens through 打开 from a saved, unchanged project; the messages shown.
QList<ModalScript::Seen> openThroughWindow(WindowFixture &f, const QString &path)
{
    // The number of entries returned tells the outcome: one, the file dialog, when the file opens,
    // and two when a message follows it. The queued click is simply left over in the first case.
    // The project must have no unsaved changes, because another question would shift the entries
    // callers look at by index.
    ModalScript open;
    open.chooseFile(path).clickBox();
    f.click("openBtn");
    return open.seen;
}

} // namespace

// Qt Test runs each private slot once for each row of the _data slot that shares its name. Every
// test builds its own maps, pages or window, so rows pass nothing on to each other.
class TestProjectCheck : public QObject
{
    Q_OBJECT

private slots:
    // Each key family against its reader: what the check accepts, the reader
    // reads whole; what it refuses, the reader would open in part.
    void keyFamilies_data()
    {
        // `family` picks the check and the reader, `keys` is text for mapOf, and `accepted` is the
        // verdict expected from the check.
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("load: no keys") << "load"
                                       << "" << true;
        for (int type = 0; type < 6; ++type)
            QTest::newRow(qPrintable(QStringLiteral("load: mechanism %1").arg(type)))
                << "load"
                << wholeLoad(QStringLiteral("model0/index=%1;load0/Box7=0.9000").arg(type)) << true;
        // Without a mechanism key the expected index is 0, because converting a missing value
        // gives 0. The row also shows that exponent notation is taken.
        QTest::newRow("load: values only")
            << "load" << wholeLoad("load0/Box0=12.5;load0/Box60=1e-05") << true;
        // A missing or blank value would be read as 0.
        QTest::newRow("load: blank value")
            << "load" << wholeLoad("model0/index=1;load0/Box13=") << false;
        // The closing semicolon is part of the text to remove, so Box10 disappears as a whole pair
        // and the string still splits correctly.
        QTest::newRow("load: value missing")
            << "load" << wholeLoad("model0/index=1").remove("load0/Box10=0.0000;") << false;
        QTest::newRow("load: mechanism without values") << "load"
                                                        << "model0/index=1" << false;
        QTest::newRow("load: mechanism 7") << "load" << wholeLoad("model0/index=7") << false;
        QTest::newRow("load: mechanism -1") << "load" << wholeLoad("model0/index=-1") << false;
        QTest::newRow("load: mechanism 2.5") << "load" << wholeLoad("model0/index=2.5") << false;
        // The load page would take 2, the motion page 0 (linear units).
        QTest::newRow("load: mechanism 2.0") << "load" << wholeLoad("model0/index=2.0") << false;
        QTest::newRow("load: mechanism text") << "load" << wholeLoad("model0/index=screw") << false;
        QTest::newRow("load: value text")
            << "load" << wholeLoad("model0/index=0;load0/Box3=long") << false;
        // Read as numbers, but no load a save writes: refused like texts.
        for (const char *value : {"nan", "inf", "-inf", "1e400"})
            QTest::addRow("load: value %s", value)
                << "load" << wholeLoad(QStringLiteral("model0/index=0;load0/Box3=%1").arg(value))
                << false;
        // Names the page never reads, whatever they hold.
        QTest::newRow("load: names not read")
            << "load"
            << wholeLoad("load0/Box07=long;load0/Box61=long;load0/Boxes=long;load0/box3=long;load0/"
                         "Box=long")
            << true;

        QTest::newRow("chain: no keys") << "chain"
                                        << "" << true;
        QTest::newRow("chain: empty") << "chain"
                                      << "linkNum0/num=0" << true;
        QTest::newRow("chain: every kind, four stages")
            << "chain"
            << "linkNum0/num=4;" + wholeStage(1, 1, "link0-1/f0=0.0001;") +
                   wholeStage(2, 2, "link0-2/f0=5;") + wholeStage(2, 2, "link0-2/f4=0.9;") +
                   wholeStage(3, 3, "link0-3/f5=0.01;") + wholeStage(4, 3)
            << true;
        QTest::newRow("chain: a stage value missing")
            << "chain"
            << "linkNum0/num=1;" + wholeStage(1, 2).remove("link0-1/f4=1;") << false;
        QTest::newRow("chain: a blank stage value")
            << "chain"
            << "linkNum0/num=1;" + wholeStage(1, 3, "link0-1/f2=;") << false;
        // The count is 1, so stage 3 of kind 9 lies beyond what is read and must not cause a
        // refusal.
        QTest::newRow("chain: stages above the count")
            << "chain"
            << "linkNum0/num=1;" + wholeStage(1, 2) + "link0-2/model=3;link0-3/model=9" << true;
        QTest::newRow("chain: four-decimal values")
            << "chain"
            << "linkNum0/num=1;" + wholeStage(1, 2, "link0-1/f0=1.0000;link0-1/f4=0.9000") << true;
        QTest::newRow("chain: nine stages, kind 5") << "chain"
                                                    << "linkNum0/num=9;link0-1/model=5" << false;
        QTest::newRow("chain: five stages of known kind")
            << "chain"
            << "linkNum0/num=5;link0-1/model=1;link0-2/model=2;link0-3/model=3;link0-4/model=3;"
               "link0-5/model=1"
            << false;
        QTest::newRow("chain: count -1") << "chain"
                                         << "linkNum0/num=-1" << false;
        QTest::newRow("chain: count text") << "chain"
                                           << "linkNum0/num=two;link0-1/model=1" << false;
        QTest::newRow("chain: stage kind 0")
            << "chain"
            << "linkNum0/num=2;link0-1/model=0;link0-2/model=2" << false;
        QTest::newRow("chain: stage kind 4") << "chain"
                                             << "linkNum0/num=1;link0-1/model=4" << false;
        QTest::newRow("chain: stage missing") << "chain"
                                              << "linkNum0/num=2;link0-1/model=1" << false;
        QTest::newRow("chain: stages without a count") << "chain"
                                                       << "link0-1/model=1" << false;
        QTest::newRow("chain: value text")
            << "chain"
            << "linkNum0/num=1;" + wholeStage(1, 1, "link0-1/f0=heavy") << false;
        for (const char *value : {"nan", "inf", "1e400"})
            QTest::addRow("chain: stage value %s", value)
                << "chain"
                << "linkNum0/num=1;" + wholeStage(1, 2, QStringLiteral("link0-1/f4=%1").arg(value))
                << false;
        // Stage 1 is of kind 1 and reads f0 alone, so f1 may hold any text. For the reducer f6 is
        // one past its last value. The names f01 and models resemble real keys but are not spelled
        // as the reader spells them.
        QTest::newRow("chain: values not read")
            << "chain"
            << "linkNum0/num=2;" + wholeStage(1, 1, "link0-1/f1=heavy;") +
                   wholeStage(2, 2, "link0-2/f6=heavy;link0-2/f01=heavy;link0-2/models=9")
            << true;
        // Counterpart of the f6 case above: f5 still belongs to a reducer, so text there is
        // refused. The two rows together pin the limit at six values.
        QTest::newRow("chain: last value of a reducer")
            << "chain"
            << "linkNum0/num=1;" + wholeStage(1, 2, "link0-1/f5=heavy") << false;

        QTest::newRow("motion: no keys") << "motion"
                                         << "" << true;
        QTest::newRow("motion: start row only") << "motion" << motionRows({}) << true;
        QTest::newRow("motion: every kind") << "motion" << motionRows({1, 2, 3, 4}) << true;
        // motionRows({3}) counts two rows, so the kind 9 in row 3 and the text in row 4 are never
        // reached.
        QTest::newRow("motion: rows above the count")
            << "motion" << motionRows({3}) + "move0/movedata3-1=9;move0/movedata4-1=x" << true;
        // In simple mode the table rows are ignored, so a count of 4 with just two rows present,
        // one of kind 9, is still accepted.
        QTest::newRow("motion: simple page, rows not read")
            << "motion"
            << "move0/mode=1;move0/S=0.5;move0/ta=0.1;move0/tvr=0.2;move0/td=0.1;move0/t0=0;"
               "move0/curve=1;move0/moveNum=4;move0/movedata1-1=0;move0/movedata2-1=9"
            << true;
        QTest::newRow("motion: kinds 0, 9, 3, 2") << "motion" << motionRows({9, 3, 2}) << false;
        // motionRows({1, 2}) counts three rows. Raising that to 5 leaves rows 4 and 5 without a
        // kind.
        QTest::newRow("motion: more rows counted than there are")
            << "motion" << motionRows({1, 2}).replace("moveNum=3", "moveNum=5") << false;
        QTest::newRow("motion: start row of kind 1")
            << "motion" << motionRows({1}).replace("movedata1-1=0", "movedata1-1=1") << false;
        QTest::newRow("motion: a second start row") << "motion" << motionRows({0}) << false;
        QTest::newRow("motion: kind 2.0")
            << "motion" << motionRows({2}).replace("2-1=2", "2-1=2.0") << false;
        QTest::newRow("motion: rows without a count")
            << "motion" << motionRows({1}).remove("move0/moveNum=2;") << false;
        QTest::newRow("motion: count text")
            << "motion" << motionRows({1}).replace("moveNum=2", "moveNum=x") << false;
        QTest::newRow("motion: field text")
            << "motion" << motionRows({1}) + "move0/movedata2-4=fast" << false;
        for (const char *value : {"nan", "inf", "1e400"}) {
            QTest::addRow("motion: field %s", value)
                << "motion" << motionRows({1}) + "move0/movedata2-4=" + value << false;
            QTest::addRow("motion: simple page, distance %s", value)
                << "motion"
                << QStringLiteral("move0/mode=1;move0/S=%1;move0/ta=0.1;move0/tvr=0.2;"
                                  "move0/td=0.1;move0/t0=0;move0/curve=1;move0/moveNum=4;"
                                  "move0/movedata1-1=0;move0/movedata2-1=9")
                       .arg(value)
                << false;
        }
        // Fields 2 and 9 lie on either side of the range that is read, and the other names differ
        // from a real key by a leading zero or a trailing letter. The next row holds the upper end
        // in place: text in field 8 is refused.
        QTest::newRow("motion: fields not read")
            << "motion"
            << motionRows({1}) +
                   "move0/movedata2-2=fast;move0/movedata2-9=fast;move0/movedata2-03=fast;"
                   "move0/movedata02-4=fast;move0/movedata2-4x=fast"
            << true;
        QTest::newRow("motion: last field text")
            << "motion" << motionRows({1}) + "move0/movedata2-8=fast" << false;
        // The renamed key no longer counts as row 2, so the profile claims two rows and has a kind
        // for the first alone.
        QTest::newRow("motion: a row written with a leading zero")
            << "motion" << motionRows({1}).replace("movedata2-1", "movedata02-1") << false;
        QTest::newRow("motion: mode 2") << "motion"
                                        << "move0/mode=2" << false;
        QTest::newRow("motion: simple value text") << "motion"
                                                   << "move0/mode=1;move0/S=far" << false;
        QTest::newRow("motion: curve 2") << "motion"
                                         << "move0/mode=1;move0/curve=2" << false;
    }
    void keyFamilies()
    {
        QFETCH(QString, family);
        QFETCH(QString, keys);
        QFETCH(bool, accepted);
        const ProjectMap map = mapOf(keys);

        if (family == "load") {
            // The verdict is compared first, and only accepted keys go on to the page. A refused
            // map has no promised reading, so there is nothing further to compare.
            QCOMPARE(loadKeysWhole(map, 0), accepted);
            if (!accepted)
                return;
            loadForm page;
            page.loadSettings(map, 0);
            QCOMPARE(page.currentMechanism, map.value("model0/index").toInt());
            // The mechanism is also read by a separate function, and both readers have to agree on
            // the same keys.
            QCOMPARE(savedMechanismIndex(map, 0), page.currentMechanism);
            for (int i = 0; i < LoadStoreSize; ++i) {
                // Only keys present in the map are compared, because the row without keys says
                // nothing about what the page holds instead.
                const QString key = QStringLiteral("load0/Box%1").arg(i);
                if (map.contains(key))
                    QCOMPARE(page.values[i], map.value(key).toDouble());
            }
        } else if (family == "chain") {
            QCOMPARE(chainKeysWhole(map, 0), accepted);
            if (!accepted)
                return;
            LinkForm page;
            page.loadSettings(map, 0);
            // Stages are numbered from 1 in the keys and in the page's arrays, so the loop runs
            // from 1 to n inclusive. With a count of 0, or no count at all, no stage is compared.
            const int n = map.value("linkNum0/num").toInt();
            QCOMPARE(page.stageCount, n);
            for (int s = 1; s <= n; ++s) {
                QCOMPARE(page.stageKinds[s], map.value(StageWidget::modelKey(0, s)).toInt());
                for (int i = 0; i < page.stageWidgets[s]->valueCount(); ++i) {
                    const QString key = StageWidget::valueKey(0, s, i);
                    if (map.contains(key))
                        QCOMPARE(page.stageWidgets[s]->values[i], map.value(key).toDouble());
                }
            }
        } else {
            QCOMPARE(motionKeysWhole(map, 0), accepted);
            if (!accepted)
                return;
            const SavedMotion m = readMotionKeys(map, 0);
            // A simple profile reads no rows, so its segments are not compared with the row count.
            if (m.simpleMode)
                return;
            // With no keys at all the count reads as 0, yet the start row is still expected, hence
            // the lower limit of 1.
            const int n = qMax(1, map.value("move0/moveNum").toInt());
            QCOMPARE(m.segments.size(), n);
            // File row r is segments[r - 1], so row 2 is compared with segments[1]. The start row
            // is covered by the size comparison alone.
            for (int r = 2; r <= n; ++r)
                QCOMPARE(m.segments[r - 1].kind,
                         map.value(QStringLiteral("move0/movedata%1-1").arg(r)).toInt());
        }
    }

    // Every counted axis is checked, the last one too; sections of axes beyond
    // the count (left by a save over a bigger project) are not read, so not checked.
    void everyCountedAxisChecked_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three good axes") << "" << true;
        QTest::newRow("last axis, unknown mechanism") << "model2/index=6" << false;
        QTest::newRow("middle axis, unknown stage kind")
            << "linkNum1/num=1;link1-1/model=8" << false;
        QTest::newRow("last axis, row of unknown kind")
            << "move2/moveNum=2;move2/movedata1-1=0;move2/movedata2-1=5" << false;
        // The project counts three axes, numbered 0 to 2, so axis 3 lies outside it even though
        // both its mechanism and its stage count would be refused.
        QTest::newRow("damaged axis beyond the count") << "model3/index=9;linkNum3/num=12" << true;
    }
    void everyCountedAxisChecked()
    {
        QFETCH(QString, extra);
        QFETCH(bool, accepted);
        ProjectMap map =
            mapOf("project/GroupNum=1;project/Group0=G;project/widgetNum=3;Group0/AxisNum=3;"
                  "Group0/Axis0=A;Group0/Axis1=B;Group0/Axis2=C");
        // Gives axes 0, 1 and 2 the mechanisms of the same numbers and a complete set of load
        // values, so each axis is good before `extra` is applied.
        for (int axis = 0; axis < 3; ++axis) {
            map.insert(QStringLiteral("model%1/index").arg(axis), QString::number(axis));
            for (int i = 0; i < LoadStoreSize; ++i)
                map.insert(QStringLiteral("load%1/Box%2").arg(axis).arg(i), QStringLiteral("0"));
        }
        // The extra keys go in last so that they replace the good ones: "model2/index=6"
        // overwrites the 2 set in the loop.
        map.insert(mapOf(extra));
        // The counts must be consistent in every row. That leaves the content of the axes as the
        // one possible cause of a refusal in the next comparison.
        QVERIFY(projectCountsConsistent(map));
        QCOMPARE(projectAxesWhole(map), accepted);
    }

    // Number texts are taken exactly as the number reader takes them.
    void numberTexts()
    {
        const QStringList texts = {"0",
                                   "-0",
                                   "12.5",
                                   "-0.0004",
                                   "007",
                                   "5.",
                                   ".5",
                                   "-",
                                   "1e-05",
                                   "1E5",
                                   "+1",
                                   " 1",
                                   "1 ",
                                   "1.2.3",
                                   "1,5",
                                   "",
                                   " ",
                                   "\t",
                                   "inf",
                                   "nan",
                                   "0x10",
                                   "1e999",
                                   "1e-999",
                                   "--1",
                                   QString(40, QLatin1Char('9')),
                                   QString(41, QLatin1Char('9')) + ".5",
                                   QString::fromUtf8("١٢"),
                                   QString::fromUtf8("１")};
        // The reader's numbers that are finite: "inf" and "nan" read, but as
        // no number any save writes.
        for (const QString &text : texts) {
            bool ok = false;
            const double value = text.toDouble(&ok);
            QCOMPARE(isNumberOrBlank(text),
                     (ok && std::isfinite(value)) || text.trimmed().isEmpty());
        }
    }

    // The check's value counts are those the stage widgets keep.
    void stageValueCounts()
    {
        CouplingWidget coupling(1);
        GearWidget reducer(1);
        SynPulleyWidget belt(1);
        // The casts give the three pointers one common type, which the braced list needs for its
        // element type to be deduced.
        for (StageWidget *w :
             {static_cast<StageWidget *>(&coupling), static_cast<StageWidget *>(&reducer),
              static_cast<StageWidget *>(&belt)})
            QCOMPARE(stageValueCount(int(w->kind())), w->valueCount());
        // Kinds 0 and 4 lie just outside the known range of 1 to 3 and have no values.
        QCOMPARE(stageValueCount(0), 0);
        QCOMPARE(stageValueCount(4), 0);
    }

    // The review's damaged one-axis files are refused by 打开 with its message
    // before anything of the open project goes; the same file undamaged opens.
    void damagedAxisRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("refused");
        QTest::newRow("undamaged") << "" << false;
        QTest::newRow("mechanism 7") << "model0/index=7" << true;
        QTest::newRow("motion rows of kinds 0, 9, 3, 2")
            << "move0/moveNum=4;move0/movedata1-1=0;move0/movedata2-1=9;move0/movedata3-1=3;"
               "move0/movedata4-1=2"
            << true;
        QTest::newRow("nine stages, the first of kind 5")
            << "linkNum0/num=9;link0-1/model=5" << true;
    }
    void damagedAxisRefused()
    {
        // Saves a good one-axis file, overwrites some of its keys with the damage, then opens it
        // over a second project that has already been saved. The "undamaged" row proves that the
        // refusals come from the changed keys and not from rewriting the file.
        QFETCH(QString, damage);
        QFETCH(bool, refused);
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        saveTo(f, f.path("one.ini"));
        {
            // The block ends the life of the QSettings object, so the changed keys are on disk
            // before the window opens the file.
            QSettings store(f.path("one.ini"), QSettings::IniFormat);
            const ProjectMap keys = mapOf(damage);
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                store.setValue(it.key(), it.value());
        }

        // The open project: two groups, three axes, saved to its own file.
        f.window->newModeProject();
        // The new project starts with one axis, this call adds a second, and the new group brings
        // the third, which gives the three pages expected after a refusal.
        f.window->NewAxisTreeItem();
        f.window->NewTreeGroup();
        saveTo(f, f.path("current.ini"));
        const QStringList before = f.names();

        const QList<ModalScript::Seen> seen = openThroughWindow(f, f.path("one.ini"));
        if (!refused) {
            // The file dialog is the only thing shown, and both the tree and the project path now
            // belong to the opened file.
            QCOMPARE(seen.size(), 1);
            QCOMPARE(f.names(), QStringList({"Group_1", "Axis1"}));
            QCOMPARE(f.window->currentProjectPath(), f.path("one.ini"));
            return;
        }
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].title, QStringLiteral("警告"));
        QCOMPARE(seen[1].text, QStringLiteral("导入的文件无效！"));
        // From here on everything must match the state before the attempt: names, page count, path
        // and the unchanged mark.
        QCOMPARE(f.names(), before);
        QCOMPARE(f.window->axisPages().size(), 3);
        QVERIFY(f.inStep());
        QCOMPARE(f.window->currentProjectPath(), f.path("current.ini"));
        QVERIFY(!f.window->hasUnsavedChanges());
    }

    // Projects the program writes all open again: saved through the window,
    // opened, saved again with the pages never shown, opened again; each page
    // then writes what it wrote before.
    void savedProjectsReopen_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<int>("axes");
        QTest::addColumn<bool>("fourDecimals");

        // Axis 0 keeps the mechanism it starts with. Each pass adds the axis whose index equals
        // `type` before using its page, so five passes make six axes in all.
        const Recipe everyMechanism = [](WindowFixture &f) {
            for (int type = 1; type < 6; ++type) {
                f.window->NewAxisTreeItem();
                chooseMechanism(f.page(type), type);
            }
            typeBallScrew(f.page(0), {"80", "20", "20", "1000", "0.00785", "10", "0.1", "0.9"});
        };
        const Recipe everyStageKind = [](WindowFixture &f) {
            f.window->NewAxisTreeItem();
            f.window->NewAxisTreeItem();
            LinkForm *full = f.page(0)->linkPage();
            QMetaObject::invokeMethod(full, "on_synpulBtn_clicked");
            QMetaObject::invokeMethod(full, "on_synpulBtn_clicked");
            // Two added stages make four, so a fresh axis starts with two. Stages 1 to 3 get typed
            // values and stage 4 stays as added.
            QCOMPARE(full->stageCount, 4);
            typeStage(f.page(0), 1, {"0.0001"});
            typeStage(f.page(0), 2, {"5", "1", "0.00002", "0.9"});
            typeStage(f.page(0), 3, {"60", "20", "0.00003", "0.95"});
            LinkForm *empty = f.page(1)->linkPage();
            // The higher stage goes first, so the remaining stage is still number 1 for the next
            // call. The result is a saved chain with no stages.
            empty->removeStage(2);
            empty->removeStage(1);
            QCOMPARE(empty->stageCount, 0);
            f.page(2)->linkPage()->changeStageKind(1, int(StageKind::Belt));
        };
        const Recipe everyMotionKind = [](WindowFixture &f) {
            f.window->NewAxisTreeItem();
            // Eight buttons fill table rows 1 to 8. Row 1 has no input type, row 2 keeps its own,
            // and rows 3 to 8 are set below.
            addRows(f.page(0), {"yunsuBtn", "jiajiansuBtn", "tixingBtn", "sanjiaoBtn",
                                "jiajiansuBtn", "tixingBtn", "sanjiaoBtn", "tixingBtn"});
            // Every input type of the kinds that have one, the last row left as added.
            for (const QPair<int, int> &t : {qMakePair(3, 1), qMakePair(4, 1), qMakePair(5, 2),
                                             qMakePair(6, 0), qMakePair(7, 2), qMakePair(8, 0)})
                chooseInputType(f.page(0), t.first, t.second);
            chooseMechanism(f.page(1), int(MechanismType::RotaryTable));
            addRows(f.page(1), {"sanjiaoBtn", "yunsuBtn", "tixingBtn"});
        };
        const Recipe simplePage = [](WindowFixture &f) {
            f.window->NewAxisTreeItem();
            typeSimple(f.page(0), false);
            // Rows are added before switching to the simple page, so this axis is saved with table
            // rows that a simple profile does not read back. Axis 0 covers the same mode with the
            // start row alone.
            addRows(f.page(1), {"tixingBtn", "yunsuBtn"});
            typeSimple(f.page(1), true);
        };

        QTest::newRow("fresh axis") << Recipe([](WindowFixture &) {}) << 1 << false;
        QTest::newRow("every mechanism") << everyMechanism << 6 << false;
        QTest::newRow("every stage kind") << everyStageKind << 3 << false;
        QTest::newRow("every motion kind and input type") << everyMotionKind << 2 << false;
        QTest::newRow("simple page") << simplePage << 2 << false;
        QTest::newRow("every mechanism, four decimals") << everyMechanism << 6 << true;
        QTest::newRow("every stage kind, four decimals") << everyStageKind << 3 << true;
        QTest::newRow("every motion kind, four decimals") << everyMotionKind << 2 << true;
    }
    void savedProjectsReopen()
    {
        QFETCH(Recipe, recipe);
        QFETCH(int, axes);
        QFETCH(bool, fourDecimals);
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        recipe(f);
        // A failed comparison inside a recipe or helper returns from that function only. Without
        // this test the run would go on with a half-built project and report misleading failures
        // later.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f.window->axisPages().size(), axes);
        // Taken before the next new project replaces the pages, since this is the reference for
        // the final comparison.
        const QVector<ProjectMap> written = pageKeys(f);
        saveTo(f, f.path("first.ini"));
        if (fourDecimals)
            rewriteWithFourDecimals(f.path("first.ini"));

        // Starting a new project between saving and opening means the values compared later can
        // have come only from the file.
        f.window->newModeProject();
        QCOMPARE(openThroughWindow(f, f.path("first.ini")).size(), 1);
        QCOMPARE(f.window->axisPages().size(), axes);
        saveTo(f, f.path("second.ini"));
        // Page 0 was still unbuilt when the second file was written, so its keys had to be carried
        // from the first file without passing through its widgets.
        QVERIFY(!f.page(0)->isBuilt());

        f.window->newModeProject();
        QCOMPARE(openThroughWindow(f, f.path("second.ini")).size(), 1);
        QCOMPARE(f.window->axisPages().size(), axes);
        QVERIFY(f.inStep());
        // Makes each axis the current item once before its page is read, in contrast to the second
        // save, which ran with page 0 unbuilt.
        for (int g = 0; g < f.tree()->topLevelItemCount(); ++g) {
            for (int a = 0; a < f.tree()->topLevelItem(g)->childCount(); ++a)
                f.tree()->setCurrentItem(f.tree()->topLevelItem(g)->child(a));
        }
        // Both sides pass through the same filter. With four decimals only the structure is
        // compared, because the values in the file were rounded after `written` was taken.
        QCOMPARE(withoutSolvedFigures(pageKeys(f), fourDecimals),
                 withoutSolvedFigures(written, fourDecimals));
    }
};

// With the widgets module in use this main function creates a QApplication, which the pages need
// before any widget exists. The moc output is included after it because a class with Q_OBJECT
// defined in a source file needs its meta-object code compiled in the same unit.
QTEST_MAIN(TestProjectCheck)
#include "tst_projectcheck.moc"
