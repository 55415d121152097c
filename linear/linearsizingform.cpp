/*
 * Runs the sizing page for linear motors or, by formKind, linear modules, from typed inputs to
 * candidates, selections and a data sheet. Edits are committed into inputValues, checkInputs tests
 * those of the current mode, and calculateProfile turns them into the shared profile that feeds
 * the result fields, charts, screening and sheet. screenMotors fills candidates, whose order
 * matches the table rows, and addSevro opens a drive dialog for the row whose button was pressed.
 * Accepted selections end in fillDataSheet, which combines the profile, the motor row and the
 * dialog's result.
 */
#include "linear/linearsizingform.h"
#include "ui_linearsizingform.h"

#include "linear/addsevdialog.h"
#include "motordb/motordatabase.h"
#include "results/selectionkeeping.h"
#include "results/selresultdialog.h"
#include "toolkit/formstyle.h"
#include "toolkit/inputcommit.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/profilecharts.h"
#include "toolkit/sizingformparts.h"
#include "toolkit/tablerowbutton.h"

#include <QMouseEvent>
#include <QPushButton>

namespace {
// Compared with the stored resistance text, so it must stay equal to the "N/A" that the braking
// check gives when no resistor is needed.
const QString notAvailable = QStringLiteral("N/A");
} // namespace

// The order of the steps matters: the edits are bound before resetInputs writes to them, and the
// charts exist before checkInputs, which draws on them or clears them.
LinearSizingForm::LinearSizingForm(Kind kind, MotorDatabase* db, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LinearSizingForm)
    , motorDb(db)
    , formKind(kind)
{
    ui->setupUi(this);
    if (kind == Kind::Module) {
        // The module keeps its data sheet on the fourth page, after an empty one.
        auto* empty = new QWidget;
        empty->setObjectName(QStringLiteral("page_3"));
        // Inserting at index 2 moves the pages from there on back by one.
        ui->stackedWidget->insertWidget(2, empty);
        ui->stackedWidget->setCurrentIndex(0);
    }
    // By line-edit number minus 1.
    normalEditStyle = bindFieldStore(fields, inputValues, unitFactors, commitGuards,
                                     {{0, ui->lineEdit_1, 0.001},
                                      {1, ui->lineEdit_2, 0},
                                      {2, ui->lineEdit_3, 0},
                                      {3, ui->lineEdit_4, -90, 90},
                                      {4, ui->lineEdit_5, 0, 1},
                                      {5, ui->lineEdit_6, 0.001},
                                      {6, ui->lineEdit_7, 0.001},
                                      {7, ui->lineEdit_8, 0.001},
                                      {8, ui->lineEdit_9, 0.001},
                                      {9, ui->lineEdit_10, 0.001},
                                      {10, ui->lineEdit_11, 0.001},
                                      {11, ui->lineEdit_12, 0.001},
                                      {12, ui->lineEdit_13, 0.001},
                                      {13, ui->lineEdit_14, 1, 2}});
    // Reaches the edits through fields.edit(), so it needs the binding above.
    resetInputs();

    applyFormStyleSheets();
    charts = new ProfileCharts(ProfileChartTexts::thrust(), ui->graphicsView, ui->Vchart,
                               ui->widget_3, ui->t, ui->f, ui->v, this);
    initMotorTable();

    attachDropDownPanel(ui->chartBtn, ui->chartMenu);

    showSpeedModeInputs();
    checkInputs();

    ui->stackedWidget->setCurrentIndex(0);
    ui->widget_3->hide();
    // Reads the mode button and formKind to choose its labels, so it needs the finished form.
    initDataSheet();
}

LinearSizingForm::~LinearSizingForm()
{
    // The dialogs are created without a parent widget, so this list is what frees them.
    qDeleteAll(linearSelections);
    delete ui;
}

void LinearSizingForm::applyFormStyleSheets()
{
    ::applyFormStyleSheets(this);
    styleReadoutLabels(ui->f, ui->v);
}

void LinearSizingForm::commitLineEdit(int index)
{
    fields.commit(index);
}

void LinearSizingForm::commitAndCheck(int index)
{
    // The commit comes first so that the check and the profile use the new value.
    commitLineEdit(index);
    checkInputs();
}

// A true return also means that profile has just been recalculated from the current inputs;
// callers rely on this.
bool LinearSizingForm::checkInputs()
{
    using namespace LinearInput;
    bool ok = true;
    // checkOne stands left of && on purpose: with ok first, one failed field would keep the later
    // ones from being checked at all.
    for (int i : {Mass, Resistance, Reaction, Tilt, Friction})
        ok = fields.checkOne(i) && ok;
    if (ui->stBtn->isChecked()) {
        ok = fields.checkOne(Distance) && ok;
        ok = fields.checkOne(AccelTime) && ok;
        // Only the trapezoid, item 0, has a constant phase. For a triangle its time is neither
        // shown nor required.
        if (ui->movemBox->currentIndex() == 0)
            ok = fields.checkOne(ConstTime) && ok;
        ok = fields.checkOne(DecelTime) && ok;
    } else {
        for (int i : {Stroke, Speed, Acceleration})
            ok = fields.checkOne(i) && ok;
    }
    ok = fields.checkOne(Dwell) && ok;
    ok = fields.checkOne(Safety) && ok;
    if (!ok) {
        clearResults(); // they belong to inputs that no longer stand
        return false;
    }
    calculateProfile();
    return true;
}

// Empties only what is displayed. The profile member keeps the figures of the last successful
// calculation.
void LinearSizingForm::clearResults()
{
    for (QLineEdit* e : {ui->Vm, ui->am, ui->at, ui->dt, ui->vt, ui->t0, ui->Frms, ui->Fmax,
                         ui->rpmres, ui->trmsres, ui->tmres})
        e->clear();
    charts->clearProfile();
}

void LinearSizingForm::showSpeedModeInputs()
{
    showModeRows(true);
}

void LinearSizingForm::showDistanceModeInputs()
{
    showModeRows(false);
}

// The two lists are shown in opposition, so one call switches the whole form. A widget added for
// one mode must be entered in its list, or it stays visible in both.
void LinearSizingForm::showModeRows(bool speedMode)
{
    const QList<QWidget*> speedRows = {ui->label_19,   ui->label_60, ui->label_64,   ui->ls,
                                       ui->lv,         ui->la,       ui->lineEdit_6, ui->lineEdit_7,
                                       ui->lineEdit_8, ui->label_6,  ui->label_7,    ui->label_8};
    const QList<QWidget*> distanceRows = {
        ui->label_61,   ui->miu_5,       ui->miu_6,       ui->miu_7,       ui->miu_8,
        ui->label_2,    ui->movemBox,    ui->labelta,     ui->labeltv,     ui->labeltd,
        ui->lineEdit_9, ui->lineEdit_10, ui->lineEdit_11, ui->lineEdit_12, ui->label_9,
        ui->label_10,   ui->label_11,    ui->label_12};
    for (QWidget* w : speedRows)
        w->setVisible(speedMode);
    for (QWidget* w : distanceRows)
        w->setVisible(!speedMode);
}

void LinearSizingForm::calculateProfile()
{
    LinearProfileInput in;
    std::copy(inputValues, inputValues + LinearInput::Count, in.values);
    in.speedMode = !ui->stBtn->isChecked();
    // Matters in distance mode only; the calculation gets it in either mode.
    in.triangle = ui->movemBox->currentIndex() != 0;
    profile = calculateLinearProfile(in);
    if (in.speedMode) {
        // A cap shown before must not stay once the typed speed is used again.
        const double typed = inputValues[LinearInput::Speed] * unitFactors[LinearInput::Speed];
        // Only the shown number changes here; inputValues keeps the typed speed. With 1 m of
        // stroke and 4 m/s² the cap is 2 m/s, so a typed 3 shows as 2; at 4 m of stroke the cap is
        // 4 and the 3 comes back.
        setEditNumber(profile.speedCapped ? profile.maxSpeed : typed, ui->lineEdit_7);
    }

    charts->setProfile(profile.speedSamples, profile.forceSamples,
                       {profile, profile.accelThrust, profile.constantThrust, profile.decelThrust,
                        profile.forceAxisMin, profile.forceAxisMax, profile.holdThrust});

    showPhaseFigures(profile, ui->Vm, ui->am, ui->at, ui->dt, ui->vt, ui->t0);
    setEditNumber(profile.requiredRmsThrust, ui->Frms);
    setEditNumber(profile.requiredPeakThrust, ui->Fmax);
    // The last three fields repeat the speed and the two required thrusts, so clearResults has to
    // empty them as well.
    setEditNumber(profile.maxSpeed, ui->rpmres);
    setEditNumber(profile.requiredRmsThrust, ui->trmsres);
    setEditNumber(profile.requiredPeakThrust, ui->tmres);
}

// --- slots -------------------------------------------------------------------

void LinearSizingForm::on_vaBtn_clicked()
{
    showSpeedModeInputs();
    checkInputs();
}

void LinearSizingForm::on_stBtn_clicked()
{
    // The button has already toggled when clicked arrives, so checkInputs tests the distance
    // fields.
    showDistanceModeInputs();
    checkInputs();
}

void LinearSizingForm::on_pushButton_clicked()
{
    ui->stackedWidget->setCurrentIndex(0);
}

void LinearSizingForm::on_pushButton_2_clicked()
{
    // Bad inputs keep the user on the current page, and no motors are screened against an outdated
    // profile.
    if (!checkInputs())
        return;
    ui->stackedWidget->setCurrentIndex(1);
    calculateProfile();
    screenMotors();
}

void LinearSizingForm::on_movemBox_currentIndexChanged(int index)
{
    const bool trapezoid = index == 0;
    // The label, edit and other widgets of the constant phase come and go together, in step with
    // the ConstTime test in checkInputs.
    for (QWidget* w : {static_cast<QWidget*>(ui->labeltv), static_cast<QWidget*>(ui->miu_7),
                       static_cast<QWidget*>(ui->lineEdit_11), static_cast<QWidget*>(ui->label_11)})
        w->setVisible(trapezoid);
    checkInputs();
}

void LinearSizingForm::on_vcheckBox_stateChanged(int state)
{
    charts->setSpeedShown(state);
}

void LinearSizingForm::on_FcheckBox_stateChanged(int state)
{
    charts->setForceShown(state);
}

void LinearSizingForm::resetInputs()
{
    // Values and unit factors are set in full before the edits are written, so the edits show the
    // two defaults below and not 0.
    for (int i = 0; i < LinearInput::Count; ++i) {
        inputValues[i] = 0;
        unitFactors[i] = 1;
    }
    inputValues[LinearInput::Friction] = 0.05;
    inputValues[LinearInput::Safety] = 1.25;
    for (int i = 0; i < LinearInput::Count; ++i)
        setEditNumber(inputValues[i], fields.edit(i));
}

// The motion mode and the choice in movemBox are not reset; the final check runs for whatever mode
// is set.
void LinearSizingForm::on_resBtn_clicked()
{
    resetInputs();
    clearResults();
    checkInputs();
}

void LinearSizingForm::on_calcuBtn_clicked()
{
    // Only this button reports bad inputs with a message; the other callers of checkInputs go
    // without one.
    if (!checkInputs())
        showRefusal(QStringLiteral("计算参数填写未满足条件！"));
}

void LinearSizingForm::mousePressEvent(QMouseEvent* event)
{
    endEditOnPress(this, event);
}

// --- candidates --------------------------------------------------------------

void LinearSizingForm::initMotorTable()
{
    // Thirteen columns: the first takes the button of the row, and the other twelve take the texts
    // from fillMotorTable in the same order. Headings, widths and texts have to change together.
    setUpCandidateTable(ui->tableWidget,
                        {QStringLiteral("驱动器选型"), QStringLiteral("电机型号"),
                         QStringLiteral("电机推力裕度"), QStringLiteral("持续推力[N]"),
                         QStringLiteral("峰值推力[N]"), QStringLiteral("持续电流[A]"),
                         QStringLiteral("峰值电流[A]"), QStringLiteral("磁吸力[N]"),
                         QStringLiteral("电机线圈质量[kg]"),
                         QStringLiteral("直流母线电压310V\n持续推力下最大速度[m/s]"),
                         QStringLiteral("直流母线电压310V\n峰值推力下最大速度[m/s]"),
                         QStringLiteral("直流母线电压537V\n持续推力下最大速度[m/s]"),
                         QStringLiteral("直流母线电压537V\n峰值推力下最大速度[m/s]")},
                        {80, 140, 80, 80, 80, 80, 80, 80, 110, 150, 150, 150, 150});
}

void LinearSizingForm::screenMotors()
{
    // Without a database the list is empty, which ends in the same message as a search without a
    // match. Modules also require a row that offers a base.
    candidates = screenLinearMotors(motorDb ? motorDb->linearMotors : QList<LinearMotorRecord>(),
                                    profile.requiredRmsThrust, profile.requiredPeakThrust,
                                    profile.maxSpeed, formKind == Kind::Module);
    fillMotorTable();
}

void LinearSizingForm::fillMotorTable()
{
    // The rows are built in the order of candidates, because addSevro uses the table row as an
    // index into that list.
    QList<QStringList> rows;
    for (const LinearMotorRecord& r : candidates) {
        const double continuous = recordNumber(r, LinearField::ContinuousThrust);
        QStringList texts = {r.value(0), thrustMarginText(continuous, profile.requiredRmsThrust)};
        // Fields 1 to 10 run from the continuous thrust to the last of the four speeds, matching
        // the headings after the margin column.
        for (int field = 1; field <= 10; ++field)
            texts << r.value(field);
        rows << texts;
    }
    // The buttons share one slot, which finds its row through sender().
    for (QPushButton* add : fillCandidateRows(ui->tableWidget, rows))
        connect(add, &QPushButton::clicked, this, &LinearSizingForm::addSevro);
    if (candidates.isEmpty())
        showRefusal(QStringLiteral("未筛选出满足条件的电机！"));
}

void LinearSizingForm::addSevro()
{
    const int row = rowOfButton(sender(), ui->tableWidget);
    // Covers a sender that is not in the table and a row beyond the current candidates.
    if (row < 0 || row >= candidates.size())
        return;
    // A copy, so the record does not depend on candidates while the dialog is in use.
    const LinearMotorRecord record = candidates.at(row);
    const LinearMotionData motion = linearMotionData(profile);

    addSevDialog* dialog = nullptr;
    if (formKind == Kind::Motor) {
        // The 1 makes the dialog take a selection number. There is no parent widget;
        // linearSelections holds the dialog, and the destructor deletes it.
        dialog = new addSevDialog(motion, 1, record, nullptr);
        // Two selections never share a name after deletes or renames.
        placeNewSelection(linearSelections, dialog, LinearSelection::Name);
    } else {
        // Module selections carry no number and go to the end.
        dialog = new addSevDialog(motion, record, nullptr);
        linearSelections.append(dialog);
    }
    // Nothing is marked unsaved and the sheet stays as it was unless the run reports success.
    if (runNewSelection(linearSelections, dialog)) {
        saved = false;
        fillDataSheet(dialog, record);
    }
}

void LinearSizingForm::on_lookSelBtn_clicked()
{
    const SelectionMode mode =
        formKind == Kind::Motor ? SelectionMode::LinearMotor : SelectionMode::LinearModule;
    // The list works directly on the selections and pictures of this form, and its return value
    // replaces the saved flag.
    saved = runSelectionList(mode, &linearSelections, &reportPictures, saved);
}

bool LinearSizingForm::showSelectionResult()
{
    // Opens the list first, so the result tells how things stand after the user has closed it.
    on_lookSelBtn_clicked();
    return saved;
}

// --- data sheet ----------------------------------------------------------------

void LinearSizingForm::setCell(int row, int column, const QString& text)
{
    // The table owns its items and deletes the one being replaced, so cells can be filled again
    // and again.
    ui->motordataTable->setItem(row, column, new QTableWidgetItem(text));
}

// Writes downwards from the given row: six texts from row 13 fill rows 13 to 18.
void LinearSizingForm::setCells(int row, int column, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        setCell(row + i, column, texts.at(i));
}

void LinearSizingForm::setNumbers(int row, int column, std::initializer_list<double> values)
{
    // Three decimals throughout: 1.25 becomes "1.250".
    for (double x : values)
        setCell(row++, column, QString::number(x, 'f', 3));
}

int LinearSizingForm::regenRow() const
{
    // A module's base data takes rows 12 to 16 of the last two columns, so the braking block
    // starts below it. With its five rows it then ends at 21, the last row of the sheet.
    return formKind == Kind::Module ? 17 : 12;
}

void LinearSizingForm::initDataSheet()
{
    QTableWidget* t = ui->motordataTable;
    setUpDataSheet(t, ui->VchartWidget);
    t->setShowGrid(true);
    // A picture, not a working table: no current cell or selection shows in it.
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sheet has 22 rows, 0 to 21; the fixed positions below count on that.
    for (int r = 0; r < 22; ++r)
        t->setRowHeight(r, 30);

    // Labels stand in columns 0, 2 and 4 with their values to the right. Each span joins such a
    // pair for a heading; row 19 is the heading above the two speeds.
    t->setSpan(0, 0, 1, 2);
    t->setSpan(0, 2, 1, 2);
    t->setSpan(12, 0, 1, 2);
    t->setSpan(19, 0, 1, 2);
    t->setSpan(13, 2, 1, 2);
    t->setSpan(regenRow(), 4, 1, 2);

    setCells(0, 0,
             {QStringLiteral("计算条件"), QStringLiteral("外加负载质量(kg)"),
              QStringLiteral("运动阻力(N)"), QStringLiteral("反作用力(N)"),
              QStringLiteral("前倾角度(°)"), QStringLiteral("摩擦系数"),
              QStringLiteral("安全系数")});
    setCells(
        0, 2,
        {QStringLiteral("计算结果"), QStringLiteral("持续推力(N)"), QStringLiteral("峰值推力(N)")});
    // Here the labels follow the mode at start-up; fillDataSheet lays them out again, since the
    // mode can change in between.
    layOutModeLabels(!ui->stBtn->isChecked());

    setCells(12, 0,
             {QStringLiteral("所选电机信息"), QStringLiteral("直线电机型号"),
              QStringLiteral("直线电机规格(mm)"), QStringLiteral("持续推力(N)"),
              QStringLiteral("峰值推力(N)"), QStringLiteral("持续电流(Arms)"),
              QStringLiteral("峰值电流(Arms)"), QStringLiteral("直流母线电压310V"),
              QStringLiteral("持续推力下最大速度（m/s）"),
              QStringLiteral("峰值推力下最大速度（m/s）")});
    setCells(13, 2,
             {QStringLiteral("驱动器信息"), QStringLiteral("驱动器型号"),
              QStringLiteral("额定电压"), QStringLiteral("额定功率(W)"),
              QStringLiteral("持续电流(Arms)"), QStringLiteral("峰值电流(Arms)"),
              QStringLiteral("编码器线型号"), QStringLiteral("动力线型号")});

    if (formKind == Kind::Module)
        setCells(12, 4,
                 {QStringLiteral("底座型号"), QStringLiteral("底座规格(mm)"),
                  QStringLiteral("动子数量"), QStringLiteral("极限开关"), QStringLiteral("外观")});
    setCells(regenRow(), 4,
             {QStringLiteral("再生电阻计算"), QStringLiteral("再生电阻需求"),
              QStringLiteral("电阻(Ω)"), QStringLiteral("功率(W)"), QStringLiteral("驱动电压(V)")});
}

void LinearSizingForm::layOutModeLabels(bool speedMode)
{
    if (speedMode) {
        setCells(7, 0,
                 {QStringLiteral("行程(m)"), QStringLiteral("速度(m/s)"),
                  QStringLiteral("加速度(m/s²)"), QStringLiteral("停止时间(s)")});
        // Speed mode uses rows 7 to 10 on the left and distance mode 7 to 11, so row 11 must be
        // emptied. takeItem hands over ownership, hence the delete, which does nothing for an
        // empty cell.
        delete ui->motordataTable->takeItem(11, 0);
        delete ui->motordataTable->takeItem(11, 1);
        setCells(3, 2,
                 {QStringLiteral("加速段时间(s)"), QStringLiteral("匀速段时间(s)"),
                  QStringLiteral("减速段时间(s)"), QStringLiteral("加速段距离(m)"),
                  QStringLiteral("匀速段距离(m)"), QStringLiteral("减速段距离(m)"),
                  QStringLiteral("总时间(s)")});
    } else {
        setCells(7, 0,
                 {QStringLiteral("运动距离(m)"), QStringLiteral("加速时间(s)"),
                  QStringLiteral("匀速时间(s)"), QStringLiteral("减速时间(s)"),
                  QStringLiteral("停止时间(s)")});
        setCells(3, 2,
                 {QStringLiteral("最大速度(m/s)"), QStringLiteral("最大加速度(m/s²)"),
                  QStringLiteral("加速段距离(m)"), QStringLiteral("匀速段距离(m)"),
                  QStringLiteral("减速段距离(m)"), QStringLiteral("总时间(s)")});
        // On the right distance mode ends at row 8, one row earlier than speed mode, so the old
        // total time and its label are removed.
        delete ui->motordataTable->takeItem(9, 2);
        delete ui->motordataTable->takeItem(9, 3);
    }
}

void LinearSizingForm::fillDataSheet(addSevDialog* dialog, const LinearMotorRecord& row)
{
    const SelectionResult sel = dialog->selectionResult;
    const bool module = formKind == Kind::Module;
    const LinearProfile& p = profile;
    using namespace LinearInput;

    // Resistance and reaction are read from the inputs because the profile does not keep them.
    setNumbers(1, 1,
               {p.loadMass, inputValues[Resistance], inputValues[Reaction], p.tiltAngle,
                p.frictionCoefficient, p.safetyFactor});

    const bool speedMode = !ui->stBtn->isChecked();
    // Must come before the values: it removes the cells that only the other mode uses.
    layOutModeLabels(speedMode);
    setNumbers(1, 3, {p.requiredRmsThrust, p.requiredPeakThrust});
    if (speedMode) {
        // The values follow the order of the texts in layOutModeLabels, so a change there needs
        // the same change here, in both branches.
        setNumbers(7, 1, {p.travel, p.maxSpeed, p.acceleration, p.dwellTime});
        setNumbers(3, 3,
                   {p.accelTime, p.constantTime, p.decelTime, p.accelDistance, p.constantDistance,
                    p.decelDistance, p.cycleTime});
    } else {
        setNumbers(7, 1, {p.travel, p.accelTime, p.constantTime, p.decelTime, p.dwellTime});
        setNumbers(3, 3,
                   {p.maxSpeed, p.acceleration, p.accelDistance, p.constantDistance,
                    p.decelDistance, p.cycleTime});
    }

    setCells(13, 1,
             {row.value(LinearField::Model), row.value(LinearField::Size),
              row.value(LinearField::ContinuousThrust), row.value(LinearField::PeakThrust),
              row.value(LinearField::ContinuousCurrent), row.value(LinearField::PeakCurrent)});
    // Written apart from the rows above because row 19 between them is a heading.
    setCell(20, 1, row.value(LinearField::LowContSpeed));
    setCell(21, 1, row.value(LinearField::LowPeakSpeed));

    // The module's entries after the drive stand 4 further on.
    const int shift = module ? 4 : 0;
    // The drive power needs an index of its own: on_okBtn_clicked puts two more module entries in
    // front of it, so the shift of 4 would miss it.
    const int power = module ? int(ModuleSelection::DrivePower) : int(LinearSelection::DrivePower);
    // Fills rows 14 to 20 beside the drive labels. The currents come from the matched drive row,
    // since the stored result does not hold them.
    setCells(14, 3,
             {sel.value(LinearSelection::DriveModel), sel.value(LinearSelection::DriveVoltage),
              sel.value(power), dialog->driveCurrent(1), dialog->driveCurrent(2),
              sel.value(LinearSelection::EncoderCable + shift),
              sel.value(LinearSelection::PowerCable + shift)});

    const QString resistance = sel.value(LinearSelection::BrakeResistance + shift);
    // The first value says whether a resistor is needed: "OK" stands beside a resistance, "N/A"
    // where there is none. The values fill rows 13 to 16 for a motor and 18 to 21 for a module.
    setCells(regenRow() + 1, 5,
             {resistance != notAvailable ? QStringLiteral("OK") : notAvailable, resistance,
              sel.value(LinearSelection::BrakePower + shift),
              sel.value(LinearSelection::DriveVoltage)});
    if (module) {
        // The stored base model holds just six characters, so the size is built from the order
        // code pieces. chopped(1) cuts their closing "-": a stroke piece "250-" gives "250". Both
        // pieces exist because a module dialog fills its list on construction.
        setCells(12, 5,
                 {sel.value(ModuleSelection::BaseModel),
                  // The base as ordered: its full model and the stroke in mm.
                  dialog->moduleCodePieces.value(ModuleCode::Base).chopped(1) +
                      QStringLiteral("×") +
                      dialog->moduleCodePieces.value(ModuleCode::Stroke).chopped(1),
                  sel.value(ModuleSelection::MoverCount), sel.value(ModuleSelection::LimitSwitch),
                  sel.value(ModuleSelection::Appearance)});
    }

    // Comes after the last cell is written, since setCell creates new items that would otherwise
    // be left out.
    centreAllItems(ui->motordataTable);
    // Last step, so that the picture shows the completed sheet.
    showAndKeepSheetPicture(this, ui->stackedWidget, ui->page_4, linearSelections, dialog,
                            reportPictures);
}
