#include <QtTest>
#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <functional>

#include "windowfixture.h"
#include "servo/motorselform.h"
#include "support/tableview.h"

namespace {

// Page of every axis item by name, to see that pages move with their items.
QMap<QString, QWidget *> pagesByName(const WindowFixture &f)
{
    QMap<QString, QWidget *> pages;
    int i = 0;
    for (int g = 0; g < f.tree()->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = f.tree()->topLevelItem(g);
        for (int a = 0; a < group->childCount(); ++a)
            pages[group->child(a)->text(0)] = f.window->axisPages().value(i++);
    }
    return pages;
}

} // namespace

class TestProjectTree : public QObject
{
    Q_OBJECT

    void twoGroups(WindowFixture &f)
    {
        f.openTwoGroups();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Axis2", "Group_2", "Axis3"}));
        QVERIFY(f.inStep());
    }

    // The enabled entries of the context menu, read while it is up.
    QStringList menuEntries(WindowFixture &f)
    {
        QStringList enabled;
        QTimer::singleShot(0, [&enabled] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions()) {
                if (!a->isSeparator() && a->isEnabled())
                    enabled << a->text();
            }
            menu->close();
        });
        f.window->on_treeWidget_customContextMenuRequested(QPoint());
        return enabled;
    }

private slots:
    void newProjectTree()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        QTreeWidget *tree = f.tree();
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("工程"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("ok"));
        QCOMPARE(tree->currentItem(), f.item("Axis1"));
        QVERIFY(showsNotOk(f.item("Axis1")));
        QCOMPARE(f.visiblePages(), QList<int>{0});
        QVERIFY(!f.window->hasUnsavedChanges());
    }

    void menuEnabling()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        // An axis alone in the only group can be neither cut nor deleted.
        QCOMPARE(menuEntries(f), QStringList({"新建组", "添加轴", "复制", "重命名"}));
        f.window->NewTreeGroup();
        f.select("Group_1");
        QCOMPARE(menuEntries(f),
                 QStringList({"新建组", "添加轴", "剪切", "复制", "删除", "重命名"}));
        f.window->copyTreeItem();
        f.select("Axis2");
        QCOMPARE(menuEntries(f), QStringList({"新建组", "添加轴", "复制", "粘贴", "重命名"}));
    }

    // At the most axes an open accepts, nothing adds one more, so the saved
    // project opens again; moving an axis still works.
    void theTreeStopsAtTheAxisLimit()
    {
        WindowFixture f;
        f.open();
        f.window->setAxisLimit(3);
        f.window->newModeProject();
        f.window->NewAxisTreeItem();
        f.window->copyTreeItem(); // Axis2
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Axis2", "Axis2(1)"}));
        f.window->NewAxisTreeItem();
        f.window->NewTreeGroup();
        f.window->pasteTreeItem();
        f.select("Group_1");
        f.window->copyTreeItem();
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Axis2", "Axis2(1)"}));
        QCOMPARE(f.window->axisPages().size(), 3);
        QCOMPARE(menuEntries(f), QStringList({"复制", "粘贴", "重命名"}));
        f.select("Axis1");
        f.window->cutTreeItem();
        f.select("Axis2(1)");
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis2", "Axis2(1)", "Axis1"}));
        QVERIFY(f.inStep());

        ModalScript save;
        save.chooseFile(f.path("p.ini")).clickBox();
        f.window->on_saveBtn_clicked();
        ModalScript open;
        open.chooseFile(f.path("p.ini"));
        f.window->on_openBtn_clicked();
        QCOMPARE(open.seen.size(), 1); // no "导入的文件无效！"
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis2", "Axis2(1)", "Axis1"}));
        QVERIFY(f.inStep());
    }

    void newGroupsAndAxes()
    {
        WindowFixture f;
        twoGroups(f);
        // A new axis in the first group goes before the pages of the second.
        QWidget *third = f.window->axisPages()[2];
        f.select("Axis1");
        f.window->NewAxisTreeItem();
        QCOMPARE(f.names(),
                 QStringList({"Group_1", "Axis1", "Axis2", "Axis4", "Group_2", "Axis3"}));
        QCOMPARE(f.window->axisPages()[3], third);
        QCOMPARE(f.page(3)->axisId(), 3);
        QCOMPARE(f.visiblePages(), QList<int>{2});
        f.window->NewTreeGroup();
        QCOMPARE(f.names().mid(6), QStringList({"Group_3", "Axis5"}));
        QCOMPARE(f.tree()->currentItem(), f.item("Axis5"));
        QVERIFY(f.inStep());
        QVERIFY(f.window->hasUnsavedChanges());
    }

    void selectingAGroupShowsItsFirstAxis()
    {
        WindowFixture f;
        twoGroups(f);
        f.select("Group_2");
        QCOMPARE(f.visiblePages(), QList<int>{2});
        f.select("Group_1");
        QCOMPARE(f.visiblePages(), QList<int>{0});
    }

    void copyAxisNames()
    {
        WindowFixture f;
        f.open();
        f.window->newModeProject();
        f.window->copyTreeItem();
        f.window->pasteTreeItem();
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Axis1(1)", "Axis1(2)"}));
        // The copies change places; copying again steps over both.
        f.item("Axis1(1)")->setText(0, "Axis1(2)");
        f.item("Axis1(2)")->setText(0, "Axis1(1)");
        f.select("Axis1");
        f.window->copyTreeItem();
        f.window->pasteTreeItem();
        QCOMPARE(f.names().last(), QStringLiteral("Axis1(3)"));
        QCOMPARE(f.tree()->currentItem()->text(0), QStringLiteral("Axis1(3)"));
        QCOMPARE(f.visiblePages(), QList<int>{3});
        QVERIFY(f.inStep());
    }

    void pastedAxisIsCopiedFromItsSource()
    {
        WindowFixture f;
        twoGroups(f);
        MotorSelForm *motor = f.page(2)->motorPage();
        motor->motorChosen = true;
        motor->chosenMotor = ServoMotorRecord{QStringLiteral("M-1")};
        motor->emitMotorSelection();
        QVERIFY(f.page(2)->motorSelOk);
        // A page's own key map is emptied when it collects its keys for a copy.
        for (int i = 0; i < 3; ++i)
            f.page(i)->projectMap.insert("mark/page", QString::number(i));
        f.select("Axis3");
        f.window->copyTreeItem();
        f.select("Axis1");
        f.window->pasteTreeItem(); // into the first group, before the source's page
        QCOMPARE(f.names(),
                 QStringList({"Group_1", "Axis1", "Axis2", "Axis3(1)", "Group_2", "Axis3"}));
        QVERIFY(f.inStep());
        QVERIFY(f.page(0)->projectMap.contains("mark/page"));
        QVERIFY(f.page(1)->projectMap.contains("mark/page"));
        QVERIFY(!f.page(3)->projectMap.contains("mark/page")); // Axis3, the source
        QVERIFY(showsOk(f.item("Axis3")));
        // The copy holds the chosen motor and shows it; its neighbours do not.
        QVERIFY(f.page(2)->motorSelOk);
        QCOMPARE(f.page(2)->motorPage()->chosenMotor, ServoMotorRecord{QStringLiteral("M-1")});
        QVERIFY(showsOk(f.item("Axis3(1)")));
        QVERIFY(showsNotOk(f.item("Axis2")));
        // A source without a motor gives a copy without one.
        f.select("Axis2");
        f.window->copyTreeItem();
        f.window->pasteTreeItem();
        QVERIFY(!f.page(3)->motorSelOk);
        QVERIFY(showsNotOk(f.item("Axis2(1)")));
        QVERIFY(showsOk(f.item("Axis3(1)")));
    }

    void pastedCopiesHoldTheLoadAndChain_data()
    {
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("copy"); // the copy of Axis3
        QTest::newRow("axis") << "Axis3"
                              << "Axis3(1)";
        QTest::newRow("group") << "Group_2"
                               << "Axis3(1)";
    }
    // 200 kg on a 20 mm lead behind a 10:1 reducer; the copy shows the same
    // read-out at once and holds the same inputs.
    void pastedCopiesHoldTheLoadAndChain()
    {
        QFETCH(QString, copied);
        QFETCH(QString, copy);
        WindowFixture f;
        twoGroups(f);
        NewModeCalaulateForm *source = f.page(2);
        typeBallScrew(source, {"180", "20", "20", "1000", "0.00785", "20", "0.1", "0.9"});
        typeStage(source, 1, {"0.0001"});
        typeStage(source, 2, {"10", "1", "0", "0.95"});
        f.window->ProjectChanged();
        const QString torque = source->findChild<QLineEdit *>("Torque")->text();
        QCOMPARE(torque, QStringLiteral("0.073Nm"));
        f.select(copied);
        f.window->copyTreeItem();
        f.select("Axis1");
        f.window->pasteTreeItem();
        QVERIFY(f.inStep());
        const int index = ::axisIndexOf(f.item(copy));
        NewModeCalaulateForm *pasted = f.page(index);
        QVERIFY(pasted != source);
        QCOMPARE(pasted->axisId(), index);
        for (int i = 0; i < LoadStoreSize; ++i)
            QCOMPARE(pasted->loadPage()->values[i], source->loadPage()->values[i]);
        QCOMPARE(pasted->linkPage()->stageCount, 2);
        for (int k = 1; k <= 2; ++k) {
            QCOMPARE(pasted->linkPage()->stageKinds[k], source->linkPage()->stageKinds[k]);
            for (int v = 0; v < StageWidget::MaxValues; ++v)
                QCOMPARE(pasted->linkPage()->stageWidgets[k]->values[v],
                         source->linkPage()->stageWidgets[k]->values[v]);
        }
        QVERIFY(pasted->loadOk);
        QCOMPARE(pasted->findChild<QLineEdit *>("Torque")->text(), torque);
        QCOMPARE(pasted->TM, source->TM);
        QCOMPARE(pasted->J, source->J);
        // The source keeps its own inputs.
        QCOMPARE(source->loadPage()->values[0], 180.0);
    }

    void copyGroupTwice()
    {
        WindowFixture f;
        twoGroups(f);
        f.select("Group_1");
        f.window->copyTreeItem();
        f.select("Axis3");
        f.window->pasteTreeItem();
        f.window->pasteTreeItem();
        QCOMPARE(f.names(),
                 QStringList({"Group_1", "Axis1", "Axis2", "Group_2", "Axis3", "Group_1(1)",
                              "Axis1(1)", "Axis2(1)", "Group_1(2)", "Axis1(2)", "Axis2(2)"}));
        QCOMPARE(f.tree()->currentItem(), f.item("Axis3"));
        QCOMPARE(f.visiblePages(), QList<int>{2});
        QVERIFY(f.inStep());
    }

    void cutAxisMovesWithItsPage()
    {
        WindowFixture f;
        twoGroups(f);
        const auto before = pagesByName(f);
        f.select("Axis1");
        f.window->cutTreeItem();
        QCOMPARE(f.item("Axis1")->foreground(0).color(), QColor(220, 220, 220));
        f.select("Axis3");
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis2", "Group_2", "Axis3", "Axis1"}));
        QCOMPARE(f.item("Axis1")->foreground(0).color(), QColor(Qt::black));
        QCOMPARE(f.tree()->currentItem(), f.item("Axis1"));
        QCOMPARE(f.visiblePages(), QList<int>{2});
        QCOMPARE(pagesByName(f), before);
        QVERIFY(f.inStep());
        // The clipboard stays: another paste moves the same axis again.
        f.select("Axis2");
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis2", "Axis1", "Group_2", "Axis3"}));
        QCOMPARE(pagesByName(f), before);
        QVERIFY(f.inStep());
    }

    void cutGroupUsesTheAxesItHoldsAtPasteTime()
    {
        WindowFixture f;
        twoGroups(f);
        f.select("Group_1");
        f.window->cutTreeItem();
        // The group changes after the cut: one axis more, one less.
        f.select("Axis2");
        f.window->NewAxisTreeItem(); // Axis4 in Group_1
        f.select("Axis1");
        f.window->deleteTreeItem();
        const auto before = pagesByName(f);
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis2", "Axis4", "Group_2", "Axis3"}));
        f.select("Axis3");
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_2", "Axis3", "Group_1", "Axis2", "Axis4"}));
        QCOMPARE(pagesByName(f), before);
        QVERIFY(f.inStep());
        QCOMPARE(f.tree()->currentItem(), f.item("Group_1"));
        QCOMPARE(f.visiblePages(), QList<int>{1});
        // A pasted cut group empties the clipboard.
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_2", "Axis3", "Group_1", "Axis2", "Axis4"}));
    }

    void cutAxisNeverEmptiesItsGroup()
    {
        WindowFixture f;
        twoGroups(f);
        f.select("Axis1");
        f.window->cutTreeItem();
        f.select("Axis2");
        f.window->deleteTreeItem(); // Axis1, still cut, is now alone in Group_1
        f.select("Axis3");
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Group_2", "Axis3"}));
        QVERIFY(f.inStep());
    }

    void deletedClipItemPastesNothing()
    {
        WindowFixture f;
        twoGroups(f);
        f.select("Axis2");
        f.window->copyTreeItem();
        f.window->deleteTreeItem();
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1", "Group_2", "Axis3"}));
        f.select("Group_2");
        f.window->cutTreeItem();
        f.window->deleteTreeItem();
        f.window->pasteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_1", "Axis1"}));
        QVERIFY(f.inStep());
    }

    void deleteSelectsTheNeighbour()
    {
        WindowFixture f;
        twoGroups(f);
        f.select("Axis3");
        f.window->NewAxisTreeItem(); // Axis4: Group_2 holds two axes
        f.window->deleteTreeItem();
        QCOMPARE(f.tree()->currentItem(), f.item("Axis3"));
        QCOMPARE(f.visiblePages(), QList<int>{2});
        f.select("Group_1");
        f.window->deleteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_2", "Axis3"}));
        QCOMPARE(f.tree()->currentItem(), f.item("Group_2"));
        QCOMPARE(f.visiblePages(), QList<int>{0});
        QVERIFY(f.inStep());
        // The last axis and the only group stay.
        f.window->deleteTreeItem();
        f.select("Axis3");
        f.window->deleteTreeItem();
        QCOMPARE(f.names(), QStringList({"Group_2", "Axis3"}));
    }

    void iconsFollowTheirAxesAfterADelete()
    {
        WindowFixture f;
        twoGroups(f);
        f.select("Axis1");
        f.window->deleteTreeItem();
        emit f.page(1)->motorselok(true); // Axis3, now second
        QVERIFY(showsOk(f.item("Axis3")));
        QVERIFY(showsNotOk(f.item("Axis2")));
    }

    // The tick means the chosen motor meets the axis's present inputs: an
    // invalid load takes it (and the export leaves the axis out), the saved
    // model stays.
    void tickGoesWithAnInvalidInput()
    {
        WindowFixture f;
        twoGroups(f);
        f.select("Axis1");
        MotorSelForm *motor = f.page(0)->motorPage();
        motor->chosenMotor = ServoMotorRecord{QStringLiteral("M-1")};
        motor->motorChosen = true;
        motor->emitMotorSelection();
        QVERIFY(showsOk(f.item("Axis1")));
        typeBallScrew(f.page(0), {"80", "20", "20", "1000", "0.00785", "0"}); // lead 0
        QVERIFY(!f.page(0)->loadOk);
        QVERIFY(showsNotOk(f.item("Axis1")));
        QList<ServoMotorRecord> listed;
        f.exportMotors(&listed);
        QVERIFY(listed.isEmpty());
        f.page(0)->collectAxisData(0);
        QCOMPARE(f.page(0)->projectMap.value("selScr0/model"), QStringLiteral("M-1"));
    }

    // "导出选型数据" lists the chosen motor of every axis that has one, in the
    // order of the tree as it is now.
    void exportListsTheChosenMotorsInTreeOrder()
    {
        WindowFixture f;
        twoGroups(f);
        const auto choose = [&f](int page, const QString &model) {
            MotorSelForm *motor = f.page(page)->motorPage();
            motor->chosenMotor = ServoMotorRecord{model};
            motor->motorChosen = true;
            motor->emitMotorSelection();
        };
        choose(0, "M-1");
        choose(2, "M-3");
        f.select("Axis1");
        f.window->cutTreeItem();
        f.select("Axis3");
        f.window->pasteTreeItem(); // Axis2 | Axis3, Axis1
        QList<ServoMotorRecord> listed;
        QCOMPARE(f.exportMotors(&listed), 1);
        QCOMPARE(listed, QList<ServoMotorRecord>({{"M-3"}, {"M-1"}}));
    }

    // What is typed in the list shows again at the next export for the same
    // axis and motor; a delete in the list changes nothing outside (the row
    // comes back with what it had before), and a new motor on the axis
    // starts afresh.
    void exportListKeepsTypedNotesPerAxis()
    {
        WindowFixture f;
        twoGroups(f);
        const auto choose = [&f](int page, const QString &model) {
            MotorSelForm *motor = f.page(page)->motorPage();
            motor->chosenMotor = ServoMotorRecord{model};
            motor->motorChosen = true;
            motor->emitMotorSelection();
        };
        choose(0, "M-1");
        choose(2, "M-3");
        // Each export shows its rows, then the step types and deletes.
        const auto exportWith = [&f](std::function<void(QTableWidget *)> step) {
            QList<QStringList> shown;
            ModalScript script;
            script.then([&shown, step](QWidget *w) {
                auto *t = w->findChild<QTableWidget *>("tableWidget");
                for (int r = 0; t && r < t->rowCount(); ++r)
                    shown << QStringList{t->item(r, 1)->text(), t->item(r, 2)->text(),
                                         t->item(r, 3)->text()};
                if (t && step)
                    step(t);
                w->close();
            });
            f.click("outMotorBtn");
            return shown;
        };
        exportWith([](QTableWidget *t) {
            t->item(0, 3)->setText("甲");
            t->item(1, 2)->setText("5");
            clickCell(t, 0, 5);
        });
        // The deleted row comes back as it was before that viewing.
        QCOMPARE(exportWith([](QTableWidget *t) { t->item(0, 3)->setText("甲"); }),
                 (QList<QStringList>{{"M-1", "1", ""}, {"M-3", "5", ""}}));
        choose(2, "M-4");
        QCOMPARE(exportWith({}), (QList<QStringList>{{"M-1", "1", "甲"}, {"M-4", "1", ""}}));
    }

    void rename()
    {
        WindowFixture f;
        twoGroups(f);
        f.select("Axis2");
        f.window->renameTreeItem();
        QVERIFY(f.tree()->isPersistentEditorOpen(f.item("Axis2"), 0));
        // A name is no longer than an open of the saved project accepts.
        auto *edit = qobject_cast<QLineEdit *>(f.tree()->itemWidget(f.item("Axis2"), 0));
        QVERIFY(edit);
        edit->setText(QString(300, QLatin1Char('x')));
        QCOMPARE(edit->text().size(), 256);
        f.select("Axis3"); // leaving the item closes its editor
        QVERIFY(!f.tree()->isPersistentEditorOpen(f.item("Axis2"), 0));
        f.window->renameTreeItem();
        menuEntries(f); // opening the menu closes every editor
        QVERIFY(!f.tree()->isPersistentEditorOpen(f.item("Axis3"), 0));
    }
};

QTEST_MAIN(TestProjectTree)
#include "tst_projecttree.moc"
