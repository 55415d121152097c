/*
 * Drives the main window through saving, leaving and opening project files, and checks the dialogs
 * shown, the keys on disk and the state the window is left in. A test builds its own
 * WindowFixture, queues the answers to the coming modal dialogs in a ModalScript, and only then
 * triggers the action that opens them. The script's seen list then gives the dialogs in order of
 * appearance, so its size also proves that no further question or message came up. Files live
 * under the fixture's path, and most expectations are read back from disk with fileKeys instead of
 * being taken from the window. Several tests save once first, so that the project has a file and
 * counts as unchanged before the step under test.
 */
#include <QtTest>
#include <QSettings>

#include "app/projectfile.h"
#include "motordb/motordatabase.h"
#include "servo/motorselform.h"
#include "servo/rulescreenform.h"
#include "support/filesizelimit.h"
#include "windowfixture.h"

namespace {

// Replaces any earlier content, since WriteOnly truncates. The bytes go out as given, with no text
// translation, and the file is flushed and closed when the local QFile is destroyed, so the caller
// can open it at once. A failing QVERIFY returns from this helper only and marks the running test
// as failed.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Types into the first axis's load mass and leaves the cursor there, uncommitted.
bool typeWithoutCommit(WindowFixture &f, const QString &text)
{
    // Keyboard focus exists only in the active window, so without this step the hasFocus check
    // below would fail.
    QApplication::setActiveWindow(f.window.get());
    if (!QTest::qWaitForWindowActive(f.window.get()))
        return false;
    // Looked up by object name inside the first page's mechanism form, as other forms may hold a
    // child with the same name.
    auto *mass = f.page(0)->loadPage()->mechanismForm->findChild<QLineEdit *>("lineEdit");
    mass->setFocus();
    if (!mass->hasFocus())
        return false;
    // With the old text selected, the first key replaces it; otherwise the digits would be
    // inserted into the number already there.
    mass->selectAll();
    QTest::keyClicks(mass, text);
    // No Enter is sent and the focus stays put, so the line edit has not yet reported the end of
    // editing. That is the state the callers need.
    return true;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the rows
// for the test of the same name. Helpers must therefore stay outside the private slots section, or
// they would be taken for tests.
class TestProjectFile : public QObject
{
    Q_OBJECT

    // Saves through "保存" on a project without a file.
    void saveAs(WindowFixture &f, const QString &typed, ModalScript &script)
    {
        // Both answers are queued before the slot runs: the first serves the file dialog, the
        // second the message box that reports the result. The script belongs to the caller, who
        // can inspect it after the save.
        script.chooseFile(typed).clickBox();
        f.window->on_saveBtn_clicked();
    }

private slots:
    void savedTreeKeys()
    {
        // The fixture's two groups hold two axes and one axis. Axis keys restart at Axis0 in each
        // group, while widgetNum counts through all groups: 2 + 1 = 3.
        WindowFixture f;
        f.openTwoGroups();
        ModalScript script;
        saveAs(f, f.path("machine"), script);
        const QString path = f.path("machine.ini"); // typed without a suffix
        QVERIFY(QFile::exists(path));
        const ProjectMap expected = {
            {"project/GroupNum", "2"}, {"project/Group0", "Group_1"}, {"Group0/AxisNum", "2"},
            {"Group0/Axis0", "Axis1"}, {"Group0/Axis1", "Axis2"},     {"project/Group1", "Group_2"},
            {"Group1/AxisNum", "1"},   {"Group1/Axis0", "Axis3"},     {"project/widgetNum", "3"}};
        // The tree keys are the main window's; the axis pages add their own groups.
        ProjectMap treeKeys;
        const ProjectMap all = fileKeys(path);
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it.key().startsWith("project/") || it.key().startsWith("Group"))
                treeKeys.insert(it.key(), it.value());
        QCOMPARE(treeKeys, expected);
        // One model section per page, numbered from 0 across the groups: model0 to model2 exist
        // for three axes, and model3 must not.
        for (int axis = 0; axis < 3; ++axis)
            QVERIFY(all.contains(QStringLiteral("model%1/index").arg(axis)));
        QVERIFY(!all.contains(QStringLiteral("model3/index")));
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[0].title, QStringLiteral("Save File"));
        QCOMPARE(script.seen[0].filters, QStringList({"ini File(*.ini)"}));
        QCOMPARE(script.seen[1].title, QStringLiteral("提示"));
        QCOMPARE(script.seen[1].text, QStringLiteral("保存成功！"));
        QCOMPARE(f.window->currentProjectPath(), path);
        QVERIFY(!f.window->hasUnsavedChanges());
        // The page ids follow the same running number as the model sections.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.page(i)->axisId(), i);
    }

    void saveAsksOnceThenWritesToTheSameFile()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        ModalScript first;
        saveAs(f, f.path("a.ini"), first);
        f.window->NewTreeGroup();
        ModalScript second;
        // Only a message box is answered here. The project already has a file, so a file dialog
        // would be one dialog too many for the size check below.
        second.clickBox();
        f.window->on_saveBtn_clicked();
        QCOMPARE(second.seen.size(), 1);
        QCOMPARE(second.seen[0].text, QStringLiteral("保存成功！"));
        QCOMPARE(fileKeys(f.path("a.ini")).value("project/GroupNum"), QStringLiteral("2"));

        // A new project has no file: "保存" asks again.
        f.window->newModeProject(); // unchanged after the save: no prompt
        QVERIFY(f.window->currentProjectPath().isEmpty());
        ModalScript third;
        saveAs(f, f.path("b.ini"), third);
        QCOMPARE(third.seen[0].title, QStringLiteral("Save File"));
        // The first file still holds two groups, which shows that the second project was not
        // written into it; b.ini has the single group of a new project.
        QCOMPARE(fileKeys(f.path("a.ini")).value("project/GroupNum"), QStringLiteral("2"));
        QCOMPARE(fileKeys(f.path("b.ini")).value("project/GroupNum"), QStringLiteral("1"));
    }

    // "保存" takes no focus from the field being typed in; its number is saved.
    void aNumberStillBeingTypedIsSaved()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        ModalScript first;
        saveAs(f, f.path("a.ini"), first);
        QVERIFY(typeWithoutCommit(f, "123"));
        ModalScript save;
        save.clickBox();
        // Goes through the button instead of calling the slot as saveAs does, because the point is
        // what a click does while the field still has the focus.
        f.click("saveBtn");
        QCOMPARE(save.seen.size(), 1);
        QCOMPARE(save.seen[0].text, QStringLiteral("保存成功！"));
        QCOMPARE(f.page(0)->loadPage()->values[0], 123.0);
        // Collects the page's keys afresh after the save, so the loop compares the file with what
        // the page holds now, the typed 123 included.
        f.page(0)->collectAxisData(0);
        const ProjectMap saved = fileKeys(f.path("a.ini"));
        for (auto it = f.page(0)->projectMap.cbegin(); it != f.page(0)->projectMap.cend(); ++it)
            QCOMPARE(saved.value(it.key()), it.value());
        QVERIFY(!f.window->hasUnsavedChanges());
    }

    // A name still being typed into the tree is saved too, and the save ends
    // the rename, so nothing typed later goes unmarked.
    void aNameStillBeingTypedIsSaved()
    {
        WindowFixture f;
        f.openTwoGroups();
        ModalScript first;
        saveAs(f, f.path("a.ini"), first);
        QApplication::setActiveWindow(f.window.get());
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.select("Axis2");
        f.window->renameTreeItem();
        // The rename puts an editor widget on the tree item. Typing must go into that widget, as
        // the item's own text changes only when the edit is committed.
        auto *editor = qobject_cast<QLineEdit *>(f.tree()->itemWidget(f.item("Axis2"), 0));
        QVERIFY(editor);
        editor->setFocus();
        QVERIFY(editor->hasFocus());
        editor->selectAll();
        QTest::keyClicks(editor, "Z-Achse");
        ModalScript save;
        save.clickBox();
        f.click("saveBtn");
        QCOMPARE(save.seen.size(), 1);
        QCOMPARE(save.seen[0].text, QStringLiteral("保存成功！"));
        // Axis2 is the second axis of the first group and the keys count from 0, so its name is
        // stored under Group0/Axis1.
        QCOMPARE(fileKeys(f.path("a.ini")).value("Group0/Axis1"), QStringLiteral("Z-Achse"));
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Z-Achse", "Group_2", "Axis3"}));
        // The item is found by its new name, which already needs the rename to be committed; the
        // editor must be closed as well.
        QVERIFY(!f.tree()->isPersistentEditorOpen(f.item("Z-Achse"), 0));
        QVERIFY(!f.window->hasUnsavedChanges());
    }

    // A number typed into an unchanged project and left by "新建(模型计算)"
    // is not dropped without a word: the save prompt asks first.
    void aNumberStillBeingTypedIsNotLostByLeaving()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        // Makes sure the typing alone is what turns the project into a changed one.
        QVERIFY(!f.window->hasUnsavedChanges());
        QVERIFY(typeWithoutCommit(f, "123"));
        ModalScript script;
        script.clickButton("pushButton_3"); // abort
        f.click("newModeBtn");
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].title, QStringLiteral("新建工程"));
        // The abort keeps the page and the number: the typed text was committed on the way to the
        // prompt, so it is stored and counts as unsaved.
        QCOMPARE(f.page(0)->loadPage()->values[0], 123.0);
        QVERIFY(f.window->hasUnsavedChanges());
    }

    // The project has a.ini already, yet this command must show the file dialog and then move the
    // project to the newly chosen file.
    void saveAsAlwaysAsks()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        ModalScript first;
        saveAs(f, f.path("a.ini"), first);
        ModalScript script;
        script.chooseFile(f.path("copy")).clickBox();
        f.window->on_saveAsBtn_clicked();
        QCOMPARE(script.seen[0].title, QStringLiteral("Open File"));
        QVERIFY(QFile::exists(f.path("copy.ini")));
        QCOMPARE(f.window->currentProjectPath(), f.path("copy.ini"));
        // A cancelled dialog writes nothing and says nothing.
        ModalScript cancelled;
        // One answer is queued and one dialog is expected, so neither a success nor a failure box
        // may follow the cancel.
        cancelled.cancelFile();
        f.window->on_saveAsBtn_clicked();
        QCOMPARE(cancelled.seen.size(), 1);
        QCOMPARE(f.window->currentProjectPath(), f.path("copy.ini"));
    }

    void aSaveThatCannotBeWrittenIsAFailure()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        // The second group gives the project two pages, which the teardown check below uses to
        // show that none was lost.
        f.window->NewTreeGroup();
        // A folder nobody can create files in, not even root.
        const QString unwritable = QStringLiteral("/proc/selvantra-project.ini");
        ModalScript script;
        saveAs(f, unwritable, script);
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[1].title, QStringLiteral("警告"));
        QCOMPARE(script.seen[1].text, QStringLiteral("保存失败！"));
        QVERIFY(f.window->hasUnsavedChanges());
        QVERIFY(f.window->currentProjectPath().isEmpty());

        // Inside a teardown the failed save aborts the mode change.
        ModalScript teardown;
        // Three dialogs are answered in order: the save prompt with its save button, the file
        // dialog, and the failure box, which is therefore seen[2].
        teardown.clickButton("pushButton").chooseFile(unwritable).clickBox();
        f.click("newlineSel");
        QCOMPARE(teardown.seen.size(), 3);
        QCOMPARE(teardown.seen[2].text, QStringLiteral("保存失败！"));
        // Index 0 is the page area that was showing; a teardown that succeeds through this button
        // ends on index 2, as teardownSavePrompt shows.
        QCOMPARE(f.stack()->currentIndex(), 0);
        QCOMPARE(f.window->axisPages().size(), 2);
        QVERIFY(f.window->hasUnsavedChanges());
    }

    // The disk fills during a save, while the old keys are copied or while
    // the new ones are written: "保存失败！", the saved project stays byte for
    // byte, nothing is left beside it and the changes still count as unsaved.
    void aFullDiskKeepsTheSavedProject_data()
    {
        QTest::addColumn<int>("roomPastOldFile"); // bytes; negative: short of it
        // With a saved project of 3000 bytes the two limits are 2900 and 3020. At 2900 not even a
        // copy of the old content fits; at 3020 the copy fits, but the keys of the added group do
        // not.
        QTest::newRow("full before the old keys are copied") << -100;
        QTest::newRow("full while the new keys are written") << 20;
    }
    void aFullDiskKeepsTheSavedProject()
    {
        QFETCH(int, roomPastOldFile);
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        ModalScript first;
        saveAs(f, f.path("p.ini"), first);
        QCOMPARE(first.seen.last().text, QStringLiteral("保存成功！"));
        QFile saved(f.path("p.ini"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray old = saved.readAll();
        saved.close();
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // show up in the later comparison.
        const QStringList filesBefore = QDir(f.path(".")).entryList(QDir::Files | QDir::Hidden);

        // The added group makes the new content larger than the saved one and leaves the project
        // with changes that the failed save must not clear.
        f.window->NewTreeGroup();
        ModalScript second;
        second.clickBox();
        {
            // The limit object lives only in this block, around the one save. The size is taken
            // from the bytes read above, so the rows keep their meaning when the project format
            // grows.
            FileSizeLimit full(rlim_t(old.size() + roomPastOldFile));
            QVERIFY(full.isSet());
            f.window->on_saveBtn_clicked();
        }
        QCOMPARE(second.seen.size(), 1);
        QCOMPARE(second.seen[0].title, QStringLiteral("警告"));
        QCOMPARE(second.seen[0].text, QStringLiteral("保存失败！"));
        // The same QFile is opened again, to read what is on disk after the failed save.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), old);
        QCOMPARE(QDir(f.path(".")).entryList(QDir::Files | QDir::Hidden), filesBefore);
        QVERIFY(f.window->hasUnsavedChanges());
    }

    // Saving through a link to a project replaces the project, not the link.
    void aSaveThroughALinkKeepsTheLink()
    {
        WindowFixture f;
        QVERIFY(QDir(f.path(".")).mkdir("real"));
        // A project with zero pages, so the value 1 read back at the end can only come from the
        // new save.
        writeFile(f.path("real/p.ini"), "[project]\nGroupNum=0\nwidgetNum=0\n");
        QVERIFY(QFile::link(f.path("real/p.ini"), f.path("link.ini")));
        f.open();
        f.window->newModeProject();
        ModalScript save;
        // The link counts as an existing file, so the overwrite question comes between the file
        // dialog and the result box.
        save.chooseFile(f.path("link.ini")).clickBox(QMessageBox::Yes).clickBox();
        f.window->on_saveBtn_clicked();
        QCOMPARE(save.seen.last().text, QStringLiteral("保存成功！"));
        // The two checks belong together: the link must still be a link, and the new content must
        // have arrived in the file it points to.
        QVERIFY(QFileInfo(f.path("link.ini")).isSymLink());
        QCOMPARE(fileKeys(f.path("real/p.ini")).value("project/widgetNum"), QStringLiteral("1"));
    }

    void savingOverAFileWithBrokenSyntaxSucceeds()
    {
        WindowFixture f;
        // A section header without its closing bracket, which an INI reader reports as a format
        // error. Such an old file must not make the save fail.
        writeFile(f.path("odd.ini"), "[unterminated\nx=1\n");
        f.open();
        f.window->newModeProject();
        ModalScript script;
        script.chooseFile(f.path("odd.ini")).clickBox(QMessageBox::Yes).clickBox();
        f.window->on_saveBtn_clicked();
        QCOMPARE(script.seen.size(), 3);
        QCOMPARE(script.seen[2].text, QStringLiteral("保存成功！"));
        QCOMPARE(fileKeys(f.path("odd.ini")).value("project/widgetNum"), QStringLiteral("1"));
    }

    // The column left says whether the window gave up the project, and written whether left.ini
    // exists afterwards. Save with a cancelled file dialog must end like an abort, with the
    // project kept.
    void teardownSavePrompt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file"); // "" cancels the file dialog
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("written");
        QTest::newRow("save") << "pushButton"
                              << "left" << true << true;
        QTest::newRow("save, file dialog cancelled") << "pushButton"
                                                     << "" << false << false;
        QTest::newRow("do not save") << "pushButton_2"
                                     << "" << true << false;
        QTest::newRow("abort") << "pushButton_3"
                               << "" << false << false;
        QTest::newRow("prompt closed") << ""
                                       << "" << false << false;
    }
    void teardownSavePrompt()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(bool, left);
        QFETCH(bool, written);
        WindowFixture f;
        f.openTwoGroups();
        ModalScript script;
        // An empty button name means the prompt is closed by its window, without choosing a
        // button.
        if (button.isEmpty())
            script.closeWindow();
        else
            script.clickButton(button);
        // Only the save button leads on to a file dialog; queuing an answer in the other rows
        // would leave the script unfinished.
        if (button == "pushButton") {
            if (file.isEmpty())
                script.cancelFile();
            else
                script.chooseFile(f.path(file));
        }
        f.click("newlineSel");
        // No message box is queued after the file dialog, so these two checks also prove that a
        // successful save during a teardown reports nothing.
        QCOMPARE(script.unexpected, 0);
        QVERIFY(script.done());
        QCOMPARE(script.seen[0].title, QStringLiteral("新建工程"));
        if (button == "pushButton") {
            QCOMPARE(script.seen[1].title, QStringLiteral("Open File"));
            QCOMPARE(script.seen[1].filters, QStringList({"ini File(*.ini);"}));
        }
        QCOMPARE(QFile::exists(f.path("left.ini")), written);
        if (written)
            QCOMPARE(fileKeys(f.path("left.ini")).value("project/widgetNum"), QStringLiteral("3"));
        // Leaving switches the stack to index 2, empties the page list and clears the unsaved
        // mark; staying keeps all three as they were.
        QCOMPARE(f.stack()->currentIndex(), left ? 2 : 0);
        QCOMPARE(f.window->axisPages().isEmpty(), left);
        QCOMPARE(f.window->hasUnsavedChanges(), !left);
        if (!left)
            QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Axis2", "Group_2", "Axis3"}));
    }

    // The same prompt reached from the new project button uses a different filter text in its file
    // dialog. The name typed as old still gets the .ini suffix.
    void newProjectPromptOffersOnlyIni()
    {
        WindowFixture f;
        f.openTwoGroups();
        ModalScript script;
        script.clickButton("pushButton").chooseFile(f.path("old"));
        f.click("newModeBtn");
        QCOMPARE(script.seen[1].filters, QStringList({"Text File(*.ini)"}));
        QVERIFY(QFile::exists(f.path("old.ini")));
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1"}));
        // The file just written belongs to the project that was left, so the new one must start
        // without a path.
        QVERIFY(f.window->currentProjectPath().isEmpty());
    }

    void saveAndReopen()
    {
        WindowFixture f;
        f.openTwoGroups();
        // Sets the text directly on the items, without an editor; both names must come back from
        // the file.
        f.item("Axis2")->setText(0, "Z-Achse");
        f.item("Group_2")->setText(0, "Portal 2");
        emit f.page(2)->motorselok(true);
        ModalScript save;
        saveAs(f, f.path("p.ini"), save);
        // Replaces the saved project with a one-page one, so the three axes seen later can only
        // come from the file.
        f.window->newModeProject();
        QCOMPARE(f.window->axisPages().size(), 1);

        ModalScript open;
        open.chooseFile(f.path("p.ini"));
        f.click("openBtn");
        // A successful open shows the file dialog and nothing else.
        QCOMPARE(open.seen.size(), 1);
        QCOMPARE(open.seen[0].title, QStringLiteral("打开文件"));
        QCOMPARE(open.seen[0].filters, QStringList({"ini File(*.ini);"}));
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Z-Achse", "Portal 2", "Axis3"}));
        QVERIFY(f.inStep());
        QCOMPARE(f.window->currentProjectPath(), f.path("p.ini"));
        QVERIFY(!f.window->hasUnsavedChanges());
        // Nothing is current and no page shows until an item is selected.
        QVERIFY(!f.tree()->currentItem());
        QVERIFY(f.visiblePages().isEmpty());
        // Axis3 is the only axis of the second group, but pages are numbered through all groups,
        // so it shows page 2.
        f.select("Axis3");
        QCOMPARE(f.visiblePages(), QList<int>{2});
        QCOMPARE(visibleToolbarWidth(f), 961);
    }

    // The user's whole road: a new project, two ball-screw axes entered field
    // by field, each behind a coupling and a reducer, a motor chosen on one,
    // saved, replaced by a new project and reopened from the file.
    void enteredAxesSurviveSaveAndReopen()
    {
        WindowFixture f;
        QVERIFY(f.useSampleCatalogue());
        const MotorDatabase catalogue{QString()};
        // An empty motor list would leave nothing to choose further down, so this is ruled out
        // before any typing starts.
        QVERIFY(!catalogue.servoMotors.isEmpty());
        f.open();
        f.click("newModeBtn");
        // Adds the axis to the existing group, where NewTreeGroup would bring a group of its own.
        f.window->NewAxisTreeItem();
        QCOMPARE(f.window->axisPages().size(), 2);

        // Axis1: 100 kg level, screw 20 x 1000 mm steel, lead 10 mm, μ 0.1, η 0.9;
        // coupling 1e-4 kg·m², reducer 5:1 with 2e-5 kg·m² on the motor side, η 0.9.
        //   TM = 98 × 0.01 / (0.9 × 2π) / (5 × 0.9) = 0.038512 N·m
        //   J = (100 × (0.01 / 2π)² + 1.2331e-4) / 5² + 2e-5 + 1e-4 = 1.35064e-4 kg·m²
        typeBallScrew(f.page(0), {"80", "20", "20", "1000", "0.00785", "10", "0.1", "0.9"});
        // The coupling takes an inertia only. The reducer on the next line takes the two numbers
        // of its ratio, its inertia and its efficiency.
        typeStage(f.page(0), 1, {"0.0001"});
        typeStage(f.page(0), 2, {"5", "1", "0.00002", "0.9"});
        // Axis2: 200 kg, lead 20 mm; coupling 0, reducer 10:1, η 0.95.
        //   TM = 196 × 0.02 / (0.9 × 2π) / (10 × 0.95) = 0.072969 N·m
        //   J = (200 × (0.02 / 2π)² + 1.2331e-4) / 10² = 2.14973e-5 kg·m²
        typeBallScrew(f.page(1), {"180", "20", "20", "1000", "0.00785", "20", "0.1", "0.9"});
        typeStage(f.page(1), 1, {"0"});
        typeStage(f.page(1), 2, {"10", "1", "0", "0.95"});
        QVERIFY(f.window->hasUnsavedChanges());

        struct Axis
        {
            double TM, J;
            QString torque, inertia;
        };
        // The fields show rounded values: 0.038512 reads 0.039Nm and 1.35064e-4 reads
        // 1.4e-04kg·m². The numbers are therefore compared separately, with a tolerance.
        const Axis expected[] = {{0.038512, 1.35064e-4, "0.039Nm", "1.4e-04kg·m²"},
                                 {0.072969, 2.14973e-5, "0.073Nm", "2.1e-05kg·m²"}};
        // Finds the field anew on each call, because opening the file replaces the pages and a
        // stored pointer would not outlive them.
        auto readout = [&f](int i, const char *name) {
            return f.page(i)->findChild<QLineEdit *>(name)->text();
        };
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(f.page(i)->loadOk && f.page(i)->linkOk, qPrintable(QString::number(i)));
            // A relative tolerance, as the expected values are rounded by hand: for 0.038512 it
            // allows about 0.0000039 either way.
            QVERIFY(qAbs(f.page(i)->TM / expected[i].TM - 1) < 1e-4);
            QVERIFY(qAbs(f.page(i)->J / expected[i].J - 1) < 1e-4);
            QCOMPARE(readout(i, "Torque"), expected[i].torque);
            QCOMPARE(readout(i, "LoadJ"), expected[i].inertia);
        }

        // Axis2 moves 0.02 m in 0.2 / 0.2 / 0.2 s with a 0.2 s dwell (1500 r/min
        // at the motor), and a motor of its list is chosen.
        typeSimpleMotion(f.page(1), {"0.02", "0.2", "0.2", "0.2", "0.2"});
        // The record is kept so that the motor restored from the file can be compared with it as a
        // whole.
        const ServoMotorRecord chosen = chooseListedMotor(f.page(1), 0);
        QVERIFY(!chosen.isEmpty());
        QVERIFY(showsOk(f.item("Axis2")));

        // What each page would write, and what it holds, before the save.
        QVector<ProjectMap> keys;
        QVector<QVector<double>> load;
        QVector<QVector<double>> chain;
        // Fills three lists with one entry per page. They are cleared first, and everything is
        // copied by value, because the pages read here are gone by the time the lists are
        // compared.
        auto snapshot = [&](QVector<ProjectMap> &k, QVector<QVector<double>> &l,
                            QVector<QVector<double>> &c) {
            k.clear();
            l.clear();
            c.clear();
            for (int i = 0; i < f.window->axisPages().size(); ++i) {
                NewModeCalaulateForm *page = f.page(i);
                // Refreshes projectMap; without this call the map would not be known to reflect
                // the values just entered.
                page->collectAxisData(i);
                k << page->projectMap;
                l << QVector<double>(page->loadPage()->values,
                                     page->loadPage()->values + LoadStoreSize);
                QVector<double> stages;
                // Flattens each stage to five numbers in a fixed order, so a whole chain can be
                // compared as one vector.
                for (const TransmissionStage &s : page->linkPage()->transmissionStages())
                    stages << s.ratio << s.motorSideJ << s.loadSideJ << s.efficiency
                           << s.lossTorque;
                c << stages;
            }
        };
        snapshot(keys, load, chain);
        // Pins the order as well as the values: the coupling with ratio 1, 1e-4 on the motor side
        // and efficiency 1, then the reducer with ratio 5, 2e-5 and 0.9. A wrong chain would
        // otherwise pass if it were saved and reopened equally wrong.
        QCOMPARE(chain[0], QVector<double>({1, 1e-4, 0, 1, 0, 5, 2e-5, 0, 0.9, 0}));

        ModalScript save;
        saveAs(f, f.path("road"), save);
        QCOMPARE(save.seen.last().text, QStringLiteral("保存成功！"));
        f.click("newModeBtn"); // saved: no prompt
        QCOMPARE(save.unexpected, 0);
        QCOMPARE(f.window->axisPages().size(), 1);

        ModalScript open;
        open.chooseFile(f.path("road.ini"));
        f.click("openBtn");
        QCOMPARE(open.seen.size(), 1);
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Axis2"}));
        QVERIFY(f.inStep());
        QVERIFY(!f.window->hasUnsavedChanges());

        // The pages are built as they are first shown, and showing them is no change.
        QVERIFY(!f.page(0)->isBuilt() && !f.page(1)->isBuilt());
        // Both pages have to be shown before their results and fields are read, since they are
        // built on first showing.
        f.select("Axis1");
        f.select("Axis2");
        QVERIFY(!f.window->hasUnsavedChanges());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(qAbs(f.page(i)->TM / expected[i].TM - 1) < 1e-4);
            QCOMPARE(readout(i, "Torque"), expected[i].torque);
            QCOMPARE(readout(i, "LoadJ"), expected[i].inertia);
        }
        QVector<ProjectMap> keysAfter;
        QVector<QVector<double>> loadAfter;
        QVector<QVector<double>> chainAfter;
        // Taken after the pages are built, so it compares what the finished pages hold and would
        // write with the state before the save.
        snapshot(keysAfter, loadAfter, chainAfter);
        QCOMPARE(loadAfter, load);
        QCOMPARE(chainAfter, chain);
        QCOMPARE(keysAfter, keys);
        // A motor was chosen on the second axis only, and the reopened project must keep that
        // difference.
        QVERIFY(!f.page(0)->motorSelOk);
        QVERIFY(f.page(1)->motorSelOk);
        QCOMPARE(f.page(1)->motorPage()->chosenMotor, chosen);
        QVERIFY(showsNotOk(f.item("Axis1")));
        QVERIFY(showsOk(f.item("Axis2")));
    }

    void overwritingABiggerProjectShowsTheSmallerOne()
    {
        WindowFixture f;
        // The old file has five axes in one group, against the two of the project about to be
        // saved over it.
        writeFile(f.path("p.ini"),
                  "[project]\nGroupNum=1\nGroup0=Old\nwidgetNum=5\n"
                  "[Group0]\nAxisNum=5\nAxis0=A\nAxis1=B\nAxis2=C\nAxis3=D\nAxis4=E\n");
        f.open();
        f.window->newModeProject();
        f.window->NewAxisTreeItem();
        // Typed without its suffix, the name still meets the overwrite question.
        ModalScript save;
        save.chooseFile(f.path("p")).clickBox(QMessageBox::Yes).clickBox();
        f.window->on_saveBtn_clicked();
        QCOMPARE(save.seen.size(), 3);
        QCOMPARE(save.seen[1].className, QStringLiteral("QMessageBox"));
        QVERIFY(save.seen[1].text.contains("p.ini"));
        QCOMPARE(save.seen[2].text, QStringLiteral("保存成功！"));
        // The file is not emptied: the old axes' names stay, the counts say 2.
        QCOMPARE(fileKeys(f.path("p.ini")).value("Group0/Axis4"), QStringLiteral("E"));
        ModalScript open;
        open.chooseFile(f.path("p.ini"));
        f.click("openBtn");
        // Opening goes by the counts, so the names C, D and E still in the file do not come back
        // as axes.
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Axis2"}));
        QCOMPARE(f.window->axisPages().size(), 2);
    }

    // A name typed with another suffix is saved with ".ini" added; a project
    // already under that name is not written over without a question.
    void otherSuffixAsksBeforeOverwritingItsIniFile_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replace") << true;
        QTest::newRow("keep") << false;
    }
    void otherSuffixAsksBeforeOverwritingItsIniFile()
    {
        QFETCH(bool, replace);
        WindowFixture f;
        // Already holds a project under the name that the typed axis.txt turns into once the
        // suffix is added.
        writeFile(f.path("axis.txt.ini"), "[project]\nGroupNum=1\nGroup0=Old\n");
        f.openTwoGroups();
        ModalScript save;
        // The last answer is for the success box. In the keep row no such box comes, so that
        // answer stays unused and two dialogs are seen instead of three.
        save.chooseFile(f.path("axis.txt"))
            .clickBox(replace ? QMessageBox::Yes : QMessageBox::No)
            .clickBox();
        f.window->on_saveBtn_clicked();
        QCOMPARE(save.seen.size(), replace ? 3 : 2);
        QCOMPARE(save.seen[1].title, QStringLiteral("Save File"));
        QVERIFY(save.seen[1].text.contains("axis.txt.ini"));
        QCOMPARE(fileKeys(f.path("axis.txt.ini")).value("project/Group0"),
                 replace ? QStringLiteral("Group_1") : QStringLiteral("Old"));
        // Nothing may be written under the name as typed, whichever way the question is answered.
        QVERIFY(!QFile::exists(f.path("axis.txt")));
        QCOMPARE(f.window->currentProjectPath(), replace ? f.path("axis.txt.ini") : QString());
        QCOMPARE(f.window->hasUnsavedChanges(), !replace);
        if (replace)
            QCOMPARE(save.seen[2].text, QStringLiteral("保存成功！"));
    }

    void openRefusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // "<...>": the saved current.ini, damaged so
        QTest::newRow("suffix in capitals") << "p.INI" << QByteArray("[project]\nGroupNum=0\n");
        QTest::newRow("text file") << "p.txt" << QByteArray("[project]\nGroupNum=0\n");
        // One axis is listed but a billion pages are claimed. The time limit in the test makes
        // sure the file is refused before anything of that size is built.
        QTest::newRow("absurd page count")
            << "big.ini"
            << QByteArray("[project]\nGroupNum=1\nGroup0=G\nwidgetNum=1000000000\n"
                          "[Group0]\nAxisNum=1\nAxis0=A\n");
        // Every number is plausible by itself, but widgetNum says 3 while the groups list a single
        // axis.
        QTest::newRow("counts disagree")
            << "odd.ini"
            << QByteArray(
                   "[project]\nGroupNum=1\nGroup0=G\nwidgetNum=3\n[Group0]\nAxisNum=1\nAxis0=A\n");
        QTest::newRow("group without axes")
            << "empty.ini"
            << QByteArray("[project]\nGroupNum=1\nGroup0=G\nwidgetNum=0\n[Group0]\nAxisNum=0\n");
        QTest::newRow("empty file") << "nothing.ini" << QByteArray();
        QTest::newRow("first 2000 bytes of a project") << "cut.ini" << QByteArray("<cut>");
        QTest::newRow("list of 2147483647 items") << "list.ini" << QByteArray("<list>");
        QTest::newRow("list nested 50000 deep") << "nested.ini" << QByteArray("<nested>");
        // "<set section key value>": the saved current.ini with one value changed.
        QTest::newRow("axis name of 257 characters")
            << "long.ini"
            << "<set Group0 Axis0 " + QByteArray(257, 'a') + ">";
        QTest::newRow("group name as an unquoted list")
            << "list2.ini" << QByteArray("<set project Group0 a, b, c>");
        // The doubled backslash puts the two characters \0 into the file, which become a NUL only
        // when the value is read.
        QTest::newRow("axis name with a NUL") << "nul.ini" << QByteArray("<set Group0 Axis0 A\\0>");
        // The byte e9 followed by a plain t is not valid UTF-8, so the name cannot be decoded as
        // such.
        QTest::newRow("axis name in Latin-1")
            << "latin.ini" << QByteArray("<set Group0 Axis0 \xe9t\xe9>");
        QTest::newRow("load value nan") << "nan.ini" << QByteArray("<set load0 Box0 nan>");
        // A double ends near 1.8e308, so this number has no finite value although it is written
        // correctly.
        QTest::newRow("load value 1e400") << "huge.ini" << QByteArray("<set load0 Box0 1e400>");
        // "<append text>": the saved current.ini with text after it. A key
        // given again would open as the later value without a word.
        QTest::newRow("axis name given twice")
            << "twice.ini" << QByteArray("<append \n[Group0]\nAxis0=Other\n>");
        QTest::newRow("load value given twice")
            << "twice2.ini" << QByteArray("<append \n[load0]\nBox0=7\n>");
        QTest::newRow("torque level nan") << "tnan.ini" << QByteArray("<set selScr0 Tclass nan>");
        QTest::newRow("power bound inf") << "pinf.ini" << QByteArray("<set selScr0 maxp inf>");
        QTest::newRow("ratio bound text") << "jr.ini" << QByteArray("<set selScr0 minjr abc>");
    }
    // Every row ends the same way: the file dialog, one warning, and the current project
    // untouched. Rows starting with < are first turned into a damaged copy of a project saved by
    // the window itself, so they follow the real format apart from the one defect.
    void openRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        ModalScript save;
        saveAs(f, f.path("current.ini"), save);
        if (content.startsWith('<')) {
            QFile saved(f.path("current.ini"));
            QVERIFY(saved.open(QIODevice::ReadOnly));
            const QByteArray whole = saved.readAll();
            // A one-axis project is shorter than 2000 bytes: cut it in half then.
            QByteArray damaged = whole.left(qMin(2000, whole.size() / 2));
            if (content.startsWith("<append ")) {
                // Cuts the 8 characters of the opening word and the closing >, 9 in all, and keeps
                // the line breaks inside the text.
                damaged = whole + content.mid(8, content.size() - 9);
            } else if (content.startsWith("<set ")) {
                // Drops 5 characters in front and the > at the end, then splits at blanks. For the
                // value a, b, c the parts after section and key are joined with blanks again, so
                // it comes back unchanged.
                const QList<QByteArray> parts = content.mid(5, content.size() - 6).split(' ');
                const QByteArray value = parts.mid(2).join(' ');
                const int section = whole.indexOf("[" + parts[0] + "]\n");
                // The search starts at the section, because the same key name can occur in an
                // earlier one. The + 1 steps over the line break to the key; a key not found gives
                // 0, which the check below rejects.
                const int line = whole.indexOf("\n" + parts[1] + "=", section) + 1;
                QVERIFY(section >= 0 && line > section);
                // Skips the key and its equals sign, so that only the value up to the end of the
                // line is replaced.
                const int valueAt = line + parts[1].size() + 1;
                damaged = whole;
                damaged.replace(valueAt, whole.indexOf('\n', line) - valueAt, value);
            } else if (content != "<cut>") {
                // The escapes go into the file as text and become bytes on reading. In the first
                // form the closing 7f ff ff ff is the count 2147483647; the second repeats a list
                // with one item 50000 times, each inside the one before.
                const QByteArray value =
                    content == "<list>"
                        ? QByteArray("@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)")
                        : "@Variant(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\0\\x1").repeated(50000) +
                              ")";
                damaged = whole;
                // Without this check a changed default group name would turn the replacement into
                // a no-op, and the test would try to open an undamaged file.
                QVERIFY(damaged.contains("Group0=Group_1"));
                damaged.replace("Group0=Group_1", "Group0=" + value);
            }
            content = damaged;
        }
        // Written beside current.ini, which stays intact as the file of the open project.
        writeFile(f.path(file), content);

        ModalScript script;
        // The dialog shows *.ini files only; a typed name is taken as it is.
        script.then([&f, file](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            dialog->setNameFilter("all (*)");
            ModalScript::typeFileName(dialog, f.path(file));
            // The cast is needed because accept() is protected in QFileDialog but public in
            // QDialog.
            static_cast<QDialog *>(dialog)->accept();
        });
        script.clickBox();
        QElapsedTimer clock;
        // Started right before the click, so the two seconds cover the dialog handling, the
        // reading and the refusal, but not the preparation of the file.
        clock.start();
        f.click("openBtn");
        QVERIFY(clock.elapsed() < 2000);
        // The project was saved just before, so no save prompt comes ahead of the file dialog.
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[1].title, QStringLiteral("警告"));
        QCOMPARE(script.seen[1].text, QStringLiteral("导入的文件无效！"));
        // The project stays open with its file.
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1"}));
        QCOMPARE(f.window->axisPages().size(), 1);
        QCOMPARE(f.window->currentProjectPath(), f.path("current.ini"));
    }

    // A project file an editor saved with the UTF-8 byte-order mark opens as
    // it was saved, and saving over it keeps every key.
    void aFileWithAByteOrderMarkOpensAndSaves()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        f.window->NewTreeGroup();
        ModalScript save;
        saveAs(f, f.path("marked.ini"), save);
        const QStringList names = f.names();
        QFile file(f.path("marked.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        // Opening for writing empties the file, which is why its content was read first; the mark
        // then goes in front of the unchanged bytes.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF" + saved);
        file.close();

        ModalScript open;
        open.chooseFile(f.path("marked.ini"));
        f.click("openBtn");
        // Neither a warning nor any other dialog may follow the file dialog.
        QCOMPARE(open.unexpected, 0);
        QCOMPARE(f.names(), names);
        QCOMPARE(f.window->axisPages().size(), 2);

        ModalScript again;
        again.clickBox();
        f.window->on_saveBtn_clicked();
        QCOMPARE(again.seen.last().text, QStringLiteral("保存成功！"));
        // The bytes from before the mark was added serve as the reference, read with the same
        // fileKeys as the file saved over the marked one.
        writeFile(f.path("plain.ini"), saved);
        QCOMPARE(fileKeys(f.path("marked.ini")), fileKeys(f.path("plain.ini")));
        // Opens once more, to show that the file written over the marked one is itself a valid
        // project.
        ModalScript reopen;
        reopen.chooseFile(f.path("marked.ini"));
        f.click("openBtn");
        QCOMPARE(reopen.unexpected, 0);
        QCOMPARE(f.names(), names);
    }

    // A cancel is no error: nothing is shown and the project stays as it was.
    void cancelledOpenShowsNothing()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        ModalScript save;
        saveAs(f, f.path("current.ini"), save);
        ModalScript script;
        script.cancelFile();
        f.click("openBtn");
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.unexpected, 0);
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1"}));
        QCOMPARE(f.window->currentProjectPath(), f.path("current.ini"));
        QVERIFY(!f.window->hasUnsavedChanges());
    }

    void openFromScreening()
    {
        WindowFixture f;
        f.openTwoGroups();
        ModalScript save;
        saveAs(f, f.path("p.ini"), save);
        f.click("newruleBtn");
        // A row in the selection gives the screening page something to lose, so the open button
        // first brings up the save prompt that both scripts below answer.
        f.window->findChild<RuleScreenForm *>()->selectionRows << ServoMotorRecord{"SM-1"};

        // A refused file keeps the screening page, with the screening text.
        writeFile(f.path("p.txt"), "[project]\nGroupNum=0\nwidgetNum=0\n");
        ModalScript refused;
        // Declines the save, then types the .txt name past the dialog's filter as openRefusals
        // does, and finally closes the warning.
        refused.clickButton("pushButton_2")
            .then([&f](QWidget *w) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                dialog->setNameFilter("all (*)");
                ModalScript::typeFileName(dialog, f.path("p.txt"));
                static_cast<QDialog *>(dialog)->accept();
            })
            .clickBox();
        f.click("openBtn");
        QCOMPARE(refused.seen.size(), 3);
        // The wording differs from the one shown when a file is refused with a project open.
        QCOMPARE(refused.seen[2].text, QStringLiteral("打开的文件无效！"));
        QVERIFY(f.window->findChild<RuleScreenForm *>());

        ModalScript script;
        // The refusal left the selection in place, so the prompt appears again ahead of the file
        // dialog.
        script.clickButton("pushButton_2").chooseFile(f.path("p.ini"));
        f.click("openBtn");
        QCOMPARE(script.seen.size(), 2);
        QVERIFY(!f.window->findChild<RuleScreenForm *>());
        QVERIFY(f.stack()->isVisible());
        QCOMPARE(f.stack()->currentIndex(), 0);
        QCOMPARE(visibleToolbarWidth(f), 961);
        QVERIFY(f.inStep());
        // Pages made while the page area was hidden stay hidden until selected.
        QVERIFY(f.visiblePages().isEmpty());
        // Axis2 is the second axis of the first group and therefore shows page 1.
        f.select("Axis2");
        QCOMPARE(f.visiblePages(), QList<int>{1});
    }

    // The fixture's two groups have never been saved, so opening must ask first. The abort ends it
    // there: no file dialog follows and the three pages stay.
    void openAsksFirstWhenChanged()
    {
        WindowFixture f;
        f.openTwoGroups();
        ModalScript script;
        script.clickButton("pushButton_3");
        f.click("openBtn");
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].title, QStringLiteral("新建工程"));
        QCOMPARE(f.window->axisPages().size(), 3);
    }

private:
    // Both callers expect the same width after an open, whether it started from a new project or
    // from the screening page.
    static int visibleToolbarWidth(const WindowFixture &f) { return f.child("widget_2")->width(); }
};

// Supplies main() with the application object the widgets need. The moc include has to follow the
// class, as a Q_OBJECT class defined in a .cpp file gets its meta-object code from there.
QTEST_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
