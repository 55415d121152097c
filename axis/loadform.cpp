#include "axis/loadform.h"
#include "ui_loadform.h"

#include <QDebug>
#include <QMessageBox>

#include <cmath>
#include <cstring>

#include "axis/dividform.h"
#include "axis/gearform.h"
#include "axis/genlineform.h"
#include "axis/pulleyform.h"
#include "axis/siganform.h"
#include "axis/spinform.h"
#include "toolkit/formstyle.h"
#include "toolkit/projectnumber.h"

namespace {

struct StoreDefault
{
    int index;
    double value;
};

// Efficiencies, the rotary table's friction and the generic rotary travel per turn.
constexpr StoreDefault storeDefaults[] = {{7, 0.9},  {17, 0.9},   {26, 0.05}, {27, 0.9},
                                          {38, 0.9}, {47, 360.0}, {48, 0.9},  {57, 0.9}};

QString typeKey(int axis)
{
    return QStringLiteral("model%1/index").arg(axis);
}

// The type key as the page reads it; a text that names no mechanism gives -1.
int readType(const QString &text)
{
    const double v = text.toDouble();
    if (!std::isfinite(v) || v <= -1.0 || v >= MechanismCount)
        return -1;
    return int(v);
}

} // namespace

loadForm::loadForm(QWidget *parent, Start start) : QWidget(parent), ui(new Ui::loadForm)
{
    ui->setupUi(this);
    ui->comboBox->setStyleSheet(readStyleSheet(QStringLiteral(":/rec/box.qss")));

    std::memset(editGuards, 0, sizeof editGuards);
    resetStore();
    currentMechanism = 0;
    setFixedSize(1000, 750);
    if (start == BallScrew)
        replaceMechanismForm(0);
}

loadForm::~loadForm()
{
    delete ui;
}

void loadForm::resetStore()
{
    for (int i = 0; i < LoadStoreSize; ++i) {
        values[i] = 0.0;
        unitFactors[i] = 1.0;
    }
    for (const StoreDefault &d : storeDefaults)
        values[d.index] = d.value;
}

void loadForm::takeSnapshot()
{
    std::memcpy(snapshot, values, sizeof snapshot);
}

void loadForm::markIfEdited()
{
    if (std::memcmp(snapshot, values, sizeof snapshot) == 0)
        return;
    takeSnapshot();
    emit ProjectChanged();
}

QWidget *loadForm::createMechanismForm(int type)
{
    if (keepStoredValues())
        keepStoredValues() = 0;
    else
        resetStore();
    takeSnapshot();

    switch (type) {
    case int(MechanismType::BallScrew):
        return attachForm(new siganForm(editGuards, values, unitFactors, this));
    case int(MechanismType::BeltPulley):
        return attachForm(new pulleyForm(editGuards, values, unitFactors, this));
    case int(MechanismType::RotaryTable):
        return attachForm(new dividForm(editGuards, values, unitFactors, this));
    case int(MechanismType::RackPinion):
        return attachForm(new GearForm(editGuards, values, unitFactors, this));
    case int(MechanismType::GenericRotary):
        return attachForm(new SpinForm(editGuards, values, unitFactors, this));
    case int(MechanismType::GenericLinear):
        return attachForm(new GenLineForm(editGuards, values, unitFactors, this));
    default:
        return nullptr;
    }
}

// The form's report reaches the axis page first, then the change mark sees
// whether the report followed an edit.
template <class Form>
QWidget *loadForm::attachForm(Form *form)
{
    connect(form, &Form::loaddataok, this, &loadForm::loaddataok);
    connect(form, &Form::loaddataok, this, &loadForm::markIfEdited);
    form->checkInputs();
    return form;
}

void loadForm::replaceMechanismForm(int type)
{
    delete mechanismForm;
    mechanismForm = createMechanismForm(type);
    if (mechanismForm) {
        mechanismForm->move(0, 40);
        mechanismForm->show();
    }
}

void loadForm::on_comboBox_currentIndexChanged(int index)
{
    if (index == currentMechanism || index < 0 || index >= MechanismCount)
        return;

    QMessageBox box(
        QMessageBox::Information, QStringLiteral("警告"),
        QStringLiteral("切换模型后，之前的数据将不会采用，\n如果有已选择的电机也会被清除！"),
        QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) {
        ui->comboBox->setCurrentIndex(currentMechanism);
        return;
    }

    currentMechanism = index;
    replaceMechanismForm(index);
    emit loadIndexChange(index);
    emit ProjectChanged();
}

int loadForm::fillLoadResult()
{
    // The shown form's type: while a change is asked, the combo already shows
    // the other one, and an edit committed meanwhile must not run on it.
    const int type = currentMechanism;
    fillLoadResultFromStore(type, values, loadResult);
    return type;
}

void loadForm::saveSettings(ProjectMap *map, int axis)
{
    map->insert(typeKey(axis), QString::number(ui->comboBox->currentIndex()));
    for (int i = 0; i < LoadStoreSize; ++i)
        map->insert(storeKey(axis, i), projectNumberText(values[i], NumberStyle::Fixed4));
}

QString loadForm::storeKey(int axis, int i)
{
    return QStringLiteral("load%1/Box%2").arg(axis).arg(i);
}

int loadForm::savedMechanism(const ProjectMap &map, int axis)
{
    return readType(map.value(typeKey(axis)));
}

void loadForm::loadSettings(ProjectMap map, int axis)
{
    int type = savedMechanism(map, axis);
    if (type < 0) {
        // A mechanism this program does not know: its values mean nothing here,
        // so the axis opens as a fresh ball screw.
        qWarning() << "load page: unknown mechanism" << map.value(typeKey(axis)) << "of axis"
                   << axis << "opened as ball screw";
        type = 0;
    } else {
        keepStoredValues() = 1;
        // The new form's unit boxes start on their factor-1 items; a factor
        // left from an earlier form would scale every shown and typed value.
        for (int i = 0; i < LoadStoreSize; ++i) {
            values[i] = projectNumber(map, storeKey(axis, i));
            unitFactors[i] = 1.0;
        }
    }

    currentMechanism = type;
    ui->comboBox->setCurrentIndex(type);
    replaceMechanismForm(type);
    emit loadIndexChange(currentMechanism);
    emit ProjectChanged();
}
