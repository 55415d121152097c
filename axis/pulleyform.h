#ifndef PULLEYFORM_H
#define PULLEYFORM_H

#include <QWidget>

// Stand-in for the 同步皮带轮 input form until the real form lands: it views
// entries 13 … 22 of the load page's store and reports their validity.
class pulleyForm : public QWidget
{
    Q_OBJECT
public:
    pulleyForm(char *editGuards, double *values, double *unitFactors, QWidget *parent = nullptr);

    bool checkInputs();

signals:
    void loaddataok(bool isok);

private:
    char *editGuards;
    double *values;
    double *unitFactors;
};

#endif // PULLEYFORM_H
