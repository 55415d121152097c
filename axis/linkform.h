#ifndef LINKFORM_H
#define LINKFORM_H

#include <QVector>
#include <QWidget>

#include "app/projectmap.h"
#include "axis/axistypes.h"

// Stand-in for the transmission chain page until the real page lands: a chain
// of one coupling without inertia, always valid.
class LinkForm : public QWidget
{
    Q_OBJECT
public:
    explicit LinkForm(QWidget *parent = nullptr);

    QVector<TransmissionStage> transmissionStages();
    bool checkStages();
    void saveSettings(ProjectMap *map, int axis);
    void loadSettings(ProjectMap map, int axis);

signals:
    void linkdataok(bool isok);
    void ProjectChanged();
};

#endif // LINKFORM_H
