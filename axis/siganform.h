#ifndef SIGANFORM_H
#define SIGANFORM_H

#include <QWidget>

// Stand-in for the 滚珠丝杆 input form until the real form lands: it views
// entries 0 … 12 of the load page's store and reports their validity.
class siganForm : public QWidget
{
    Q_OBJECT
public:
    siganForm(char *editGuards, double *values, double *unitFactors, QWidget *parent = nullptr);

    bool checkInputs();

signals:
    void loaddataok(bool isok);

private:
    char *editGuards;
    double *values;
    double *unitFactors;
};

#endif // SIGANFORM_H
