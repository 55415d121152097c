#ifndef DIVIDFORM_H
#define DIVIDFORM_H

#include <QWidget>

// Stand-in for the 旋转台 input form until the real form lands: it views
// entries 23 … 32 of the load page's store and reports their validity.
class dividForm : public QWidget
{
    Q_OBJECT
public:
    dividForm(char *editGuards, double *values, double *unitFactors, QWidget *parent = nullptr);

    bool checkInputs();

signals:
    void loaddataok(bool isok);

private:
    char *editGuards;
    double *values;
    double *unitFactors;
};

#endif // DIVIDFORM_H
