/*
 * Exercises the helpers that carry a project between a widget tree of groups and axes, a flat map
 * of "section/key" strings and an INI file. The tree tests build a small fixture tree and ask for
 * axis indices and neighbours. The file tests write raw bytes or go through QSettings in a
 * temporary folder, then read the file back, in places using QSettings itself as the reference.
 * The count tests alter an in-memory map and ask whether it still adds up. No test leaves state
 * for another, so they can run singly or in any order.
 */
#include <QtTest>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/projectfile.h"
#include "app/projecttree.h"
#include "support/blockingpipe.h"

namespace {

// Group_1 (Axis1, Axis2), Group_2 (Axis3), Group_3 (Axis4)
void fillTree(QTreeWidget *tree)
{
    // The first string of each list is the group's name and the rest are its axes, which is why
    // the inner loop starts at 1.
    const QList<QStringList> groups = {
        {"Group_1", "Axis1", "Axis2"}, {"Group_2", "Axis3"}, {"Group_3", "Axis4"}};
    for (const QStringList &g : groups) {
        auto *group = new QTreeWidgetItem(QStringList(g.first()));
        for (int a = 1; a < g.size(); ++a)
            group->addChild(new QTreeWidgetItem(QStringList(g[a])));
        // The tree takes ownership of the group, and the group of its children, so nothing here
        // needs deleting.
        tree->addTopLevelItem(group);
    }
}

// Searches all levels, so groups and axes are found alike. The match is on the whole text, and
// value(0) turns an empty result into a null pointer. Names must be unique in the tree for the
// result to be unambiguous.
QTreeWidgetItem *find(QTreeWidget *tree, const QString &name)
{
    return tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// The flat form of two groups with three axes. Key numbers count from 0 while the names count from
// 1, so project/Group0 holds "Group_1" and its axes sit under the section Group0. widgetNum is the
// sum of the AxisNum values, 2 + 1 = 3; change one and the other must follow.
ProjectMap twoGroupsThreeAxes()
{
    return {{"project/GroupNum", "2"}, {"project/Group0", "Group_1"}, {"Group0/AxisNum", "2"},
            {"Group0/Axis0", "Axis1"}, {"Group0/Axis1", "Axis2"},     {"project/Group1", "Group_2"},
            {"Group1/AxisNum", "1"},   {"Group1/Axis0", "Axis3"},     {"project/widgetNum", "3"}};
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name. A failed QCOMPARE or QVERIFY returns from its function at once, so later
// lines may rely on earlier checks.
class TestProjectHelpers : public QObject
{
    Q_OBJECT
private slots:
    void axisIndices()
    {
        QTreeWidget tree;
        fillTree(&tree);
        QCOMPARE(axisIndexOf(find(&tree, "Axis1")), 0);
        QCOMPARE(axisIndexOf(find(&tree, "Axis2")), 1);
        // The index runs on across groups: Axis3 is the first child of Group_2, but the two axes
        // of Group_1 come before it, so it gets 2 and not 0.
        QCOMPARE(axisIndexOf(find(&tree, "Axis3")), 2);
        QCOMPARE(axisIndexOf(find(&tree, "Axis4")), 3);
        // A group stands for its first axis.
        QCOMPARE(axisIndexOf(find(&tree, "Group_1")), 0);
        QCOMPARE(axisIndexOf(find(&tree, "Group_2")), 2);
        QCOMPARE(axisIndexOf(find(&tree, "Group_3")), 3);
        // An item that belongs to no tree has no position to count from, and gives -1 just as a
        // null pointer does.
        QTreeWidgetItem detached(QStringList("Axis9"));
        QCOMPARE(axisIndexOf(&detached), -1);
        QCOMPARE(axisIndexOf(nullptr), -1);
    }

    // The inverse of axisIndexOf. Pointers are compared, so the very same item must come back, not
    // merely one with the same text.
    void axisItemsByIndex()
    {
        QTreeWidget tree;
        fillTree(&tree);
        const QStringList axes = {"Axis1", "Axis2", "Axis3", "Axis4"};
        for (int i = 0; i < axes.size(); ++i)
            QCOMPARE(axisItemAt(&tree, i), find(&tree, axes[i]));
        // Four axes have the indices 0 to 3, so 4 is the first one past the end; both sides of the
        // range give null.
        QCOMPARE(axisItemAt(&tree, 4), nullptr);
        QCOMPARE(axisItemAt(&tree, -1), nullptr);
    }

    // Each row names an item and the one that neighbourItem must pick for it in the fixture tree:
    // the one after it where there is one, otherwise one before it.
    void neighbours_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("neighbour");
        QTest::newRow("axis with a next sibling") << "Axis1"
                                                  << "Axis2";
        // The step goes to the group item Group_2 itself, not down to its first axis, Axis3.
        QTest::newRow("last axis of a group: next group") << "Axis2"
                                                          << "Group_2";
        // Axis4 is an only child in the last group, so there is neither a sibling nor a group
        // after it, and the choice falls back to its own parent.
        QTest::newRow("last axis of the tree: item before") << "Axis4"
                                                            << "Group_3";
        QTest::newRow("group followed by a group") << "Group_1"
                                                   << "Group_2";
        // Going back from a group lands on the last axis of the previous group, the row just above
        // it in an expanded tree, and not on Group_2.
        QTest::newRow("last group: last axis before it") << "Group_3"
                                                         << "Axis3";
    }
    void neighbours()
    {
        QFETCH(QString, item);
        QFETCH(QString, neighbour);
        QTreeWidget tree;
        fillTree(&tree);
        QTreeWidgetItem *n = neighbourItem(find(&tree, item));
        // A null result must stop the test here, before the next line dereferences it.
        QVERIFY(n);
        QCOMPARE(n->text(0), neighbour);
    }

    void neighbourOfTheLastAxisOfTheLastGroupHoldingTwo()
    {
        QTreeWidget tree;
        fillTree(&tree);
        // With two axes in the last group, the last one falls back to its previous sibling, Axis4,
        // rather than to the parent as an only child does.
        find(&tree, "Group_3")->addChild(new QTreeWidgetItem(QStringList("Axis5")));
        QCOMPARE(neighbourItem(find(&tree, "Axis5"))->text(0), QStringLiteral("Axis4"));
        // A lone group without axes has nothing before or after it, so callers must be ready for
        // null.
        QTreeWidget single;
        single.addTopLevelItem(new QTreeWidgetItem(QStringList("Group_1")));
        QCOMPARE(neighbourItem(single.topLevelItem(0)), nullptr);
    }

    void copyNames()
    {
        QStringList names = {"Group_1", "Axis1"};
        // The counter is passed by address and kept between calls, so repeated pastes of one item
        // carry on from the last number. Here the first paste gets 1 and, once "Axis1(1)" is in
        // the list, the second gets 2.
        int pasteCount = 0;
        QCOMPARE(copyNumber(names, "Axis1", &pasteCount), 1);
        names << copyName("Axis1", 1);
        QCOMPARE(copyNumber(names, "Axis1", &pasteCount), 2);
        names << copyName("Axis1", 2);
        // A new copy starts counting again and steps over both existing copies,
        // whatever their order in the tree.
        pasteCount = 0;
        QStringList shuffled = {"Group_1", "Axis1(2)", "Axis1", "Axis1(1)"};
        QCOMPARE(copyNumber(shuffled, "Axis1", &pasteCount), 3);
        // Starting from 0, the counter has stepped over (1) and (2), which leaves it at 2 while
        // the number handed out is 3.
        QCOMPARE(pasteCount, 2);
        QCOMPARE(copyName("Axis1", 3), QStringLiteral("Axis1(3)"));
        // A copy of a name at the longest an open accepts stays that long.
        const QString longest(maxProjectNameLength, QLatin1Char('a'));
        // The suffix "(12)" takes four characters, so four are cut from the end of the base name
        // and the total stays at maxProjectNameLength.
        QCOMPARE(copyName(longest, 12), longest.left(maxProjectNameLength - 4) + "(12)");
    }

    void treeKeysOfTwoGroupsWithThreeAxes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.ini");
        {
            // The inner scope matters: QSettings writes pending changes when it is destroyed, so
            // the file is complete before it is read below.
            QSettings store(path, QSettings::IniFormat);
            writeTreeKeys(&store, {{"Group_1", {"Axis1", "Axis2"}}, {"Group_2", {"Axis3"}}});
        }
        ProjectMap expected = twoGroupsThreeAxes();
        // writeTreeKeys stores the groups and axes but not the total, so that key has to leave the
        // expected map.
        expected.remove("project/widgetNum");
        ProjectMap values;
        QVERIFY(readProjectValues(path, &values));
        QCOMPARE(values, expected);
        // Reads from the literal map and not from the file, so an error in writing cannot hide one
        // in reading.
        const ProjectTree tree = readTreeKeys(twoGroupsThreeAxes());
        QCOMPARE(tree.size(), 2);
        QCOMPARE(tree[0].name, QStringLiteral("Group_1"));
        QCOMPARE(tree[0].axes, QStringList({"Axis1", "Axis2"}));
        QCOMPARE(tree[1].axes, QStringList({"Axis3"}));
        QCOMPARE(axisCount(tree), 3);
    }

    void valuesSkipKeysOutsideGroups()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two keys must be dropped: "loose" stands before any section, and "deeper\key" is nested
        // one level further inside move0. The doubled backslash is a single one in the file.
        file.write("loose=1\n[project]\nGroupNum=0\n[move0]\nmovedata1-1=2.5\ndeeper\\key=3\n");
        file.close();
        ProjectMap values;
        QVERIFY(readProjectValues(path, &values));
        QCOMPARE(values, ProjectMap({{"project/GroupNum", "0"}, {"move0/movedata1-1", "2.5"}}));
    }

    // A file edited by hand: groups out of order, a group given twice, keys in
    // any order and one key twice, blanks around a value, an escaped key. The
    // reader keeps what the store keeps.
    void unorderedFileReadAsTheStoreReadsIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // z and Z count as two keys, and %41 in a key stands for the letter A.
        file.write("[selScr1]\nmodel=M\nJRation=2\nTclass=1.5\n[load0]\nBox9=9\nBox10=10\nBox1=1\n"
                   "[Group0]\nAxis0=Axis1\n[load0]\nBox0=0\nBox9=99\n[a]\nz=1\nZ=2\nb=3\n"
                   "sp=  two words \t\nq%41=x\n");
        file.close();
        ProjectMap values;
        QVERIFY(readProjectValues(path, &values));
        // QSettings reads the same file as the reference; the fixed values further down also pin
        // the result itself, not just the agreement of the two.
        QSettings store(path, QSettings::IniFormat);
        ProjectMap stored;
        for (const QString &key : store.allKeys())
            stored.insert(key, store.value(key).toString());
        QCOMPARE(values, stored);
        // load0 appears twice and its sections are merged; the later Box9=99 replaces the earlier
        // 9.
        QCOMPARE(values.value("load0/Box9"), QStringLiteral("99"));
        QCOMPARE(values.value("a/sp"), QStringLiteral("two words"));
        QCOMPARE(values.value("a/qA"), QStringLiteral("x"));
        // Three keys in selScr1, four in load0 with Box9 counted once, one in Group0 and five in a
        // make 13.
        QCOMPARE(values.size(), 13);
    }

    // The reader reads back whatever the store writes, as the store reads it.
    void readerAgreesWithTheStore_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "Group0/Axis0"
                               << "Axis1";
        QTest::newRow("chinese name") << "project/Group0"
                                      << "分组一";
        QTest::newRow("chinese key") << "组/轴"
                                     << "x";
        QTest::newRow("key with space and percent") << "a b/c%d"
                                                    << "1";
        // The store doubles a leading @ when it writes text, so that it is not taken for a typed
        // value; the reader has to take one off again.
        QTest::newRow("leading @") << "project/Group0"
                                   << "@Variant(x)";
        // Left unquoted, the comma would split the value into a list and the semicolon could start
        // a comment.
        QTest::newRow("commas, quotes, semicolon") << "p/q"
                                                   << "a, \"b\"; c=d";
        // Blanks around a bare value are trimmed on reading, so these survive only through the
        // quotes the store writes.
        QTest::newRow("outer spaces") << "p/q"
                                      << "  padded  ";
        QTest::newRow("line breaks, tab, backslash") << "p/q"
                                                     << "one\ntwo\r\tthree\\";
        QTest::newRow("empty") << "p/q"
                               << "";
        QTest::newRow("number") << "move0/movedata1-1"
                                << "-2.5e-07";
        // This character lies above U+FFFF and takes two UTF-16 units in a QString, so both halves
        // must come back in order.
        QTest::newRow("outside the basic plane") << "p/q" << QString::fromUcs4(U"\U0001F600x");
    }
    void readerAgreesWithTheStore()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.ini");
        {
            QSettings store(path, QSettings::IniFormat);
            store.setValue(key, value);
            // A second key in a section of its own shows that the value under test neither
            // swallows nor damages what else is in the file.
            store.setValue("z/after", "end");
        }
        ProjectMap values;
        QVERIFY(readProjectValues(path, &values));
        QSettings store(path, QSettings::IniFormat);
        // First makes sure the store gets its own value back; a mismatch on the next line then
        // lies with the reader.
        QCOMPARE(store.value(key).toString(), value);
        QCOMPARE(values.value(key), value);
        QCOMPARE(values.value("z/after"), QStringLiteral("end"));
        QCOMPARE(values.size(), 2);
    }

    // The store would decode these with a binary reader that trusts the counts it
    // finds (a list of 2147483647 items aborts, deep nesting overflows the stack):
    // the file is refused without decoding anything.
    void typedValuesRefuseTheFile_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("text");
        // The doubled backslashes put escape sequences into the file, not raw bytes, which is the
        // form the store uses for binary data.
        QTest::newRow("list of 2147483647")
            << QByteArray("@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)") << true << "";
        QTest::newRow("polygon of 2147483647")
            << QByteArray("@Variant(\\0\\0\\0G\\0\\x7f\\xff\\xff\\xff)") << true << "";
        QTest::newRow("list nested 50000 deep")
            << "@Variant(" + QByteArray("\\0\\0\\0\\t\\0\\0\\0\\0\\x1").repeated(50000) + ")"
            << true << "";
        // Hex 40 and, in the next row, octal 100 are both 64, the code of @. A search for a
        // literal @ in the raw line would miss them, so the test for typed values has to see the
        // unescaped text.
        QTest::newRow("escaped at sign") << QByteArray("\\x40Variant(\\0\\0\\0\\t)") << true << "";
        QTest::newRow("octal at sign") << QByteArray("\\100Rect(1 2 3 4)") << true << "";
        // The typed value is only the second item here, so looking at the start of the whole value
        // is not enough.
        QTest::newRow("in a list") << QByteArray("a, @Variant(\\0)") << true << "";
        QTest::newRow("byte array") << QByteArray("@ByteArray(x)") << true << "";
        // The doubled sign is the escape for a plain one, so a single @ is left in the text.
        QTest::newRow("doubled at sign is text")
            << QByteArray("@@Variant(x)") << false << "@Variant(x)";
        QTest::newRow("no closing bracket is text")
            << QByteArray("@Variant(x") << false << "@Variant(x";
        // The quotes keep the comma inside one string. Without them "@Variant(x)" would be an item
        // of its own, like the list row above.
        QTest::newRow("quoted is text")
            << QByteArray("\"@Variant(x), y\"") << false << "@Variant(x), y";
    }
    void typedValuesRefuseTheFile()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, refused);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The value sits between two ordinary keys, so a row that is accepted also shows that
        // reading goes on correctly after it.
        file.write("[project]\nGroupNum=1\nGroup0=" + value + "\nwidgetNum=1\n");
        file.close();
        QElapsedTimer clock;
        clock.start();
        ProjectMap values;
        QCOMPARE(readProjectValues(path, &values), !refused);
        // A generous limit in milliseconds, there to catch a reader that starts working through
        // the huge counts or the deep nesting.
        QVERIFY(clock.elapsed() < 1000);
        if (refused) {
            // GroupNum stands before the refused value and is readable, yet nothing of it may
            // remain: a refusal leaves no half-filled map.
            QVERIFY(values.isEmpty());
        } else {
            QCOMPARE(values.value("project/Group0"), text);
            QCOMPARE(values.value("project/widgetNum"), QStringLiteral("1"));
        }
    }

    // Values no save writes, which the reader would open as an empty or
    // altered text, refuse the file; texts that only look like them do not.
    void valuesNoSaveWritesRefuseTheFile_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("text");
        QTest::newRow("unquoted list") << QByteArray("a, b, c") << true << "";
        // The trailing comma makes a list of two items, the second empty, so it is refused like
        // the longer list.
        QTest::newRow("one item and an empty one") << QByteArray("a,") << true << "";
        QTest::newRow("quoted commas are text") << QByteArray("\"a, b, c\"") << false << "a, b, c";
        QTest::newRow("escaped NUL") << QByteArray("A\\0B") << true << "";
        QTest::newRow("NUL by hex") << QByteArray("\\x0") << true << "";
        // The length is given because the constructor would otherwise stop at the NUL and keep
        // only "A".
        QTest::newRow("raw NUL") << QByteArray("A\0B", 3) << true << "";
        QTest::newRow("Latin-1 bytes") << QByteArray("\xe9t\xe9") << true << "";
        // The lead byte e5 announces three bytes and only two are there.
        QTest::newRow("UTF-8 cut short") << QByteArray("\xe5\x88") << true << "";
        // Two bytes spell a character that UTF-8 must write in one, so a strict decoder rejects
        // them.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << true << "";
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << true << "";
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << true << "";
        QTest::newRow("raw UTF-8, as an editor writes it")
            << QByteArray("分组") << false << QStringLiteral("分组");
        // The blank after 7ec4 ends the hex escape; a 1 placed directly behind it would be read as
        // a further hex digit.
        QTest::newRow("raw UTF-8 beside an escape")
            << QByteArray("分\\x7ec4 1") << false << QStringLiteral("分组 1");
    }
    void valuesNoSaveWritesRefuseTheFile()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, refused);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[project]\nGroupNum=1\nGroup0=" + value + "\nwidgetNum=1\n");
        file.close();
        ProjectMap values;
        QCOMPARE(readProjectValues(path, &values), !refused);
        ProjectKeys keys;
        // Both readers get the same file and must agree on accepting it, since a value taken by
        // one and refused by the other would give two views of one project.
        QCOMPARE(readProjectKeys(path, &keys), !refused);
        if (refused) {
            QVERIFY(values.isEmpty() && keys.shared.isEmpty());
        } else {
            QCOMPARE(values.value("project/Group0"), text);
            QCOMPARE(keys.shared.value("project/Group0"), text);
        }
    }

    // A pipe chosen in the open dialog would block the open until something
    // wrote to it: it is no project file.
    void pipeIsNoProjectFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.ini");
        BlockingPipe pipe(path);
        // Without a pipe at the path both reads would fail for want of a file, and the test would
        // prove nothing.
        QVERIFY(pipe.isMade());
        ProjectKeys keys;
        QVERIFY(!readProjectKeys(path, &keys));
        ProjectMap values;
        QVERIFY(!readProjectValues(path, &values));
        QVERIFY(!pipe.rescued());
    }

    // A file that starts with the UTF-8 byte-order mark reads as the same
    // file without it.
    void byteOrderMarkIsNoPartOfTheFile()
    {
        QTemporaryDir dir;
        const QByteArray content = "[project]\nGroupNum=1\nGroup0=\\x5206\\x7ec4\nwidgetNum=1\n"
                                   "[Group0]\nAxisNum=1\nAxis0=A\n";
        ProjectMap plain;
        ProjectMap marked;
        // The same content is written twice, once bare and once behind the three mark bytes; the
        // address of the map tells which round it is.
        for (ProjectMap *values : {&plain, &marked}) {
            const QString path = dir.filePath(values == &plain ? "plain.ini" : "marked.ini");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(values == &marked ? "\xEF\xBB\xBF" + content : content);
            file.close();
            QVERIFY(readProjectValues(path, values));
        }
        QCOMPARE(marked, plain);
        // Equality alone would also hold if both maps lacked the same keys. GroupNum is the first
        // key under the first header, the one at risk if the mark hides "[project]".
        QCOMPARE(marked.value("project/GroupNum"), QStringLiteral("1"));
        QCOMPARE(marked.value("project/Group0"), QStringLiteral("分组"));
        QVERIFY(projectCountsConsistent(marked));
    }

    void countsOfDamagedFiles_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // "-" removes the key
        QTest::addColumn<bool>("consistent");
        // An empty key means no change, so this row checks the base map itself.
        QTest::newRow("as written") << ""
                                    << "" << true;
        QTest::newRow("widgetNum larger than the axes") << "project/widgetNum"
                                                        << "5" << false;
        QTest::newRow("widgetNum smaller than the axes") << "project/widgetNum"
                                                         << "2" << false;
        QTest::newRow("widgetNum absurd") << "project/widgetNum"
                                          << "2000000000" << false;
        QTest::newRow("widgetNum no number") << "project/widgetNum"
                                             << "drei" << false;
        QTest::newRow("widgetNum missing") << "project/widgetNum"
                                           << "-" << false;
        QTest::newRow("GroupNum absurd") << "project/GroupNum"
                                         << "100000000" << false;
        QTest::newRow("GroupNum negative") << "project/GroupNum"
                                           << "-1" << false;
        QTest::newRow("GroupNum missing") << "project/GroupNum"
                                          << "-" << false;
        QTest::newRow("AxisNum absurd") << "Group1/AxisNum"
                                        << "999999999" << false;
        // With Group1 at 0 the axes add up to 2, which no longer matches the widgetNum of 3.
        QTest::newRow("AxisNum zero") << "Group1/AxisNum"
                                      << "0" << false;
        QTest::newRow("AxisNum negative") << "Group0/AxisNum"
                                          << "-2" << false;
        // AxisNum still says 2, so both Axis0 and Axis1 must have a name.
        QTest::newRow("axis name missing") << "Group0/Axis1"
                                           << "-" << false;
        QTest::newRow("group name missing") << "project/Group1"
                                            << "-" << false;
        // No rename makes a name longer than 256 characters.
        QTest::newRow("axis name of 256") << "Group1/Axis0" << QString(256, QChar(0x8f74)) << true;
        QTest::newRow("axis name of 257") << "Group1/Axis0" << QString(257, 'a') << false;
        QTest::newRow("group name of 257") << "project/Group0" << QString(257, 'a') << false;
        QTest::newRow("name of 15.5 million") << "Group0/Axis1" << QString(15500000, 'a') << false;
    }
    void countsOfDamagedFiles()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, consistent);
        // Each row starts from a fresh consistent map and changes at most one key, so a refusal
        // can be traced to that key.
        ProjectMap values = twoGroupsThreeAxes();
        if (value == "-")
            values.remove(key);
        else if (!key.isEmpty())
            values[key] = value;
        QCOMPARE(projectCountsConsistent(values), consistent);
    }

    // A well-formed file is refused only past the bound on axis pages.
    void pageBound_data()
    {
        QTest::addColumn<int>("axes");
        QTest::addColumn<bool>("consistent");
        QTest::newRow("at the bound") << maxProjectAxes << true;
        QTest::newRow("one past it") << maxProjectAxes + 1 << false;
    }
    void pageBound()
    {
        QFETCH(int, axes);
        QFETCH(bool, consistent);
        // AxisNum and widgetNum are equal and the loop below names every axis, so the number of
        // axes alone decides the outcome.
        ProjectMap values{{"project/GroupNum", "1"},
                          {"project/Group0", "G"},
                          {"Group0/AxisNum", QString::number(axes)},
                          {"project/widgetNum", QString::number(axes)}};
        for (int a = 0; a < axes; ++a)
            values.insert(QStringLiteral("Group0/Axis%1").arg(a), "A");
        QCOMPARE(projectCountsConsistent(values), consistent);
    }

    // An empty or cut file has no project counts: it is refused, not opened empty.
    void aFileWithoutTheCountsIsNoProject()
    {
        QVERIFY(!projectCountsConsistent(ProjectMap()));
        // Names and an AxisNum do not replace the two counts in the project section.
        QVERIFY(
            !projectCountsConsistent(ProjectMap({{"Group0/AxisNum", "1"}, {"Group0/Axis0", "A"}})));
        // Counts that are present and zero describe a valid empty project, unlike counts that are
        // missing.
        QVERIFY(projectCountsConsistent(
            ProjectMap({{"project/GroupNum", "0"}, {"project/widgetNum", "0"}})));
        QCOMPARE(pageCountOf(ProjectMap()), 0);
        QVERIFY(readTreeKeys(ProjectMap()).isEmpty());
    }

    // The tree grows no further than the names the map holds, whatever the counts say.
    void treeCountsAreBounded()
    {
        const ProjectMap values{{"project/GroupNum", "2147483647"},
                                {"project/Group0", "G"},
                                {"Group0/AxisNum", "2147483647"},
                                {"Group0/Axis0", "A"}};
        QElapsedTimer clock;
        clock.start();
        const ProjectTree tree = readTreeKeys(values);
        QVERIFY(clock.elapsed() < 1000);
        // The bound is the size of the map: it holds 4 entries, so both counts of 2147483647 are
        // cut to 4, although only one group and one axis have a name.
        QCOMPARE(tree.size(), values.size());
        QCOMPARE(tree[0].axes.size(), values.size());
    }

    void iniSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "/tmp/axis"
                                   << "/tmp/axis.ini";
        QTest::newRow("ini") << "/tmp/axis.ini"
                             << "/tmp/axis.ini";
        // A foreign suffix is kept and .ini is added behind it, so the name the user typed is not
        // cut.
        QTest::newRow("txt") << "/tmp/axis.txt"
                             << "/tmp/axis.txt.ini";
        QTest::newRow("capitals are no ini") << "/tmp/axis.INI"
                                             << "/tmp/axis.INI.ini";
        // Only the file name may be searched for a suffix; the dot in the folder name must not
        // count as one.
        QTest::newRow("dot in the folder") << "/tmp/v1.2/axis"
                                           << "/tmp/v1.2/axis.ini";
        // An empty path stays empty, so a caller can still tell a cancelled dialog from a chosen
        // file.
        QTest::newRow("cancelled") << ""
                                   << "";
    }
    void iniSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QCOMPARE(withIniSuffix(typed), saved);
    }
};

// QTEST_MAIN supplies main() and the application object, which the tree widgets need before they
// can be created. The moc output is included below because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestProjectHelpers)
#include "tst_projecthelpers.moc"
