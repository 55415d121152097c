/*
 * Works out the regenerative resistor for a servo, linear or direct-drive motor and its drive.
 * Field edits go through commitField into inputValues, and validateInputs then checks the fields
 * of the selected kind. For a servo the combo boxes give the series, voltage and power; for the
 * other two kinds the picked motorRow and the speed do. Both ways fill the same shared texts,
 * which pickDriveRow turns into the drive's figures for calculateRegen. The shown results are
 * cleared when an input or the drive choice changes.
 */
#include "regen/calcurrdia.h"
#include "ui_calcurrdia.h"

#include "regen/screndia.h"
#include "toolkit/formstyle.h"
#include "toolkit/jcalculatedialog.h"
#include "toolkit/inputcommit.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/sizingformparts.h"
#include "toolkit/textindialog.h"

#include <QMessageBox>
#include <QMouseEvent>

namespace {

// The values double as the indexes of comboBox_4 and the pages of stackedWidget, so the three
// orders have to stay the same.
enum Kind { Servo = 0, Linear = 1, DirectDrive = 2 };

} // namespace

CalcuRRDia::CalcuRRDia(MotorDatabase* motorDb, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CalcuRRDia)
    , motorDb(motorDb)
{
    // Creates the widgets used below and connects the on_ slots by name, so from here on a change
    // to a combo box also runs its handler.
    ui->setupUi(this);
    // Each entry's number is the index into inputValues and the one passed to commitField.
    // lineEdit_8 and lineEdit_9 are absent because they only show the picked motor.
    normalEditStyle = bindFieldStore(fields, inputValues, unitFactors, commitGuards,
                                     {{1, ui->lineEdit_1, 0.001},
                                      {4, ui->lineEdit_4, 0},
                                      {2, ui->lineEdit_2, 0.001},
                                      {3, ui->lineEdit_3, 0.001},
                                      {7, ui->lineEdit_7, 0.001},
                                      {5, ui->lineEdit_5, 0.001},
                                      {6, ui->lineEdit_6, 0.001},
                                      {11, ui->lineEdit_11, 0.001},
                                      {10, ui->lineEdit_10, 0.001},
                                      {12, ui->lineEdit_12, 0.001}});

    buildDriveTables();
    fillPowerCombo(driveTables[RegenDrives::T6]);
    applyFormStyleSheetsOptionalButtons(this, false);
    validateInputs();
    ui->stackedWidget->setCurrentIndex(Servo);
    setWindowTitle(QStringLiteral("再生电阻计算"));
}

CalcuRRDia::~CalcuRRDia()
{
    delete ui;
}

void CalcuRRDia::buildDriveTables()
{
    RegenDrives::appendDriveTables(driveTables);
}

// --------------------------------------------------------------- inputs

void CalcuRRDia::commitField(int index)
{
    // The old value is kept so that leaving a field without changing its value keeps the shown
    // results.
    const double old = inputValues[index];
    fields.commit(index);
    if (inputValues[index] != old)
        clearResults();
    validateInputs();
}

// A result stands only beside the inputs and the drive it was worked out for.
void CalcuRRDia::clearResults()
{
    ui->RROK->clear();
    ui->RRange->clear();
    ui->RP->clear();
}

void CalcuRRDia::on_lineEdit_1_editingFinished()
{
    commitField(1);
}
void CalcuRRDia::on_lineEdit_4_editingFinished()
{
    commitField(4);
}
void CalcuRRDia::on_lineEdit_2_editingFinished()
{
    commitField(2);
}
void CalcuRRDia::on_lineEdit_3_editingFinished()
{
    commitField(3);
}
void CalcuRRDia::on_lineEdit_7_editingFinished()
{
    commitField(7);
}
void CalcuRRDia::on_lineEdit_5_editingFinished()
{
    commitField(5);
}
void CalcuRRDia::on_lineEdit_6_editingFinished()
{
    commitField(6);
}
void CalcuRRDia::on_lineEdit_10_editingFinished()
{
    commitField(10);
}
void CalcuRRDia::on_lineEdit_11_editingFinished()
{
    commitField(11);
}
void CalcuRRDia::on_lineEdit_12_editingFinished()
{
    commitField(12);
}

bool CalcuRRDia::checkFields(std::initializer_list<int> indexes)
{
    bool ok = true;
    // checkOne stands before ok in the condition, so one failing field does not stop the others
    // from being checked.
    for (int index : indexes)
        ok = fields.checkOne(index) && ok;
    return ok;
}

// For a servo, driveValid stays as fillPowerCombo left it. For the other two kinds
// validateMotorPage sets it anew, so this has to run after anything that refills the powers.
bool CalcuRRDia::validateInputs()
{
    switch (ui->comboBox_4->currentIndex()) {
    case Servo:
        return checkFields({1, 2, 3, 4});
    case Linear:
    case DirectDrive:
        return validateMotorPage();
    default:
        return true;
    }
}

// The page's three inputs and a picked motor; then the drive that motor calls
// for at the page's speed.
bool CalcuRRDia::validateMotorPage()
{
    const bool linear = ui->comboBox_4->currentIndex() == Linear;
    const bool ok = linear ? checkFields({5, 6, 7}) : checkFields({10, 11, 12});
    if (!ok || motorRow.isEmpty()) {
        driveValid = false;
        return false;
    }
    chooseDrive(linear ? Regen::linearDriveChoice(motorRow, inputValues[5])
                       : Regen::ddrDriveChoice(motorRow, inputValues[10]));
    // True speaks for the inputs only. A motor without a matching drive shows in driveValid, which
    // on_pushButton_clicked tests separately to give its own message.
    return true;
}

// A motor whose voltage and drive power have no catalogue row has no drive to
// size the resistor for; calculating with empty figures would claim 0 Ω.
void CalcuRRDia::chooseDrive(const Regen::DriveChoice& choice)
{
    seriesText = choice.series;
    voltageText = choice.voltage;
    drivePowerText = choice.power;
    driveValid = pickDriveRow(driveTables[RegenDrives::T6]);
}

// --------------------------------------------------------------- drive choice

void CalcuRRDia::fillPowerCombo(QList<DriveRecord> table)
{
    const QStringList powers = Regen::powerList(table, seriesText, voltageText);
    if (powers.isEmpty()) {
        drivePowerText = QStringLiteral("0");
        ui->comboBox_3->clear();
        driveValid = false;
        return;
    }
    drivePowerText = powers.first();
    // Changing the list runs on_comboBox_3_currentIndexChanged: clear() moves the index to -1,
    // whose text is empty, then addItems() moves it to 0. For a servo, drivePowerText is therefore
    // the first power again when pickDriveRow reads it.
    ui->comboBox_3->clear();
    ui->comboBox_3->addItems(powers);
    pickDriveRow(table);
    driveValid = true;
}

// Matches a row by the shared series, voltage and power texts. The three figures are overwritten
// whether or not a row is found, so those of the previous drive do not linger.
bool CalcuRRDia::pickDriveRow(QList<DriveRecord> table)
{
    const Regen::DriveRowTexts row =
        Regen::matchDriveRow(table, seriesText, voltageText, drivePowerText);
    capacitanceText = row.capacitance;
    resistanceText = row.resistance;
    minResistorPowerText = row.minResistorPower;
    return row.found;
}

void CalcuRRDia::refillPowers()
{
    // A series without a table leaves the power list and driveValid as they were.
    if (const QList<DriveRecord>* table = RegenDrives::tableOfSeries(driveTables, seriesText))
        fillPowerCombo(*table);
}

void CalcuRRDia::on_comboBox_currentIndexChanged(int index)
{
    clearResults();
    seriesText = ui->comboBox->itemText(index);
    // Unless the voltage is already the first one, this runs on_comboBox_2_currentIndexChanged,
    // which refills the powers by seriesText; that is why seriesText is set first. At index 0 no
    // signal comes, hence the refill below.
    ui->comboBox_2->setCurrentIndex(0);
    refillPowers();
    validateInputs();
}

void CalcuRRDia::on_comboBox_2_currentIndexChanged(int index)
{
    clearResults();
    voltageText = ui->comboBox_2->itemText(index);
    refillPowers();
    validateInputs();
}

void CalcuRRDia::on_comboBox_3_currentIndexChanged(int index)
{
    clearResults();
    drivePowerText = ui->comboBox_3->itemText(index);
    validateInputs();
}

// --------------------------------------------------------------- calculation

void CalcuRRDia::warn(const QString& text)
{
    clearResults(); // no old result beside a refusal
    QMessageBox::information(this, QStringLiteral("警告"), text, QMessageBox::Cancel);
}

void CalcuRRDia::on_pushButton_clicked()
{
    if (!validateInputs()) {
        warn(QStringLiteral("计算参数填写未满足要求！"));
        return;
    }
    if (!driveValid) {
        warn(QStringLiteral("未选择正确的驱动器参数！"));
        return;
    }
    // For a servo, choosing another power has only changed drivePowerText so far. Without this
    // lookup the figures of the first power in the list would be used.
    if (const QList<DriveRecord>* table = RegenDrives::tableOfSeries(driveTables, seriesText))
        pickDriveRow(*table);
    calculateRegen();
}

// The motor's own share is added to the load's: for a servo from field 4, otherwise from column 6
// of motorRow. An index outside the three kinds passes zero energy and time on.
void CalcuRRDia::calculateRegen()
{
    double energy = 0;
    double time = 0;
    switch (ui->comboBox_4->currentIndex()) {
    case Servo:
        energy = Regen::rotaryEnergy(inputValues[4] + inputValues[1], inputValues[2]);
        time = inputValues[3];
        break;
    case Linear:
        energy = Regen::linearEnergy(recordNumber(motorRow, 6) + inputValues[7], inputValues[5]);
        time = inputValues[6];
        break;
    case DirectDrive:
        energy = Regen::rotaryEnergy(recordNumber(motorRow, 6) + inputValues[11], inputValues[10]);
        time = inputValues[12];
        break;
    default:
        break;
    }
    Regen::DriveRowTexts drive;
    drive.capacitance = capacitanceText;
    drive.resistance = resistanceText;
    drive.minResistorPower = minResistorPowerText;
    const Regen::RegenResult result = Regen::regenResult(energy, time, voltageText, drive);
    ui->RROK->setText(result.need);
    ui->RRange->setText(result.resistance);
    ui->RP->setText(result.power);
}

// --------------------------------------------------------------- reset and kind

void CalcuRRDia::on_pushButton_2_clicked()
{
    for (double& v : inputValues)
        v = 0;
    for (const NumericField& f : fields.fields())
        setEditNumber(0, f.edit);
    ui->lineEdit_8->clear();
    ui->lineEdit_9->clear();
    // Cleared before the combo boxes move, because their handlers call validateInputs; with an
    // empty row it cannot choose a drive for the old motor again.
    motorRow.clear();
    clearResults();
    ui->comboBox->setCurrentIndex(0);
    ui->comboBox_2->setCurrentIndex(0);
    // chooseDrive changes these texts without moving the combo boxes, and a box already at index 0
    // signals nothing, so both are set directly.
    seriesText = RegenDrives::seriesNames().first();
    voltageText = RegenDrives::lowVoltage;
    fillPowerCombo(driveTables[RegenDrives::T6]);
    ui->comboBox_3->setCurrentIndex(0);
    // fillPowerCombo can leave driveValid true; for a linear or direct-drive motor this makes it
    // false again, as no motor is picked.
    validateInputs();
}

void CalcuRRDia::on_comboBox_4_currentIndexChanged(int index)
{
    // comboBox_4 already holds the new index here, so the reset validates the fields of the new
    // kind.
    on_pushButton_2_clicked();
    ui->stackedWidget->setCurrentIndex(index);
    validateInputs();
}

// --------------------------------------------------------------- tools

void CalcuRRDia::runInertiaCalculator(int index)
{
    JCalculateDialog calculator(nullptr);
    if (fields.runCalculator(index, calculator))
        clearResults();
    validateInputs();
}

void CalcuRRDia::on_motorCulBtn_2_clicked()
{
    runInertiaCalculator(1);
}
void CalcuRRDia::on_motorCulBtn_4_clicked()
{
    runInertiaCalculator(11);
}

void CalcuRRDia::searchMotor(int kind)
{
    TextInDialog input(nullptr);
    input.exec();
    if (!input.accepted)
        return;
    ScrenDia picker(motorDb, nullptr);
    switch (kind) {
    case Linear:
        picker.searchLinearMotors(input.inputText);
        break;
    case DirectDrive:
        picker.searchDdrMotors(input.inputText);
        break;
    default:
        picker.searchServoMotors(input.inputText);
        break;
    }
    picker.exec();
    if (!picker.picked)
        return; // a picker closed without a pick changes nothing
    if (kind == Servo) {
        // A picked 2.5 kg·cm² becomes 0.00025. Picking a motor with the inertia already held keeps
        // the results.
        const double inertia = picker.pickedInertia * 0.0001; // kg·cm² -> kg·m²
        if (inertia != inputValues[4])
            clearResults();
        inputValues[4] = inertia;
        setEditNumber(inputValues[4], ui->lineEdit_4);
    } else if (!picker.pickedRow.isEmpty()) {
        if (picker.pickedRow != motorRow)
            clearResults();
        // The whole row is kept, since both the drive choice and calculateRegen read from it.
        motorRow = picker.pickedRow;
        (kind == Linear ? ui->lineEdit_8 : ui->lineEdit_9)->setText(motorRow.value(0));
    }
    // For a linear or direct-drive motor, this call chooses the drive for the new pick.
    validateInputs();
}

void CalcuRRDia::on_motorCulBtn_3_clicked()
{
    searchMotor(Servo);
}
void CalcuRRDia::on_motorCulBtn_5_clicked()
{
    searchMotor(Linear);
}
void CalcuRRDia::on_motorCulBtn_6_clicked()
{
    searchMotor(DirectDrive);
}

// A press beside the field being edited finishes its editing.
void CalcuRRDia::mousePressEvent(QMouseEvent* event)
{
    endEditOnPress(this, event);
}
