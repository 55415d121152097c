/*
 * Edits a transmission chain of up to four stages, listed from the motor. Stage k has its button,
 * menu button, kind and widget under the same number k, counted from 1, and its widget is page k
 * of stackedWidget. Adding, changing and removing stages must keep these in step with stageCount.
 * Edits in a stage come back as signals, which lead to ProjectChanged or to a check of the whole
 * chain, reported by linkdataok. The chain leaves the form as physics stages or as project keys.
 */
#include "axis/linkform.h"
#include "toolkit/formstyle.h"
#include "ui_linkform.h"

#include "axis/couplingwidget.h"
#include "axis/gearwidget.h"
#include "axis/loadphysics.h"
#include "axis/synpulleywidget.h"

#include <QMenu>
#include <QMouseEvent>

namespace {

const QSize StageIconSize(60, 60);
const QString AddIcon = QStringLiteral(":/rec/add.png");

} // namespace

LinkForm::LinkForm(QWidget* parent, Start start) : QWidget(parent), ui(new Ui::LinkForm)
{
    ui->setupUi(this);
    setSharedIcons(this);
    // Both lists are indexed by the StageKind value, 1 to 3, so index 0 holds an empty entry.
    stageIconPaths =
        QStringList{QString(), QStringLiteral(":/rec/coupling.ico"),
                    QStringLiteral(":/rec/jiansuji.ico"), QStringLiteral(":/rec/pulley.ico")};
    stageKindNames = QStringList{QString(), QStringLiteral("联轴器"), QStringLiteral("外置减速机"),
                                 QStringLiteral("同步带")};
    stageCount = 0;
    // Stages use places 1 to MaxStages; place 0 and the one after the last stage stay empty.
    for (int k = 0; k < MaxStages + 2; ++k) {
        stageKinds[k] = 0;
        stageWidgets[k] = nullptr;
    }

    for (int k = 1; k <= MaxStages; ++k) {
        stageMenuButton(k)->hide();
        // Reads stageKindNames, so the names have to be filled in before this loop.
        buildStageMenu(k);
    }
    ui->servoSelBtn->setFocusPolicy(Qt::NoFocus);
    ui->link2Btn->hide();
    ui->link3Btn->hide();
    ui->link4Btn->hide();
    ui->addBar->hide();
    ui->label->hide();

    // A new chain: coupling + reducer with their defaults, valid and neutral.
    if (start == DefaultChain) {
        on_couplingBtn_clicked();
        on_gearBtn_clicked();
    }

    // Fits the default chain, where the reducer, added last as stage 2, is the page on show.
    ui->link2Btn->setChecked(true);
    setFont(applicationFont());
}

LinkForm::~LinkForm()
{
    delete ui;
}

QToolButton* LinkForm::stageButton(int k) const
{
    switch (k) {
    case 1:
        return ui->link1Btn;
    case 2:
        return ui->link2Btn;
    case 3:
        return ui->link3Btn;
    case 4:
        return ui->link4Btn;
    default:
        return nullptr;
    }
}

QPushButton* LinkForm::stageMenuButton(int k) const
{
    switch (k) {
    case 1:
        return ui->link1tool;
    case 2:
        return ui->link2tool;
    case 3:
        return ui->link3tool;
    case 4:
        return ui->link4tool;
    default:
        return nullptr;
    }
}

// Every stage widget is created through here, so that its edits reach the form. A stage reports
// only itself; checkStages then judges the chain as a whole.
StageWidget* LinkForm::connectStage(StageWidget* w)
{
    connect(w, &StageWidget::ProjectChanged, this, &LinkForm::ProjectChanged);
    connect(w, &StageWidget::cheakdataok, this, [this] { checkStages(); });
    return w;
}

StageWidget* LinkForm::createCouplingStage(int stage)
{
    return connectStage(new CouplingWidget(stage, ui->stackedWidget));
}

StageWidget* LinkForm::createReducerStage(int stage)
{
    return connectStage(new GearWidget(stage, ui->stackedWidget));
}

StageWidget* LinkForm::createBeltStage(int stage)
{
    return connectStage(new SynPulleyWidget(stage, ui->stackedWidget));
}

StageWidget* LinkForm::createStage(int kind, int stage)
{
    switch (kind) {
    case int(StageKind::Coupling):
        return createCouplingStage(stage);
    case int(StageKind::Reducer):
        return createReducerStage(stage);
    case int(StageKind::Belt):
        return createBeltStage(stage);
    default:
        return nullptr;
    }
}

void LinkForm::showTitle(int k)
{
    ui->label->setText(QStringLiteral("传输结构%1：").arg(k) + stageKindNames.value(stageKinds[k]));
    ui->label->show();
}

void LinkForm::addStage(int kind)
{
    // The slots end at four stages, whatever asks for a fifth.
    if (stageCount >= MaxStages || kind < 1 || kind > 3)
        return;
    stageCount += 1;
    const int n = stageCount;
    StageWidget* w = createStage(kind, n);
    // In place before the page switch: a stage field losing the focus there
    // checks the whole chain, the new stage included.
    stageWidgets[n] = w;
    stageKinds[n] = kind;
    // The page index has to equal the stage number, because the stage buttons switch pages with
    // it.
    ui->stackedWidget->insertWidget(n, w);
    ui->stackedWidget->setCurrentIndex(n);
    ui->addBar->hide();
    showTitle(n);
    refreshStageButton(n);
    refreshAddButton();
    stageMenuButton(n)->show();
}

void LinkForm::on_couplingBtn_clicked()
{
    addStage(int(StageKind::Coupling));
}

void LinkForm::on_gearBtn_clicked()
{
    addStage(int(StageKind::Reducer));
}

void LinkForm::on_synpulBtn_clicked()
{
    addStage(int(StageKind::Belt));
}

void LinkForm::refreshStageButton(int n)
{
    QToolButton* b = stageButton(n);
    b->setIcon(sharedIcon(stageIconPaths.value(stageKinds[n])));
    b->setIconSize(StageIconSize);
    b->setText(stageKindNames.value(stageKinds[n]));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

// Turns the first free place into the add button and hides those behind it: with two stages,
// button 3 shows the plus icon and button 4 is hidden. With four stages no button changes.
// ProjectChanged is emitted in either case, so callers need not do it for an added or changed
// stage.
void LinkForm::refreshAddButton()
{
    if (stageCount < MaxStages) {
        for (int k = stageCount + 1; k <= MaxStages; ++k) {
            QToolButton* b = stageButton(k);
            b->setIcon(sharedIcon(AddIcon));
            b->setIconSize(StageIconSize);
            b->setText(QString());
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
            b->setVisible(k == stageCount + 1);
        }
        if (stageCount == 0)
            ui->label->hide();
    }
    emit ProjectChanged();
}

// Checks button k and unchecks the others; k = 0 leaves none checked, as when the chain has become
// empty.
void LinkForm::checkStageButton(int k)
{
    // An auto-exclusive button refuses to be unchecked while it is the checked one.
    for (int j = 1; j <= MaxStages; ++j) {
        QToolButton* b = stageButton(j);
        b->setAutoExclusive(false);
        b->setChecked(j == k);
        b->setAutoExclusive(true);
    }
}

void LinkForm::stageButtonClicked(int k)
{
    ui->addBar->hide();
    if (k > stageCount) {
        // The add button: offer the three kinds just below it.
        const QPoint at = stageButton(k)->mapTo(this, QPoint(0, 0)) + QPoint(25, 100);
        ui->addBar->move(at);
        ui->addBar->show();
        ui->addBar->raise();
        return;
    }
    ui->stackedWidget->setCurrentIndex(k);
    showTitle(k);
}

void LinkForm::on_link1Btn_clicked()
{
    stageButtonClicked(1);
}
void LinkForm::on_link2Btn_clicked()
{
    stageButtonClicked(2);
}
void LinkForm::on_link3Btn_clicked()
{
    stageButtonClicked(3);
}
void LinkForm::on_link4Btn_clicked()
{
    stageButtonClicked(4);
}

void LinkForm::on_servoSelBtn_clicked()
{
    ui->addBar->hide();
}

// Closes the bar of stage kinds on a left or right press outside its three buttons. Their
// rectangles are mapped to the form first, since event->pos() is relative to the form.
void LinkForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        bool onAdd = false;
        for (QWidget* b :
             {static_cast<QWidget*>(ui->couplingBtn), static_cast<QWidget*>(ui->gearBtn),
              static_cast<QWidget*>(ui->synpulBtn)}) {
            if (b->isVisible() &&
                QRect(b->mapTo(this, QPoint(0, 0)), b->size()).contains(event->pos()))
                onAdd = true;
        }
        if (!onAdd)
            ui->addBar->hide();
    }
    QWidget::mousePressEvent(event);
}

// The actions capture the place k and not a stage widget. The menus can therefore be built once,
// and they still act on the right stage after a removal has moved the others up.
void LinkForm::buildStageMenu(int k)
{
    QPushButton* tool = stageMenuButton(k);
    auto* menu = new QMenu(tool);
    QMenu* kinds = menu->addMenu(QStringLiteral("更改连接结构"));
    for (int kind = 1; kind <= 3; ++kind)
        kinds->addAction(stageKindNames.value(kind), this,
                         [this, k, kind] { changeStageKind(k, kind); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("删除连接结构"), this, [this, k] { removeStage(k); });
    tool->setMenu(menu);
    tool->setStyleSheet(menuButtonStyleSheet());
}

// Returns the stage whose button lies under pos, given in form coordinates, or 0 when there is
// none; the add button does not count as a stage.
int LinkForm::stageAt(const QPoint& pos) const
{
    for (int k = 1; k <= stageCount; ++k) {
        const QToolButton* b = stageButton(k);
        if (!b->isHidden() && QRect(b->mapTo(this, QPoint(0, 0)), b->size()).contains(pos))
            return k;
    }
    return 0;
}

void LinkForm::on_LinkForm_customContextMenuRequested(QPoint pos)
{
    ui->addBar->hide();
    const int k = stageAt(pos);
    if (k == 0)
        return;
    // Kept in a member because the triggered signal tells the slot nothing about the stage. It
    // must be set before exec, which returns only after the menu has closed.
    contextStage = k;
    QMenu menu(this);
    QAction* del = menu.addAction(QStringLiteral("删除"));
    connect(del, &QAction::triggered, this, &LinkForm::onTaskBoxContextMenuEvent);
    menu.exec(mapToGlobal(pos));
}

void LinkForm::onTaskBoxContextMenuEvent()
{
    removeStage(contextStage);
}

// Replaces the widget of stage k by a new one at the same page index. No values are carried over,
// so even choosing the present kind again starts from that kind's defaults.
void LinkForm::changeStageKind(int k, int kind)
{
    if (k < 1 || k > stageCount || kind < 1 || kind > 3)
        return;
    StageWidget* old = stageWidgets[k];
    // Taken out before the new widget goes in, so that the pages behind it keep their index.
    ui->stackedWidget->removeWidget(old);
    StageWidget* w = createStage(kind, k);
    ui->stackedWidget->insertWidget(k, w);
    ui->stackedWidget->setCurrentIndex(k);
    stageWidgets[k] = w;
    delete old;
    stageKinds[k] = kind;
    showTitle(k);
    refreshStageButton(k);
    refreshAddButton();
    checkStageButton(k);
    checkStages();
}

// Closes the gap that stage k leaves. Removing stage 2 of 4 takes pages 2 to 4 out, moves stages 3
// and 4 to places 2 and 3, and clears place 4. Then the stage now at place k is shown, or the new
// last one when the end was removed.
void LinkForm::removeStage(int k)
{
    if (k < 1 || k > stageCount)
        return;
    const int oldCount = stageCount;
    stageCount -= 1;
    StageWidget* removed = stageWidgets[k];
    // From here on the removed stage must not trigger a check or a change signal while the chain
    // is being rearranged.
    QObject::disconnect(removed, nullptr, this, nullptr);
    for (int j = k; j <= oldCount; ++j) {
        ui->stackedWidget->removeWidget(stageWidgets[j]);
        stageMenuButton(j)->hide();
    }
    for (int j = k; j <= stageCount; ++j) {
        stageKinds[j] = stageKinds[j + 1];
        stageWidgets[j] = stageWidgets[j + 1];
        ui->stackedWidget->insertWidget(j, stageWidgets[j]);
        refreshStageButton(j);
        emit ProjectChanged();
        stageMenuButton(j)->show();
    }
    // Deleted only once control is back in the event loop.
    removed->deleteLater();
    stageKinds[oldCount] = 0;
    stageWidgets[oldCount] = nullptr;
    refreshAddButton();

    ui->stackedWidget->setCurrentIndex(k);
    if (k <= stageCount)
        showTitle(k);
    else
        ui->label->hide();
    if (k == oldCount) {
        checkStageButton(stageCount);
        if (stageCount > 0) {
            ui->stackedWidget->setCurrentIndex(stageCount);
            showTitle(stageCount);
        }
    } else {
        checkStageButton(k);
    }
    // The stages that moved up still carry their old number. They need the new one before saving,
    // since their saveSettings gets the axis but no stage number.
    for (int j = 1; j <= stageCount; ++j)
        stageWidgets[j]->setIndex(j);
    checkStages();
    emit ProjectChanged();
}

// An empty chain counts as valid, while a place without a widget makes the result false.
bool LinkForm::checkStages()
{
    bool ok = true;
    for (int j = 1; j <= stageCount; ++j) {
        // Every stage is checked so that each marks its own fields.
        const bool stageOk = stageWidgets[j] && stageWidgets[j]->checkInputs();
        ok = ok && stageOk;
    }
    emit linkdataok(ok);
    return ok;
}

// Converts the current values in chain order, motor side first. It does not check them; that is
// the task of checkStages.
QVector<TransmissionStage> LinkForm::transmissionStages()
{
    stageList.clear();
    for (int j = 1; j <= stageCount; ++j) {
        const int kind = stageKinds[j];
        if (kind >= 1 && kind <= 3 && stageWidgets[j])
            stageList.append(stageFromValues(StageKind(kind), stageWidgets[j]->values));
    }
    return stageList;
}

// Writes the count and the stages up to it. Keys of higher stages already in the map are not
// removed, so a reader has to go by the count.
void LinkForm::saveSettings(ProjectMap* map, int axis)
{
    map->insert(QStringLiteral("linkNum%1/num").arg(axis), QString::number(stageCount));
    for (int j = 1; j <= stageCount; ++j)
        stageWidgets[j]->saveSettings(map, axis);
}

// Replaces the chain by the one stored for the axis. A missing or unreadable count gives an empty
// chain, as does a count of 0 or less. The widgets are all created first and filled afterwards.
// ProjectChanged is emitted along the way, by the removals and by each added stage.
void LinkForm::loadSettings(ProjectMap map, int axis)
{
    // Removing from the end means that no stage has to move up.
    while (stageCount > 0)
        removeStage(stageCount);
    bool ok = false;
    int n = map.value(QStringLiteral("linkNum%1/num").arg(axis)).toInt(&ok);
    if (!ok)
        n = 0;
    // A count above four (a damaged or foreign file) opens the first four
    // stages; the rest is ignored. The loop never runs past the four places,
    // whatever count a file claims.
    for (int s = 1; s <= qMin(n, MaxStages); ++s)
        addStage(map.value(StageWidget::modelKey(axis, s)).toInt());
    if (stageCount > 0) {
        checkStageButton(1);
        ui->stackedWidget->setCurrentIndex(1);
        showTitle(1);
    }
    for (int j = 1; j <= stageCount; ++j)
        stageWidgets[j]->loadSettings(map, axis);
    // A chain from a file is checked like an edited one, so that a stage of
    // ratio 0 shows as invalid and never reaches the motor page.
    checkStages();
}
