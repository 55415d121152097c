/*
 * Declares the generic rotary form, which supplies a field table and by-name slots to the shared
 * base class. It keeps three separate inertia calculators, so one entry's dialog is not reused for
 * another.
 */
#ifndef SPINFORM_H
#define SPINFORM_H

#include "axis/mechanismformbase.h"

class JCalculateDialog;

namespace Ui {
class SpinForm;
}

// Generic rotary load: edits entries 44 … 51 of the load input store.
class SpinForm : public MechanismFormBase
{
    Q_OBJECT
public:
    SpinForm(char* editGuards, double* values, double* unitFactors, QWidget* parent = nullptr);
    ~SpinForm() override;

    // Defined without a size here, so other code must use fieldCount for its length.
    static const MechanismField fieldTable[];
    static const int fieldCount;

private slots:
    // Connected by object name when the widgets are set up; the suffix is the store entry.
    void on_lineEdit_44_editingFinished();
    void on_lineEdit_45_editingFinished();
    void on_lineEdit_46_editingFinished();
    void on_lineEdit_47_editingFinished();
    void on_lineEdit_48_editingFinished();
    void on_lineEdit_49_editingFinished();
    void on_lineEdit_50_editingFinished();
    void on_lineEdit_51_editingFinished();
    void on_TCMBOX_5_currentIndexChanged(int index);
    void on_TCBOX_5_currentIndexChanged(int index);
    void on_JLBox_5_currentIndexChanged(int index);
    void on_LBBox_5_currentIndexChanged(int index);
    void on_JOMBox_5_currentIndexChanged(int index);
    void on_JOLBox_5_currentIndexChanged(int index);
    void on_motorCulBtn_46_clicked();
    void on_motorCulBtn_50_clicked();
    void on_motorCulBtn_51_clicked();
    void on_TCBOX_6_currentIndexChanged(int index);

private:
    Ui::SpinForm* ui;
    // Null until its button is first clicked. The dialog has no Qt parent and is released by the
    // base class.
    JCalculateDialog* loadInertiaDialog = nullptr;
    JCalculateDialog* motorSideInertiaDialog = nullptr;
    JCalculateDialog* loadSideInertiaDialog = nullptr;
};

#endif // SPINFORM_H
