#ifndef CALCURRDIA_H
#define CALCURRDIA_H

#include <QDialog>

class MotorDatabase;

// Placeholder of the regenerative-resistor calculator dialog.
class CalcuRRDia : public QDialog
{
    Q_OBJECT
public:
    explicit CalcuRRDia(MotorDatabase *motorDb, QWidget *parent = nullptr);

private:
    MotorDatabase *motorDb;
};

#endif // CALCURRDIA_H
