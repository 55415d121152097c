#include <QtTest>

#include "motordb/motordatabase.h"
#include "servo/motorselform.h"
#include "windowfixture.h"

// An opened project builds an axis's pages only when the axis is first shown.
// Until then everything that reads the axis answers from its saved keys.
class TestUnshownAxes : public QObject
{
    Q_OBJECT
private:
    QString savedProject; // Group_1 (Axis1, Axis2), Group_2 (Axis3 with a motor)
    ServoMotorRecord motor;
    QTemporaryDir files;

    static void saveAs(WindowFixture &f, const QString &path)
    {
        ModalScript script;
        script.chooseFile(path).clickBox();
        f.window->on_saveAsBtn_clicked();
        QCOMPARE(script.unexpected, 0);
    }

    void openSaved(WindowFixture &f)
    {
        QVERIFY(f.useSampleCatalogue());
        f.open();
        QVERIFY(f.window->openProject(savedProject));
        QCOMPARE(f.window->axisPages().size(), 3);
    }

    static QList<int> builtPages(const WindowFixture &f)
    {
        QList<int> built;
        for (int i = 0; i < f.window->axisPages().size(); ++i) {
            if (f.page(i)->isBuilt())
                built << i;
        }
        return built;
    }

    // The keys of axis `from` of a file as axis `to` writes them.
    static ProjectMap axisKeys(const ProjectMap &file, int from, int to)
    {
        ProjectMap keys;
        for (auto it = file.cbegin(); it != file.cend(); ++it) {
            QString key = it.key();
            const QString group = key.section('/', 0, 0);
            QRegularExpressionMatch m =
                QRegularExpression("^(model|load|linkNum|link|move|selScr)(\\d+)(-\\d+)?$")
                    .match(group);
            if (m.hasMatch() && m.captured(2).toInt() == from) {
                key.replace(m.capturedStart(2), m.capturedLength(2), QString::number(to));
                keys.insert(key, it.value());
            }
        }
        return keys;
    }

private slots:
    void initTestCase()
    {
        WindowFixture f;
        QVERIFY(f.useSampleCatalogue());
        f.openTwoGroups();
        typeBallScrew(f.page(0), {"80", "20", "20", "1000", "0.00785", "10", "0.1", "0.9"});
        typeStage(f.page(0), 2, {"5", "1", "0.00002", "0.9"});
        typeBallScrew(f.page(1), {"180", "20", "20", "1000", "0.00785", "20", "0.1", "0.9"});
        typeBallScrew(f.page(2), {"40", "10", "16", "600", "0.00785", "5", "0.1", "0.9"});
        typeStage(f.page(2), 1, {"0.0003"});
        // 0.1 m in 0.2 / 0.2 / 0.2 s, dwell 0.2 s: Axis3's motor meets it.
        typeSimpleMotion(f.page(2), {"0.1", "0.2", "0.2", "0.2", "0.2"});
        motor = chooseListedMotor(f.page(2), 0);
        QVERIFY(!motor.isEmpty());
        QVERIFY(f.page(2)->motorSelOk);
        savedProject = files.filePath("saved.ini");
        saveAs(f, savedProject);
        QCOMPARE(fileKeys(savedProject).value("selScr2/model"), motor.value(0));
    }

    void openedAndSavedUnshownGivesTheSameFile()
    {
        WindowFixture f;
        openSaved(f);
        QVERIFY(builtPages(f).isEmpty());
        QVERIFY(showsNotOk(f.item("Axis1")));
        QVERIFY(showsOk(f.item("Axis3")));
        const QString again = f.path("again.ini");
        saveAs(f, again);
        QCOMPARE(fileKeys(again), fileKeys(savedProject));
        QVERIFY(builtPages(f).isEmpty());
    }

    // A group cut and pasted past an unshown axis renumbers it; a group with an
    // unshown axis copied and pasted copies its keys; the copy deleted and a
    // group renamed. Each axis writes its own keys under its new number.
    void cutPasteCopyDeleteAndRenameUnshown()
    {
        WindowFixture f;
        openSaved(f);
        const ProjectMap before = fileKeys(savedProject);
        f.select("Group_1"); // shows Axis1 only
        f.window->cutTreeItem();
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_2", "Axis3", "Group_1", "Axis1", "Axis2"}));
        QCOMPARE(builtPages(f), QList<int>{1});
        f.window->copyTreeItem();
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_2", "Axis3", "Group_1", "Axis1", "Axis2",
                                         "Group_1(1)", "Axis1(1)", "Axis2(1)"}));
        QVERIFY(f.inStep());
        QVERIFY(!f.page(0)->isBuilt());
        QVERIFY(showsOk(f.item("Axis3")));
        QVERIFY(showsNotOk(f.item("Axis2(1)")));
        const QString pasted = f.path("pasted.ini");
        saveAs(f, pasted);
        const ProjectMap mid = fileKeys(pasted);
        QCOMPARE(axisKeys(mid, 0, 0), axisKeys(before, 2, 0));
        QCOMPARE(axisKeys(mid, 1, 1), axisKeys(before, 0, 1));
        QCOMPARE(axisKeys(mid, 2, 2), axisKeys(before, 1, 2));
        QCOMPARE(axisKeys(mid, 3, 3), axisKeys(before, 0, 3));
        QCOMPARE(axisKeys(mid, 4, 4), axisKeys(before, 1, 4));

        f.select("Group_1(1)");
        f.window->deleteTreeItem();
        f.item("Group_2")->setText(0, "Portal");
        QVERIFY(!f.page(0)->isBuilt());
        const QString path = f.path("edited.ini");
        saveAs(f, path);
        const ProjectMap after = fileKeys(path);
        QCOMPARE(axisKeys(after, 0, 0), axisKeys(before, 2, 0));
        QCOMPARE(after.value("project/Group0"), QStringLiteral("Portal"));
        QCOMPARE(after.value("project/widgetNum"), QStringLiteral("3"));
    }

    void exportAndLeavingUnshown()
    {
        WindowFixture f;
        openSaved(f);
        QList<ServoMotorRecord> listed;
        QCOMPARE(f.exportMotors(&listed), 1);
        QCOMPARE(listed, QList<ServoMotorRecord>{motor});
        QVERIFY(builtPages(f).isEmpty());

        // Nothing changed: leaving asks nothing. A renamed axis is a change:
        // the prompt asks, and the save writes the unshown axes' keys.
        {
            ModalScript script;
            f.click("newModeBtn");
            QCOMPARE(script.seen.size(), 0);
        }
        QVERIFY(f.window->openProject(savedProject));
        f.select("Axis2");
        f.window->renameTreeItem();
        auto *editor = qobject_cast<QLineEdit *>(f.tree()->itemWidget(f.item("Axis2"), 0));
        QVERIFY(editor);
        editor->setText("Z");
        ModalScript script;
        script.clickButton("pushButton").chooseFile(f.path("left.ini"));
        f.click("newlineSel");
        QCOMPARE(script.unexpected, 0);
        QCOMPARE(script.seen.value(0).title, QStringLiteral("新建工程"));
        ProjectMap expected = fileKeys(savedProject);
        expected["Group0/Axis1"] = "Z";
        QCOMPARE(fileKeys(f.path("left.ini")), expected);
    }

    // A project saved while Axis3's motor no longer met its load opens with
    // the motor kept in the file but not chosen: no ✓, nothing to export,
    // before and after the axis is shown; the load it was chosen for brings
    // the ✓ back.
    void aMotorThatNoLongerPassesReopensWithoutTick()
    {
        WindowFixture f;
        openSaved(f);
        f.select("Axis3");
        typeBallScrew(f.page(2), {"4000"}); // 4010 kg: far above its rated torque
        QVERIFY(!f.page(2)->motorSelOk);
        QVERIFY(showsNotOk(f.item("Axis3")));
        const QString outgrown = f.path("outgrown.ini");
        saveAs(f, outgrown);
        QCOMPARE(fileKeys(outgrown).value("selScr2/model"), motor.value(0));
        QCOMPARE(fileKeys(outgrown).value("load2/Box0"), QStringLiteral("4000.0000"));

        f.open();
        QVERIFY(f.window->openProject(outgrown));
        QVERIFY(builtPages(f).isEmpty());
        QVERIFY(showsNotOk(f.item("Axis3")));
        QVERIFY(!f.page(2)->motorSelOk);
        QList<ServoMotorRecord> listed{motor};
        f.exportMotors(&listed);
        QVERIFY(!listed.contains(motor));
        QVERIFY(builtPages(f).isEmpty());

        f.select("Axis3");
        QVERIFY(showsNotOk(f.item("Axis3")));
        QVERIFY(!f.page(2)->motorPage()->motorChosen);
        QCOMPARE(f.page(2)->motorPage()->chosenMotor, motor);
        QVERIFY(showsNotOk(f.item("Axis3")));
        typeBallScrew(f.page(2), {"40"});
        QVERIFY(showsOk(f.item("Axis3")));
        QCOMPARE(f.page(2)->chosenMotor(), motor);
    }

    // A project of many axes works out each saved motor's ✓ side by side; each
    // axis gets its own: copies of Axis3, every odd one with a load its motor
    // no longer meets, each agreeing with its page once built.
    void manyAxesOpenEachWithItsOwnTick()
    {
        const ProjectMap file = fileKeys(savedProject);
        const int axes = 12;
        const QString path = files.filePath("many.ini");
        {
            QSettings store(path, QSettings::IniFormat);
            store.setValue("project/GroupNum", 1);
            store.setValue("project/Group0", "G");
            store.setValue("Group0/AxisNum", axes);
            store.setValue("project/widgetNum", axes);
            for (int a = 0; a < axes; ++a) {
                store.setValue(QStringLiteral("Group0/Axis%1").arg(a),
                               QStringLiteral("A%1").arg(a));
                ProjectMap keys = axisKeys(file, 2, a);
                if (a % 2)
                    keys[QStringLiteral("load%1/Box0").arg(a)] = "4000.0000";
                for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                    store.setValue(it.key(), it.value());
            }
        }
        WindowFixture f;
        QVERIFY(f.useSampleCatalogue());
        f.open();
        QVERIFY(f.window->openProject(path));
        QCOMPARE(f.window->axisPages().size(), axes);
        QVERIFY(builtPages(f).isEmpty());
        for (int a = 0; a < axes; ++a) {
            const QString name = QStringLiteral("A%1").arg(a);
            QCOMPARE(f.page(a)->motorSelOk, a % 2 == 0);
            QCOMPARE(showsOk(f.item(name)), a % 2 == 0);
            f.select(name);
            QCOMPARE(f.page(a)->motorSelOk, a % 2 == 0);
            QCOMPARE(f.page(a)->motorPage()->chosenMotor, motor);
        }
    }

    // An axis shown for the first time shows what a page that read the same
    // keys at once shows: read-out, page status, the chosen motor, the picture.
    void firstShowShowsWhatAnAtOncePageShows()
    {
        WindowFixture f;
        openSaved(f);
        const ProjectMap file = fileKeys(savedProject);
        const QStringList axes = {"Axis1", "Axis2", "Axis3"};
        for (int i = 0; i < 3; ++i) {
            f.select(axes[i]);
            NewModeCalaulateForm *shown = f.page(i);
            QVERIFY(shown->isBuilt());
            QVERIFY(!f.window->hasUnsavedChanges());

            MotorDatabase catalogue{QString()};
            NewModeCalaulateForm reference(&catalogue, nullptr);
            // The chain and motion pages made before the keys are read, as they
            // once were (the motor page's own test is the axis page's).
            reference.linkPage();
            reference.movePage();
            reference.setAxisId(i);
            reference.readAxisData(file, i);
            reference.resize(shown->size());

            for (const char *name : {"Torque", "LoadJ"})
                QCOMPARE(shown->findChild<QLineEdit *>(name)->text(),
                         reference.findChild<QLineEdit *>(name)->text());
            QCOMPARE(shown->loadOk, reference.loadOk);
            QCOMPARE(shown->linkOk, reference.linkOk);
            QCOMPARE(shown->moveOk, reference.moveOk);
            QCOMPARE(shown->motorSelOk, reference.motorSelOk);
            QCOMPARE(shown->chosenMotor(), reference.chosenMotor());
            QCOMPARE(shown->TM, reference.TM);
            QCOMPARE(shown->J, reference.J);
            shown->collectAxisData(i);
            reference.collectAxisData(i);
            QCOMPARE(shown->projectMap, reference.projectMap);
            // Every page of the axis, not only the one shown first.
            for (const char *button : {"loadSelBtn", "transferSelBtn", "moveCurveBtn",
                                       "electricalMotorSelBtn", "loadSelBtn"}) {
                QTest::mouseClick(shown->findChild<QAbstractButton *>(button), Qt::LeftButton);
                QTest::mouseClick(reference.findChild<QAbstractButton *>(button), Qt::LeftButton);
                QCOMPARE(shown->grab().toImage().convertToFormat(QImage::Format_RGB32),
                         reference.grab().toImage().convertToFormat(QImage::Format_RGB32));
            }
        }
        QCOMPARE(f.page(2)->chosenMotor(), motor);
        QVERIFY(qAbs(f.page(0)->TM) > 0);
    }
};

QTEST_MAIN(TestUnshownAxes)
#include "tst_unshownaxes.moc"
