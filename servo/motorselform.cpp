/*
 * Turns the load figures of an axis into a list of servo motors that the user narrows by rules and
 * picks from. setRequirements derives the needed torque and power, collects the candidates from
 * the database, refills the text boxes and screens; a later rule change screens the same
 * candidates again. The cycle figures have to be stored before the requirements, because the
 * candidate search reads them. The handover state tells whether requirements were given, were
 * invalid or are absent, and selmotorok reports whether the chosen motor currently counts as
 * chosen. Rules, motor and ratio text are saved per axis.
 */
#include "servo/motorselform.h"
#include "ui_motorselform.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "motordb/motordatabase.h"
#include "servo/screenruledialog.h"
#include "servo/servotablemodel.h"
#include "toolkit/formstyle.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/toolbox.h"

namespace {

// A plain narrow string, so it has to go through fromUtf8 when it is shown.
const char *const noMotorText =
    "没有在已有（50W-7500W）电机库中筛选出符合条件的电机,请修改筛选条件范围";

// Shows text in a rule box, adding it when the box does not offer it yet
// (a rule loaded before the options were built).
void showText(QComboBox *box, const QString &text)
{
    // An empty rule text means "any" and needs an entry to land on. Inserting entries and moving
    // the index both make the box signal, so the caller blocks its signals first, as setRules
    // does.
    if (box->findText(QString()) < 0)
        box->insertItem(0, QString());
    int index = box->findText(text);
    if (index < 0) {
        box->addItem(text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

} // namespace

MotorSelForm::MotorSelForm(MotorDatabase *motorDb, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MotorSelForm)
    , motorDb(motorDb)
{
    // setupUi ends by connecting slots named on_object_signal to the widgets of that name.
    // Renaming a box in the form or one of those handlers breaks the connection without a compile
    // error.
    ui->setupUi(this);
    ui->label_5->setScaledContents(true);
    // Mouse events pass through the label to whatever lies beneath it.
    ui->label_5->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The table model has to exist before anything is screened, since fillMotorTable uses it
    // without a check.
    initMotorTable();

    // The box sizes itself from its sections and is taller than the page;
    // scrolling keeps every section reachable inside the axis window. It is
    // made in its place, so that no filled section moves a second time (each
    // move restyles everything below it).
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("toolBoxScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    auto *box = new ToolBox(scroll->viewport());
    scroll->setWidget(box);
    box->addWidget(QStringLiteral("电机应用要求"), ui->calculateResWidget);
    box->addWidget(QStringLiteral("筛选条件"), ui->SelRuleWid);
    box->addWidget(QStringLiteral("可用电机"), ui->motorSelWidget);
    box->addWidget(QStringLiteral("选择的电机"), ui->motorIntroduceWidget);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    applyStyleSheets();
}

MotorSelForm::~MotorSelForm()
{
    // Frees the struct of widget pointers; the widgets themselves belong to their Qt parents.
    delete ui;
}

void MotorSelForm::applyStyleSheets()
{
    const QList<QObject *> children = allChildren(this);
    const QString boxSheet = readStyleSheet(QStringLiteral(":/rec/box.qss"));
    // The cast is unchecked and relies on the class-name filter. Each sheet is read once and then
    // shared by all widgets of its kind.
    for (QObject *o : filterByClassName(children, QStringLiteral("QComboBox")))
        static_cast<QWidget *>(o)->setStyleSheet(boxSheet);
    const QString labelSheet = readStyleSheet(QStringLiteral(":/rec/lable.qss"));
    for (QObject *o : filterByClassName(children, QStringLiteral("QLabel")))
        static_cast<QWidget *>(o)->setStyleSheet(labelSheet);
}

void MotorSelForm::initMotorTable()
{
    QTableView *t = ui->tableWidget;
    t->setStyleSheet(
        QStringLiteral("selection-background-color: rgb(202, 235, 255);selection-color: black;"));
    t->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{width:20px;}"));
    t->horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar{height:20px;}"));
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(12);
    t->setFont(font);
    t->horizontalHeader()->setFont(font);
    // The header texts, the record columns and the widths further down are parallel lists of 12; a
    // new column needs an entry in each, and a higher loop bound. RatioColumn stands apart from
    // the record positions: its figures come from the ratio list handed over with the rows.
    tableModel = new ServoTableModel(
        {QStringLiteral("电机型号"), QStringLiteral("电压"), QStringLiteral("惯量比"),
         QStringLiteral("法兰"), QStringLiteral("额定转矩"), QStringLiteral("最大转矩"),
         QStringLiteral("额定转速"), QStringLiteral("最大转速"), QStringLiteral("额定功率"),
         QStringLiteral("最大惯量"), QStringLiteral("编码器类型"), QStringLiteral("抱闸")},
        {ServoColumn::Model, ServoColumn::Voltage, ServoTableModel::RatioColumn,
         ServoColumn::Flange, ServoColumn::RatedTorque, ServoColumn::MaxTorque,
         ServoColumn::RatedSpeed, ServoColumn::MaxSpeed, ServoColumn::RatedPower,
         ServoColumn::RotorInertia, ServoColumn::Encoder, ServoColumn::Brake},
        t);
    t->setModel(tableModel);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->verticalScrollBar()->setSingleStep(5);
    static const int widths[12] = {140, 70, 60, 60, 60, 60, 60, 60, 60, 60, 100, 60};
    for (int c = 0; c < 12; ++c)
        t->setColumnWidth(c, widths[c]);
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One selected row at a time matches the single chosen motor that a click sets.
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setHighlightSections(false);
}

void MotorSelForm::setRequirements(double loadTorque, double loadInertia, double angularAccel,
                                   double totalRatio, double totalEfficiency, double maxSpeed,
                                   double mechanismEfficiency)
{
    // The old candidates belong to the old requirements, so they go first.
    candidates.clear();
    candidateRatios.clear();
    requirements = {loadTorque,      loadInertia, angularAccel,       totalRatio,
                    totalEfficiency, maxSpeed,    mechanismEfficiency};
    handover = Handover::Valid;
    // The leading :: reaches the free functions, which the members of the same name would
    // otherwise hide. The torque comes first because the power is derived from it.
    requiredMaxTorque = ::requiredMaxTorque(requirements);
    requiredPower = ::requiredPower(requirements, requiredMaxTorque);
    showRequirements();

    // Without a database the search runs over an empty list and the table ends up with the "no
    // motor" message.
    const MotorList found =
        findCandidates(motorDb ? motorDb->servoMotors : QList<ServoMotorRecord>(), requirements,
                       requiredMaxTorque, cycle);
    candidates = found.motors;
    candidateRatios = found.ratios;
    // The chosen motor stays the saved one, but a ratio to the load it was
    // chosen for would be a wrong figure beside the new requirements.
    if (!chosenMotor.isEmpty())
        ui->turnInertiaRatioEdit->setText(
            inertiaRatioText(inertiaRatio(requirements.loadInertia, chosenMotor)));
    // The refill has to precede the screening: it resets the text rules, which could otherwise
    // name a voltage or flange that the new candidates lack. The torque level and the numeric
    // bounds stay in force.
    refillTextBoxes();
    screenMotors();
}

void MotorSelForm::setCycleFigures(double meanAccel, double meanSquareAccel)
{
    // Stored without recalculating; the figures take effect at the next setRequirements.
    cycle = {meanAccel, meanSquareAccel};
}

void MotorSelForm::markRequirementsInvalid()
{
    // The chosen motor is kept, but screening an empty list makes it stop counting as chosen.
    // Valid requirements given later can make it count again if it passes them.
    handover = Handover::Invalid;
    candidates.clear();
    candidateRatios.clear();
    for (QLineEdit *field :
         {ui->validTorque, ui->maxTorque, ui->maxLoadJ, ui->needSpeed, ui->validPower})
        field->setText(QStringLiteral("--"));
    screenMotors();
}

void MotorSelForm::restoreRequirements(const MotorRequirements &q, const CycleFigures &figures)
{
    // A copy, because setRequirements empties the text rules on its way through refillTextBoxes.
    const ScreenRules read = rules;
    // The saved ratio text stays as saved, as the keys are written again.
    const QString ratio = ui->turnInertiaRatioEdit->text();
    cycle = figures;
    setRequirements(q.loadTorque, q.loadInertia, q.angularAccel, q.totalRatio, q.totalEfficiency,
                    q.maxSpeed, q.mechanismEfficiency);
    ui->turnInertiaRatioEdit->setText(ratio);
    // Puts the text rules back over the freshly filled boxes. setRules is silent, so the list
    // needs a second screening to follow them.
    setRules(read);
    screenMotors();
}

void MotorSelForm::showRequirements()
{
    ui->validTorque->setText(formatNumber(loadRmsTorque(requirements, cycle), 3));
    ui->maxTorque->setText(formatNumber(requiredMaxTorque, 3));
    ui->maxLoadJ->setText(formatNumber(requirements.loadInertia, 3));
    ui->needSpeed->setText(formatNumber(requirements.maxSpeed, 3));
    ui->validPower->setText(formatNumber(requiredPower, 3));
}

void MotorSelForm::collectDistinctValues(QList<ServoMotorRecord> rows, int column,
                                         QStringList &options)
{
    // Replaces the whole list, so no option of earlier candidates survives.
    options = distinctValues(rows, column);
}

// New option lists from the candidates. The refill leaves every text box on
// its empty entry, so the text rules become "any" with them.
void MotorSelForm::refillTextBoxes()
{
    collectDistinctValues(candidates, ServoColumn::Voltage, voltageOptions);
    collectDistinctValues(candidates, ServoColumn::Flange, flangeOptions);
    collectDistinctValues(candidates, ServoColumn::Encoder, encoderOptions);
    collectDistinctValues(candidates, ServoColumn::Brake, brakeOptions);
    const std::pair<QComboBox *, const QStringList *> boxes[] = {{ui->VBox, &voltageOptions},
                                                                 {ui->flangBox, &flangeOptions},
                                                                 {ui->encoBox, &encoderOptions},
                                                                 {ui->bandBox, &brakeOptions}};
    for (const auto &b : boxes) {
        // Clearing and filling a box changes its index. Unblocked, each change would run a handler
        // and screen against half-filled boxes.
        const QSignalBlocker block(b.first);
        b.first->clear();
        b.first->addItems(*b.second);
        b.first->setCurrentIndex(0);
    }
    // With the signals blocked no handler has updated the rules, so they are emptied by hand to
    // match the boxes.
    clearTextRules(rules);
}

void MotorSelForm::clearTextRules(ScreenRules &rules)
{
    // Works on the rules passed in, which hide the member of the same name. The torque level and
    // the bounds are left alone.
    rules.vstr.clear();
    rules.flstr.clear();
    rules.encostr.clear();
    rules.bandstr.clear();
}

void MotorSelForm::screenMotors()
{
    const MotorList passed = screenCandidates(candidates, rules, requirements, requiredMaxTorque);
    // Motor i and ratio i belong together, and both match table row i; a click on the table relies
    // on that.
    screenedMotors = passed.motors;
    screenedRatios = passed.ratios;
    fillMotorTable(screenedMotors, screenedRatios);
    updateChosenState();
}

void MotorSelForm::updateChosenState()
{
    // Without requirements the screened list is empty for want of candidates, which says nothing
    // about the motor. A choice read from a file therefore stays chosen.
    if (handover == Handover::None)
        return;
    // Whole records are compared, not model names. Narrowing the rules past the chosen motor makes
    // this false and widening them again makes it true, because chosenMotor itself is kept.
    const bool fits = !chosenMotor.isEmpty() && screenedMotors.contains(chosenMotor);
    // Signals on a change only, so repeated screening with the same outcome stays quiet.
    if (fits == motorChosen)
        return;
    motorChosen = fits;
    emit selmotorok(fits);
}

// The model hands the view only the rows it shows, so refilling costs about
// the same for ten rows as for ten thousand.
void MotorSelForm::fillMotorTable(QList<ServoMotorRecord> rows, QList<double> ratios)
{
    QTableView *t = ui->tableWidget;
    // A span left from the message would merge cells of the first motor row.
    t->clearSpans();
    if (rows.isEmpty()) {
        // The message takes row 0. A click on it is ignored, because the list of screened motors
        // is empty by then.
        tableModel->setMessage(QString::fromUtf8(noMotorText));
        t->setSpan(0, 0, 1, 11);
        ui->motorNumEdit->setText(QStringLiteral("0"));
        return;
    }
    tableModel->setRows(rows, ratios);
    ui->motorNumEdit->setText(QString::number(rows.size()));
}

void MotorSelForm::setRules(const ScreenRules &newRules)
{
    // Setting nine widgets would otherwise start up to nine screenings with rules half old and
    // half new. The price is that the table does not follow by itself: a caller that needs it
    // current calls screenMotors afterwards.
    const QSignalBlocker b1(ui->VBox), b2(ui->flangBox), b3(ui->encoBox), b4(ui->bandBox),
        b5(ui->TBox), b6(ui->minJR), b7(ui->maxJR), b8(ui->minpp), b9(ui->maxpp);
    showText(ui->VBox, newRules.vstr);
    showText(ui->flangBox, newRules.flstr);
    showText(ui->encoBox, newRules.encostr);
    showText(ui->bandBox, newRules.bandstr);
    // A class without a level in the box gives a negative index, and the box keeps the level it
    // shows.
    const int level = torqueIndexForClass(newRules.Tclass);
    if (level >= 0)
        ui->TBox->setCurrentIndex(level);
    ui->minJR->setValue(newRules.minjr);
    ui->maxJR->setValue(newRules.maxjr);
    // The rules hold watts and the boxes kilowatts: 750 is shown as 0.75.
    ui->minpp->setValue(newRules.minp / 1000.0);
    ui->maxpp->setValue(newRules.maxp / 1000.0);
    // The rules in force are what the widgets can show: a level or bound the
    // boxes cannot hold takes the box's value, as a user edit would.
    rules.vstr = ui->VBox->currentText();
    rules.flstr = ui->flangBox->currentText();
    rules.encostr = ui->encoBox->currentText();
    rules.bandstr = ui->bandBox->currentText();
    rules.Tclass = torqueClassForIndex(ui->TBox->currentIndex(), rules.Tclass);
    rules.minjr = ui->minJR->value();
    rules.maxjr = ui->maxJR->value();
    // When the box shows the given bound, the given number is kept as it is, sparing it the
    // rounding of a trip through kilowatts and back. When the box had to clamp or round it, the
    // box's value times 1000 becomes the rule.
    rules.minp = qFuzzyCompare(ui->minpp->value(), newRules.minp / 1000.0)
                     ? newRules.minp
                     : ui->minpp->value() * 1000.0;
    rules.maxp = qFuzzyCompare(ui->maxpp->value(), newRules.maxp / 1000.0)
                     ? newRules.maxp
                     : ui->maxpp->value() * 1000.0;
}

// This and the handlers below answer the user's picks, since the refill and setRules block the
// boxes. The empty entry gives an empty text, which switches the rule off.
void MotorSelForm::on_VBox_currentIndexChanged(const QString &text)
{
    rules.vstr = text;
    screenMotors();
}

void MotorSelForm::on_flangBox_currentIndexChanged(const QString &text)
{
    rules.flstr = text;
    screenMotors();
}

void MotorSelForm::on_encoBox_currentIndexChanged(const QString &text)
{
    rules.encostr = text;
    screenMotors();
}

void MotorSelForm::on_bandBox_currentIndexChanged(const QString &text)
{
    rules.bandstr = text;
    screenMotors();
}

void MotorSelForm::on_TBox_currentIndexChanged(int index)
{
    // The present class is passed along with the index, just as setRules does.
    rules.Tclass = torqueClassForIndex(index, rules.Tclass);
    screenMotors();
}

// A bound that would cross its partner is refused and the box shows the old
// bound again; nothing changed, so nothing is screened. scale is the box's
// unit in the rule's unit (kW to W for the power boxes).
void MotorSelForm::takeBound(QDoubleSpinBox *box, double value, double partner, bool lower,
                             double &bound, double scale)
{
    // Equal bounds are allowed. With a maximum of 20, a new minimum of 20 is taken and one of 21
    // is refused.
    if (lower ? value > partner : value < partner) {
        // Without the block, putting the old value back would call the handler again.
        const QSignalBlocker block(box);
        box->setValue(bound / scale);
        return;
    }
    // bound refers to the field in rules, so this assignment is what puts the new limit in force.
    bound = value;
    screenMotors();
}

void MotorSelForm::on_minJR_valueChanged(double v)
{
    takeBound(ui->minJR, v, rules.maxjr, true, rules.minjr, 1.0);
}

void MotorSelForm::on_maxJR_valueChanged(double v)
{
    takeBound(ui->maxJR, v, rules.minjr, false, rules.maxjr, 1.0);
}

void MotorSelForm::on_minpp_valueChanged(double v)
{
    // Converted to watts before the comparison, because both stored bounds are in watts: 0.75 is
    // checked as 750.
    takeBound(ui->minpp, v * 1000.0, rules.maxp, true, rules.minp, 1000.0);
}

void MotorSelForm::on_maxpp_valueChanged(double v)
{
    takeBound(ui->maxpp, v * 1000.0, rules.minp, false, rules.maxp, 1000.0);
}

// Every rule but the torque level back to its default, in the rules and the
// widgets at once.
void MotorSelForm::on_backBtn_clicked()
{
    ScreenRules defaults;
    // Carried over, so that the defaults do not move the torque level.
    defaults.Tclass = rules.Tclass;
    setRules(defaults);
    // Needed because setRules blocks the signals that would screen; this way one screening covers
    // all the changes.
    screenMotors();
}

void MotorSelForm::showChosenMotor(const QString &ratio, const ServoMotorRecord &m)
{
    // Fills the fields without touching chosenMotor or motorChosen. An empty record yields an
    // empty text at each position, which is how clearChosenMotor blanks the fields.
    ui->turnInertiaRatioEdit->setText(ratio);
    ui->motorModel->setText(m.value(ServoColumn::Model));
    ui->voltageEdit->setText(m.value(ServoColumn::Voltage));
    ui->maxInertiaEdit->setText(m.value(ServoColumn::RotorInertia));
    ui->flangeEdit->setText(m.value(ServoColumn::Flange));
    ui->ratedTorqueEdit->setText(m.value(ServoColumn::RatedTorque));
    ui->maxTorqueEdit->setText(m.value(ServoColumn::MaxTorque));
    ui->ratedSpeedEdit->setText(m.value(ServoColumn::RatedSpeed));
    ui->maxSpeedEdit->setText(m.value(ServoColumn::MaxSpeed));
    ui->motorPowerEdit->setText(m.value(ServoColumn::RatedPower));
    ui->encoderEdit->setText(m.value(ServoColumn::Encoder));
    ui->otherSpecificationEdit->setText(m.value(ServoColumn::Brake));
}

void MotorSelForm::clearChosenMotor()
{
    // Clears the flag without a signal, so updateChosenState later sees no change to report.
    // Callers emit selmotorok(false) themselves, as resetSelection and filterBtn_clicked do.
    motorChosen = false;
    chosenMotor.clear();
    showChosenMotor(QString(), ServoMotorRecord());
}

void MotorSelForm::on_tableWidget_clicked(const QModelIndex &index)
{
    // An invalid index becomes -1, so one range test covers it and also a click on the message
    // row.
    const int r = index.isValid() ? index.row() : -1;
    if (r < 0 || r >= screenedMotors.size())
        return;
    showChosenMotor(inertiaRatioText(screenedRatios.value(r)), screenedMotors[r]);
    chosenMotor = screenedMotors[r];
    motorChosen = true;
    emit selmotorok(true);
    // A click is the user's own edit and marks the project as changed; selectMotorByModel, used
    // when pasting, leaves that signal out.
    emit ProjectChanged();
}

// The candidate of the record's model, else the first candidate. It counts as
// chosen when the rules pass it too.
void MotorSelForm::selectMotorByModel(ServoMotorRecord record)
{
    if (record.isEmpty() || candidates.isEmpty())
        return;
    // Index 0 stands when no model matches, which gives the first candidate. Of several candidates
    // with the same model the first is taken.
    int index = 0;
    for (int i = 0; i < candidates.size(); ++i) {
        if (candidates[i].value(ServoColumn::Model) == record.value(ServoColumn::Model)) {
            index = i;
            break;
        }
    }
    showChosenMotor(inertiaRatioText(candidateRatios.value(index)), candidates[index]);
    chosenMotor = candidates[index];
    // Holds for the rules as they are now; a motor they screen out is still shown, but reported as
    // not chosen.
    motorChosen = screenedMotors.contains(chosenMotor);
    emit selmotorok(motorChosen);
}

QString MotorSelForm::modelKey(int axis)
{
    // Axis 2 gives "selScr2/model".
    return QStringLiteral("selScr%1/model").arg(axis);
}

QString MotorSelForm::ratioKey(int axis)
{
    // Part of the saved format: with another spelling, ratios already stored in projects would no
    // longer be found.
    return QStringLiteral("selScr%1/JRation").arg(axis);
}

void MotorSelForm::writeKeys(ProjectMap *map, int axis, const ScreenRules &rules,
                             const ServoMotorRecord &motor, const QString &ratioText)
{
    writeScreenRules(map, axis, rules);
    // Guards first(), which needs a non-empty list. Without a motor both keys are still written,
    // as empty texts, so that values of an earlier save do not linger in the map.
    const bool none = motor.isEmpty();
    map->insert(modelKey(axis), none ? QString() : motor.first());
    map->insert(ratioKey(axis), none ? QString() : ratioText);
}

void MotorSelForm::saveSettings(ProjectMap *map, int axis)
{
    // The ratio is saved as the text on show, not computed anew, so a ratio loaded from a file
    // goes back unchanged.
    writeKeys(map, axis, rules, chosenMotor, ui->turnInertiaRatioEdit->text());
}

void MotorSelForm::forgetRequirements()
{
    requirements = MotorRequirements();
    cycle = CycleFigures();
    // From here on updateChosenState leaves the choice alone and filterBtn_clicked skips the
    // recalculation.
    handover = Handover::None;
    requiredMaxTorque = 0.0;
    requiredPower = 0.0;
    ui->validTorque->setText(QStringLiteral("0Nm"));
    ui->maxTorque->setText(QStringLiteral("0Nm"));
    ui->maxLoadJ->setText(QStringLiteral("0kg·m²"));
    ui->needSpeed->setText(QStringLiteral("0r/min"));
    ui->validPower->setText(QStringLiteral("0W"));
    candidates.clear();
    candidateRatios.clear();
    screenedMotors.clear();
    screenedRatios.clear();
    // Runs after the candidates are gone, so that no option from them remains in the boxes; it
    // also empties the text rules.
    refillTextBoxes();
    ui->tableWidget->clearSpans();
    // Cleared directly rather than through fillMotorTable, which would claim that no motor passed
    // although nothing was screened.
    tableModel->clear();
    ui->motorNumEdit->clear();
}

// Saved keys hold the rules and the choice, not the requirements it was made
// under: those come with the next hand-over.
void MotorSelForm::loadSettings(ProjectMap map, int axis)
{
    // Has to come before setRules, because it empties the text rules that the saved ones then
    // fill. The boxes hold no candidate options at that point, so showText adds the saved texts to
    // them.
    forgetRequirements();
    setRules(readScreenRules(map, axis));
    const QString model = map.value(modelKey(axis));
    const QString ratio = map.value(ratioKey(axis));
    if (!motorDb || model.isEmpty())
        return;
    const ServoMotorRecord found = catalogueMotor(motorDb->servoMotors, model);
    if (!found.isEmpty())
        chosenMotor = found;
    if (chosenMotor.isEmpty())
        return;
    // The saved ratio text is shown, as there is no load inertia yet to compute one from.
    showChosenMotor(ratio, chosenMotor);
    motorChosen = true;
    // Emitted here directly, because updateChosenState does nothing while no requirements are
    // given.
    emit selmotorok(true);
}

// A pasted axis takes the source's rules, and when the source has a motor
// chosen, lists the candidates of its requirements and chooses that motor
// among them.
void MotorSelForm::copyFrom(QWidget *sourcePage, int axis)
{
    Q_UNUSED(axis);
    // The page may be the form itself or a widget that contains one. A null page leaves source
    // null and ends the copy, as does pasting a form onto itself.
    MotorSelForm *source = qobject_cast<MotorSelForm *>(sourcePage);
    if (!source && sourcePage)
        source = sourcePage->findChild<MotorSelForm *>();
    if (!source || source == this)
        return;
    setRules(source->rules);
    if (!source->motorChosen || source->chosenMotor.isEmpty())
        return;
    if (source->handover == Handover::None) {
        // Opened from a file and given no requirements since: there are none
        // to list candidates from, so the saved choice is copied as it shows.
        chosenMotor = source->chosenMotor;
        showChosenMotor(source->ui->turnInertiaRatioEdit->text(), chosenMotor);
        motorChosen = true;
        emit selmotorok(true);
        return;
    }
    // Set first, because the candidate search inside setRequirements reads it.
    cycle = source->cycle;
    const MotorRequirements &q = source->requirements;
    setRequirements(q.loadTorque, q.loadInertia, q.angularAccel, q.totalRatio, q.totalEfficiency,
                    q.maxSpeed, q.mechanismEfficiency);
    // Runs once the candidates are listed, and looks the motor up by model, so that the ratio
    // shown is the one worked out for this list.
    selectMotorByModel(source->chosenMotor);
}

void MotorSelForm::resetSelection()
{
    clearChosenMotor();
    ui->needSpeed->clear();
    candidates.clear();
    candidateRatios.clear();
    refillTextBoxes();
    screenedMotors.clear();
    screenedRatios.clear();
    // Both lists are empty here, so the table shows the "no motor" message and the count reads 0.
    fillMotorTable(candidates, candidateRatios);
    // clearChosenMotor is silent, so listeners learn of the dropped choice here.
    emit selmotorok(false);
    emit ProjectChanged();
}

void MotorSelForm::emitMotorSelection()
{
    // Repeats the current state for a listener that asks, without changing it.
    emit selmotorok(motorChosen);
}

void MotorSelForm::filterBtn_clicked()
{
    // Made without a parent, so it is deleted by hand below, after its rules have been read.
    auto *dialog = new ScreenRuleDialog(nullptr);
    dialog->exec();
    if (dialog->accepted)
        setRules(dialog->rules);
    delete dialog;
    // The choice is dropped whether or not the dialog was accepted.
    clearChosenMotor();
    switch (handover) {
    case Handover::None: // nothing to screen against: zeros would give 0 / 0
        break;
    case Handover::Valid:
        // The arguments are plain numbers passed by value, so setRequirements can overwrite the
        // member they were read from.
        setRequirements(requirements.loadTorque, requirements.loadInertia,
                        requirements.angularAccel, requirements.totalRatio,
                        requirements.totalEfficiency, requirements.maxSpeed,
                        requirements.mechanismEfficiency);
        break;
    case Handover::Invalid:
        markRequirementsInvalid();
        break;
    }
    // The flag is already false when the list is screened again, so updateChosenState does not
    // report the loss; this line does.
    emit selmotorok(false);
    emit ProjectChanged();
}
