/*
 * Drives one window through 50 pseudo-random steps and compares its views after each step that is
 * carried out. Every step selects a random tree item and applies an operation to it; disagreement
 * then looks for the first mismatch between tree, pages and icons. A save records the names and
 * motors, and a later reopen must bring exactly those back. The steps build on each other, so a
 * failure prints the whole list of operations that led to it.
 */
#include <QtTest>
#include <QRandomGenerator>

#include "motordb/motordatabase.h"
#include "servo/motorselform.h"
#include "windowfixture.h"

// A long run of tree operations, saves and reopens, as a user mixes them.
// After every step the tree, the pages and the status icons must agree.
class TestProjectSequence : public QObject
{
    Q_OBJECT

    QString disagreement(const WindowFixture &f) const
    {
        // This check comes first because the icon check below pairs items with pages by position.
        // An empty result means that everything agrees.
        if (!f.inStep())
            return QStringLiteral("tree and pages out of step");
        const QList<int> shown = f.visiblePages();
        if (shown.size() > 1)
            return QStringLiteral("more than one page shown");
        if (QTreeWidgetItem *current = f.tree()->currentItem()) {
            // Comparing with a list of one also catches the case where an item is current but no
            // page is shown.
            if (shown != QList<int>{axisIndexOf(current)})
                return QStringLiteral("the shown page is not the current item's");
        }
        // The page index runs on across groups: with two axes in the first group, the first axis
        // of the second group is page 2.
        int index = 0;
        for (int g = 0; g < f.tree()->topLevelItemCount(); ++g) {
            QTreeWidgetItem *group = f.tree()->topLevelItem(g);
            for (int a = 0; a < group->childCount(); ++a, ++index) {
                if (showsOk(group->child(a)) != f.page(index)->motorSelOk)
                    return QStringLiteral("icon of %1 is wrong").arg(group->child(a)->text(0));
            }
        }
        return QString();
    }

    // Chosen motor per page, "-" for none.
    QStringList motors(const WindowFixture &f) const
    {
        QStringList models;
        for (int i = 0; i < f.window->axisPages().size(); ++i)
            models << (f.page(i)->motorSelOk ? f.page(i)->motorPage()->chosenMotor.value(0)
                                             : QStringLiteral("-"));
        return models;
    }

private slots:
    void mixedOperations()
    {
        WindowFixture f;
        QVERIFY(f.useSampleCatalogue());
        const MotorDatabase catalogue{QString()};
        QVERIFY(catalogue.servoMotors.size() >= 5);
        f.openTwoGroups();
        // Axes a motor is chosen for: their copies carry the inputs, new axes
        // have none and list no motor.
        for (int i = 0; i < 3; ++i) {
            typeBallScrew(f.page(i), {"80", "20", "20", "1000", "0.00785", "10", "0.1", "0.9"});
            typeSimpleMotion(f.page(i), {"0.1", "0.2", "0.2", "0.2", "0.2"});
            QVERIFY(!chooseListedMotor(f.page(i), 0).isEmpty());
        }
        QRandomGenerator random(13); // fixed: the same run every time
        QStringList done;
        QString savedFile;
        QStringList savedNames;
        QStringList savedMotors;
        int opens = 0;
        int opensWithMotor = 0;
        for (int step = 0; step < 50; ++step) {
            const QStringList names = f.names();
            // The names hold groups as well as axes, so an operation may hit either kind.
            const QString target = names.value(int(random.bounded(names.size())));
            f.select(target);
            int op = int(random.bounded(12));
            // Above ten pages, a new group or axis turns into a delete. Pastes are not held back,
            // so the count can still pass ten.
            if (f.window->axisPages().size() > 10 && op < 2)
                op = 5; // keep the project small
            // The draw gives 0 to 11, and 10 and 11 join 2, so a paste has 3 chances in 12.
            if (op >= 10)
                op = 2; // pastes come more often than anything else
            QString what;
            switch (op) {
            case 0:
                what = "new group";
                f.window->NewTreeGroup();
                break;
            case 1:
                what = "add axis";
                f.window->NewAxisTreeItem();
                break;
            case 2:
                what = "paste";
                f.window->pasteTreeItem();
                break;
            case 3:
                what = "cut";
                f.window->cutTreeItem();
                break;
            case 4:
                what = "copy";
                f.window->copyTreeItem();
                break;
            case 5:
                what = "delete";
                f.window->deleteTreeItem();
                break;
            case 6:
                what = "rename";
                // The step number keeps new names apart, for example N7 at step 7, which matters
                // because items are selected by name.
                f.tree()->currentItem()->setText(0, QStringLiteral("N%1").arg(step));
                break;
            case 7: {
                what = "choose a motor";
                // Takes the first or second listed motor by turns. The result is not checked,
                // since an axis without inputs lists none.
                chooseListedMotor(f.page(axisIndexOf(f.tree()->currentItem())), step % 2);
                break;
            }
            case 8: {
                what = "save";
                ModalScript script;
                // The file dialog is scripted just for a project that has no path yet; a later
                // save goes to the same file and shows the message box alone.
                if (f.window->currentProjectPath().isEmpty())
                    script.chooseFile(f.path(QStringLiteral("p%1.ini").arg(step)));
                script.clickBox();
                f.window->on_saveBtn_clicked();
                QVERIFY(script.done());
                savedFile = f.window->currentProjectPath();
                savedNames = f.names();
                savedMotors = motors(f);
                break;
            }
            case 9: {
                // This continues the step loop, not the switch, so a reopen before the first save
                // is neither logged nor checked.
                if (savedFile.isEmpty())
                    continue;
                what = "reopen";
                ModalScript script;
                // The question about unsaved changes comes before the file dialog, so its answer
                // is scripted first. The compares below expect the edits since the last save to be
                // gone.
                if (f.window->hasUnsavedChanges())
                    script.clickButton("pushButton_2");
                script.chooseFile(savedFile);
                f.window->on_openBtn_clicked();
                QVERIFY(script.done());
                QCOMPARE(f.names(), savedNames);
                QCOMPARE(motors(f), savedMotors);
                ++opens;
                // Fewer dashes than axes means at least one saved axis had a motor, so this reopen
                // tested restoring one.
                if (savedMotors.count(QStringLiteral("-")) < savedMotors.size())
                    ++opensWithMotor;
                break;
            }
            }
            done << what + " on " + target;
            const QString problem = disagreement(f);
            if (!problem.isEmpty())
                QFAIL(qPrintable(problem + " after\n" + done.join('\n')));
        }
        // These floors guard the run itself: if the mix of steps changes and reopens or pastes
        // become rare, the test fails instead of passing with little covered.
        QVERIFY(opens >= 2);
        QVERIFY(opensWithMotor >= 1);
        QVERIFY(done.filter("paste").size() >= 8);
    }
};

// The steps work on real widgets, so this test needs the full application object.
QTEST_MAIN(TestProjectSequence)
#include "tst_projectsequence.moc"
