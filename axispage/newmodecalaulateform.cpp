#include "axispage/newmodecalaulateform.h"
#include "toolkit/formstyle.h"
#include "ui_newmodecalaulateform.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSettings>
#include <QSplitter>

#include "axis/axiskeys.h"
#include "axis/linkform.h"
#include "axis/loadform.h"
#include "axispage/savedaxis.h"
#include "motion/motionkeys.h"
#include "motion/moveform.h"
#include "motordb/motordatabase.h"
#include "servo/motorselform.h"
#include "servo/servoscreening.h"
#include "toolkit/numberdisplay.h"
#include "toolkit/pixwidget.h"
#include "toolkit/projectkeys.h"

namespace {

// Mechanism pictures in MechanismType order.
const char *const mechanismPictures[] = {":/rec/sigan.png",        ":/rec/model_pulley.png",
                                         ":/rec/xuanzhuantai.png", ":/rec/model_gear.png",
                                         ":/rec/model_spin.png",   ":/rec/model_line.png"};

void insertKeys(ProjectMap *map, const ProjectMap &keys)
{
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        map->insert(it.key(), it.value());
}

QSplitter *fixedSplitter(Qt::Orientation orientation, QWidget *parent, int w, int h)
{
    auto *splitter = new QSplitter(orientation, parent);
    splitter->setFixedSize(w, h);
    splitter->setStyleSheet(splitterStyleSheet());
    splitter->setHandleWidth(2);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

// The status pictures at the 16 x 16 pixels they are shown at, each decoded
// and scaled once (as the label would scale them) for all pages and reports.
QPixmap statusPicture(const QString &path)
{
    static QHash<QString, QPixmap> pictures;
    auto it = pictures.find(path);
    if (it == pictures.end()) {
        const QImage full = QPixmap(path).toImage();
        it = pictures.insert(path, QPixmap::fromImage(full.scaled(16, 16, Qt::IgnoreAspectRatio,
                                                                  Qt::SmoothTransformation)));
    }
    return *it;
}

QLabel *statusIcon(QWidget *parent, const QString &path, int x, int y)
{
    auto *icon = new QLabel(parent);
    icon->setPixmap(statusPicture(path));
    icon->setScaledContents(true);
    icon->setGeometry(x, y, 16, 16);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->raise();
    return icon;
}

void setStatus(QLabel *icon, bool isok)
{
    icon->setPixmap(statusPicture(isok ? okIconPath() : notOkIconPath()));
}

} // namespace

NewModeCalaulateForm::NewModeCalaulateForm(MotorDatabase *motorDb, QWidget *parent, Build when)
    : QWidget(parent)
    , motorDb(motorDb)
{
    setFixedSize(1000, 750);
    if (when == Now)
        build();
}

NewModeCalaulateForm::~NewModeCalaulateForm()
{
    delete ui;
}

void NewModeCalaulateForm::build()
{
    built = true;
    ui = new Ui::NewModeCalaulateForm;
    ui->setupUi(this);
    setSharedIcons(this);
    ui->servoSelBtn->hide();

    QSplitter *pages = fixedSplitter(Qt::Horizontal, this, 1000, 750);
    pages->addWidget(ui->sideBar);
    pages->addWidget(ui->stackedWidget_2);
    pages->handle(1)->setDisabled(true);
    pages->show();

    pictureWidget = new PixWidget(QString::fromLatin1(mechanismPictures[0]), ui->widget_2);
    ui->widget_2->setFixedSize(300, 600);
    pictureWidget->fixWidth(300);
    QSplitter *panel = fixedSplitter(Qt::Vertical, ui->widget_2, 300, 600);
    panel->addWidget(pictureWidget);
    panel->addWidget(ui->stackedWidget_3);
    ui->widget_2->move(690, 40);
    ui->widget_2->raise();
    ui->stackedWidget_3->resize(300, 150);

    loadStatusIcon = statusIcon(this, notOkIconPath(), 4, 24);
    linkStatusIcon = statusIcon(this, okIconPath(), 4, 100);
    moveStatusIcon = statusIcon(this, notOkIconPath(), 4, 175);

    createSubForms();

    projectMap.clear();
    setFixedSize(1000, 750);
    ui->loadSelBtn->setChecked(true);

    if (holdsSavedKeys) {
        holdsSavedKeys = false;
        restoring = true;
        readPages(savedKeys, savedAxis);
        restoring = false;
        savedKeys.clear();
    }
}

void NewModeCalaulateForm::ensureBuilt() const
{
    if (!built)
        const_cast<NewModeCalaulateForm *>(this)->build();
}

void NewModeCalaulateForm::setVisible(bool visible)
{
    // Built before the widget shows, so that its new children show with it.
    if (visible)
        ensureBuilt();
    QWidget::setVisible(visible);
}

bool NewModeCalaulateForm::event(QEvent *event)
{
    // Every widget asks to be polished soon after it is made; a page not yet
    // built has nothing to polish, and showing it polishes it. Spared, a
    // large project opens without styling hundreds of hidden pages.
    if (event->type() == QEvent::PolishRequest && !built)
        return true;
    return QWidget::event(event);
}

loadForm *NewModeCalaulateForm::loadPage() const
{
    ensureBuilt();
    return loadFormPage;
}

LinkForm *NewModeCalaulateForm::linkPage() const
{
    ensureBuilt();
    const_cast<NewModeCalaulateForm *>(this)->ensureLinkPage(LinkForm::DefaultChain);
    return linkFormPage;
}

moveForm *NewModeCalaulateForm::movePage() const
{
    ensureBuilt();
    const_cast<NewModeCalaulateForm *>(this)->ensureMovePage();
    return moveFormPage;
}

// The chain, motion and motor pages are made when they are first shown or
// needed: a new axis needs neither its chain nor its motion until its load is
// valid. Until then a place holder keeps each one's place in the page stack.
void NewModeCalaulateForm::takePlace(int index, QWidget *page)
{
    ui->stackedWidget_2->insertWidget(index, page);
    delete placeholders[index];
    placeholders[index] = nullptr;
}

void NewModeCalaulateForm::ensureLinkPage(LinkForm::Start start)
{
    if (linkFormPage)
        return;
    linkFormPage = new LinkForm(ui->stackedWidget_2, start);
    takePlace(2, linkFormPage);
    connect(linkFormPage, &LinkForm::linkdataok, this, &NewModeCalaulateForm::linkIconChange);
    connect(linkFormPage, &LinkForm::ProjectChanged, this,
            &NewModeCalaulateForm::relayProjectChanged);
}

void NewModeCalaulateForm::ensureMovePage()
{
    if (moveFormPage)
        return;
    moveFormPage = new moveForm(ui->stackedWidget_2);
    takePlace(3, moveFormPage);
    // Keys it holds are read now; the axis page showed their state already.
    if (moveKeysHeld) {
        moveFormPage->loadSettings(moveKeys, moveKeysAxis);
        moveKeysHeld = false;
        moveKeys.clear();
    }
    connect(moveFormPage, &moveForm::movedataok, this, &NewModeCalaulateForm::moveIconChange);
    connect(moveFormPage, &moveForm::ProjectChanged, this,
            &NewModeCalaulateForm::relayProjectChanged);
}

MotorSelForm *NewModeCalaulateForm::motorPage() const
{
    ensureBuilt();
    const_cast<NewModeCalaulateForm *>(this)->ensureMotorPage();
    return motorSelPage;
}

// The motor page is made when it is first shown or asked for. Until then a
// place holder keeps its place in the page stack, and the axis page holds the
// page's keys and answers from them as the page would.
void NewModeCalaulateForm::ensureMotorPage()
{
    if (motorSelPage)
        return;
    motorSelPage = new MotorSelForm(motorDb, ui->stackedWidget_2);
    takePlace(4, motorSelPage);
    // What the page would have been through, in the order it would have been;
    // the axis page reported it then already.
    if (motorResetPending)
        motorSelPage->resetSelection();
    if (motorKeysRead) {
        motorSelPage->loadSettings(motorKeys, motorKeysAxis);
        // Inputs changed since are handed over below.
        if (!motorRefreshPending)
            restoreMotorRequirements();
    }
    motorKeys.clear();
    motorSelOk = motorSelPage->motorChosen;
    connect(motorSelPage, &MotorSelForm::selmotorok, this,
            &NewModeCalaulateForm::forwardMotorSelection);
    connect(motorSelPage, &MotorSelForm::ProjectChanged, this,
            &NewModeCalaulateForm::relayProjectChanged);
    if (motorRefreshPending) {
        motorRefreshPending = false;
        handOverRequirements();
    }
}

// What a motor page holding keys has chosen: the last catalogue row of the
// saved model, as the page looks it up. It counts as chosen when it meets
// what the axis's keys require, as the page finds it when made.
void NewModeCalaulateForm::holdMotorKeys(const SavedMotor &saved, int axis)
{
    motorKeys = saved.keys;
    motorKeysAxis = axis;
    savedMotor = saved.motor;
    motorSelOk = saved.fits;
}

SavedMotor NewModeCalaulateForm::savedMotorOf(const ProjectMap &inputs, int axis) const
{
    return ::savedMotorOf(inputs, axis, motorDb ? motorDb->servoMotors : QList<ServoMotorRecord>());
}

// A motion page not made yet keeps the keys of a segment table it was to
// read, and the axis page shows their state as the page would.
void NewModeCalaulateForm::holdMoveKeys(const ProjectMap &map, int axis)
{
    moveKeys = keysOfGroup(map, QStringLiteral("move%1").arg(axis));
    const QString mechanismKey = QStringLiteral("model%1/index").arg(axis);
    const auto mechanism = map.constFind(mechanismKey);
    if (mechanism != map.cend())
        moveKeys.insert(mechanismKey, mechanism.value());
    moveKeysAxis = axis;
    moveKeysHeld = true;
    moveIconChange(false);
    moveIconChange(savedTableValid(moveKeys, axis));
    relayProjectChanged();
}

// The motion result the model runs on: a motion page not made and holding no
// keys is a new one, whose result is the empty one.
MotionResult NewModeCalaulateForm::motionForModel() const
{
    if (!moveFormPage && !moveKeysHeld)
        return MotionResult();
    return movePage()->motionResult;
}

void NewModeCalaulateForm::setAxisId(int id)
{
    if (holdsSavedKeys && id != savedAxis) {
        savedKeys = renumberAxisKeys(savedKeys, id);
        savedAxis = id;
    }
    if (moveKeysHeld && id != moveKeysAxis) {
        moveKeys = renumberAxisKeys(moveKeys, id);
        moveKeysAxis = id;
    }
    if (!motorSelPage && id != motorKeysAxis) {
        motorKeys = renumberAxisKeys(motorKeys, id);
        motorKeysAxis = id;
    }
    axisIndex = id;
}

void NewModeCalaulateForm::createSubForms()
{
    // Saved keys name the mechanism: no default form is made only to be replaced.
    loadFormPage = new loadForm(ui->stackedWidget_2,
                                holdsSavedKeys ? loadForm::NoMechanismYet : loadForm::BallScrew);
    ui->stackedWidget_2->insertWidget(1, loadFormPage);
    ui->stackedWidget_2->setCurrentIndex(1);
    connect(loadFormPage, &loadForm::loaddataok, this, &NewModeCalaulateForm::loadIconChange);
    connect(loadFormPage, &loadForm::ProjectChanged, this,
            &NewModeCalaulateForm::relayProjectChanged);
    connect(loadFormPage, &loadForm::loadIndexChange, this, &NewModeCalaulateForm::changePixw);

    // Reading keys, the motion page empties itself for the saved mechanism right
    // after the load page: it need not do so twice.
    connect(loadFormPage, &loadForm::loadIndexChange, this, [this](int index) {
        if (!readingKeys)
            movePage()->changeLoadIndex(index);
    });

    for (int index = 2; index <= 4; ++index) {
        placeholders[index] = new QWidget(ui->stackedWidget_2);
        ui->stackedWidget_2->insertWidget(index, placeholders[index]);
    }
    if (!holdsSavedKeys) {
        // A new page's keys, as a new motor page writes them.
        ProjectMap keys;
        MotorSelForm::writeKeys(&keys, 0, ScreenRules(), ServoMotorRecord(), QString());
        holdMotorKeys(savedMotorOf(keys, 0), 0);
    }
}

void NewModeCalaulateForm::forwardMotorSelection(bool isok)
{
    motorSelOk = isok;
    emit motorselok(isok);
}

void NewModeCalaulateForm::relayProjectChanged()
{
    if (!restoring)
        emit ProjectChanged();
}

void NewModeCalaulateForm::reemitMotorSelection()
{
    if (motorSelPage)
        motorSelPage->emitMotorSelection();
    else
        emit motorselok(motorSelOk);
}

ServoMotorRecord NewModeCalaulateForm::chosenMotor() const
{
    if (!motorSelPage)
        return motorSelOk ? savedMotor : ServoMotorRecord();
    return motorSelOk ? motorSelPage->chosenMotor : ServoMotorRecord();
}

void NewModeCalaulateForm::on_loadSelBtn_clicked()
{
    ui->widget_2->show();
    ui->stackedWidget_2->setCurrentIndex(1);
}

void NewModeCalaulateForm::on_transferSelBtn_clicked()
{
    linkPage();
    ui->widget_2->show();
    ui->stackedWidget_2->setCurrentIndex(2);
}

void NewModeCalaulateForm::on_moveCurveBtn_clicked()
{
    movePage();
    ui->widget_2->hide();
    ui->stackedWidget_2->setCurrentIndex(3);
}

void NewModeCalaulateForm::on_electricalMotorSelBtn_clicked()
{
    ui->widget_2->hide();
    ensureMotorPage();
    if (loadOk && linkOk && moveOk)
        handOverRequirements();
    ui->stackedWidget_2->setCurrentIndex(4);
}

std::optional<SavedRequirements> NewModeCalaulateForm::presentRequirements()
{
    if (!(loadOk && linkOk && moveOk))
        return std::nullopt;
    runCurrentModel();
    return axisRequirements(physics);
}

void NewModeCalaulateForm::handOverRequirements()
{
    if (const std::optional<SavedRequirements> r = presentRequirements()) {
        const MotorRequirements &q = r->requirements;
        motorSelPage->setCycleFigures(r->cycle.meanAccel, r->cycle.meanSquareAccel);
        motorSelPage->setRequirements(q.loadTorque, q.loadInertia, q.angularAccel, q.totalRatio,
                                      q.totalEfficiency, q.maxSpeed, q.mechanismEfficiency);
    } else {
        motorSelPage->markRequirementsInvalid();
    }
}

void NewModeCalaulateForm::restoreMotorRequirements()
{
    if (const std::optional<SavedRequirements> r = presentRequirements())
        motorSelPage->restoreRequirements(r->requirements, r->cycle);
    else
        motorSelPage->markRequirementsInvalid();
}

void NewModeCalaulateForm::refreshMotorRequirements()
{
    if (readingKeys)
        return;
    if (motorSelPage) {
        handOverRequirements();
        return;
    }
    // A page not made yet is handed them when it is made; with a chosen
    // motor at once, for the ✓ in the tree.
    motorRefreshPending = true;
    if (motorSelOk)
        ensureMotorPage();
}

void NewModeCalaulateForm::on_servoSelBtn_clicked()
{
    ensureMotorPage();
    ui->stackedWidget_2->setCurrentIndex(5);
}

void NewModeCalaulateForm::loadIconChange(bool isok)
{
    ensureBuilt();
    setStatus(loadStatusIcon, isok);
    loadOk = isok;
    // The figures of the last valid load belong to other inputs: none are shown.
    if (isok)
        recalculateLoad();
    else
        showReadout();
    refreshMotorRequirements();
}

void NewModeCalaulateForm::linkIconChange(bool isok)
{
    ensureBuilt();
    setStatus(linkStatusIcon, isok);
    linkOk = isok;
    if (loadOk)
        recalculateLoad();
    else if (!isok)
        showReadout();
    refreshMotorRequirements();
}

void NewModeCalaulateForm::moveIconChange(bool isok)
{
    ensureBuilt();
    setStatus(moveStatusIcon, isok);
    moveOk = isok;
    refreshMotorRequirements();
}

void NewModeCalaulateForm::changePixw(int index)
{
    ensureBuilt();
    if (index >= 0 && index < int(std::size(mechanismPictures)))
        pictureWidget->setPicture(QString::fromLatin1(mechanismPictures[index]));
    ui->Torque->setText(QStringLiteral("0Nm"));
    ui->LoadJ->setText(QStringLiteral("0kg·m²"));
    if (motorSelPage) {
        motorSelPage->resetSelection();
    } else {
        // As the page does it: the chosen motor goes, and the text rules with
        // the candidates.
        ScreenRules kept = readScreenRules(motorKeys, motorKeysAxis);
        MotorSelForm::clearTextRules(kept);
        ProjectMap keys;
        MotorSelForm::writeKeys(&keys, motorKeysAxis, kept, ServoMotorRecord(), QString());
        holdMotorKeys(savedMotorOf(keys, motorKeysAxis), motorKeysAxis);
        motorResetPending = true;
        forwardMotorSelection(false);
        relayProjectChanged();
    }
}

void NewModeCalaulateForm::recalculateLoad()
{
    if (runCurrentModel())
        showReadout();
}

// An invalid load or chain, or a torque or inertia that came out inf or NaN,
// is shown as "--", never as a number.
void NewModeCalaulateForm::showReadout()
{
    if (loadOk && linkOk && physics.loadValid) {
        ui->Torque->setText(formatNumber(TM, 3) + QStringLiteral("Nm"));
        ui->LoadJ->setText(formatNumber(J, 3) + QStringLiteral("kg·m²"));
    } else {
        ui->Torque->setText(QStringLiteral("--Nm"));
        ui->LoadJ->setText(QStringLiteral("--kg·m²"));
    }
}

bool NewModeCalaulateForm::runCurrentModel()
{
    NI = 1.0;
    ETA = 1.0;
    const int type = loadFormPage->fillLoadResult();
    if (type < 0 || type >= MechanismCount)
        return false;
    runModel(MechanismType(type));
    return true;
}

void NewModeCalaulateForm::runModel(MechanismType type)
{
    ensureBuilt();
    physics = calculateAxis(type, loadFormPage->loadResult, linkPage()->transmissionStages(),
                            motionForModel());
}

void NewModeCalaulateForm::collectAxisData(int axis)
{
    if (holdsSavedKeys) {
        projectMap = axis == savedAxis ? savedKeys : renumberAxisKeys(savedKeys, axis);
        return;
    }
    ensureBuilt();
    projectMap.clear();
    loadFormPage->saveSettings(&projectMap, axis);
    linkPage()->saveSettings(&projectMap, axis);
    if (moveKeysHeld) {
        const ProjectMap held = renumberAxisKeys(moveKeys, axis);
        for (auto it = held.cbegin(); it != held.cend(); ++it) {
            if (it.key().startsWith(QLatin1String("move")))
                projectMap.insert(it.key(), it.value());
        }
    } else {
        movePage()->saveSettings(&projectMap, axis);
    }
    if (motorSelPage)
        motorSelPage->saveSettings(&projectMap, axis);
    else
        insertKeys(&projectMap, renumberAxisKeys(motorKeys, axis));
}

void NewModeCalaulateForm::writeAxisData(QSettings *settings, int axis)
{
    collectAxisData(axis);
    for (auto it = projectMap.cbegin(); it != projectMap.cend(); ++it)
        settings->setValue(it.key(), it.value());
}

// A page not built yet keeps the keys, and its chosen motor is looked up
// as the motor page does it: the last catalogue row of the saved model.
void NewModeCalaulateForm::readAxisData(ProjectMap map, int axis)
{
    if (built)
        readPages(map, axis);
    else
        readOwnAxisKeys(axisKeysOf(map, axis), axis);
}

void NewModeCalaulateForm::readOwnAxisKeys(ProjectMap keys, int axis,
                                           std::optional<SavedMotor> saved)
{
    if (built) {
        readPages(keys, axis);
        return;
    }
    savedKeys = keys;
    savedAxis = axis;
    holdsSavedKeys = true;
    holdMotorKeys(saved ? *saved : savedMotorOf(savedKeys, axis), axis);
}

void NewModeCalaulateForm::readPages(const ProjectMap &map, int axis)
{
    readFirstPages(map, axis);
    if (motorSelPage) {
        // One report of the state the keys give, not of each step there.
        {
            const QSignalBlocker quiet(motorSelPage);
            motorSelPage->loadSettings(map, axis);
            restoreMotorRequirements();
        }
        const bool chosen = motorSelPage->motorChosen;
        if (chosen || motorSelOk)
            forwardMotorSelection(chosen);
    } else {
        holdMotorKeys(savedMotorOf(map, axis), axis);
        motorKeysRead = true;
        if (motorSelOk)
            forwardMotorSelection(true);
    }
}

void NewModeCalaulateForm::readFirstPages(const ProjectMap &map, int axis)
{
    const QScopedValueRollback<bool> reading(readingKeys, true);
    // Keys that name at least one stage need no default stages first. Made
    // before the load page reads, whose valid load asks for the chain.
    ensureLinkPage(map.value(QStringLiteral("linkNum%1/num").arg(axis)).toInt() > 0
                       ? LinkForm::NoChainYet
                       : LinkForm::DefaultChain);
    loadFormPage->loadSettings(map, axis);
    linkFormPage->loadSettings(map, axis);
    // A segment table is read when the page is made; the simple page's
    // check goes by its fields' texts, so that page is made to read it.
    if (!moveFormPage && !readMotionKeys(map, axis).simpleMode)
        holdMoveKeys(map, axis);
    else
        movePage()->loadSettings(map, axis);
    // Reports made before belong to the inputs these keys replace; the motor
    // page reads its own keys or copies its source.
    motorRefreshPending = false;
}

void NewModeCalaulateForm::copyAxisData(ProjectMap map, int sourceAxis,
                                        NewModeCalaulateForm *sourcePage)
{
    ensureBuilt();
    readFirstPages(map, sourceAxis);
    // The motor page copies the source's own motor page.
    if (sourcePage && sourcePage->motorPage())
        motorPage()->copyFrom(sourcePage, axisIndex);
}

void NewModeCalaulateForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        if (auto *edit = qobject_cast<QLineEdit *>(focusWidget())) {
            const QRect area(edit->mapTo(this, QPoint(0, 0)), edit->size());
            if (!area.contains(event->pos()))
                edit->clearFocus();
        }
    }
    QWidget::mousePressEvent(event);
}
