#include "toolkit/sizingformparts.h"

#include "toolkit/fieldset.h"
#include "toolkit/formstyle.h"
#include "toolkit/inputcommit.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/tablerowbutton.h"

#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>

#include <utility>

void showPhaseFigures(const ProfilePhases& p, QLineEdit* maxSpeed, QLineEdit* acceleration,
                      QLineEdit* accelTime, QLineEdit* decelTime, QLineEdit* constantTime,
                      QLineEdit* cycleTime)
{
    const std::pair<double, QLineEdit*> figures[] = {
        {p.maxSpeed, maxSpeed},   {p.acceleration, acceleration}, {p.accelTime, accelTime},
        {p.decelTime, decelTime}, {p.constantTime, constantTime}, {p.cycleTime, cycleTime}};
    for (const auto& f : figures)
        setEditNumber(f.first, f.second);
}

QString bindFieldStore(FieldSet& fields, double* values, double* factors, char* guards,
                       std::initializer_list<CalculatorField> table)
{
    const QString style = readStyleSheet(QStringLiteral(":/rec/Edit.qss"));
    fields.bind(values, factors, guards);
    fields.setNormalStyle(style);
    fields.showCommitsAsNeeded();
    for (const CalculatorField& f : table)
        fields.add({f.index, f.edit, f.unit, f.min, f.max, f.min, f.max});
    return style;
}

void showRefusal(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("警告"), text, QMessageBox::Cancel);
    box.exec();
}

void endEditOnPress(QWidget* form, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    auto* edit = qobject_cast<QLineEdit*>(form->focusWidget());
    // The edit may sit deep in the form: compare in its own coordinates.
    if (edit && !edit->rect().contains(edit->mapFrom(form, event->pos())))
        edit->clearFocus();
}

void setUpCandidateTable(QTableWidget* t, const QStringList& headings, const QVector<int>& widths)
{
    t->setStyleSheet(
        QStringLiteral("selection-background-color: rgb(202, 235, 255);selection-color: black;"));
    t->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{width:20px;}"));
    t->horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{height:20px;}"));
    t->setColumnCount(headings.size());
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->verticalScrollBar()->setSingleStep(5);
    for (int c = 0; c < widths.size() && c < headings.size(); ++c)
        t->setColumnWidth(c, widths.at(c));
    t->verticalHeader()->setVisible(false);
    t->setHorizontalHeaderLabels(headings);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setHighlightSections(false);
}

void styleReadoutLabels(QLabel* force, QLabel* speed)
{
    const QString font = QStringLiteral("font: normal normal 12px \"Microsoft YaHei\";");
    force->setStyleSheet(QStringLiteral("color: rgb(0,85,255);") + font);
    speed->setStyleSheet(QStringLiteral("color: rgb(0,170,0);") + font);
}

void setUpDataSheet(QTableWidget* t, QWidget* chart)
{
    t->setFixedSize(1100, 663);
    t->setRowCount(22);
    t->setColumnCount(8);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int widths[8] = {165, 150, 120, 150, 120, 135, 120, 135};
    for (int c = 0; c < 8; ++c)
        t->setColumnWidth(c, widths[c]);
    t->setSpan(0, 4, 10, 4);
    t->setCellWidget(0, 4, chart);
}

QList<QPushButton*> fillCandidateRows(QTableWidget* t, const QList<QStringList>& rows)
{
    t->clearContents();
    t->setRowCount(rows.size());
    QList<QPushButton*> buttons;
    const QIcon& add = sharedIcon(QStringLiteral(":/rec/add1.png"));
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& texts = rows.at(i);
        for (int c = 0; c < texts.size(); ++c)
            t->setItem(i, c + 1, new QTableWidgetItem(texts.at(c)));
        buttons << addRowButton(t, i, 0, t->item(i, 1), add);
    }
    centreAllItems(t);
    return buttons;
}

void centreAllItems(QTableWidget* t)
{
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* item = t->item(r, c))
                item->setTextAlignment(Qt::AlignCenter);
}
