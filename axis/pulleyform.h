/*
 * Declares the belt pulley form, whose field table drives the shared base class. Its slots
 * translate widget events into store entry numbers, and the calculators for the two inertia
 * entries are created when first needed.
 */
#ifndef PULLEYFORM_H
#define PULLEYFORM_H

#include "axis/mechanismformbase.h"

class JCalculateDialog;

namespace Ui {
class pulleyForm;
}

// Synchronous belt pulley: edits entries 13 … 22 of the load input store.
class pulleyForm : public MechanismFormBase
{
    Q_OBJECT
public:
    pulleyForm(char* editGuards, double* values, double* unitFactors, QWidget* parent = nullptr);
    ~pulleyForm() override;

    // The order of rows is free, because a row carries its own entry number.
    static const MechanismField fieldTable[];
    static const int fieldCount;

private slots:
    // Qt connects these slots by name, so renaming a widget in the form without its slot silently
    // breaks the link.
    void on_lineEdit_13_editingFinished();
    void on_lineEdit_14_editingFinished();
    void on_lineEdit_15_editingFinished();
    void on_lineEdit_16_editingFinished();
    void on_lineEdit_17_editingFinished();
    void on_lineEdit_18_editingFinished();
    void on_lineEdit_19_editingFinished();
    void on_lineEdit_20_editingFinished();
    void on_lineEdit_21_editingFinished();
    void on_lineEdit_22_editingFinished();
    void on_MLBox_1_currentIndexChanged(int index);
    void on_DBBox_1_currentIndexChanged(int index);
    void on_MBBox_1_currentIndexChanged(int index);
    void on_FBox_1_currentIndexChanged(int index);
    void on_AngleBox_1_currentIndexChanged(int index);
    void on_FFBox_1_currentIndexChanged(int index);
    void on_JOMBox_1_currentIndexChanged(int index);
    void on_JOLBox_1_currentIndexChanged(int index);
    void on_motorCulBtn_5_clicked();
    void on_motorCulBtn_6_clicked();

private:
    Ui::pulleyForm* ui;
    // Null until the first click; the base class deletes the dialog.
    JCalculateDialog* motorSideInertiaDialog = nullptr;
    JCalculateDialog* loadSideInertiaDialog = nullptr;
};

#endif // PULLEYFORM_H
