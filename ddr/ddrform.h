#ifndef DDRFORM_H
#define DDRFORM_H

#include <QWidget>

class MotorDatabase;

// Placeholder page of the 直驱马达选型 mode: a page with its name, so that the
// mode opens and closes. The calculator itself replaces this class.
class DDRForm : public QWidget
{
    Q_OBJECT
public:
    explicit DDRForm(MotorDatabase *motorDb, QWidget *parent = nullptr);

public slots:
    // Shows the (still empty) selection-result list of the page.
    void on_lookSelBtn_clicked();

private:
    MotorDatabase *motorDb;
};

#endif // DDRFORM_H
