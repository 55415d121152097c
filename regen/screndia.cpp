/*
 * Lists the motors whose model contains a search text and hands the picked one back through public
 * members. Each search function chooses a motor list and passes it to search, which keeps the
 * matching rows in foundRows and has fillPickTable show them. Table row i stands for foundRows
 * entry i, and pickRow relies on that to get from a clicked button to its motor. The mode decides
 * which column is shown second, which search the button repeats and which result member a pick
 * fills.
 */
#include "regen/screndia.h"
#include "ui_screndia.h"

#include "motordb/motordatabase.h"
#include "toolkit/tablerowbutton.h"
#include "toolkit/textindialog.h"

#include <QHeaderView>
#include <QIcon>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidgetItem>

namespace {

// Column of the second table cell in each mode: servo rotor inertia, the
// bus-type drive of a linear or a direct-drive motor.
int secondColumn(int mode)
{
    // Case 1 is a linear motor row and case 2 a direct-drive row; the default serves the servo
    // mode 0, whose column 3 is also what pickRow reads as inertia.
    switch (mode) {
    case 1:
        return 16;
    case 2:
        return 11;
    default:
        return 3;
    }
}

} // namespace

ScrenDia::ScrenDia(MotorDatabase* motorDb, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ScrenDia)
    , motorDb(motorDb)
{
    ui->setupUi(this);
    QTableWidget* t = ui->tableWidget;
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->verticalScrollBar()->setSingleStep(5);
    t->setColumnWidth(0, 140);
    t->setColumnWidth(1, 70);
    t->setColumnWidth(2, 60);
    // Fixed keeps the user from dragging column borders, while setColumnWidth still works, which
    // setDriveHeaders needs later.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setHighlightSections(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFixedWidth(350);
    setWindowTitle(QStringLiteral("电机选择"));
}

ScrenDia::~ScrenDia()
{
    delete ui;
}

void ScrenDia::searchServoMotors(const QString& text)
{
    // The mode is not set here: a servo search counts on it still having its initial 0. Without a
    // database the list is empty and the user gets the no-match message.
    search(motorDb ? motorDb->servoMotors : QList<QStringList>(), text);
}

void ScrenDia::searchLinearMotors(const QString& text)
{
    mode = 1;
    // Has to come before the search, because fillPickTable measures the header length to set the
    // dialog width.
    setDriveHeaders();
    search(motorDb ? motorDb->linearMotors : QList<QStringList>(), text);
}

void ScrenDia::searchDdrMotors(const QString& text)
{
    mode = 2;
    setDriveHeaders();
    search(motorDb ? motorDb->ddrMotors : QList<QStringList>(), text);
}

void ScrenDia::setDriveHeaders()
{
    ui->tableWidget->setHorizontalHeaderLabels(
        {QStringLiteral("电机型号"), QStringLiteral("驱动器型号"), QStringLiteral("导入参数")});
    ui->tableWidget->setColumnWidth(0, 140);
    ui->tableWidget->setColumnWidth(1, 140);
}

// From the first row on: the catalogue's first motor is a motor like the rest.
void ScrenDia::search(const QList<QStringList>& rows, const QString& text)
{
    foundRows.clear();
    for (const QStringList& row : rows) {
        // Only the model in column 0 is compared. An empty search text is contained in any model,
        // so it lists the whole catalogue.
        if (row.value(0).contains(text, Qt::CaseInsensitive))
            foundRows.append(row);
    }
    fillPickTable();
}

void ScrenDia::fillPickTable()
{
    QTableWidget* t = ui->tableWidget;
    t->clearContents();
    // Dropping the rows also drops the add buttons of the previous result.
    t->setRowCount(0);
    // One table row per found motor, in the same order; sorting the table alone would make pickRow
    // return the wrong motor.
    t->setRowCount(foundRows.size());
    if (foundRows.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("警告"),
                                 QStringLiteral("未筛选出满足条件的电机！"), QMessageBox::Cancel);
        return;
    }
    const QIcon icon(QStringLiteral(":/rec/add1.png"));
    const int second = secondColumn(mode);
    for (int i = 0; i < foundRows.size(); ++i) {
        const QStringList& row = foundRows.at(i);
        auto* model = new QTableWidgetItem(row.value(0));
        model->setTextAlignment(Qt::AlignCenter);
        t->setItem(i, 0, model);
        auto* value = new QTableWidgetItem(row.value(second));
        value->setTextAlignment(Qt::AlignCenter);
        t->setItem(i, 1, value);

        QPushButton* add = addRowButton(t, i, 2, model, icon);
        connect(add, &QPushButton::clicked, this, &ScrenDia::pickRow);
    }
    // The drive column is wider than the inertia column, which would push the
    // add buttons past the 350 pixels the servo columns fit in: the dialog
    // grows to show its three columns.
    if (mode != 0) {
        const QMargins m = layout()->contentsMargins();
        // The three columns alone take 140 + 140 + 60 = 340 pixels, which leaves too little of 350
        // for margins, frame and row header. Room for a vertical scroll bar is counted whether or
        // not one shows.
        const int needed =
            m.left() + m.right() + 2 * t->frameWidth() + t->verticalHeader()->sizeHint().width() +
            t->horizontalHeader()->length() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
        setFixedWidth(qMax(350, needed));
    }
}

void ScrenDia::pickRow()
{
    const int r = rowOfButton(sender(), ui->tableWidget);
    // A button that is not found in the table, or a row past the result, leaves the dialog open
    // with nothing picked.
    if (r < 0 || r >= foundRows.size())
        return;
    if (mode == 0)
        pickedInertia = recordNumber(foundRows.at(r), 3);
    else
        pickedRow = foundRows.at(r);
    picked = true;
    close();
}

void ScrenDia::on_pushButton_clicked()
{
    TextInDialog input(nullptr);
    input.exec();
    // Leaving the input without accepting keeps the present list. Otherwise the search runs again
    // for the same kind of motor and replaces it.
    if (!input.accepted)
        return;
    switch (mode) {
    case 1:
        searchLinearMotors(input.inputText);
        break;
    case 2:
        searchDdrMotors(input.inputText);
        break;
    default:
        searchServoMotors(input.inputText);
        break;
    }
}
