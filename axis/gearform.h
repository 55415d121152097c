#ifndef GEARFORM_H
#define GEARFORM_H

#include <QWidget>

// Stand-in for the 齿轮齿条 input form until the real form lands: it views
// entries 33 … 43 of the load page's store and reports their validity.
class GearForm : public QWidget
{
    Q_OBJECT
public:
    GearForm(char *editGuards, double *values, double *unitFactors, QWidget *parent = nullptr);

    bool checkInputs();

signals:
    void loaddataok(bool isok);

private:
    char *editGuards;
    double *values;
    double *unitFactors;
};

#endif // GEARFORM_H
