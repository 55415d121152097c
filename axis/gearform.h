/*
 * Declares the rack and pinion form, whose slots translate widget signals into entry numbers for
 * the base class and whose static table describes those entries for every instance.
 */
#ifndef GEARFORM_H
#define GEARFORM_H

#include "axis/mechanismformbase.h"

// Only pointers to the dialog are declared here, so its full type is not needed.
class JCalculateDialog;

namespace Ui {
class GearForm;
}

// Rack and pinion: edits entries 33 … 43 of the load input store.
class GearForm : public MechanismFormBase
{
    Q_OBJECT
public:
    GearForm(char* editGuards, double* values, double* unitFactors, QWidget* parent = nullptr);
    ~GearForm() override;

    // Has to be read together with fieldCount, since the array type is incomplete outside the
    // .cpp.
    static const MechanismField fieldTable[];
    static const int fieldCount;

private slots:
    void on_lineEdit_33_editingFinished();
    void on_lineEdit_34_editingFinished();
    void on_lineEdit_35_editingFinished();
    void on_lineEdit_36_editingFinished();
    void on_lineEdit_37_editingFinished();
    void on_lineEdit_38_editingFinished();
    void on_lineEdit_39_editingFinished();
    void on_lineEdit_40_editingFinished();
    void on_lineEdit_41_editingFinished();
    void on_lineEdit_42_editingFinished();
    void on_lineEdit_43_editingFinished();
    void on_MLBox_4_currentIndexChanged(int index);
    void on_MRBox_4_currentIndexChanged(int index);
    void on_DPBox_4_currentIndexChanged(int index);
    void on_LPBox_4_currentIndexChanged(int index);
    void on_FBox_4_currentIndexChanged(int index);
    void on_AngleBox_4_currentIndexChanged(int index);
    void on_FFBox_4_currentIndexChanged(int index);
    void on_JOMBox_4_currentIndexChanged(int index);
    void on_JOLBox_4_currentIndexChanged(int index);
    void on_GearJCulBtn_clicked();
    void on_motorCulBtn_7_clicked();
    void on_motorCulBtn_8_clicked();

private:
    Ui::GearForm* ui;
    // Goes to runCalculator with entry 36. The two pointers below serve entries 42 and 43, so no
    // two buttons share one; all three start as null.
    JCalculateDialog* pinionInertiaDialog = nullptr;
    JCalculateDialog* motorSideInertiaDialog = nullptr;
    JCalculateDialog* loadSideInertiaDialog = nullptr;
};

#endif // GEARFORM_H
