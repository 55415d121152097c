#ifndef SPINFORM_H
#define SPINFORM_H

#include <QWidget>

// Stand-in for the 通用结构(旋转) input form until the real form lands: it views
// entries 44 … 51 of the load page's store and reports their validity.
class SpinForm : public QWidget
{
    Q_OBJECT
public:
    SpinForm(char *editGuards, double *values, double *unitFactors, QWidget *parent = nullptr);

    bool checkInputs();

signals:
    void loaddataok(bool isok);

private:
    char *editGuards;
    double *values;
    double *unitFactors;
};

#endif // SPINFORM_H
