#ifndef LINECALCUFORM_H
#define LINECALCUFORM_H

#include <QWidget>

class MotorDatabase;

// Placeholder page of the 直线电机选型 mode: a page with its name, so that the
// mode opens and closes. The calculator itself replaces this class.
class LineCalcuForm : public QWidget
{
    Q_OBJECT
public:
    explicit LineCalcuForm(MotorDatabase *motorDb, QWidget *parent = nullptr);

public slots:
    // Shows the (still empty) selection-result list of the page.
    void on_lookSelBtn_clicked();

private:
    MotorDatabase *motorDb;
};

#endif // LINECALCUFORM_H
