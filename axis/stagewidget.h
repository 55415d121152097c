#ifndef STAGEWIDGET_H
#define STAGEWIDGET_H

#include <QString>
#include <QVector>
#include <QWidget>

#include "axis/axistypes.h"
#include "toolkit/fieldset.h"
#include "toolkit/projectmap.h"

class JCalculateDialog;
class QLineEdit;

// What the chain page needs of every stage editor (coupling, reducer, belt),
// and the field machinery the three share: commit, range check, unit display,
// inertia calculator and the "link%1-%2/..." project keys.
class StageWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxValues = MaxStageValues;

    StageWidget(StageKind kind, int valueCount, int stageIndex, QWidget* parent);
    ~StageWidget() override;

    StageKind kind() const { return stageKind; }
    int valueCount() const { return count; }

    // The range check of every value on its stored value; each field gets the
    // error or the normal style. Emits nothing.
    bool checkInputs();
    // Reads f0 … f(count-1) of this stage number and shows them unscaled
    // (called on a fresh widget, every factor 1). No check, no signal.
    void loadSettings(ProjectMap map, int axis);
    // Writes "link%1-%2/model" and every value of this stage number.
    void saveSettings(ProjectMap* map, int axis) const;

    // f0 … f5 in stored units; a coupling uses f0 only.
    double values[MaxValues];
    // shown value = stored value x factor
    double unitFactors[MaxValues];
    char editGuards[MaxValues];
    QString normalStyle;
    int stageIndex;
    // One calculator per widget, shared by its buttons; created on first use.
    JCalculateDialog* calcDialog = nullptr;

    static QString modelKey(int axis, int stage);
    static QString valueKey(int axis, int stage, int value);
    // The inclusive check bounds of value i of a stage of this kind.
    static double checkMin(StageKind kind, int i);
    static double checkMax(StageKind kind, int i);
    // Whether the values a stage of this kind keeps all pass their check, as
    // checkInputs finds them (NaN fails).
    static bool valuesInRange(StageKind kind, const double* values);

public slots:
    virtual void setIndex(int index);

signals:
    void ProjectChanged();
    void cheakdataok(bool isok);

protected:
    struct Field
    {
        QLineEdit* edit;
        double checkMin;
        double checkMax;
    };
    // Called once by the derived constructor, after its form is built. Typed
    // numbers below commitMin are refused; there is no upper commit bound.
    void setFields(const QVector<Field>& list, double commitMin);

    // A finished edit of field i: commit its text, emit ProjectChanged, check
    // the stage and report the result.
    void finishEdit(int i);
    // A new display unit of field i; fixed3 shows 3 decimals, else 6 digits.
    void changeUnit(int i, double factor, bool fixed3);
    // The calculator for field i; a non-zero total becomes the value.
    void runCalculator(int i);
    // checkInputs, reported by cheakdataok.
    bool reportCheck();
    // Whether the calculator picture loads (the stages size themselves only then).
    static bool calculatorIconLoads();
    // "Microsoft YaHei" at 12 pixels.
    void setStageFont();
    // The reducer and belt stages, after their form is styled: the six values
    // f0 … f5 (edits in that order) with their defaults 1, 1, 0, 0, 1, 0 and
    // bounds, the normal style, the fixed size, a first check and the font.
    void setupRatioStage(const QVector<QLineEdit*>& edits, double commitMin, QSize fixedSize);

private:
    StageKind stageKind;
    int count;
    FieldSet fieldSet;
};

// The reducer and belt stages: the same six fields (lineEdit … lineEdit_6)
// and two calculator buttons (motorCulBtn for f2, loadCulBtn for f3); the
// derived forms add their unit boxes. The slots connect by name from the
// derived form's setupUi.
class RatioStageWidget : public StageWidget
{
    Q_OBJECT
public:
    using StageWidget::StageWidget;

private slots:
    void on_lineEdit_editingFinished();
    void on_lineEdit_2_editingFinished();
    void on_lineEdit_3_editingFinished();
    void on_lineEdit_4_editingFinished();
    void on_lineEdit_5_editingFinished();
    void on_lineEdit_6_editingFinished();
    void on_motorCulBtn_clicked();
    void on_loadCulBtn_clicked();
};

#endif // STAGEWIDGET_H
