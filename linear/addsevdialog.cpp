/*
 * Lets the user complete one chosen linear motor or linear module with a drive, cables and
 * remarks, and turns the choices into one flat list of texts. Both constructors run buildCommon,
 * showMotorAndDrive and startCablesAndBraking in that order, because the braking figures need the
 * drive row found in the second step. Afterwards the cable and module option slots replace one
 * piece of a code list and show the joined list again. OK gathers the widget texts and the kept
 * members into selectionResult and marks the dialog accepted.
 */
#include "linear/addsevdialog.h"
#include "ui_addsevdialog.h"

#include "motordb/drivecodes.h"
#include "results/selectionkeeping.h"
#include "toolkit/formstyle.h"
#include "toolkit/pixwidget.h"

namespace {
const QString notAvailable = QStringLiteral("N/A");
const int moduleHeight = 620;
} // namespace

// A motor dialog leaves basePicture null and moduleCodePieces empty; the module slots test for
// this, so they have no effect here.
addSevDialog::addSevDialog(const LinearMotionData& motionData, int numberedFlag,
                           const LinearMotorRecord& row, QWidget* parent)
    : SelectionDialog(parent)
    , ui(new Ui::addSevDialog)
    , motion(motionData)
{
    buildCommon(row);
    numbered = numberedFlag;
    showMotorAndDrive();
    ui->groupBox_7->hide();
    setFixedHeight(600);
    startCablesAndBraking();
}

addSevDialog::addSevDialog(const LinearMotionData& motionData, const LinearMotorRecord& row,
                           QWidget* parent)
    : SelectionDialog(parent)
    , ui(new Ui::addSevDialog)
    , motion(motionData)
{
    buildCommon(row);
    baseModels = moduleBases(row);
    // moduleBases keeps empty parts, so the list has at least one entry and first() is valid even
    // for an empty field.
    const QString first = baseModels.first();
    basePicture =
        new PixWidget(QStringLiteral(":/rec/") + first + QStringLiteral(".png"), ui->pixwid);
    basePicture->fitInto(330, 250);
    ui->pnEdit->hide();
    ui->apEdit->hide();
    // Must be filled before addItems below: the first item added to the empty box changes its
    // current index and so already runs on_mozukuanBox_currentIndexChanged, which writes the base
    // piece.
    moduleCodePieces = ModuleCode::initialPieces(first, row.value(LinearField::MotorCode));
    ui->name->setText(moduleCodePieces.join(QString()));
    ui->mozukuanBox->addItems(baseModels);
    ui->mozukuanBox->setCurrentIndex(0);
    isModule = true;
    showMotorAndDrive();
    startCablesAndBraking();
    // The platform options stand beside the drive and cables, so the dialog
    // fits the main window with room for both free edits.
    setFixedHeight(moduleHeight);
    resize(sizeHint().width(), moduleHeight);
}

addSevDialog::~addSevDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void addSevDialog::buildCommon(const LinearMotorRecord& row)
{
    ui->setupUi(this);
    driveTable = DriveCodes::driveTableRows();
    applyFormStyleSheets(this);
    // Short input is padded, here with zeros and below with empty texts, so the at() calls in
    // showMotorAndDrive stay in range.
    if (motion.size() < LinearMotion::Count)
        motion.resize(LinearMotion::Count);
    motorRow = row;
    while (motorRow.size() < LinearField::Count)
        motorRow.append(QString());
}

void addSevDialog::startCablesAndBraking()
{
    // The lists come first and the edits show their join, so text and pieces agree from the start.
    encoderCablePieces = CablePieces::encoderInitial();
    powerCablePieces = CablePieces::powerInitial();
    ui->encoEdit->setText(encoderCablePieces.join(QString()));
    ui->powEdit->setText(powerCablePieces.join(QString()));
    showBraking();
    setWindowTitle(QStringLiteral("添加驱动器"));
}

void addSevDialog::showMotorAndDrive()
{
    ui->motor->setText(motorRow.at(LinearField::Model));
    ui->moArms->setText(motorRow.at(LinearField::ContinuousCurrent) + QStringLiteral("Arms"));
    ui->moAm->setText(motorRow.at(LinearField::PeakCurrent) + QStringLiteral("Arms"));

    driveModel = motorRow.at(LinearField::PulseDrive);
    // The rule may write the voltage letter into driveModel, so it runs before the drive row is
    // looked up. When it returns false, the voltage text set in the form stays.
    if (applyHighVoltageRule(driveModel, recordNumber(motorRow, LinearField::BackEmf),
                             recordNumber(motorRow, LinearField::LowMaxSpeed),
                             motion.at(LinearMotion::MaxSpeed)))
        ui->sevV->setText(QStringLiteral("AC380V"));

    chosenDrive = showChosenDrive(driveTable, driveModel, ui->servo, ui->sevArms, ui->sevAm);
}

QString addSevDialog::driveCurrent(int column) const
{
    return DriveCodes::driveCurrentText(chosenDrive, column);
}

void addSevDialog::showBraking()
{
    // The two texts are kept as members because on_okBtn_clicked stores them from there, not from
    // the edits.
    const BrakingFigures f = brakingFigures(motion, chosenDrive);
    regenResistance = f.resistance;
    regenPower = f.power;
    ::showBraking(f, ui->RokEdit, ui->RREdit, ui->RWEdit);
}

void addSevDialog::setSelectionIndex(int n)
{
    // A module dialog has numbered 0, so its name stays the order code.
    if (!numbered)
        return;
    selectionNumber = n;
    ui->name->setText(selectionName(n));
}

void addSevDialog::on_okBtn_clicked()
{
    // One count serves the motor, drive and both cables; a module's base takes it too.
    const QString count = ui->motornumBox->currentText();
    SelectionResult r;
    r << ui->motor->text() << count << ui->motorRemark->text() << ui->servo->text() << count
      << ui->servoRemark->text() << ui->sevV->text();
    // Readers find entries by position. These four push the later ones back by 4, and the two
    // module entries further down push the drive power back by 6: counted from 0 it is entry 24
    // for a motor and 30 for a module.
    if (isModule)
        r << ui->mozukuanBox->currentText().left(6) << count << limitSwitch << appearance;
    r << ui->encoEdit->text() << count << ui->encoRemark->text() << ui->comboBox->currentText()
      << ui->comboBox_2->currentText() << ui->comboBox_3->currentText()
      << ui->comboBox_4->currentText() << ui->comboBox_5->currentText() << ui->powEdit->text()
      << count << ui->powRemark->text() << ui->comboBox_6->currentText()
      << ui->comboBox_7->currentText() << ui->comboBox_8->currentText() << ui->name->text()
      << regenResistance << regenPower;
    if (isModule)
        r << ModuleCode::afterColon(ui->encoBox->currentText())
          << ModuleCode::resolutionText(ui->dioBox->currentText());
    r << (chosenDrive.isEmpty() ? notAvailable
                                : QStringLiteral("%1").arg(DriveCodes::modelPower(driveModel)));
    selectionResult = r;
    accepted = true;
    close();
}

void addSevDialog::on_noBtn_clicked()
{
    // selectionResult is not touched, so it still holds what the last OK stored.
    accepted = false;
    close();
}

void addSevDialog::on_servoMode_currentIndexChanged(int index)
{
    if (!setInterfaceLetter(driveModel, index))
        return;
    // driveModel takes the new letter even without a matching drive row; only the shown text is
    // then left alone.
    if (!chosenDrive.isEmpty())
        ui->servo->setText(driveModel);
}

// Replaces one piece and rebuilds the whole text: length item 1 turns "EC3TKLIC08C08" into
// "EC5TKLIC08C08". An item outside the option's list leaves the pieces as they were.
void addSevDialog::setEncoderPiece(int position, int item)
{
    QString piece;
    if (CablePieces::encoderPiece(position, item, &piece) && position < encoderCablePieces.size())
        encoderCablePieces[position] = piece;
    ui->encoEdit->setText(encoderCablePieces.join(QString()));
}

// Works like setEncoderPiece: ring item 1 turns "PC3TKP04" into "PC3TK-MRP04".
void addSevDialog::setPowerPiece(int position, int item)
{
    QString piece;
    if (CablePieces::powerPiece(position, item, &piece) && position < powerCablePieces.size())
        powerCablePieces[position] = piece;
    ui->powEdit->setText(powerCablePieces.join(QString()));
}

// The box numbers do not follow the piece positions, so each slot names its own. The index is used
// as the list index, so the form's items must keep the order of the lists in CablePieces.
void addSevDialog::on_comboBox_currentIndexChanged(int index)
{
    setEncoderPiece(CablePieces::EncHall, index);
}
void addSevDialog::on_comboBox_2_currentIndexChanged(int index)
{
    setEncoderPiece(CablePieces::EncLimit, index);
}
void addSevDialog::on_comboBox_3_currentIndexChanged(int index)
{
    setEncoderPiece(CablePieces::EncType, index);
}
void addSevDialog::on_comboBox_4_currentIndexChanged(int index)
{
    setEncoderPiece(CablePieces::EncBrand, index);
}
void addSevDialog::on_comboBox_5_currentIndexChanged(int index)
{
    setEncoderPiece(CablePieces::EncLength, index);
}
void addSevDialog::on_comboBox_6_currentIndexChanged(int index)
{
    setPowerPiece(CablePieces::PowBrand, index);
}
void addSevDialog::on_comboBox_7_currentIndexChanged(int index)
{
    setPowerPiece(CablePieces::PowLength, index);
}
void addSevDialog::on_comboBox_8_currentIndexChanged(int index)
{
    setPowerPiece(CablePieces::PowRing, index);
}

void addSevDialog::setModulePiece(int position, const QString& piece)
{
    // The list is empty in a motor dialog, where the mover count box still calls this; without the
    // test the index would be out of range.
    if (moduleCodePieces.size() != ModuleCode::Count)
        return;
    moduleCodePieces[position] = piece;
    ui->name->setText(moduleCodePieces.join(QString()));
}

void addSevDialog::on_mozukuanBox_currentIndexChanged(const QString& base)
{
    if (basePicture)
        basePicture->setPicture(QStringLiteral(":/rec/") + base + QStringLiteral(".png"));
    // Base and stroke pieces carry their own "-"; the data sheet cuts that last character off
    // again.
    setModulePiece(ModuleCode::Base, base + QLatin1Char('-'));
}

void addSevDialog::on_spinBox_valueChanged(const QString& text)
{
    setModulePiece(ModuleCode::Stroke, text + QLatin1Char('-'));
}

void addSevDialog::on_encoBox_currentIndexChanged(const QString& item)
{
    // Only the letter before the colon enters the code: "G:光栅" gives "G". The text after it is
    // stored on OK.
    setModulePiece(ModuleCode::Encoder, item.left(1));
}

void addSevDialog::on_dioBox_currentIndexChanged(const QString& item)
{
    setModulePiece(ModuleCode::Resolution, item.left(1));
}

void addSevDialog::on_motornumBox_currentIndexChanged(const QString& text)
{
    setModulePiece(ModuleCode::Movers, text);
}

// "其他" (item 2) opens the free edit; any other item empties and hides it.
static void showFreeEdit(QLineEdit* edit, int index)
{
    edit->setVisible(index == 2);
    // clear() itself raises no editingFinished, so emptying the edit does not overwrite the stored
    // choice.
    if (index != 2)
        edit->clear();
}

void addSevDialog::on_pnBox_currentIndexChanged(int index)
{
    showFreeEdit(ui->pnEdit, index);
}

void addSevDialog::on_pnBox_currentIndexChanged(const QString& text)
{
    // For item 2 this stores the item's own text, until the free edit is finished and replaces it.
    limitSwitch = text;
}

void addSevDialog::on_pnEdit_editingFinished()
{
    limitSwitch = ui->pnEdit->text();
}

void addSevDialog::on_appearanceBox_currentIndexChanged(int index)
{
    showFreeEdit(ui->apEdit, index);
}

void addSevDialog::on_appearanceBox_currentIndexChanged(const QString& text)
{
    appearance = text;
}

void addSevDialog::on_apEdit_editingFinished()
{
    appearance = ui->apEdit->text();
}
