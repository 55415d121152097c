#include "axis/stagewidget.h"

#include "toolkit/inputcommit.h"
#include "toolkit/jcalculatedialog.h"
#include "toolkit/numberdisplay.h"

#include <QLineEdit>
#include <QLocale>
#include <QPixmap>

#include <cmath>
#include <limits>

StageWidget::StageWidget(StageKind kind, int valueCount, int index, QWidget* parent)
    : QWidget(parent), stageIndex(index), stageKind(kind), count(valueCount)
{
    for (int i = 0; i < MaxValues; ++i) {
        values[i] = 0.0;
        unitFactors[i] = 1.0;
        editGuards[i] = false;
    }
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

QString StageWidget::valueKey(int axis, int stage, int value)
{
    return QStringLiteral("link%1-%2/f%3").arg(axis).arg(stage).arg(value);
}

QString StageWidget::valueText(double v)
{
    const QString text = QString::number(v, 'g', 6);
    if (text.toDouble() == v)
        return text;
    // A value typed in a finer unit (kg·mm²) can need more digits; saving it
    // cut to 6 would reopen the project with a different figure.
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

void StageWidget::setFields(const QVector<Field>& list, double minimum)
{
    fields = list;
    commitMin = minimum;
}

void StageWidget::setIndex(int index)
{
    stageIndex = index;
}

bool StageWidget::checkInputs()
{
    bool ok = true;
    for (int i = 0; i < fields.size(); ++i) {
        const Field& f = fields.at(i);
        // Written so that NaN is out of range as well.
        const bool inRange = values[i] >= f.checkMin && values[i] <= f.checkMax;
        f.edit->setStyleSheet(inRange ? normalStyle : errorStyleSheet());
        ok = ok && inRange;
    }
    return ok;
}

bool StageWidget::reportCheck()
{
    const bool ok = checkInputs();
    emit cheakdataok(ok);
    return ok;
}

void StageWidget::finishEdit(int i)
{
    QLineEdit* edit = fields.at(i).edit;
    commitLineEdit(editGuards, values, unitFactors, i, edit->text(), edit, commitMin,
                   std::numeric_limits<double>::infinity());
    emit ProjectChanged();
    reportCheck();
}

void StageWidget::changeUnit(int i, double factor, bool fixed3)
{
    unitFactors[i] = factor;
    const double shown = values[i] * factor;
    fields.at(i).edit->setText(fixed3 ? QString::number(shown, 'f', 3)
                                      : QString::number(shown, 'g', 6));
}

void StageWidget::runCalculator(int i)
{
    if (!calcDialog)
        calcDialog = new JCalculateDialog();
    // Only a run ended with OK sets a total: a run closed without it must leave
    // the field as it was, not bring back an earlier total (of this field or of
    // the other button sharing the dialog) over a value typed since.
    calcDialog->totalInertia = 0;
    calcDialog->exec();
    const double old = values[i];
    if (calcDialog->totalInertia != 0)
        values[i] = calcDialog->totalInertia;
    fields.at(i).edit->setText(QString::number(values[i] * unitFactors[i], 'g', 6));
    // A value taken from the calculator is an edit of the project like a typed one.
    if (values[i] != old)
        emit ProjectChanged();
    reportCheck();
}

bool StageWidget::calculatorIconLoads()
{
    return !QPixmap(QStringLiteral(":/rec/calculate.ico")).isNull();
}

void StageWidget::loadSettings(ProjectMap map, int axis)
{
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const double v = map.value(valueKey(axis, stageIndex, i)).toDouble(&ok);
        // "inf" or "nan" in a file is no number either.
        values[i] = ok && std::isfinite(v) ? v : 0.0;
        if (i < fields.size())
            fields.at(i).edit->setText(formatNumber3(values[i]));
    }
}

void StageWidget::saveSettings(ProjectMap* map, int axis) const
{
    map->insert(modelKey(axis, stageIndex), QString::number(int(stageKind)));
    for (int i = 0; i < count; ++i)
        map->insert(valueKey(axis, stageIndex, i), valueText(values[i]));
}

void StageWidget::setStageFont()
{
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(12);
    setFont(f);
}

void StageWidget::setupRatioStage(const QVector<QLineEdit*>& edits, double minimum, QSize size)
{
    const bool sized = calculatorIconLoads();
    if (sized)
        setFixedSize(size);
    static const double defaults[MaxValues] = {1, 1, 0, 0, 1, 0};
    for (int i = 0; i < MaxValues; ++i) {
        values[i] = defaults[i];
        unitFactors[i] = 1.0;
    }
    normalStyle = edits.at(0)->styleSheet();
    const double top = 999999.9;
    setFields({{edits.at(0), 0.001, top}, {edits.at(1), 0.001, top}, {edits.at(2), 0.0, top},
               {edits.at(3), 0.0, top}, {edits.at(4), 0.001, 1.0}, {edits.at(5), 0.0, top}},
              minimum);
    // Nobody is connected yet: this only styles the fields.
    reportCheck();
    if (sized)
        setStageFont();
}

void RatioStageWidget::on_lineEdit_editingFinished() { finishEdit(0); }
void RatioStageWidget::on_lineEdit_2_editingFinished() { finishEdit(1); }
void RatioStageWidget::on_lineEdit_3_editingFinished() { finishEdit(2); }
void RatioStageWidget::on_lineEdit_4_editingFinished() { finishEdit(3); }
void RatioStageWidget::on_lineEdit_5_editingFinished() { finishEdit(4); }
void RatioStageWidget::on_lineEdit_6_editingFinished() { finishEdit(5); }

void RatioStageWidget::on_motorCulBtn_clicked()
{
    runCalculator(2);
}

void RatioStageWidget::on_loadCulBtn_clicked()
{
    runCalculator(3);
}
