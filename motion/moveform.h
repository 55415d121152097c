#ifndef MOVEFORM_H
#define MOVEFORM_H

#include <array>

#include <QModelIndex>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include "toolkit/fieldset.h"
#include "toolkit/projectmap.h"
#include "motion/motionprofile.h"
#include "toolkit/motionresult.h"
#include "motion/motionsegment.h"
#include "motion/motionunits.h"
#include "motion/simpleprofile.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QTableWidgetItem;

namespace QtCharts {
class QChart;
class QLineSeries;
class QValueAxis;
} // namespace QtCharts

namespace Ui {
class moveForm;
}

// The motion profile page of an axis: a table of motion segments (or one simple
// trapezoid or triangle move), its curves with a pointer read-out, and the
// MotionResult the axis page reads. All values inside are SI units (m or rad);
// the table shows them through the unit row's factors.
class moveForm : public QWidget
{
    Q_OBJECT

public:
    explicit moveForm(QWidget *parent = nullptr);
    ~moveForm() override;

    // Read directly by the axis page when it builds the motor requirements.
    MotionResult motionResult;

    void saveSettings(ProjectMap *map, int axis);
    void loadSettings(ProjectMap map, int axis);

    // The segment records: element 0 the start record, element r - 1 table row r.
    QVector<MotionSegment> segments;
    int selectedRow = 0;                        // table row last chosen by the user, 0 none
    bool acceptEdits = false;                   // false while code writes cells
    bool simpleMode = false;                    // the simple page is the active profile
    double unitFactors[6] = {1, 1, 1, 1, 1, 1}; // columns 3 to 8

    // The simple page's values S, ta, tvr, td, t0, addressed by index 0 to 4.
    double simpleValues[5] = {0, 0, 0, 0, 0};

    // Curves and extrema of the last recomputation (copies of the engine's).
    QVector<QPointF> accelPoints, speedPoints, positionPoints;
    double maxAccel = 0, maxPosition = 0, maxSpeed = 0, minAccel = 0, minPosition = 0, minSpeed = 0,
           maxTime = 0, minTime = 0;
    int errorRow = 0; // infeasible row of the last recomputation, 0 none
    bool segmentError = false;

    QString unitComboStyle;  // style of the unit-row combos, taken from dBox
    QString normalEditStyle; // style of the simple page's fields without error

    QtCharts::QChart *chart = nullptr;
    QtCharts::QLineSeries *accelSeries = nullptr, *speedSeries = nullptr, *positionSeries = nullptr,
                          *markerSeries = nullptr;
    QtCharts::QValueAxis *timeAxis = nullptr, *accelAxis = nullptr, *speedAxis = nullptr,
                         *positionAxis = nullptr, *markerAxis = nullptr;

    // The unit-row combos; the table owns the six it shows.
    QPointer<QComboBox> distanceUnitBox, speedUnitBox, timeUnitBox, pauseUnitBox, accelUnitBox,
        decelUnitBox, angleUnitBox, angularSpeedUnitBox, angularAccelUnitBox, angularDecelUnitBox;

    // The hint of an infeasible trapezoid or triangle row; empty for any other row.
    QString hintForRow(int row) const;
    // Input type of a row of kind 2 to 4 (its combo's index); 0 without combo.
    int rowInputType(int row) const;

signals:
    void movedataok(bool isok);
    void ProjectChanged();

public slots:
    void changeLoadIndex(int index);
    void ShowTooltip(QModelIndex index);
    void on_pushButton_clicked();
    void on_scheckBox_stateChanged(int arg1);
    void on_vcheckBox_stateChanged(int arg1);
    void on_acheckBox_stateChanged(int arg1);
    void on_tableWidget_itemClicked(QTableWidgetItem *item);
    void on_tableWidget_itemChanged(QTableWidgetItem *item);
    void on_addBtn_clicked();
    void on_yunsuBtn_clicked();
    void on_tixingBtn_clicked();
    void on_sanjiaoBtn_clicked();
    void on_jiajiansuBtn_clicked();
    void changeTixingTable(int index);
    void changeSanjiaoTable(int index);
    void changejiajiansuTable(int index);
    void tableHeaderClicked();
    void on_deleteBtn_clicked();
    void on_tableWidget_customContextMenuRequested(QPoint pos);
    void on_v0tBox_currentIndexChanged(int index);
    void on_dBox_currentIndexChanged(int index);
    void on_sBox_currentIndexChanged(int index);
    void on_aBox_currentIndexChanged(int index);
    void on_vtBox_currentIndexChanged(int index);
    void on_vBox_currentIndexChanged(int index);
    void on_s_RBox_currentIndexChanged(int index);
    void on_v_RBox_currentIndexChanged(int index);
    void on_a_RBox_currentIndexChanged(int index);
    void on_d_RBox_currentIndexChanged(int index);
    void marklineMove(QPointF p);
    void dataMove(QPointF p, QPointF p1);
    void marklineshow();
    void marklinehide();
    void on_pushButton_2_clicked();
    void on_lineEdit_9_editingFinished();
    void on_lineEdit_10_editingFinished();
    void on_lineEdit_11_editingFinished();
    void on_lineEdit_12_editingFinished();
    void on_lineEdit_13_editingFinished();
    void on_movemBox_activated(const QString &arg1);

public:
    void resetSegmentTable();
    void recomputeProfile(QTableWidgetItem *edited);
    void refreshSegmentCells();
    bool validateSimpleInputs();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void initChart();
    void hideMarkerFromLegend();
    void buildUnitRow();
    void placeUnitCombos(bool rotary);
    void showCurveUnits();
    void resetForMechanism(int index);
    void addSegment(int kind);
    void insertSegment(int index, const MotionSegment &record);
    void changeUnit(int column, MotionUnitList list, int index);
    void setInputTypePattern(QObject *combo, int kind, int index);
    void setCellFlags(int row, int column);
    void writeCell(int row, int column);
    void rewriteValueCell(int row, int column);
    QString displayText(const MotionSegment &record, int column) const;
    void showProfile();
    void setSimpleRowVisible(bool visible);
    void setSimplePage(bool simple);
    SimpleProfileInput simpleInput() const;
    std::array<QLineEdit *, 5> simpleEdits() const;
    void commitSimpleField(int field);
    int rowOfCombo(QObject *combo) const;
    void renumberRows();
    void resetChartRanges();
    int plotColumns() const;
    void drawCurves();
    QTableWidgetItem *newItem(const QString &text) const;
    QComboBox *inputTypeCombo(int row) const;

    Ui::moveForm *ui;
    QMenu *curveMenu = nullptr;
    MotionProfile profile;
    bool rotaryUnits = false; // the unit row shows rad, rad/s, rad/s²
    char simpleGuards[5] = {0, 0, 0, 0, 0};
    double simpleFactors[5] = {1, 1, 1, 1, 1};
    FieldSet simpleFields;
    int drawnColumns = 0; // the plot width the series were thinned for
};

#endif // MOVEFORM_H
