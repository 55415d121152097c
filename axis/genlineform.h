#ifndef GENLINEFORM_H
#define GENLINEFORM_H

#include <QWidget>

// Stand-in for the 通用结构(直线) input form until the real form lands: it views
// entries 52 … 60 of the load page's store and reports their validity.
class GenLineForm : public QWidget
{
    Q_OBJECT
public:
    GenLineForm(char *editGuards, double *values, double *unitFactors, QWidget *parent = nullptr);

    bool checkInputs();

signals:
    void loaddataok(bool isok);

private:
    char *editGuards;
    double *values;
    double *unitFactors;
};

#endif // GENLINEFORM_H
