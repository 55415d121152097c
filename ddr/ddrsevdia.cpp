/*
 * Works out the drive, cable codes and braking figures for one motor and packs them into
 * selectionResult on OK. The constructor derives driveModel from the motor and its top speed,
 * looks up chosenDrive for it and bases the braking check on that row. Later changes are narrower:
 * an option box rewrites one piece of a cable code and the servo mode box one letter of
 * driveModel, without a new lookup or braking check.
 */
#include "ddr/ddrsevdia.h"
#include "ui_ddrsevdia.h"

#include "ddr/ddrcalculation.h"
#include "motordb/drivecodes.h"
#include "results/selectionkeeping.h"
#include "toolkit/formstyle.h"

using namespace DdrCalc;

namespace {
const QString notAvailable = QStringLiteral("N/A");
}

// Each step feeds the next: the table must be loaded and driveModel settled before chooseDrive,
// and updateRegenResult needs both motorRow and chosenDrive.
ddrSevDia::ddrSevDia(const DdrMotionData& motion, const DdrMotorRecord& motor, QWidget* parent)
    : SelectionDialog(parent)
    , ui(new Ui::ddrSevDia)
{
    ui->setupUi(this);
    initDriveTable();
    motorRow = motor;
    ui->motor->setText(motor.value(0));
    ui->moArms->setText(motor.value(3) + QStringLiteral("Arms"));
    ui->moAm->setText(motor.value(4) + QStringLiteral("Arms"));

    bool high = false;
    driveModel = applyVoltageRule(motor.value(10), backEmfVoltage(motor, motion.maxSpeed), &high);
    // Below the 250 V limit the label keeps the text from the form.
    if (high)
        ui->sevV->setText(QStringLiteral("AC380V"));
    chooseDrive();
    setFixedHeight(580);

    encoderCablePieces = initialEncoderPieces();
    showEncoderCode();
    powerCablePieces = initialPowerPieces();
    showPowerCode();

    updateRegenResult(motion);
    setWindowTitle(QStringLiteral("添加驱动器"));
}

ddrSevDia::~ddrSevDia()
{
    delete ui;
}

void ddrSevDia::initDriveTable()
{
    applyFormStyleSheets(this);
    driveTable = DriveCodes::driveTableRows();
}

void ddrSevDia::chooseDrive()
{
    chosenDrive = showChosenDrive(driveTable, driveModel, ui->servo, ui->sevArms, ui->sevAm);
}

// Rotor and load brake together, so 0.002 and 0.018 kg·m² count as 0.02. The two texts are kept in
// members because the OK slot copies them into the result.
void ddrSevDia::updateRegenResult(const DdrMotionData& motion)
{
    const double inertia = systemInertia(motorRow, motion.loadInertia);
    const Braking b = brakingCheck(motion.maxSpeed, motion.deceleration, inertia, chosenDrive);
    regenResistance = b.resistance;
    regenPower = b.power;
    showBraking(b, ui->RokEdit, ui->RREdit, ui->RWEdit);
}

void ddrSevDia::setSelectionIndex(int n)
{
    selectionNumber = n;
    ui->name->setText(selectionName(n));
}

void ddrSevDia::showEncoderCode()
{
    ui->encoEdit->setText(joinCode(encoderCablePieces));
}

void ddrSevDia::showPowerCode()
{
    ui->powEdit->setText(joinCode(powerCablePieces));
}

void ddrSevDia::changeCable(CableOption option, int item)
{
    // An option not listed here counts as a power cable option, so a new encoder option has to be
    // added to this test.
    const bool encoder =
        option == CableOption::EncoderLength || option == CableOption::EncoderBrand ||
        option == CableOption::EncoderType || option == CableOption::EncoderSpecial;
    setCablePiece(encoder ? encoderCablePieces : powerCablePieces, option, item);
    if (encoder)
        showEncoderCode();
    else
        showPowerCode();
}

void ddrSevDia::on_okBtn_clicked()
{
    const QString quantity = ui->motorNum->text();
    // The dialog can run again; without clearing, the new texts would follow the old 17 and
    // readers by index would still get the old ones.
    selectionResult.clear();
    // The order is that of the DdrSelection indices, by which the data sheet reads the texts. One
    // quantity serves motor, drive and both cables. The drive power is N/A without a table row,
    // even though driveModel may hold a model.
    selectionResult << ui->motor->text() << quantity << ui->motorRemark->text() << ui->servo->text()
                    << quantity << ui->servoRemark->text() << ui->encoEdit->text() << quantity
                    << ui->encoRemark->text() << ui->powEdit->text() << quantity
                    << ui->powRemark->text() << ui->name->text() << regenResistance << regenPower
                    << ui->sevV->text()
                    << (chosenDrive.isEmpty()
                            ? notAvailable
                            : QStringLiteral("%1").arg(DriveCodes::modelPower(driveModel)));
    accepted = true;
    close();
}

void ddrSevDia::on_noBtn_clicked()
{
    // Resets the flag of an earlier accepted run; selectionResult keeps that run's texts.
    accepted = false;
    close();
}

// Box numbers do not follow the order of the options: box 4 is the brand and box 5 the length.
void ddrSevDia::on_comboBox_4_currentIndexChanged(int index)
{
    changeCable(CableOption::EncoderBrand, index);
}

void ddrSevDia::on_comboBox_5_currentIndexChanged(int index)
{
    changeCable(CableOption::EncoderLength, index);
}

void ddrSevDia::on_comboBox_3_currentIndexChanged(int index)
{
    changeCable(CableOption::EncoderType, index);
}

void ddrSevDia::on_comboBox_9_currentIndexChanged(int index)
{
    changeCable(CableOption::EncoderSpecial, index);
}

void ddrSevDia::on_comboBox_7_currentIndexChanged(int index)
{
    changeCable(CableOption::PowerLength, index);
}

void ddrSevDia::on_comboBox_6_currentIndexChanged(int index)
{
    changeCable(CableOption::PowerBrand, index);
}

void ddrSevDia::on_comboBox_8_currentIndexChanged(int index)
{
    changeCable(CableOption::PowerRing, index);
}

void ddrSevDia::on_comboBox_10_currentIndexChanged(int index)
{
    changeCable(CableOption::PowerSpecial, index);
}

void ddrSevDia::on_servoMode_currentIndexChanged(int index)
{
    // A combo box reports -1 when it has no current item, and that must not reach the model.
    if (index != 0 && index != 1)
        return;
    // The letter changes even when no drive was found, so driveModel and the text shown may
    // differ.
    driveModel = withInterfaceLetter(driveModel, index);
    // Without a table row the drive stays "N/A": a model of its own would
    // read as a chosen drive.
    if (!chosenDrive.isEmpty())
        ui->servo->setText(driveModel);
}

void ddrSevDia::on_name_editingFinished()
{
}
