/*
 * Declares the rotary table form: a field table shared by all instances, slots that only pass an
 * entry number to the base class, and two inertia dialogs for each instance.
 */
#ifndef DIVIDFORM_H
#define DIVIDFORM_H

#include "axis/mechanismformbase.h"

class JCalculateDialog;

namespace Ui {
class dividForm;
}

// Rotary table: edits entries 23 … 32 of the load input store.
class dividForm : public MechanismFormBase
{
    Q_OBJECT
public:
    dividForm(char* editGuards, double* values, double* unitFactors, QWidget* parent = nullptr);
    ~dividForm() override;

    // The bound is left open, so code outside the .cpp cannot use sizeof on it and takes the row
    // count from fieldCount; rows run from 0 to fieldCount - 1.
    static const MechanismField fieldTable[];
    static const int fieldCount;

private slots:
    void on_lineEdit_23_editingFinished();
    void on_lineEdit_24_editingFinished();
    void on_lineEdit_25_editingFinished();
    void on_lineEdit_26_editingFinished();
    void on_lineEdit_27_editingFinished();
    void on_lineEdit_28_editingFinished();
    void on_lineEdit_29_editingFinished();
    void on_lineEdit_30_editingFinished();
    void on_lineEdit_31_editingFinished();
    void on_lineEdit_32_editingFinished();
    void on_MTBox_2_currentIndexChanged(int index);
    void on_DTBox_2_currentIndexChanged(int index);
    void on_MLBox_2_currentIndexChanged(int index);
    void on_RBox_2_currentIndexChanged(int index);
    void on_TFBox_2_currentIndexChanged(int index);
    void on_JOMBox_2_currentIndexChanged(int index);
    void on_JOLBox_2_currentIndexChanged(int index);
    void on_motorCulBtn_clicked();
    void on_motorCulBtn_2_clicked();
    void on_RBox_3_currentIndexChanged(int index);

private:
    Ui::dividForm* ui;
    // Null at first and handed to runCalculator with entry 31; the load side has its own pointer
    // for entry 32.
    JCalculateDialog* motorSideInertiaDialog = nullptr;
    JCalculateDialog* loadSideInertiaDialog = nullptr;
};

#endif // DIVIDFORM_H
