/*
 * Declares the ball screw form: a field table for the shared base class, slots that turn widget
 * events into entry numbers, and a material menu that fills in a density. The two inertia
 * calculators belong to the form as child windows.
 */
#ifndef SIGANFORM_H
#define SIGANFORM_H

#include "axis/mechanismformbase.h"

class JCalculateDialog;
class QLineEdit;
class QPushButton;

namespace Ui {
class siganForm;
}

// Ball screw: edits entries 0 … 12 of the load input store.
class siganForm : public MechanismFormBase
{
    Q_OBJECT
public:
    siganForm(char* editGuards, double* values, double* unitFactors, QWidget* parent = nullptr);
    ~siganForm() override;

    // Ties entries to unit boxes and bounds; the unit slots below repeat the same pairing, so a
    // change to one must be made in both.
    static const MechanismField fieldTable[];
    static const int fieldCount;

    // Gives the button a menu of materials; a pick stores the material's density
    // (kg/cm³) in entry index and shows it in the edit, then checks the form.
    void buildDensityMenu(int index, QLineEdit* edit, QPushButton* button);

private slots:
    // Entry 0 belongs to the widget named plain lineEdit, which is why this slot has no number.
    void on_lineEdit_editingFinished();
    void on_lineEdit_1_editingFinished();
    void on_lineEdit_2_editingFinished();
    void on_lineEdit_3_editingFinished();
    void on_lineEdit_4_editingFinished();
    void on_lineEdit_5_editingFinished();
    void on_lineEdit_6_editingFinished();
    void on_lineEdit_7_editingFinished();
    void on_lineEdit_8_editingFinished();
    void on_lineEdit_9_editingFinished();
    void on_lineEdit_10_editingFinished();
    void on_lineEdit_11_editingFinished();
    void on_lineEdit_12_editingFinished();
    void on_MLBox_3_currentIndexChanged(int index);
    void on_MTBox_3_currentIndexChanged(int index);
    // Changes entry 3, whereas the slot for LBBox_4 changes entry 2.
    void on_LBBox_3_currentIndexChanged(int index);
    void on_sgmdBox_3_currentIndexChanged(int index);
    void on_PBBox_3_currentIndexChanged(int index);
    void on_FBox_3_currentIndexChanged(int index);
    void on_AngleBox_3_currentIndexChanged(int index);
    void on_FFBox_3_currentIndexChanged(int index);
    void on_JOMBox_3_currentIndexChanged(int index);
    void on_JOLBox_3_currentIndexChanged(int index);
    void on_motorCulBtn_3_clicked();
    void on_motorCulBtn_4_clicked();
    void on_LBBox_4_currentIndexChanged(int index);

private:
    Ui::siganForm* ui;
    // Null until the first click, then reused; the form is its Qt parent, so the destructor needs
    // no delete for it.
    JCalculateDialog* motorSideInertiaDialog = nullptr;
    JCalculateDialog* loadSideInertiaDialog = nullptr;
};

#endif // SIGANFORM_H
