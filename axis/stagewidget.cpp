/*
 * Holds the values of one transmission stage, lets the user edit them and moves them to and from
 * the project map. Unlike the mechanism forms, a stage owns its value, factor and guard arrays,
 * and its field set works directly on them. An edit is committed, announced with ProjectChanged
 * and then checked, with the result sent as cheakdataok. Keys contain the axis and the stage
 * index, so the index must be right before loading or saving.
 */
#include "axis/stagewidget.h"
#include "toolkit/formstyle.h"

#include "toolkit/jcalculatedialog.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/projectnumber.h"

#include <QLineEdit>
#include <QPixmap>

#include <limits>

StageWidget::StageWidget(StageKind kind, int valueCount, int index, QWidget* parent)
    : QWidget(parent)
    , stageIndex(index)
    , stageKind(kind)
    , count(valueCount)
{
    // Fills the arrays to their full length, even when the stage uses fewer values, because the
    // field set is given the whole arrays.
    for (int i = 0; i < MaxValues; ++i) {
        values[i] = 0.0;
        unitFactors[i] = 1.0;
        editGuards[i] = 0;
    }
    fieldSet.bind(values, unitFactors, editGuards);
}

StageWidget::~StageWidget()
{
    // The calculator has no parent (it runs as its own window).
    delete calcDialog;
}

QString StageWidget::modelKey(int axis, int stage)
{
    return QStringLiteral("link%1-%2/model").arg(axis).arg(stage);
}

// Axis 1, stage 2, value 3 gives "link1-2/f3".
QString StageWidget::valueKey(int axis, int stage, int value)
{
    return QStringLiteral("link%1-%2/f%3").arg(axis).arg(stage).arg(value);
}

namespace {
constexpr double stageTop = 999999.9;
// Ratio stages: motor-side and load-side turns, the two inertias, the
// efficiency and the loss torque.
constexpr double ratioStageMin[StageWidget::MaxValues] = {0.001, 0.001, 0.0, 0.0, 0.001, 0.0};
constexpr double ratioStageMax[StageWidget::MaxValues] = {stageTop, stageTop, stageTop,
                                                          stageTop, 1.0,      stageTop};
} // namespace

// A coupling has the same bounds for any i. For other kinds an index outside the table is clamped
// to its nearest end.
double StageWidget::checkMin(StageKind kind, int i)
{
    return kind == StageKind::Coupling ? 0.0 : ratioStageMin[qBound(0, i, MaxValues - 1)];
}

double StageWidget::checkMax(StageKind kind, int i)
{
    return kind == StageKind::Coupling ? stageTop : ratioStageMax[qBound(0, i, MaxValues - 1)];
}

// Needs no widget, so it can test a bare array. The array must hold one value for a coupling and
// MaxValues for other kinds.
bool StageWidget::valuesInRange(StageKind kind, const double* values)
{
    const int n = kind == StageKind::Coupling ? 1 : MaxValues;
    for (int i = 0; i < n; ++i) {
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // rejected.
        if (!(values[i] >= checkMin(kind, i) && values[i] <= checkMax(kind, i)))
            return false;
    }
    return true;
}

// Position in the list becomes the index into the value array. The commit limit has no top, so an
// oversized number can be stored and is then caught by the check bounds.
void StageWidget::setFields(const QVector<Field>& list, double minimum)
{
    fieldSet.clear();
    fieldSet.setNormalStyle(normalStyle);
    for (int i = 0; i < list.size(); ++i) {
        NumericField f;
        f.index = i;
        f.edit = list.at(i).edit;
        f.commitMin = minimum;
        f.commitMax = std::numeric_limits<double>::infinity();
        f.checkMin = list.at(i).checkMin;
        f.checkMax = list.at(i).checkMax;
        fieldSet.add(f);
    }
}

void StageWidget::setIndex(int index)
{
    // Later loads and saves use the keys of the new index; values already held stay as they are.
    stageIndex = index;
}

bool StageWidget::checkInputs()
{
    return fieldSet.checkAll();
}

bool StageWidget::reportCheck()
{
    const bool ok = checkInputs();
    emit cheakdataok(ok);
    return ok;
}

// Commits before signalling, so receivers of ProjectChanged see the new value. The signal is sent
// whatever the commit made of the text.
void StageWidget::finishEdit(int i)
{
    fieldSet.commit(i);
    emit ProjectChanged();
    reportCheck();
}

void StageWidget::changeUnit(int i, double factor, bool fixed3)
{
    // Set before the redisplay, which depends on it. The stored value stays, so neither
    // ProjectChanged nor a check follows.
    unitFactors[i] = factor;
    fieldSet.showValue(i, fixed3 ? 'f' : 'g', fixed3 ? 3 : 6);
}

// One dialog serves all the inertia fields of the stage and is kept until the destructor.
void StageWidget::runCalculator(int i)
{
    if (!calcDialog)
        calcDialog = new JCalculateDialog();
    // A value taken from the calculator is an edit of the project like a typed one.
    if (fieldSet.runCalculator(i, *calcDialog))
        emit ProjectChanged();
    reportCheck();
}

bool StageWidget::calculatorIconLoads()
{
    return !QPixmap(QStringLiteral(":/rec/calculate.ico")).isNull();
}

// Texts are written in the stored unit. No check runs here, so the caller has to request one to
// refresh validity.
void StageWidget::loadSettings(ProjectMap map, int axis)
{
    for (int i = 0; i < count; ++i) {
        values[i] = projectNumber(map, valueKey(axis, stageIndex, i));
        if (i < fieldSet.size())
            fieldSet.at(i).edit->setText(formatNumber3(values[i]));
    }
}

void StageWidget::saveSettings(ProjectMap* map, int axis) const
{
    // The kind is saved as its enum number, so reordering the enum would change the meaning of
    // existing projects.
    map->insert(modelKey(axis, stageIndex), QString::number(int(stageKind)));
    for (int i = 0; i < count; ++i)
        map->insert(valueKey(axis, stageIndex, i),
                    projectNumberText(values[i], NumberStyle::General6));
}

void StageWidget::setStageFont()
{
    setFont(applicationFont());
}

// Prepares a stage with MaxValues fields; edits must hold at least that many, in value order. The
// fixed size and the font are applied only if the calculator icon can be loaded.
void StageWidget::setupRatioStage(const QVector<QLineEdit*>& edits, double minimum, QSize size)
{
    const bool sized = calculatorIconLoads();
    if (sized)
        setFixedSize(size);
    // These defaults lie within the ratio bounds: turns 1 to 1, no inertia, efficiency 1 and no
    // loss torque.
    static const double defaults[MaxValues] = {1, 1, 0, 0, 1, 0};
    for (int i = 0; i < MaxValues; ++i) {
        values[i] = defaults[i];
        unitFactors[i] = 1.0;
    }
    // Taken before the first check can restyle a field, and before setFields hands it on as the
    // normal look.
    normalStyle = edits.at(0)->styleSheet();
    QVector<Field> fields;
    for (int i = 0; i < MaxValues; ++i)
        fields.append({edits.at(i), checkMin(kind(), i), checkMax(kind(), i)});
    setFields(fields, minimum);
    // Nobody is connected yet: this only styles the fields.
    reportCheck();
    if (sized)
        setStageFont();
}

// Widget numbers run one ahead of the values: lineEdit is value 0, lineEdit_2 is value 1, up to
// lineEdit_6 for value 5.
void RatioStageWidget::on_lineEdit_editingFinished()
{
    finishEdit(0);
}
void RatioStageWidget::on_lineEdit_2_editingFinished()
{
    finishEdit(1);
}
void RatioStageWidget::on_lineEdit_3_editingFinished()
{
    finishEdit(2);
}
void RatioStageWidget::on_lineEdit_4_editingFinished()
{
    finishEdit(3);
}
void RatioStageWidget::on_lineEdit_5_editingFinished()
{
    finishEdit(4);
}
void RatioStageWidget::on_lineEdit_6_editingFinished()
{
    finishEdit(5);
}

// Value 2 is the motor-side inertia and value 3 the load-side one; both buttons open the same
// dialog object.
void RatioStageWidget::on_motorCulBtn_clicked()
{
    runCalculator(2);
}

void RatioStageWidget::on_loadCulBtn_clicked()
{
    runCalculator(3);
}
