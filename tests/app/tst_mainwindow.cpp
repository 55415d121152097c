/*
 * Drives the whole main window through its buttons and slots and checks which page, toolbar and
 * prompts follow. Each test builds its own WindowFixture, queues the expected answers in a
 * ModalScript, acts, and then compares the windows seen and the state left behind. The script has
 * to exist before the action, because a modal window blocks the call that opens it. Tests with a
 * _data partner run once for each row of its table.
 */
#include <QtTest>
#include <QHeaderView>
#include <QScrollBar>

#include <QSettings>
#include <QSplitter>
#include <QTextEdit>

#include "ddr/ddrform.h"
#include "linear/linecalcuform.h"
#include "linear/linemoudleform.h"
#include "results/selectiontypes.h"
#include "results/standinselection.h"
#include "servo/rulescreenform.h"
#include "windowfixture.h"

namespace {

// The order matters: visibleToolbar() reports in it, so expected lists must be written in the same
// order to compare equal.
const QStringList toolbarButtons = {"newlineSel", "newModeBtn", "newruleBtn", "outMotorBtn",
                                    "openBtn",    "saveBtn",    "saveAsBtn",  "helpBtn",
                                    "setBtn",     "venderBtn"};

QStringList visibleToolbar(const WindowFixture &f)
{
    QStringList shown;
    for (const QString &name : toolbarButtons) {
        // isVisible() is also false when a parent is hidden, so the window must be open for this
        // to say anything about a button.
        if (f.child(name)->isVisible())
            shown << name;
    }
    return shown;
}

// Finds a page by class name among the window's direct children, which leaves out widgets nested
// inside other pages. Null means that no such page exists, hidden ones included.
QWidget *livePage(const WindowFixture &f, const char *className)
{
    const auto pages = f.window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : pages) {
        if (w->inherits(className))
            return w;
    }
    return nullptr;
}

} // namespace

// The private slots are the test cases and Qt Test runs them in the order of declaration. They
// share no members, so a case can be run alone.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void startWithoutMotorDataWarnsThenShowsHome()
    {
        WindowFixture f(false);
        // Made before open(), since the warning comes up while the window is still starting.
        ModalScript script;
        script.clickBox(QMessageBox::Cancel);
        MainWindow *w = f.open();
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].title, QStringLiteral("警告"));
        QCOMPARE(script.seen[0].text, QStringLiteral("电机数据导入失败！"));
        // No second window came up after the warning.
        QCOMPARE(script.unexpected, 0);

        QCOMPARE(w->windowTitle(), QStringLiteral("Selvantra"));
        QCOMPARE(w->size(), QSize(1200, 750));
        QVERIFY(!w->windowIcon().isNull());
        QVERIFY(f.stack()->isVisible());
        QCOMPARE(f.stack()->currentIndex(), 2);
        QCOMPARE(visibleToolbar(f), QStringList({"newlineSel", "helpBtn", "setBtn", "venderBtn"}));
        QCOMPARE(f.child("widget_2")->width(), 399);
        QVERIFY(f.child("helpBtn_2")->isVisible());
        // This button stays hidden on the home page although helpBtn_2 beside it is shown.
        QVERIFY(!f.child("inputBtn_2")->isVisible());
        QCOMPARE(f.child<QToolButton>("newlineSel")->text(), QStringLiteral("主页面"));
        QCOMPARE(f.child<QToolButton>("helpBtn_2")->text(), QStringLiteral("使用说明"));
    }

    // A catalogue with one row whose fields are not in their order warns as
    // a damaged file does.
    void startWithADamagedMotorRowWarns()
    {
        WindowFixture f;
        QVERIFY(f.useSampleCatalogue());
        QFile file(f.path("allMotorData.xml"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray catalogue = file.readAll();
        // Starting at byte 5000 skips the beginning of the catalogue, so the damage lands in a
        // later model row and not in the first. The inner search finds that row, the outer one its
        // first rated-torque tag.
        const int rated = catalogue.indexOf("<额定转矩>", catalogue.indexOf("<型号 model=", 5000));
        QVERIFY(rated > 0);
        // Old and new names have the same length in UTF-8, so the offsets after them hold. Start
        // and end tag are both renamed, which keeps the XML well formed: it is the field name that
        // is wrong, not the syntax.
        catalogue.replace(rated, int(qstrlen("<额定转矩>")), "<额定扭矩>");
        catalogue.replace(catalogue.indexOf("</额定转矩>", rated), int(qstrlen("</额定转矩>")),
                          "</额定扭矩>");
        // Emptying the file also brings the position, left at the end by readAll(), back to 0, so
        // the write starts at the first byte.
        file.resize(0);
        file.write(catalogue);
        file.close();
        ModalScript script;
        script.clickBox(QMessageBox::Cancel);
        // Besides keeping the log quiet, this demands the message: Qt Test fails the case if it
        // never arrives.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^content error at row \\d+$"));
        f.open();
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].text, QStringLiteral("电机数据导入失败！"));
    }

    // The linear-selection page gets its pictures when it is first shown; both
    // picture pages then show their own pictures, whole.
    void picturePagesShowTheirPictures()
    {
        WindowFixture f;
        f.open();
        const QList<QPair<QString, QString>> home = {{"newlineSel_2", ":/rec/SevMotor.png"},
                                                     {"InLineSelBtn", ":/rec/lineMotor.jpg"}};
        const QList<QPair<QString, QString>> linear = {{"linemoudleBtn", ":/rec/LinearMoudle.png"},
                                                       {"linemotorBtn", ":/rec/LineMotor.png"},
                                                       {"ddrBtn", ":/rec/DDR.png"},
                                                       {"RRBtn", ":/rec/RESR.jpg"}};
        // A failed check returns from the lambda only, but the failure is still recorded for the
        // test.
        auto check = [&f](const QList<QPair<QString, QString>> &buttons) {
            for (const auto &b : buttons) {
                const QIcon icon = f.child<QToolButton>(b.first)->icon();
                const QImage picture(b.second);
                QVERIFY2(!picture.isNull(), qPrintable(b.second));
                // An icon never reports more than the size it holds, so equality here shows that
                // the picture is there in full resolution.
                QCOMPARE(icon.actualSize(picture.size()), picture.size());
                // Images of different pixel formats do not compare equal, so both sides are
                // brought to one format first.
                QCOMPARE(
                    icon.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                    picture.convertToFormat(QImage::Format_ARGB32));
            }
        };
        check(home);
        // The window icon is the same picture as the one on newlineSel_2.
        const QImage motor(":/rec/SevMotor.png");
        QCOMPARE(f.window->windowIcon()
                     .pixmap(motor.size())
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32),
                 motor.convertToFormat(QImage::Format_ARGB32));
        f.click("InLineSelBtn");
        check(linear);
        // Goes home and back, as the pictures must survive a second visit to the page.
        f.click("newlineSel");
        f.click("InLineSelBtn");
        check(linear);
    }

    void startWithMotorDataAsksNothing()
    {
        WindowFixture f;
        ModalScript script;
        f.open();
        // With the motor data in place the start brings up no window at all.
        QCOMPARE(script.seen.size(), 0);
        QCOMPARE(f.stack()->currentIndex(), 2);
    }

    // A damaged catalogue warns as a missing one does, instead of starting with
    // tables that are silently empty.
    void startWithDamagedMotorDataWarns_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("warns");
        QTest::newRow("empty file") << "empty" << true;
        QTest::newRow("first 2000 bytes") << "cut" << true;
        QTest::newRow("no direct-drive table") << "no ddr" << true;
        QTest::newRow("document type declaration") << "doctype" << true;
        // A comment is legal XML and changes no data, so this row guards against a reader that is
        // too strict.
        QTest::newRow("comment after the root's start tag") << "comment" << false;
    }
    void startWithDamagedMotorDataWarns()
    {
        QFETCH(QString, damage);
        QFETCH(bool, warns);
        WindowFixture f;
        QVERIFY(f.useSampleCatalogue());
        QFile file(f.path("allMotorData.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // Each branch makes one kind of damage in memory. "no ddr" cuts from the start of the
        // direct-drive table up to the version element, so the rest stays in place; "doctype" and
        // "comment" insert text around the root's start tag.
        if (damage == "empty")
            bytes.clear();
        else if (damage == "cut")
            bytes.truncate(2000);
        else if (damage == "no ddr")
            bytes.remove(bytes.indexOf("<电机 motor=\"ddr\""),
                         bytes.indexOf("<版本") - bytes.indexOf("<电机 motor=\"ddr\""));
        else if (damage == "doctype")
            bytes.replace("<电机信息>", "<!DOCTYPE 电机信息>\n<电机信息>");
        else
            bytes.replace("<电机信息>", "<电机信息><!-- 注释 -->");
        // Truncate matters for the shortened variants, which would otherwise keep the tail of the
        // old file.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        ModalScript script;
        // In the row without a warning this step is simply left over; the size of seen decides,
        // not done().
        script.clickBox(QMessageBox::Cancel);
        // Set up for the warning rows only, because an expected message that does not come fails
        // the case.
        if (warns)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("content error|没有数据"));
        f.open();
        QCOMPARE(script.seen.size(), warns ? 1 : 0);
        if (warns) {
            QCOMPARE(script.seen[0].title, QStringLiteral("警告"));
            QCOMPARE(script.seen[0].text, QStringLiteral("电机数据导入失败！"));
        }
    }

    void toolbarSets_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("width");
        QTest::newRow("home") << "newlineSel"
                              << QStringList{"newlineSel", "helpBtn", "setBtn", "venderBtn"} << 399;
        // The project toolbar is the one that shows the full list, and it is the widest.
        QTest::newRow("project") << "newModeBtn" << toolbarButtons << 961;
        // Saving belongs to projects, so the screening set lacks saveBtn and saveAsBtn: eight of
        // the ten buttons remain.
        QTest::newRow("screening")
            << "newlineSel_2"
            << QStringList{"newlineSel", "newModeBtn", "newruleBtn", "outMotorBtn",
                           "openBtn",    "helpBtn",    "setBtn",     "venderBtn"}
            << 819;
        QTest::newRow("linear selection")
            << "InLineSelBtn" << QStringList{"newlineSel", "helpBtn", "setBtn", "venderBtn"} << 399;
    }
    void toolbarSets()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, shown);
        QFETCH(int, width);
        WindowFixture f;
        f.open();
        if (entry == "newModeBtn")
            f.window->newModeProject(); // the button is hidden on the home page
        else
            f.click(entry);
        QCOMPARE(visibleToolbar(f), shown);
        // The bar's width follows the number of buttons, from 399 for four to 961 for ten; its
        // height stays 40.
        QCOMPARE(f.child("widget_2")->size(), QSize(width, 40));
        QVERIFY(f.child("helpBtn_2")->isVisible());
        // Each shown button carries its own picture, also those hidden at start.
        const QHash<QString, QString> icons = {
            {"newlineSel", ":/rec/homepage.ico"}, {"newModeBtn", ":/rec/newm.ico"},
            {"newruleBtn", ":/rec/newc.ico"},     {"outMotorBtn", ":/rec/output.ico"},
            {"openBtn", ":/rec/open.ico"},        {"saveBtn", ":/rec/save.ico"},
            {"saveAsBtn", ":/rec/saveas.ico"},    {"helpBtn", ":/rec/look.ico"},
            {"setBtn", ":/rec/calculate.ico"},    {"venderBtn", ":/rec/verup.ico"}};
        for (const QString &name : shown) {
            const QIcon icon = f.child<QToolButton>(name)->icon();
            QVERIFY2(!icon.isNull(), qPrintable(name));
            // Icons have no useful equality of their own, so both are rendered at 20 by 20 and the
            // pixels compared.
            QCOMPARE(icon.pixmap(20, 20).toImage(),
                     QIcon(icons.value(name)).pixmap(20, 20).toImage());
        }
        // helpBtn_2 uses the .png picture, while helpBtn in the table above has the .ico one.
        QCOMPARE(f.child<QToolButton>("helpBtn_2")->icon().pixmap(20, 20).toImage(),
                 QIcon(":/rec/look.png").pixmap(20, 20).toImage());
    }

    void calculatorModes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("className");
        QTest::newRow("linear motor") << "linemotorBtn"
                                      << "LineCalcuForm";
        QTest::newRow("linear module") << "linemoudleBtn"
                                       << "LineMoudleForm";
        QTest::newRow("direct drive") << "ddrBtn"
                                      << "DDRForm";
    }
    void calculatorModes()
    {
        QFETCH(QString, button);
        QFETCH(QString, className);
        WindowFixture f;
        f.open();
        f.click("InLineSelBtn");
        QVERIFY(f.stack()->isVisible());
        QCOMPARE(f.stack()->currentIndex(), 1);
        f.click(button);
        // The page is looked up by class name, as the rows carry names and not types.
        QWidget *page = livePage(f, className.toLatin1());
        QVERIFY(page);
        QVERIFY(page->isVisible());
        // The page starts right below the toolbar, which is 40 high.
        QCOMPARE(page->pos(), QPoint(0, 40));
        // A calculator replaces the stacked pages on screen rather than becoming one of them, so
        // the stack must be hidden.
        QVERIFY(!f.stack()->isVisible());
        QCOMPARE(f.child("widget_2")->width(), 399);

        // "主页面" asks nothing and drops the page.
        ModalScript script;
        f.click("newlineSel");
        QCOMPARE(script.seen.size(), 0);
        // Null shows that the page was deleted at once, not hidden or left for later deletion.
        QVERIFY(!livePage(f, className.toLatin1()));
        QVERIFY(f.stack()->isVisible());
        QCOMPARE(f.stack()->currentIndex(), 2);
    }

    void screeningMode()
    {
        WindowFixture f;
        f.open();
        f.click("newlineSel_2");
        auto *screening = f.window->findChild<RuleScreenForm *>();
        QVERIFY(screening);
        // The screening page sits 40 lower than the calculator pages do.
        QCOMPARE(screening->pos(), QPoint(0, 80));
        QVERIFY(screening->isVisible());
        QVERIFY(!f.stack()->isVisible());

        // "新建(条件筛选)" with nothing collected replaces the page without a question.
        ModalScript script;
        f.click("newruleBtn");
        QCOMPARE(script.seen.size(), 0);
        auto *fresh = f.window->findChild<RuleScreenForm *>();
        QVERIFY(fresh);
        // The count proves that the old page is gone. Comparing pointers would not, since the new
        // page may be given the old one's address.
        QCOMPARE(f.window->findChildren<RuleScreenForm *>().size(), 1);

        // Nothing has been collected, so changing to a project drops the screening page as well
        // and shows page 0 of the stack.
        f.window->newModeProject();
        QVERIFY(!f.window->findChild<RuleScreenForm *>());
        QVERIFY(f.stack()->isVisible());
        QCOMPARE(f.stack()->currentIndex(), 0);
    }

    void leavingScreeningWithUnexportedMotors_data()
    {
        // The button is the object name of the prompt's answer, with "" for closing the prompt;
        // kept says whether the screening page survives, and dialogs counts the windows that come
        // up.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("dialogs");
        // Saving opens the result list; closing it unexported keeps the page.
        QTest::newRow("save, list not exported") << "pushButton" << true << 2;
        QTest::newRow("do not save") << "pushButton_2" << false << 1;
        QTest::newRow("abort") << "pushButton_3" << true << 1;
        QTest::newRow("prompt closed") << "" << true << 1;
    }
    void leavingScreeningWithUnexportedMotors()
    {
        QFETCH(QString, button);
        QFETCH(bool, kept);
        QFETCH(int, dialogs);
        WindowFixture f;
        f.open();
        f.click("newlineSel_2");
        // One collected motor is enough to make the page ask. It is put straight into the list,
        // which spares the test a whole selection.
        f.window->findChild<RuleScreenForm *>()->selectionRows << ServoMotorRecord{"SM-1"};
        ModalScript script;
        if (button.isEmpty())
            script.closeWindow();
        else
            script.clickButton(button);
        // Used in the save row only. Elsewhere it is left over, which is why this test compares
        // the number of windows and does not ask done().
        script.closeWindow(); // the selection-result list, if it comes
        f.click("newlineSel");
        QCOMPARE(script.seen.size(), dialogs);
        QCOMPARE(script.seen[0].title, QStringLiteral("新建工程"));
        if (dialogs > 1)
            QCOMPARE(script.seen[1].title, QStringLiteral("选型结果"));
        QCOMPARE(f.window->findChild<RuleScreenForm *>() != nullptr, kept);
        // The stack shows exactly when the screening page is gone, so kept and visible are
        // opposites.
        QCOMPARE(f.stack()->isVisible(), !kept);
    }

    void exportDispatch_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("project") << "project";
        QTest::newRow("screening") << "screening";
        QTest::newRow("direct drive") << "ddrBtn";
        QTest::newRow("linear motor") << "linemotorBtn";
        QTest::newRow("linear module") << "linemoudleBtn";
    }
    void exportDispatch()
    {
        QFETCH(QString, mode);
        WindowFixture f;
        f.open();
        if (mode == "project") {
            f.window->newModeProject();
        } else if (mode == "screening") {
            f.click("newlineSel_2");
        } else {
            f.click("InLineSelBtn");
            f.click(mode);
        }
        ModalScript script;
        script.closeWindow();
        // The slot is called directly because the toolbar of the linear selection does not show
        // this button. The same slot must find the right result list in each mode.
        f.window->on_outMotorBtn_clicked();
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].title, QStringLiteral("选型结果"));
    }

    void modalTools()
    {
        WindowFixture f;
        f.open();
        ModalScript script;
        // The steps pair up with the clicks in order: setBtn, venderBtn, RRBtn. InLineSelBtn lies
        // between them but opens no modal window, so it uses up no step.
        script.closeWindow();
        script.then([](QWidget *w) {
            // Checks the start of the version text while its window is still open; afterwards the
            // widget may no longer exist.
            QVERIFY(w->findChild<QTextEdit *>("textEdit_2")->toPlainText().startsWith("V1.0.4"));
            w->close();
        });
        script.closeWindow();
        f.click("setBtn");
        f.click("venderBtn");
        f.click("InLineSelBtn");
        f.click("RRBtn");
        QCOMPARE(script.seen.size(), 3);
        QCOMPARE(script.seen[0].title, QStringLiteral("再生电阻计算"));
        QCOMPARE(script.seen[1].title, QStringLiteral("版本更新"));
        QCOMPARE(script.seen[2].title, QStringLiteral("再生电阻计算"));
        // The tools leave the screen as it was.
        QCOMPARE(f.stack()->currentIndex(), 1);
    }

    void newProjectWhenUnchangedAsksNothing()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1"}));
        QCOMPARE(f.visiblePages(), QList<int>{0});
        // A new project counts as unchanged although it already holds a group and an axis.
        QVERIFY(!f.window->hasUnsavedChanges());
        // Adding a group is a change, so the next click on newModeBtn has to ask.
        f.window->NewTreeGroup();
        QVERIFY(f.window->hasUnsavedChanges());
        ModalScript script;
        // pushButton_2 is the "do not save" answer, as in the tables of the leaving and closing
        // tests.
        script.clickButton("pushButton_2");
        f.click("newModeBtn");
        QCOMPARE(script.seen.size(), 1);
        // The added group is gone and the tree is that of a new project again.
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1"}));
        QCOMPARE(f.window->axisPages().size(), 1);
        QVERIFY(f.child("newModeBtn")->isEnabled());

        // The replaced project is unchanged, so a second click must bring up nothing.
        ModalScript quiet;
        f.click("newModeBtn");
        QCOMPARE(quiet.seen.size(), 0);
    }

    void pageChangeMarksProject()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        QVERIFY(!f.window->hasUnsavedChanges());
        // Emits the page's signal itself, which tests the window's reaction apart from any input
        // field.
        emit f.page(0)->ProjectChanged();
        QVERIFY(f.window->hasUnsavedChanges());
        // The home toolbar forgets the project's change mark and file.
        ModalScript script;
        script.clickButton("pushButton_2");
        f.click("newlineSel");
        QVERIFY(!f.window->hasUnsavedChanges());
        // Going home removes the axis pages and empties the tree, not just the change mark.
        QVERIFY(f.window->axisPages().isEmpty());
        QCOMPARE(f.tree()->topLevelItemCount(), 0);
    }

    // Closing the window asks as leaving the mode does; nothing is dropped
    // without a word, and an abort keeps the window open.
    void closingAsksFirst_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("button"); // "" when no prompt is expected
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::newRow("changed project, save") << "project"
                                               << "pushButton" << true << true;
        QTest::newRow("changed project, do not save") << "project"
                                                      << "pushButton_2" << true << false;
        QTest::newRow("changed project, abort") << "project"
                                                << "pushButton_3" << false << false;
        QTest::newRow("unchanged project") << "unchanged"
                                           << "" << true << false;
        QTest::newRow("unexported screening, abort") << "screening"
                                                     << "pushButton_3" << false << false;
        QTest::newRow("unexported screening, drop") << "screening"
                                                    << "pushButton_2" << true << false;
    }
    void closingAsksFirst()
    {
        QFETCH(QString, mode);
        QFETCH(QString, button);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        WindowFixture f;
        f.open();
        if (mode == "screening") {
            f.click("newlineSel_2");
            f.window->findChild<RuleScreenForm *>()->selectionRows << ServoMotorRecord{"SM-1"};
        } else {
            f.window->newModeProject();
            if (mode == "project")
                f.window->NewTreeGroup();
            // Guards the set-up: without a real difference between "project" and "unchanged" the
            // rows below would prove nothing.
            QCOMPARE(f.window->hasUnsavedChanges(), mode == "project");
        }
        ModalScript script;
        // Filled through the reference while close() runs, and therefore read only after it has
        // returned.
        QStringList choices;
        if (!button.isEmpty()) {
            // On closing, the choices say what they do to the window.
            script.then([&choices, button](QWidget *w) {
                for (const char *name : {"pushButton", "pushButton_2", "pushButton_3"})
                    choices << w->findChild<QPushButton *>(QLatin1String(name))->text();
                w->findChild<QPushButton *>(button)->click();
            });
        }
        // This project has no file yet, so saving asks for one after the prompt.
        if (written)
            script.chooseFile(f.path("closing.ini"));
        // close() returns false when the window refuses, which is how an abort shows.
        QCOMPARE(f.window->close(), closed);
        if (!button.isEmpty())
            QCOMPARE(choices, QStringList({"保存并关闭", "不保存并关闭", "不关闭"}));
        QCOMPARE(script.unexpected, 0);
        QVERIFY(script.done());
        // No prompt gives 0 windows, a prompt alone 1, and the save row 2: the prompt and the file
        // dialog.
        QCOMPARE(script.seen.size(), button.isEmpty() ? 0 : written ? 2 : 1);
        if (!button.isEmpty())
            QCOMPARE(script.seen[0].title, QStringLiteral("关闭程序"));
        QCOMPARE(QFile::exists(f.path("closing.ini")), written);
        // The saved file must hold the change and not just exist: the group of a new project plus
        // the added one make 2.
        if (written)
            QCOMPARE(QSettings(f.path("closing.ini"), QSettings::IniFormat)
                         .value("project/GroupNum")
                         .toString(),
                     QStringLiteral("2"));
        QCOMPARE(f.window->isVisible(), !closed);
        // After an abort the unsaved group is still in the tree.
        if (!closed && mode == "project")
            QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Group_2", "Axis2"}));
        f.window.reset(); // the pages go before the database they hold
    }

    // A calculator's kept selections live nowhere else: every way out asks as
    // leaving the screening page does while some are not exported.
    void leavingCalculatorWithUnexportedSelections_data()
    {
        QTest::addColumn<QString>("calculator"); // the button that opens it
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("answer");
        // Each way out is crossed with each answer for each calculator: 3 · 6 · 6 = 108 rows.
        const QStringList ways = {"主页面", "新建(模型计算)", "新建(条件筛选)",
                                  "打开",   "另一个计算",     "关闭"};
        // "exported before" is no answer but a state: the selections are marked as exported and no
        // prompt may come.
        const QStringList answers = {"save, exported", "save, not exported", "do not save",
                                     "abort",          "prompt closed",      "exported before"};
        for (const char *calculator : {"ddrBtn", "linemotorBtn", "linemoudleBtn"}) {
            for (const QString &way : ways) {
                for (const QString &answer : answers)
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2, %3").arg(QLatin1String(calculator), way, answer)))
                        << calculator << way << answer;
            }
        }
    }
    void leavingCalculatorWithUnexportedSelections()
    {
        QFETCH(QString, calculator);
        QFETCH(QString, way);
        QFETCH(QString, answer);
        WindowFixture f;
        f.open();
        // A project file for 打开 to open.
        f.window->newModeProject();
        {
            // Lives in its own block so that it stops polling before the main script is made; two
            // scripts would both react to the same window.
            ModalScript save;
            // The message box that follows the save is answered too, or it would be closed as
            // unexpected.
            save.chooseFile(f.path("p.ini")).clickBox();
            f.window->on_saveBtn_clicked();
            QVERIFY(save.done());
        }
        f.click("newlineSel");
        f.click("InLineSelBtn");
        f.click(calculator);

        // One kept selection of the calculator's own layout, and an input typed.
        const bool ddr = calculator == "ddrBtn";
        const bool module = calculator == "linemoudleBtn";
        // The cast gives both branches one type. findChild() also matches derived classes, so
        // LinearSizingForm serves for the linear motor and the linear module alike.
        QWidget *page = ddr ? static_cast<QWidget *>(f.window->findChild<DDRForm *>())
                            : f.window->findChild<LinearSizingForm *>();
        QVERIFY(page);
        // A reference to the page's own list, as is saved below for its flag. Both dangle once the
        // page is deleted, so they may be read afterwards only where the page stays.
        SelectionDialogs &kept = ddr ? static_cast<DDRForm *>(page)->ddrSelections
                                     : static_cast<LinearSizingForm *>(page)->linearSelections;
        bool &saved = ddr ? static_cast<DDRForm *>(page)->selectionsSaved
                          : static_cast<LinearSizingForm *>(page)->saved;
        auto *selection = new SelectionDialog;
        selection->accepted = true;
        if (ddr)
            selection->selectionResult =
                selectionTexts(DdrSelection::Count,
                               {{DdrSelection::Name, "选型0"}, {DdrSelection::MotorModel, "DA-3"}});
        else if (module)
            selection->selectionResult =
                selectionTexts(ModuleSelection::Count, {{ModuleSelection::Name, "MB-1"},
                                                        {ModuleSelection::MotorModel, "LB-1"}});
        else
            selection->selectionResult =
                selectionTexts(LinearSelection::Count, {{LinearSelection::Name, "选型0"},
                                                        {LinearSelection::MotorModel, "LB-1"}});
        kept << selection;
        // Set after the selection is added; false means there is something left to export.
        saved = answer == "exported before";
        auto *input = page->findChild<QLineEdit *>("lineEdit_1");
        // An input typed by hand is compared later to show that a refused exit leaves the page
        // untouched.
        typeInto(input, "2");
        const QString typed = input->text();

        // The steps must be queued in the order in which the windows come: the prompt, then the
        // result list, then what the export opens, and last the file dialog of 打开.
        ModalScript script;
        if (answer.startsWith("save"))
            script.clickButton("pushButton");
        else if (answer == "do not save")
            script.clickButton("pushButton_2");
        else if (answer == "abort")
            script.clickButton("pushButton_3");
        else if (answer == "prompt closed")
            script.closeWindow();
        if (answer == "save, exported") {
            // The click on outBtn leads to a file dialog and a message box, which the two steps
            // queued next answer.
            script.then([](QWidget *list) {
                list->findChild<QPushButton *>("outBtn")->click();
                list->close();
            });
            script.chooseFile(f.path("list.csv")).clickBox(QMessageBox::Ok);
        } else if (answer == "save, not exported") {
            // Closing the list without an export counts as a refusal, so the page must stay.
            script.closeWindow();
        }
        // The page goes when the selections are exported, given up, or were exported earlier; the
        // other three answers keep it.
        const bool leaves =
            answer == "save, exported" || answer == "do not save" || answer == "exported before";
        // The file to open is asked for only once the page may be left, so a refused exit must not
        // show this dialog.
        if (way == "打开" && leaves)
            script.chooseFile(f.path("p.ini"));

        // Becomes null when the page is deleted, which tells a removed page from a hidden one.
        QPointer<QWidget> alive(page);
        bool closed = false;
        // Takes the way out. For 另一个计算 the direct drive goes to the linear motor, while the two
        // linear calculators go to the direct drive.
        if (way == "主页面")
            f.click("newlineSel");
        else if (way == "新建(模型计算)")
            f.window->newModeProject();
        else if (way == "新建(条件筛选)")
            f.window->on_newruleBtn_clicked();
        else if (way == "打开")
            f.window->on_openBtn_clicked();
        else if (way == "另一个计算")
            ddr ? f.window->on_linemotorBtn_clicked() : f.window->on_ddrBtn_clicked();
        else
            closed = f.window->close();

        // Together with done() this fixes the windows exactly: none beyond the script and none
        // missing.
        QCOMPARE(script.unexpected, 0);
        QVERIFY(script.done());
        if (answer == "exported before") {
            // Even without a prompt, 打开 still shows its own file dialog.
            QCOMPARE(script.seen.size(), way == "打开" ? 1 : 0);
        } else {
            // Closing the program has its own prompt title; the other five ways share one.
            QCOMPARE(script.seen.at(0).title,
                     way == "关闭" ? QStringLiteral("关闭程序") : QStringLiteral("新建工程"));
            if (answer.startsWith("save"))
                QCOMPARE(script.seen.at(1).title, QStringLiteral("选型结果"));
        }
        QCOMPARE(QFile::exists(f.path("list.csv")), answer == "save, exported");
        QCOMPARE(closed, way == "关闭" && leaves);
        if (!leaves) {
            // The page stays as it was: inputs, selections, the screen.
            QVERIFY(alive);
            QVERIFY(page->isVisible());
            QCOMPARE(input->text(), typed);
            // Compares pointers, so it must be the same selection and not an equal copy.
            QCOMPARE(kept, SelectionDialogs{selection});
            QVERIFY(!f.stack()->isVisible());
            QCOMPARE(f.child("widget_2")->width(), 399);
            // Counts both kinds together: the old calculator is still there and no second one was
            // opened beside it.
            QCOMPARE(f.window->findChildren<LinearSizingForm *>().size() +
                         f.window->findChildren<DDRForm *>().size(),
                     1);
            // Neither of the pages the other ways lead to may have been created before the
            // refusal.
            QVERIFY(!f.window->findChild<RuleScreenForm *>());
            QVERIFY(f.window->axisPages().isEmpty());
            QVERIFY(f.window->isVisible());
            f.window.reset(); // the pages go before the database they hold
            return;
        }
        if (way == "关闭") {
            QVERIFY(!f.window->isVisible());
            f.window.reset();
            return;
        }
        // On the ways that leave the window open the calculator must really be deleted.
        QVERIFY(!alive);
        if (way == "主页面") {
            QVERIFY(f.stack()->isVisible());
            QCOMPARE(f.stack()->currentIndex(), 2);
        } else if (way == "新建(模型计算)" || way == "打开") {
            // The opened file was saved from an unchanged new project, so both ways end in the
            // same tree.
            QCOMPARE(f.names(), QStringList({"Group_1", "Axis1"}));
            QCOMPARE(f.stack()->currentIndex(), 0);
        } else if (way == "新建(条件筛选)") {
            QVERIFY(f.window->findChild<RuleScreenForm *>());
        } else {
            QVERIFY(ddr ? f.window->findChild<LineCalcuForm *>() != nullptr
                        : f.window->findChild<DDRForm *>() != nullptr);
        }
    }

    // The tree ends above the status bar with its scroll bars in view, and its
    // columns share its width: a click on the status column of an axis used to
    // scroll it sideways, leaving every name out of view.
    void treeFitsTheWindow()
    {
        WindowFixture f;
        f.openTwoGroups();
        for (int i = 0; i < 30; ++i)
            f.window->NewAxisTreeItem();
        // The thirty added axes come on top of the three from openTwoGroups(), enough to overflow
        // the tree's height.
        QCOMPARE(f.window->axisPages().size(), 33);
        QTreeWidget *t = f.tree();
        // Layout and scroll bars are updated by posted events, so these must run before anything
        // is measured.
        QApplication::processEvents();
        QVERIFY(t->verticalScrollBar()->isVisible());
        // The tree lies deeper in the window than the status bar, so its rectangle is mapped to
        // window coordinates before the two are compared.
        const QRect shown(t->mapTo(f.window.get(), QPoint(0, 0)), t->size());
        QVERIFY2(shown.bottom() < f.child("statusbar")->geometry().top(),
                 qPrintable(QStringLiteral("tree ends at %1").arg(shown.bottom())));
        // Columns no wider than the viewport leave nothing to scroll sideways.
        QVERIFY(t->header()->length() <= t->viewport()->width());

        QTreeWidgetItem *axis = f.item("Axis2");
        const QRect row = t->visualItemRect(axis);
        // Clicks ten pixels into the second column, at the height of the axis row.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          QPoint(t->header()->sectionViewportPosition(1) + 10, row.center().y()));
        f.select("Axis3");
        // A maximum of 0 means that there is no sideways range at all, which is stronger than the
        // position being 0.
        QCOMPARE(t->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(t->horizontalScrollBar()->value(), 0);
        QVERIFY(t->visualItemRect(f.item("Axis1")).left() >= 0);
    }

    // The project page is put together only when first needed; both ways to it
    // from the home page give the tree, styled, beside the right pane in the
    // splitter, and the axis pages in that pane.
    void projectPageSplitsTreeAndPane_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("new project") << false;
        QTest::newRow("project opened from the home page") << true;
    }
    void projectPageSplitsTreeAndPane()
    {
        QFETCH(bool, opened);
        // Declared ahead of the fixtures because the project file has to outlive the writer and
        // still be there for the second window.
        QTemporaryDir files;
        const QString project = files.filePath("p.ini");
        if (opened) {
            // A separate window writes the file and is destroyed with this block, so the window
            // under test has never shown a project page before.
            WindowFixture writer;
            writer.open();
            writer.window->newModeProject();
            ModalScript save;
            save.chooseFile(project).clickBox();
            writer.window->on_saveBtn_clicked();
            QVERIFY(save.done());
        }
        WindowFixture f;
        f.open();
        // Before the project page is needed the tree does not sit in a splitter yet; this makes
        // the later check meaningful.
        QVERIFY(!qobject_cast<QSplitter *>(f.tree()->parentWidget()));
        if (opened) {
            QVERIFY(f.window->openProject(project));
        } else {
            f.click("newModeBtn");
        }
        auto *splitter = qobject_cast<QSplitter *>(f.tree()->parentWidget());
        QVERIFY(splitter);
        QCOMPARE(splitter->count(), 2);
        // The order in the splitter is the order on screen: tree at the left, pane at the right.
        QCOMPARE(splitter->widget(0), f.tree());
        QCOMPARE(splitter->widget(1), f.child("widget"));
        QCOMPARE(splitter->handleWidth(), 2);
        // Neither side can be dragged down to nothing.
        QVERIFY(!splitter->childrenCollapsible());
        QCOMPARE(splitter->parentWidget(), f.child("page"));
        QVERIFY(f.tree()->styleSheet().startsWith("border-top: 2px outset transparent;"));
        QCOMPARE(f.window->axisPages().size(), 1);
        QCOMPARE(f.window->axisPages()[0]->parentWidget(), f.child("widget"));
    }

    void pressOutsideTreeEndsRenaming()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        QTreeWidgetItem *axis = f.item("Axis1");
        f.window->renameTreeItem();
        // Renaming keeps a persistent editor open on the name column, and such an editor does not
        // close by itself when the focus moves.
        QVERIFY(f.tree()->isPersistentEditorOpen(axis, 0));
        // Starting to rename already marks the project as changed, before any text is typed.
        QVERIFY(f.window->hasUnsavedChanges());
        // The point is near the bottom right corner of the 1200 by 750 window, far from the tree.
        QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(1150, 745));
        QVERIFY(!f.tree()->isPersistentEditorOpen(axis, 0));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
