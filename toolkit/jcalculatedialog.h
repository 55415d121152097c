#ifndef JCALCULATEDIALOG_H
#define JCALCULATEDIALOG_H

#include "toolkit/inertiaformulas.h"

#include <QDialog>
#include <QList>
#include <QString>

class PixWidget;
class QComboBox;
class QTableWidget;
class QTableWidgetItem;

namespace Ui {
class JCalculateDialog;
}

// "通用惯量计算": the moment of inertia of a part built from simple solids, one
// object per table column. Both buttons close the dialog; callers read
// totalInertia (and totalMass) afterwards, and take the inertia when not 0.
class JCalculateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit JCalculateDialog(QWidget* parent = nullptr);
    ~JCalculateDialog() override;

    double totalInertia; // kg·m², sum of J, set by OK; 0 until then
    double totalMass;    // kg, sum of count x mass, set by OK
    // One per object column, in reverse column order: item k belongs to
    // column (columnCount - 1 - k). These stored values are authoritative;
    // the cells only show them in the chosen units.
    QList<InertiaItem> items;
    bool validateEdits;
    QString lastClickedText;
    // mass, hole mass, r1, r2, a, b, e, J; shown value = SI value x factor
    double unitFactors[8];
    PixWidget* picture;

    QTableWidget* table() const;

signals:
    void Jcalculateok();

private slots:
    void BOXindex(int index);
    void changeColum(int index, int column);
    void sltBtnAddClicked();
    void sltBtnDeleteClicked();
    void changeNum(int num);
    void on_tableWidget_itemChanged(QTableWidgetItem* item);
    void on_tableWidget_itemClicked(QTableWidgetItem* item);
    void on_mBox_currentIndexChanged(int index);
    void on_mkBox_2_currentIndexChanged(int index);
    void on_r1Box_3_currentIndexChanged(int index);
    void on_r2Box_4_currentIndexChanged(int index);
    void on_aBox_5_currentIndexChanged(int index);
    void on_bBox_6_currentIndexChanged(int index);
    void on_bBox_7_currentIndexChanged(int index);
    void on_jBox_7_currentIndexChanged(int index);
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    void setupTable();
    void addFirstObjectColumn();
    void insertObjectColumn(int column, bool withDelete);
    double computeInertia(int shape, int column, int itemIndex);
    double cellValue(int row, int column) const;

    int itemIndexOf(int column) const;
    int columnOf(QObject* control) const;
    QComboBox* shapeBox(int column) const;
    void showInertia(int column);
    void changeUnit(int row, int index);
    // Item k's stored value of a row in the row's display unit, as the cell shows it.
    QString storedText(int row, int k) const;
    void setValueCell(int row, int column, const QString& text, bool enabled);

    Ui::JCalculateDialog* ui;
};

#endif // JCALCULATEDIALOG_H
