/*
 * Tests the small widgets of the toolkit one by one, mostly as real windows, because sizes, focus
 * and painting settle only once a window is shown. Pictures for the scaling tests are written to a
 * temporary folder before the first test and found again by their size. Other tests send mouse,
 * key, enter and leave events and compare signals, geometry or icons with fixed expectations.
 * Where a result arrives through the event loop, the test waits for it instead of reading it at
 * once.
 */
#include "toolkit/formstyle.h"
#include "toolkit/mslineedit.h"
#include "toolkit/mychartview.h"
#include "toolkit/pixwidget.h"
#include "toolkit/toolbox.h"
#include "toolkit/toolpage.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

using namespace QtCharts;

class TstToolkitWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the others, so the pictures exist when a test asks for
    // them.
    void initTestCase();
    void pixWidgetFixes_data();
    void pixWidgetFixes();
    void pixWidgetSetPictureLetterboxes();
    void pixWidgetMissingPicture();
    void msLineEditSelectsAllOnFocus();
    void chartViewReportsPointer();
    void toolBoxSizes();
    void toolPageFolds();
    void dropDownPanelShows_data();
    void dropDownPanelShows();
    void namedPicturesShared();

private:
    QString picture(int w, int h) const;
    QTemporaryDir dir;
};

void TstToolkitWidgets::initTestCase()
{
    // Without a usable folder every picture would be missing, so the run stops here with a clear
    // reason.
    QVERIFY(dir.isValid());
    for (QSize s : {QSize(400, 200), QSize(200, 400), QSize(300, 300)}) {
        QImage img(s, QImage::Format_RGB32);
        img.fill(Qt::gray);
        QVERIFY(img.save(picture(s.width(), s.height())));
    }
}

// Writer and readers both take the path from here, so a file name always matches the size: 400 and
// 200 give p400x200.png.
QString TstToolkitWidgets::picture(int w, int h) const
{
    return dir.filePath(QStringLiteral("p%1x%2.png").arg(w).arg(h));
}

void TstToolkitWidgets::pixWidgetFixes_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("op");
    // A side that the operation does not use is 0.
    QTest::addColumn<QSize>("arg");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("label");
    // The other side follows from the ratio of the picture: 400 x 200 at height 250 becomes 500
    // wide.
    QTest::newRow("fixHeight 250")
        << QSize(400, 200) << "height" << QSize(0, 250) << QSize(500, 250) << QRect(0, 0, 500, 250);
    QTest::newRow("fixWidth 330") << QSize(400, 200) << "width" << QSize(330, 0) << QSize(330, 165)
                                  << QRect(0, 0, 330, 165);
    // The smaller of the two scales wins. For 400 x 200 in 330 x 250 they are 0.825 and 1.25,
    // giving 330 x 165; for 200 x 400 below they are 1.65 and 0.625, giving 125 x 250.
    QTest::newRow("fitInto width limits")
        << QSize(400, 200) << "fit" << QSize(330, 250) << QSize(330, 165) << QRect(0, 0, 330, 165);
    QTest::newRow("fitInto height limits")
        << QSize(200, 400) << "fit" << QSize(330, 250) << QSize(125, 250) << QRect(0, 0, 125, 250);
    QTest::newRow("fitInto tie is width-limited")
        << QSize(300, 300) << "fit" << QSize(250, 250) << QSize(250, 250) << QRect(0, 0, 250, 250);
}

void TstToolkitWidgets::pixWidgetFixes()
{
    QFETCH(QSize, picture);
    QFETCH(QString, op);
    QFETCH(QSize, arg);
    QFETCH(QSize, widget);
    QFETCH(QRect, label);
    // The fetched column hides the method of the same name, hence the explicit this.
    PixWidget w(this->picture(picture.width(), picture.height()));
    if (op == QLatin1String("height"))
        w.fixHeight(arg.height());
    else if (op == QLatin1String("width"))
        w.fixWidth(arg.width());
    else
        w.fitInto(arg.width(), arg.height());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), widget);
    // Equal minimum and maximum mean that the size is fixed and a layout cannot stretch the
    // widget.
    QCOMPARE(w.minimumSize(), widget);
    QCOMPARE(w.maximumSize(), widget);
    QCOMPARE(w.pictureLabel()->geometry(), label);
    // The label scales its pixmap to its own rectangle, so the picture keeps its proportions only
    // if the label's geometry does.
    QVERIFY(w.pictureLabel()->hasScaledContents());
}

void TstToolkitWidgets::pixWidgetSetPictureLetterboxes()
{
    PixWidget w(picture(400, 200));
    w.fixHeight(250);
    w.setPicture(picture(300, 300));
    // A new picture does not change the fixed widget. The square one is fitted into 500 x 250 as
    // 250 x 250 and centred, which leaves (500 - 250) / 2 = 125 on either side.
    QCOMPARE(w.size(), QSize(500, 250));
    QCOMPARE(w.pictureLabel()->geometry(), QRect(125, 0, 250, 250));
    QCOMPARE(w.picturePath(), picture(300, 300));

    // odd sizes centre with truncation: 165 wide in 330 sits at 165 - 82
    PixWidget odd(picture(400, 200));
    odd.fitInto(330, 250);
    odd.setPicture(picture(300, 300));
    // The two halves are taken separately, 330 / 2 - 165 / 2 = 165 - 82 = 83; halving the
    // difference, 165 / 2, would give 82.
    QCOMPARE(odd.pictureLabel()->geometry(), QRect(83, 0, 165, 165));

    // a later resize refits without distortion
    PixWidget free(picture(400, 200));
    free.resize(300, 300);
    // Qt holds back the resize event of a hidden widget until it is shown, so the label gets its
    // place only after this.
    free.show();
    QVERIFY(QTest::qWaitForWindowExposed(&free));
    QCOMPARE(free.pictureLabel()->geometry(), QRect(0, 75, 300, 150));
}

void TstToolkitWidgets::pixWidgetMissingPicture()
{
    // A file that cannot be read gives a pixmap of 0 x 0, which has no ratio to scale by. Each
    // sizing call has to get through that and leave the label empty.
    PixWidget w(dir.filePath(QStringLiteral("none.png")));
    w.fixHeight(250);
    w.fitInto(330, 250);
    w.setPicture(dir.filePath(QStringLiteral("also-none.png")));
    w.resize(100, 100);
    QCOMPARE(w.pictureLabel()->size(), QSize(0, 0));
}

void TstToolkitWidgets::msLineEditSelectsAllOnFocus()
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* edit = new MSLineEdit(&window);
    edit->move(0, 40);
    edit->resize(120, 24);
    edit->setText(QStringLiteral("12.500"));
    // MSLineEdit reports the class name of its base, so style sheet rules written for QLineEdit
    // match it by that name.
    QCOMPARE(edit->metaObject()->className(), "QLineEdit");
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus starts in the other edit so that the click below really moves it.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    // the click places the cursor first; the deferred select-all wins
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(20, 12));
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("12.500"));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QVERIFY(edit->selectedText().isEmpty());
    // Tab follows the order of creation here, from other to edit, and must select the text just as
    // a click does.
    QTest::keyClick(&window, Qt::Key_Tab);
    QTRY_VERIFY(edit->hasFocus());
    QTRY_COMPARE(edit->selectedText(), QStringLiteral("12.500"));
}

void TstToolkitWidgets::chartViewReportsPointer()
{
    MyChartView view;
    QCOMPARE(view.metaObject()->className(), "MyChartView");
    // Without mouse tracking Qt sends move events only while a button is held, and the pointer
    // would go unreported.
    QVERIFY(view.hasMouseTracking());
    QVERIFY(view.renderHints() & QPainter::Antialiasing);
    auto* series = new QLineSeries;
    series->append(0, 0);
    series->append(10, 100);
    view.chart()->addSeries(series);
    auto* ax = new QValueAxis;
    ax->setRange(0, 10);
    auto* ay = new QValueAxis;
    ay->setRange(0, 100);
    view.chart()->addAxis(ax, Qt::AlignBottom);
    view.chart()->addAxis(ay, Qt::AlignLeft);
    series->attachAxis(ax);
    series->attachAxis(ay);
    view.resize(500, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The chart is laid out after the window appears, so the plot area has to be waited for before
    // positions are taken from it.
    QTRY_VERIFY(view.chart()->plotArea().width() > 100);

    QStringList order;
    QPointF value, widgetPos, value2;
    connect(&view, &MyChartView::mousemovePos, this, [&](QPointF p) {
        order << "move";
        value = p;
    });
    connect(&view, &MyChartView::mouseposinWidget, this, [&](QPointF p, QPointF p1) {
        order << "widget";
        widgetPos = p;
        value2 = p1;
    });
    connect(&view, &MyChartView::mousein, this, [&] { order << "in"; });
    connect(&view, &MyChartView::mouseout, this, [&] { order << "out"; });

    const QRectF plot = view.chart()->plotArea();
    // The plot area is in chart coordinates and passes through the scene to reach the view. Mouse
    // events go to the viewport, which is where a graphics view receives them.
    const QPoint centre = view.mapFromScene(view.chart()->mapToScene(plot.center()));
    QMouseEvent move(QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QCOMPARE(order, QStringList({"move", "widget"}));
    // The centre is rounded to whole pixels, so the axis value may miss 5 and 50 by a little.
    QVERIFY(qAbs(value.x() - 5) < 0.1);
    QVERIFY(qAbs(value.y() - 50) < 1);
    QCOMPARE(value2, value);
    QCOMPARE(widgetPos, QPointF(centre));

    // outside the plot area a value beyond the axis ranges is still reported
    order.clear();
    QMouseEvent corner(QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &corner);
    QCOMPARE(order, QStringList({"move", "widget"}));
    // The point is near the top left corner, left of the value axis and above its upper end. As
    // values grow upwards, that means x below 0 and y above 100.
    QVERIFY(value.x() < 0 && value.y() > 100);

    order.clear();
    QEvent enter(QEvent::Enter);
    // Enter and leave are sent to the view itself, not to its viewport.
    QApplication::sendEvent(&view, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &release);
    // The press and the release were sent as well, so this also shows that buttons emit none of
    // the four signals.
    QCOMPARE(order, QStringList({"in", "out"}));
}

void TstToolkitWidgets::toolBoxSizes()
{
    ToolBox box;
    QCOMPARE(box.boxWidth, 0);
    QCOMPARE(box.boxHeight, 0);
    auto* area = box.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    QVERIFY(area);
    struct Step
    {
        QSize widget;
        int w, h;
    };
    // The width is that of the widget just added, but at least 500: 600 for the second, back to
    // 500 for the third. The height is 500 after the first, then each widget adds its own: 500 +
    // 400 = 900, 900 + 100 = 1000.
    const Step steps[] = {
        {QSize(300, 200), 500, 500}, {QSize(600, 400), 600, 900}, {QSize(400, 100), 500, 1000}};
    QList<QWidget*> widgets;
    for (const Step& s : steps) {
        auto* w = new QWidget;
        w->resize(s.widget);
        widgets << w;
        box.addWidget(QStringLiteral("页"), w);
        QCOMPARE(box.boxWidth, s.w);
        QCOMPARE(box.boxHeight, s.h);
        // Fixed margins sit around these sums: 50 more height for the scroll area, then 20 more
        // width and 70 more height for the whole box.
        QCOMPARE(area->size(), QSize(s.w, s.h + 50));
        QCOMPARE(box.size(), QSize(s.w + 20, s.h + 70));
        QCOMPARE(box.minimumSize(), box.maximumSize());
    }
    // later resizes of a widget do not reach the tool box
    widgets.first()->resize(900, 900);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Still 500 + 20 by 1000 + 70, although the first widget has grown to 900 x 900.
    QCOMPARE(box.size(), QSize(520, 1070));
    QCOMPARE(box.findChildren<ToolPage*>().size(), 3);
}

void TstToolkitWidgets::toolPageFolds()
{
    ToolBox box;
    auto* content = new QLabel(QStringLiteral("内容"));
    content->resize(300, 200);
    box.addWidget(QStringLiteral("电机应用要求"), content);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* page = box.findChild<ToolPage*>();
    QVERIFY(page);
    auto* header = page->findChild<QPushButton*>(QStringLiteral("pushButtonFold"));
    auto* body = page->findChild<QWidget*>(QStringLiteral("widgetContent"));
    QVERIFY(header && body);
    QCOMPARE(header->text(), QStringLiteral("电机应用要求"));
    QVERIFY(header->isFlat());
    QCOMPARE(header->font().pixelSize(), 14);
    // A plain QWidget paints a style sheet background only with this attribute.
    QVERIFY(body->testAttribute(Qt::WA_StyledBackground));
    // addWidget() hands the content over to the page, whose body becomes its parent.
    QCOMPARE(content->parentWidget(), body);
    QCOMPARE(page->arrow()->size(), QSize(20, 20));

    // Scales the resource exactly as the page is expected to, since the images are compared pixel
    // by pixel and another scaling mode would differ.
    const auto arrowImage = [](const char* path) {
        return QPixmap(QString::fromLatin1(path))
            .scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .toImage();
    };
    QVERIFY(page->isExpanded());
    QCOMPARE(page->arrow()->pixmap(Qt::ReturnByValue).toImage(),
             arrowImage(":/rec/down-arrow.png"));
    const QSize size = box.size();

    QTest::mouseClick(header, Qt::LeftButton);
    QVERIFY(!page->isExpanded());
    QVERIFY(body->isHidden());
    QVERIFY(content->isHidden() || !content->isVisible());
    QCOMPARE(page->arrow()->pixmap(Qt::ReturnByValue).toImage(),
             arrowImage(":/rec/left-arrow.png"));
    // Folding hides the body but leaves the outer size alone, so the window does not jump.
    QCOMPARE(box.size(), size);

    QTest::mouseClick(header, Qt::LeftButton);
    QVERIFY(page->isExpanded());
    QVERIFY(!body->isHidden());
    QCOMPARE(page->arrow()->pixmap(Qt::ReturnByValue).toImage(),
             arrowImage(":/rec/down-arrow.png"));
    QCOMPARE(box.size(), size);
}

void TstToolkitWidgets::dropDownPanelShows_data()
{
    QTest::addColumn<bool>("laidOut");
    QTest::newRow("panel with a layout") << true;
    // Check boxes placed by hand, as a form file may place them.
    QTest::newRow("panel without a layout") << false;
}

// The button's menu shows the whole panel, whether or not it has a layout.
void TstToolkitWidgets::dropDownPanelShows()
{
    QFETCH(bool, laidOut);
    QWidget form;
    QPushButton button(&form);
    auto* panel = new QWidget(&form);
    panel->setGeometry(0, 0, 110, 56);
    auto* first = new QCheckBox(QStringLiteral("V"), panel);
    auto* second = new QCheckBox(QStringLiteral("T"), panel);
    if (laidOut) {
        auto* layout = new QVBoxLayout(panel);
        layout->addWidget(first);
        layout->addWidget(second);
    } else {
        // Without a layout nothing computes a size for the panel, so these rectangles must fit its
        // 110 x 56 by themselves; the second box ends at 28 + 24 = 52.
        first->setGeometry(8, 4, 100, 24);
        second->setGeometry(8, 28, 100, 24);
    }
    QMenu* menu = attachDropDownPanel(&button, panel);
    form.show();
    // popup() returns at once, whereas exec() would block the test until the menu closed.
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY(panel->isVisible());
    QVERIFY(second->isVisible());
    QVERIFY(!second->geometry().isEmpty());
    // Being visible is not enough: a panel squeezed by the menu would cut off its lower check box,
    // so the whole rectangle has to lie inside.
    QVERIFY(panel->rect().contains(second->geometry()));
    menu->hide();
}

// Buttons naming a picture get its one decoded icon; the others keep theirs.
void TstToolkitWidgets::namedPicturesShared()
{
    QWidget form;
    auto* first = new QPushButton(&form);
    // This button sits one level deeper, so the search has to go beyond the direct children of the
    // form.
    auto* second = new QToolButton(new QWidget(&form));
    auto* plain = new QPushButton(&form);
    auto* missing = new QPushButton(&form);
    first->setProperty("sharedIcon", QStringLiteral(":/rec/calculate.ico"));
    second->setProperty("sharedIcon", QStringLiteral(":/rec/calculate.ico"));
    missing->setProperty("sharedIcon", QStringLiteral(":/rec/no such picture.png"));
    setSharedIcons(&form);
    QVERIFY(!first->icon().isNull());
    // Equal cache keys mean that both buttons share the same icon data, not two decoded copies.
    QCOMPARE(first->icon().cacheKey(), second->icon().cacheKey());
    QVERIFY(plain->icon().isNull());
    // An icon made from a file name can be non-null although no picture was loaded, so the
    // available sizes are checked instead.
    QVERIFY(missing->icon().availableSizes().isEmpty());
}

QTEST_MAIN(TstToolkitWidgets)
#include "tst_toolkitwidgets.moc"
