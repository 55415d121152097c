#ifndef LOADFORM_H
#define LOADFORM_H

#include <QString>
#include <QWidget>

#include "toolkit/projectmap.h"
#include "axis/axistypes.h"
#include "axis/loadstore.h"

namespace Ui {
class loadForm;
}

// The load page of an axis: the mechanism combo, the one mechanism form of the
// chosen type, and the load input store that the six mechanism forms edit in place.
class loadForm : public QWidget
{
    Q_OBJECT
public:
    // NoMechanismYet leaves the form to loadSettings, which is to follow.
    enum Start { BallScrew, NoMechanismYet };
    explicit loadForm(QWidget *parent = nullptr, Start start = BallScrew);
    ~loadForm() override;

    // Fills loadResult from the slice of the type the combo shows and returns that type.
    int fillLoadResult();
    // The form of the type on the store (reset unless keepStoredValues is set),
    // connected and checked; none for a type outside 0 … 5.
    QWidget *createMechanismForm(int type);

    void saveSettings(ProjectMap *map, int axis);
    void loadSettings(ProjectMap map, int axis);
    // The mechanism type loadSettings reads from "model<axis>/index"; -1 for
    // a text that names none (the page then opens a fresh ball screw).
    static int savedMechanism(const ProjectMap &map, int axis);
    // The key of store entry i, "load<axis>/Box<i>".
    static QString storeKey(int axis, int i);

    LoadResult loadResult;
    // The load input store; the mechanism forms get pointers to these arrays.
    double values[LoadStoreSize];
    double unitFactors[LoadStoreSize];
    char editGuards[LoadStoreSize + 1]; // the last one is keepStoredValues
    int currentMechanism = 0;
    QWidget *mechanismForm = nullptr;

signals:
    void ProjectChanged();
    void loaddataok(bool isok);
    void loadIndexChange(int index);

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void markIfEdited();

private:
    char &keepStoredValues() { return editGuards[LoadStoreSize]; }
    void resetStore();
    void takeSnapshot();
    void replaceMechanismForm(int type);
    template <class Form>
    QWidget *attachForm(Form *form);

    Ui::loadForm *ui;
    // The store as last saved, read or reset: a form report with other values
    // is a user edit and marks the project as changed.
    double snapshot[LoadStoreSize];
};

#endif // LOADFORM_H
