/*
 * Turns typed inputs into a motion profile, a list of motors that can carry it, and a data sheet
 * for the motor chosen. A finished edit passes through commitField into inputValues; checkInputs
 * then tests the active mode's fields and either recalculates the profile and charts or clears the
 * results. The Next button repeats that check before screenMotors fills the candidate table. A
 * row's button runs the drive dialog and, once accepted, fills the sheet from profile, the stored
 * torques and the dialog's result. These steps share members instead of passing values, so each
 * relies on the one before it having run.
 */
#include "ddr/ddrform.h"
#include "ui_ddrform.h"

#include "ddr/ddrsevdia.h"
#include "motordb/motordatabase.h"
#include "results/selectionkeeping.h"
#include "results/selresultdialog.h"
#include "toolkit/formstyle.h"
#include "toolkit/jcalculatedialog.h"
#include "toolkit/inputcommit.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/profilecharts.h"
#include "toolkit/sizingformparts.h"
#include "toolkit/tablerowbutton.h"

#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

using namespace DdrCalc;

namespace {

// Load inertia and rotor inertia are held in kg·m²; the data sheet names kg·cm².
const double kgm2ToKgcm2 = 10000;

// The first heading belongs to the button column. The other nine follow the order of the texts in
// fillMotorTable, so a moved column has to move there and in tableWidths too.
const QStringList tableHeadings = {
    QStringLiteral("驱动器选型"),      QStringLiteral("电机型号"),
    QStringLiteral("电机转矩裕度"),    QStringLiteral("连续转矩[Nm]"),
    QStringLiteral("最大转矩[Nm]"),    QStringLiteral("持续电流[A]"),
    QStringLiteral("峰值电流[A]"),     QStringLiteral("最高转速[rpm]"),
    QStringLiteral("转动惯量[kg·m²]"), QStringLiteral("外形尺寸(mm)\n(外径×高度)")};
// Wide enough for each heading, and all of them within the table beside its scroll bar.
const QVector<int> tableWidths = {80, 140, 110, 110, 110, 110, 110, 120, 130, 120};

// Inputs checked in each mode; input 6 only for a trapezoid.
const int speedModeInputs[] = {1, 2, 3, 12, 13};
// Angle, the three phase times, dwell time and safety factor; 8 and 9 are the twins of 12 and 13
// in the speed mode.
const int distanceModeInputs[] = {4, 5, 6, 7, 8, 9};
// Load mass, load inertia and friction torque, needed in both modes.
const int loadInputs[] = {10, 11, 14};

// Keeps an infinite or NaN ratio from being printed as a number in the data sheet.
QString sheetNumber(double x)
{
    return std::isfinite(x) ? formatNumber(x, 3) : QStringLiteral("N/A");
}

} // namespace

// The order matters: checkInputs at the end reads the bound fields, and both of its outcomes write
// to charts, so buildFields and the creation of charts have to come first.
DDRForm::DDRForm(MotorDatabase* motorDb, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DDRForm)
    , motorDb(motorDb)
{
    ui->setupUi(this);
    // The safety factor must lie between 1 and 2, so the array's initial 0 would be out of range.
    // Both twins start with the same value.
    inputValues[9] = inputValues[13] = 1.25;
    applyInputStyleSheets(this);
    styleReadoutLabels(ui->f, ui->v);

    attachDropDownPanel(ui->chartBtn, ui->chartMenu);

    charts = new ProfileCharts(ProfileChartTexts::torque(), ui->graphicsView, ui->Vchart,
                               ui->widget_3, ui->t, ui->f, ui->v, this);
    initMotorTable();
    initDataSheet();

    buildFields();
    checkInputs();

    ui->staVdata->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(0);
    ui->widget_3->hide();
}

DDRForm::~DDRForm()
{
    // The selection dialogs and the inertia dialog are created without a parent, so no Qt parent
    // deletes them. inertiaDialog may still be null here, which delete accepts.
    qDeleteAll(ddrSelections);
    delete inertiaDialog;
    delete ui;
}

// Ties each line-edit number to its slot in the shared arrays, with its lower and, where given,
// upper bound. Load mass and friction torque may be 0, while angles, times, speed, acceleration
// and load inertia start at 0.001. Only inputs 2 and 3 carry a unit function, because only they
// have a unit box.
void DDRForm::buildFields()
{
    const double max = calculatorInputMax;
    normalEditStyle = bindFieldStore(fields, inputValues, unitFactors, commitGuards,
                                     {{1, ui->lineEdit_1, 0.001},
                                      {2, ui->lineEdit_2, 0.001, max, rotarySpeedUnitFactor},
                                      {3, ui->lineEdit_3, 0.001, max, rotarySpeedUnitFactor},
                                      {4, ui->lineEdit_4, 0.001},
                                      {5, ui->lineEdit_5, 0.001},
                                      {6, ui->lineEdit_6, 0.001},
                                      {7, ui->lineEdit_7, 0.001},
                                      {8, ui->lineEdit_8, 0.001},
                                      {9, ui->lineEdit_9, 1, 2},
                                      {10, ui->lineEdit_10, 0},
                                      {11, ui->lineEdit_11, 0.001},
                                      {12, ui->lineEdit_12, 0.001},
                                      {13, ui->lineEdit_13, 1, 2},
                                      {14, ui->lineEdit_14, 0}});
}

// The twins of the two modes' dwell time and safety factor.
static int twinOf(int index)
{
    // The pairs point at each other, so an edit in either mode reaches the other. 0 can mean "no
    // twin" because input 0 is unused.
    switch (index) {
    case 8:
        return 12;
    case 12:
        return 8;
    case 9:
        return 13;
    case 13:
        return 9;
    default:
        return 0;
    }
}

void DDRForm::commitField(int index)
{
    // Commits first, so that inputValues already holds the new entry when it is copied to the twin
    // below.
    fields.commit(index);
    QLineEdit* edit = fields.edit(index);
    // calculateProfile reads dwell time and safety factor from 8 and 9 in both modes, so the speed
    // mode's fields 12 and 13 take effect only through this copy. A factor of 1.5 typed in field
    // 13 lands in inputValues[9] and is used from there. Setting the twin's text in code does not
    // emit editingFinished, so this does not call itself.
    if (const int twin = twinOf(index)) {
        inputValues[twin] = inputValues[index];
        fields.edit(twin)->setText(edit->text());
    }
    checkInputs();
}

// A checked stBtn means the distance mode. Besides reporting the result, this refreshes or clears
// everything shown, so callers need no separate calculation.
bool DDRForm::checkInputs()
{
    bool ok = true;
    if (ui->stBtn->isChecked()) {
        for (int i : distanceModeInputs) {
            // A triangle has no constant-speed phase and its field is hidden, so a bad value there
            // must not block the calculation.
            if (i == 6 && ui->movemBox->currentIndex() != 0)
                continue;
            // checkOne stands left of && so that it still runs after an earlier failure; swapped,
            // the fields behind the first bad one would go unchecked.
            ok = fields.checkOne(i) && ok;
        }
    } else {
        for (int i : speedModeInputs)
            ok = fields.checkOne(i) && ok;
    }
    for (int i : loadInputs)
        ok = fields.checkOne(i) && ok;
    if (ok)
        calculateProfile();
    else
        clearResults(); // they belong to inputs that no longer stand
    return ok;
}

// Leaves profile, samples and the stored torques untouched. They may then be out of date, which is
// why on_NextBtn_clicked stops on a failed check instead of screening with them.
void DDRForm::clearResults()
{
    for (QLineEdit* e : {ui->Vm, ui->am, ui->at_2, ui->dt_2, ui->vt_2, ui->t0_2, ui->ljres,
                         ui->rpmres, ui->tmres, ui->trmsres})
        e->clear();
    charts->clearProfile();
}

void DDRForm::warnInputs()
{
    showRefusal(QStringLiteral("计算参数填写未满足条件！"));
}

// Expects inputs that passed checkInputs, as solveProfile demands values within their bounds. Both
// modes fill the same structure, and speedMode tells the solver which part counts.
void DDRForm::calculateProfile()
{
    ProfileInput in;
    in.speedMode = !ui->stBtn->isChecked();
    in.triangle = ui->movemBox->currentIndex() != 0;
    // The two angle fields are not twins, so each mode keeps its own angle.
    in.angle = in.speedMode ? inputValues[1] : inputValues[4];
    in.speed = inputValues[2];
    in.acceleration = inputValues[3];
    in.accelTime = inputValues[5];
    in.constantTime = inputValues[6];
    in.decelTime = inputValues[7];
    in.dwellTime = inputValues[8];
    in.safetyFactor = inputValues[9];
    in.loadMass = inputValues[10];
    in.loadInertia = inputValues[11];
    in.frictionTorque = inputValues[14];
    profile = solveProfile(in);
    if (in.speedMode) {
        // The field shows the speed in use. A cap it shows counts as typed, so
        // leaving the field commits it; once no cap applies, the typed speed is
        // back in use and shown again.
        const double shown = profile.capped ? profile.speedCap : inputValues[2];
        // inputValues[2] stays in °/s and is not overwritten here, which is what lets the typed
        // speed return. Only the text is scaled: 360 °/s reads as about 60 in rpm.
        setEditNumber(shown * unitFactors[2], ui->lineEdit_2);
        // Has to follow the new text, because setting a QLineEdit's text from code resets its
        // modified flag.
        ui->lineEdit_2->setModified(profile.capped);
    }

    samples = sampleProfile(profile);
    charts->setProfile(samples.speed, samples.torque,
                       {profile, profile.accelTorque, profile.frictionTorque, profile.decelTorque,
                        profile.torqueAxisMin, profile.torqueAxisMax});

    showPhaseFigures(profile, ui->Vm, ui->am, ui->at_2, ui->dt_2, ui->vt_2, ui->t0_2);
    setEditNumber(profile.loadInertia, ui->ljres);
    setEditNumber(profile.speedRpm, ui->rpmres);
    // Peak and RMS torque depend on the motor, so the old figures go until a row is picked or the
    // screening finds no motor.
    ui->tmres->clear();
    ui->trmsres->clear();
}

// Qt connects the slots named on_object_signal by that name in setupUi, so a renamed slot loses
// its signal without a compile error. No recalculation is needed here, since the profile is
// computed in °/s whatever unit is displayed.
void DDRForm::on_v_RBox_currentIndexChanged(int index)
{
    fields.changeUnit(2, index);
}
void DDRForm::on_a_RBox_currentIndexChanged(int index)
{
    fields.changeUnit(3, index);
}
// Each of these slots passes its line-edit number, which is also the index into inputValues and
// unitFactors.
void DDRForm::on_lineEdit_1_editingFinished()
{
    commitField(1);
}
void DDRForm::on_lineEdit_2_editingFinished()
{
    commitField(2);
}
void DDRForm::on_lineEdit_3_editingFinished()
{
    commitField(3);
}
void DDRForm::on_lineEdit_4_editingFinished()
{
    commitField(4);
}
void DDRForm::on_lineEdit_5_editingFinished()
{
    commitField(5);
}
void DDRForm::on_lineEdit_6_editingFinished()
{
    commitField(6);
}
void DDRForm::on_lineEdit_7_editingFinished()
{
    commitField(7);
}
void DDRForm::on_lineEdit_8_editingFinished()
{
    commitField(8);
}
void DDRForm::on_lineEdit_9_editingFinished()
{
    commitField(9);
}
void DDRForm::on_lineEdit_10_editingFinished()
{
    commitField(10);
}
void DDRForm::on_lineEdit_11_editingFinished()
{
    commitField(11);
}
void DDRForm::on_lineEdit_12_editingFinished()
{
    commitField(12);
}
void DDRForm::on_lineEdit_13_editingFinished()
{
    commitField(13);
}
void DDRForm::on_lineEdit_14_editingFinished()
{
    commitField(14);
}

// Hiding the field leaves inputValues[6] as it is, so the constant time is back when the trapezoid
// is chosen again.
void DDRForm::on_movemBox_currentIndexChanged(int index)
{
    const bool trapezoid = index == 0;
    ui->label_66->setVisible(trapezoid);
    ui->miu_7->setVisible(trapezoid);
    ui->lineEdit_6->setVisible(trapezoid);
    ui->tvs->setVisible(trapezoid);
    checkInputs();
}

// Switches only the input page; checkInputs takes the mode from stBtn, so the two buttons must
// exclude each other.
void DDRForm::on_vaBtn_clicked()
{
    ui->staVdata->setCurrentIndex(0);
    checkInputs();
}

void DDRForm::on_stBtn_clicked()
{
    ui->staVdata->setCurrentIndex(1);
    checkInputs();
}

void DDRForm::on_NextBtn_clicked()
{
    if (!checkInputs()) {
        warnInputs();
        return;
    }
    // The page turns first, so the message for an empty result appears with the candidate page
    // already in front.
    ui->stackedWidget->setCurrentIndex(1);
    screenMotors();
}

// The same check that runs after every commit, but with a message when it fails.
void DDRForm::on_calcuBtn_clicked()
{
    if (!checkInputs())
        warnInputs();
}

// Resets the inputs and their units; the mode, the candidates and the kept selections stay.
void DDRForm::on_resBtn_clicked()
{
    for (int i = 1; i < inputCount; ++i) {
        inputValues[i] = (i == 9 || i == 13) ? 1.25 : 0.0;
        unitFactors[i] = 1;
    }
    for (int i = 1; i < inputCount; ++i)
        setEditNumber(inputValues[i] * unitFactors[i], fields.edit(i));
    {
        // Back to °/s without showing the values in the old unit on the way.
        const QSignalBlocker blockV(ui->v_RBox);
        const QSignalBlocker blockA(ui->a_RBox);
        // Index 2 is °/s, the unit that the factor 1 set above stands for. The two must agree by
        // hand, because the blocked signals keep changeUnit from running.
        ui->v_RBox->setCurrentIndex(2);
        ui->a_RBox->setCurrentIndex(2);
    }
    clearResults();
    checkInputs();
}

// The dialog is created on first use and kept for later runs. Its inertia goes to input 11 and its
// mass to input 10.
void DDRForm::on_motorCulBtn_2_clicked()
{
    if (!inertiaDialog)
        inertiaDialog = new JCalculateDialog(nullptr);
    // One run gives both totals; each is taken only when OK gave one (not 0).
    fields.runCalculator(11, *inertiaDialog);
    // A total of 0 keeps the mass that is already stored.
    if (inertiaDialog->totalMass != 0)
        inputValues[10] = inertiaDialog->totalMass;
    setEditNumber(inputValues[10] * unitFactors[10], ui->lineEdit_10);
    checkInputs();
}

void DDRForm::on_lastBtn_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
}

void DDRForm::on_vcheckBox_stateChanged(int state)
{
    charts->setSpeedShown(state);
}

void DDRForm::on_FcheckBox_stateChanged(int state)
{
    charts->setForceShown(state);
}

void DDRForm::mousePressEvent(QMouseEvent* event)
{
    endEditOnPress(this, event);
}

// --- Candidates -----------------------------------------------------------------

void DDRForm::initMotorTable()
{
    setUpCandidateTable(ui->tableWidget, tableHeadings, tableWidths);
}

// Without a database the list is empty, which ends like a search that no motor passed. The DdrCalc
// prefix is needed because this method hides the free function of the same name.
void DDRForm::screenMotors()
{
    candidates =
        DdrCalc::screenMotors(motorDb ? motorDb->ddrMotors : QList<DdrMotorRecord>(), profile);
    fillMotorTable();
}

void DDRForm::fillMotorTable()
{
    // Row i of the table is candidates[i]. showMotorTorques and addSevro index the list by table
    // row, so the table must not be sorted or filtered on its own.
    QList<QStringList> rows;
    for (const DdrMotorRecord& m : candidates)
        rows << QStringList{m.value(0), marginText(m, profile),
                            m.value(1), m.value(2),
                            m.value(3), m.value(4),
                            m.value(5), m.value(6),
                            m.value(9)};
    // All buttons share one slot, which finds its row from the sender.
    for (QPushButton* add : fillCandidateRows(ui->tableWidget, rows))
        connect(add, &QPushButton::clicked, this, &DDRForm::addSevro);
    // With no row to click, no motor can supply torques, so the figures of the load alone are
    // shown.
    if (candidates.isEmpty()) {
        showRefusal(QStringLiteral("未筛选出满足条件的电机！"));
        const Torques load = loadOnlyTorques(profile);
        peakTorque = load.peak;
        rmsTorque = load.rms;
        setEditNumber(peakTorque, ui->tmres);
        setEditNumber(rmsTorque, ui->trmsres);
    }
}

// Stores the torques as well as showing them, because fillDataSheet reads the members later.
void DDRForm::showMotorTorques(int row)
{
    if (row < 0 || row >= candidates.size())
        return;
    const Torques m = motorTorques(candidates.at(row), profile);
    peakTorque = m.peak;
    rmsTorque = m.rms;
    setEditNumber(peakTorque, ui->tmres);
    setEditNumber(rmsTorque, ui->trmsres);
}

void DDRForm::on_tableWidget_itemClicked(QTableWidgetItem* item)
{
    if (item)
        showMotorTorques(item->row());
}

void DDRForm::addSevro()
{
    const int r = rowOfButton(sender(), ui->tableWidget);
    if (r < 0 || r >= candidates.size())
        return;
    ui->tableWidget->selectRow(r);
    // Sets peakTorque and rmsTorque for this motor. Without it the sheet would show those of
    // whichever row was clicked last.
    showMotorTorques(r);

    const DdrMotorRecord motor = candidates.at(r);
    // Filled by position, and the members are all doubles: reordering DdrMotionData would still
    // compile but swap the values.
    const DdrMotionData motion{profile.deceleration, profile.cycleTime, profile.loadMass,
                               profile.maxSpeed, profile.loadInertia};
    auto* dialog = new ddrSevDia(motion, motor, nullptr);

    // A new name is never one the list holds.
    placeNewSelection(ddrSelections, dialog, DdrSelection::Name);

    if (runNewSelection(ddrSelections, dialog)) {
        // The list now holds a selection that no export contains, so hasUnexportedSelections must
        // report it.
        selectionsSaved = false;
        fillDataSheet(dialog, motor);
    }
}

void DDRForm::on_lookSelBtn_clicked()
{
    // Selections and pictures are matched by index, so whatever removes or moves one must do the
    // same to the other.
    selectionsSaved = runSelectionList(SelectionMode::DirectDrive, &ddrSelections, &reportPictures,
                                       selectionsSaved);
}

// The list run sets selectionsSaved, so the flag returned describes the list as the user has just
// left it.
bool DDRForm::showSelectionResult()
{
    on_lookSelBtn_clicked();
    return selectionsSaved;
}

// --- Data sheet -----------------------------------------------------------------

void DDRForm::setSheetText(int row, int column, const QString& text)
{
    // The table owns the new item and deletes the one it replaces, so cells can be rewritten
    // freely.
    ui->motordataTable->setItem(row, column, new QTableWidgetItem(text));
}

void DDRForm::initDataSheet()
{
    QTableWidget* t = ui->motordataTable;
    setUpDataSheet(t, ui->VchartWidget);
    // Section titles span their label and value columns: 0 and 1 on the left, 2 and 3 on the
    // right.
    t->setSpan(0, 0, 1, 2);
    t->setSpan(11, 0, 1, 2);
    t->setSpan(18, 0, 1, 2);
    t->setSpan(0, 2, 1, 2);
    t->setSpan(9, 2, 1, 2);

    const struct
    {
        int row;
        int column;
        const char* text;
    } labels[] = {
        {0, 0, "计算条件"},         {1, 0, "外加负载质量(kg)"}, {2, 0, "总惯量(kg·cm²)"},
        {3, 0, "安全系数"},         {4, 0, "行程(°)"},          {5, 0, "速度(°/s)"},
        {6, 0, "加速度(°/s²)"},     {7, 0, "停止时间(s)"},      {8, 0, "总时间(s)"},
        {11, 0, "计算结果"},        {12, 0, "等效扭矩(Nm)"},    {13, 0, "加速段扭矩(Nm)"},
        {14, 0, "所需扭矩(Nm)"},    {15, 0, "最大转速(rpm)"},   {16, 0, "最大角加速度(rad/s²)"},
        {17, 0, "惯量比"},          {18, 0, "再生电阻计算"},    {19, 0, "电阻(Ω)"},
        {20, 0, "功率(W)"},         {21, 0, "驱动电压(V)"},     {0, 2, "马达信息"},
        {1, 2, "马达型号"},         {2, 2, "马达规格(mm)"},     {3, 2, "连续转矩(Nm)"},
        {4, 2, "最大转矩(Nm)"},     {5, 2, "持续电流(Arms)"},   {6, 2, "峰值电流(Arms)"},
        {7, 2, "转子惯量(kg·cm²)"}, {9, 2, "驱动器信息"},       {10, 2, "驱动器型号"},
        {11, 2, "额定电压"},        {12, 2, "额定功率(W)"},     {13, 2, "持续电流(Arms)"},
        {14, 2, "峰值电流(Arms)"},  {15, 2, "编码器线型号"},    {16, 2, "动力线型号"}};
    for (const auto& l : labels)
        setSheetText(l.row, l.column, QString::fromUtf8(l.text));
}

// Reads the current profile and torques, so it has to run before another calculation or row click
// changes them.
void DDRForm::fillDataSheet(ddrSevDia* dialog, const DdrMotorRecord& motor)
{
    const SelectionResult sel = dialog->selectionResult;
    const Profile& p = profile;
    setSheetText(1, 1, formatNumber(p.loadMass, 3));
    setSheetText(2, 1, formatNumber(p.loadInertia * kgm2ToKgcm2, 3));
    setSheetText(3, 1, formatNumber(p.safetyFactor, 3));

    if (!ui->stBtn->isChecked()) {
        const char* labels[] = {"行程(°)", "速度(°/s)", "加速度(°/s²)", "停止时间(s)", "总时间(s)"};
        const double values[] = {p.rotationAngle, p.maxSpeed, p.acceleration, p.dwellTime,
                                 p.cycleTime};
        for (int k = 0; k < 5; ++k) {
            setSheetText(4 + k, 0, QString::fromUtf8(labels[k]));
            setSheetText(4 + k, 1, formatNumber(values[k], 3));
        }
        // The distance mode uses one row more, so row 9 may still hold a total time from an
        // earlier sheet. takeItem hands the item over to the caller, or null for an empty cell,
        // and delete takes both.
        delete ui->motordataTable->takeItem(9, 0);
        delete ui->motordataTable->takeItem(9, 1);
    } else {
        const char* labels[] = {"运动距离(°)", "加速时间(s)", "匀速时间(s)",
                                "减速时间(s)", "停止时间(s)", "总时间(s)"};
        const double values[] = {p.rotationAngle, p.accelTime, p.constantTime,
                                 p.decelTime,     p.dwellTime, p.cycleTime};
        for (int k = 0; k < 6; ++k) {
            setSheetText(4 + k, 0, QString::fromUtf8(labels[k]));
            setSheetText(4 + k, 1, formatNumber(values[k], 3));
        }
    }

    setSheetText(12, 1, formatNumber(rmsTorque, 3));
    setSheetText(13, 1, formatNumber(peakTorque, 3));
    setSheetText(14, 1, formatNumber(peakTorque, 3));
    setSheetText(15, 1, formatNumber(p.speedRpm, 3));
    setSheetText(16, 1, formatNumber(p.accelRad, 3));
    setSheetText(17, 1, sheetNumber(inertiaRatio(motor, p.loadInertia)));
    setSheetText(19, 1, sel.value(DdrSelection::BrakeResistance));
    setSheetText(20, 1, sel.value(DdrSelection::BrakePower));
    setSheetText(21, 1, sel.value(DdrSelection::DriveVoltage));

    setSheetText(1, 3, motor.value(0));
    setSheetText(2, 3, motor.value(9));
    setSheetText(3, 3, motor.value(1));
    setSheetText(4, 3, motor.value(2));
    setSheetText(5, 3, motor.value(3));
    setSheetText(6, 3, motor.value(4));
    // The record holds kg·m²: a rotor of 0.002 is written as 20 kg·cm².
    setSheetText(7, 3, formatNumber(recordNumber(motor, 6) * kgm2ToKgcm2, 3));

    const QStringList& drive = dialog->chosenDrive;
    setSheetText(10, 3, sel.value(DdrSelection::DriveModel));
    setSheetText(11, 3, sel.value(DdrSelection::DriveVoltage));
    setSheetText(12, 3, sel.value(DdrSelection::DrivePower));
    setSheetText(13, 3, DriveCodes::driveCurrentText(drive, 1));
    setSheetText(14, 3, DriveCodes::driveCurrentText(drive, 2));
    setSheetText(15, 3, sel.value(DdrSelection::EncoderCable));
    setSheetText(16, 3, sel.value(DdrSelection::PowerCable));

    // Centring comes after the last setSheetText, since each call puts in a new item with default
    // alignment. The picture is taken last so that it shows the finished sheet.
    centreAllItems(ui->motordataTable);
    showAndKeepSheetPicture(this, ui->stackedWidget, ui->page_2, ddrSelections, dialog,
                            reportPictures);
}
