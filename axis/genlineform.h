/*
 * Declares the generic linear load form: the static description of its entries, one forwarding
 * slot for each widget signal it handles, and the dialogs for its two additional inertias.
 */
#ifndef GENLINEFORM_H
#define GENLINEFORM_H

#include "axis/mechanismformbase.h"

class JCalculateDialog;

namespace Ui {
class GenLineForm;
}

// Generic linear load: edits entries 52 … 60 of the load input store.
class GenLineForm : public MechanismFormBase
{
    Q_OBJECT
public:
    GenLineForm(char* editGuards, double* values, double* unitFactors, QWidget* parent = nullptr);
    ~GenLineForm() override;

    // Defined with its size in the .cpp, so loops over the rows need fieldCount as their limit.
    static const MechanismField fieldTable[];
    static const int fieldCount;

private slots:
    void on_lineEdit_52_editingFinished();
    void on_lineEdit_53_editingFinished();
    void on_lineEdit_54_editingFinished();
    void on_lineEdit_55_editingFinished();
    void on_lineEdit_56_editingFinished();
    void on_lineEdit_57_editingFinished();
    void on_lineEdit_58_editingFinished();
    void on_lineEdit_59_editingFinished();
    void on_lineEdit_60_editingFinished();
    void on_TCMBOX_6_currentIndexChanged(int index);
    void on_FCBOX_6_currentIndexChanged(int index);
    void on_MLBOX_6_currentIndexChanged(int index);
    void on_SLBOX_6_currentIndexChanged(int index);
    void on_FFBox_6_currentIndexChanged(int index);
    void on_JOMBox_6_currentIndexChanged(int index);
    void on_JOLBox_6_currentIndexChanged(int index);
    void on_motorCulBtn_11_clicked();
    void on_motorCulBtn_12_clicked();

private:
    Ui::GenLineForm* ui;
    // Used for entry 59, with a pointer of its own beside the one for entry 60. Both start as
    // null.
    JCalculateDialog* motorSideInertiaDialog = nullptr;
    JCalculateDialog* loadSideInertiaDialog = nullptr;
};

#endif // GENLINEFORM_H
