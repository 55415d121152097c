#include <QtTest>

#include "results/selectionkeeping.h"
#include "results/selectiontypes.h"
#include "standinselection.h"

#include <QPointer>

namespace {

// A kept drive-and-cable dialog as the calculators number it: the number it
// was given and the name its result carries (which the user may change).
class NumberedSelection : public SelectionDialog
{
public:
    void setSelectionIndex(int n)
    {
        selectionNumber = n;
        selectionResult = QStringList{selectionName(n)};
    }
    int selectionNumber = 0;
};

QPixmap picture(int width)
{
    return QPixmap(width, 1);
}

QList<int> widths(const ReportPictures& pictures)
{
    QList<int> out;
    for (const QPixmap& p : pictures)
        out << (p.isNull() ? 0 : p.width());
    return out;
}

} // namespace

class TestSelectionKeeping : public QObject
{
    Q_OBJECT
private slots:
    void lowestFreeNumber_data();
    void lowestFreeNumber();
    void newSelectionsAfterDeletesAndRenames();
    void picturesFollowTheirSelections();
    void cancelledSelectionLeaves();
};

void TestSelectionKeeping::lowestFreeNumber_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("number");
    QTest::newRow("none") << QStringList() << 0;
    QTest::newRow("three in a row") << QStringList{"选型0", "选型1", "选型2"} << 3;
    QTest::newRow("first deleted") << QStringList{"选型1", "选型2"} << 0;
    QTest::newRow("middle deleted") << QStringList{"选型0", "选型2"} << 1;
    QTest::newRow("own name first") << QStringList{"我的选型", "选型0"} << 1;
    // The last number again would repeat a kept name.
    QTest::newRow("renamed gap") << QStringList{"选型0", "选型1", "轴A"} << 2;
    QTest::newRow("typed name of a later number") << QStringList{"选型1", "选型0"} << 2;
}

void TestSelectionKeeping::lowestFreeNumber()
{
    QFETCH(QStringList, names);
    QFETCH(int, number);
    QCOMPARE(lowestFreeSelectionNumber(names), number);
}

void TestSelectionKeeping::newSelectionsAfterDeletesAndRenames()
{
    SelectionDialogs kept;
    auto add = [&kept] {
        auto* d = new NumberedSelection;
        placeNewSelection(kept, d, 0);
        return d;
    };
    auto names = [&kept] {
        QStringList out;
        for (SelectionDialog* d : kept)
            out << d->selectionResult.value(0);
        return out;
    };
    NumberedSelection* first = add();
    add();
    add();
    QCOMPARE(names(), (QStringList{"选型0", "选型1", "选型2"}));

    // A new selection always goes last, in the order the user made them; its
    // name is the lowest one free.
    delete kept.takeAt(1);
    add();
    QCOMPARE(names(), (QStringList{"选型0", "选型2", "选型1"}));

    // The first is renamed: its name is free again, and the new 选型0 still
    // goes after every kept one, not in front of the renamed first.
    first->selectionResult = QStringList{"轴A"};
    add();
    QCOMPARE(names(), (QStringList{"轴A", "选型2", "选型1", "选型0"}));
    QCOMPARE(kept.first(), first);
    add();
    QCOMPARE(names(), (QStringList{"轴A", "选型2", "选型1", "选型0", "选型3"}));
    qDeleteAll(kept);
}

void TestSelectionKeeping::picturesFollowTheirSelections()
{
    SelectionDialogs before;
    for (int i = 0; i < 4; ++i)
        before << new NumberedSelection;
    const ReportPictures pictures = {picture(10), picture(11), picture(12), picture(13)};

    // The list deleted the second and the last selection.
    const SelectionDialogs after = {before.at(0), before.at(2)};
    QCOMPARE(widths(adoptedPictures(before, pictures, after)), (QList<int>{10, 12}));
    QCOMPARE(widths(adoptedPictures(before, pictures, {})), QList<int>());
    // A selection that had no picture gets an empty one, not a neighbour's.
    QCOMPARE(widths(adoptedPictures(before, pictures.mid(0, 2), after)), (QList<int>{10, 0}));

    // A new picture goes to its selection's place; one of a dialog the list
    // does not hold goes to the end.
    ReportPictures kept = pictures.mid(0, 2);
    SelectionDialogs three = {before.at(0), before.at(3), before.at(1)};
    insertPicture(kept, three, before.at(3), picture(20));
    QCOMPARE(widths(kept), (QList<int>{10, 20, 11}));
    insertPicture(kept, three, before.at(2), picture(30));
    QCOMPARE(widths(kept), (QList<int>{10, 20, 11, 30}));
    qDeleteAll(before);
}

void TestSelectionKeeping::cancelledSelectionLeaves()
{
    auto* kept = new StandInSelection({"选型0"});
    auto* accepted = new StandInSelection({});
    accepted->nextAccept = SelectionResult{"选型1"};
    QPointer<StandInSelection> cancelled = new StandInSelection({});
    SelectionDialogs selections = {kept, accepted, cancelled.data()};

    QVERIFY(runNewSelection(selections, accepted));
    QCOMPARE(selections.size(), 3);
    QVERIFY(!runNewSelection(selections, cancelled));
    QVERIFY(cancelled.isNull());
    QCOMPARE(selections, (SelectionDialogs{kept, accepted}));
    QCOMPARE(accepted->runs, 1);
    qDeleteAll(selections);
}

QTEST_MAIN(TestSelectionKeeping)
#include "tst_selectionkeeping.moc"
