#ifndef LINKFORM_H
#define LINKFORM_H

#include <QPoint>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "toolkit/projectmap.h"
#include "axis/axistypes.h"

class QPushButton;
class QToolButton;
class StageWidget;

namespace Ui {
class LinkForm;
}

// The transmission chain of one axis: up to four stages (coupling, external
// reducer, synchronous belt) from the motor to the load mechanism, drawn as a
// row of buttons, each stage edited on its own page of the stage stack.
class LinkForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxStages = MaxChainStages;

    // NoChainYet makes no default stages: keys that name at least one stage
    // are to be read next.
    enum Start { DefaultChain, NoChainYet };
    explicit LinkForm(QWidget* parent = nullptr, Start start = DefaultChain);
    ~LinkForm() override;

    // One record per stage, stage 1 (at the motor) first.
    QVector<TransmissionStage> transmissionStages();
    // Checks every stage (each marks its fields); true for an empty chain.
    // Emits linkdataok with the result.
    bool checkStages();

    void saveSettings(ProjectMap* map, int axis);
    // Rebuilds the chain from the axis's keys and checks it.
    void loadSettings(ProjectMap map, int axis);

    // Stage actions of the stage menus and the context menu.
    void changeStageKind(int k, int kind);
    void removeStage(int k);

    int stageCount;
    // Index 1 … 4 is stage 1 … 4; index 0 is unused. Kind 0 holds no stage.
    int stageKinds[MaxStages + 2];
    StageWidget* stageWidgets[MaxStages + 2];
    QStringList stageIconPaths;
    QStringList stageKindNames;
    QVector<TransmissionStage> stageList;

    QToolButton* stageButton(int k) const;
    QPushButton* stageMenuButton(int k) const;

signals:
    void ProjectChanged();
    void linkdataok(bool isok);
    void setwid1Index();
    void setwid2Index();
    void setwid3Index();
    void setwid4Index();

public slots:
    void onTaskBoxContextMenuEvent();

private slots:
    void on_link1Btn_clicked();
    void on_link2Btn_clicked();
    void on_link3Btn_clicked();
    void on_link4Btn_clicked();
    void on_couplingBtn_clicked();
    void on_gearBtn_clicked();
    void on_synpulBtn_clicked();
    void on_servoSelBtn_clicked();
    void on_LinkForm_customContextMenuRequested(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void addStage(int kind);
    StageWidget* createStage(int kind, int stage);
    StageWidget* createCouplingStage(int stage);
    StageWidget* createReducerStage(int stage);
    StageWidget* createBeltStage(int stage);
    StageWidget* connectStage(StageWidget* w);
    void buildStageMenu(int k);
    void refreshStageButton(int n);
    void refreshAddButton();
    void stageButtonClicked(int k);
    void showTitle(int k);
    // Checks stage button k; 0 leaves every stage button unchecked.
    void checkStageButton(int k);
    // The existing stage whose button lies under the point (page coordinates), or 0.
    int stageAt(const QPoint& pos) const;

    Ui::LinkForm* ui;
    int contextStage = 0;
};

#endif // LINKFORM_H
