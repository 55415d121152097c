#ifndef MOTORDATADIA_H
#define MOTORDATADIA_H

#include <QDialog>
#include <QStringList>

namespace Ui {
class MotordataDia;
}

// Read-only catalogue data of one servo motor ("电机详情"). The values live
// only in the line edits; the dialog keeps no copy of the row.
class MotordataDia : public QDialog
{
    Q_OBJECT
public:
    explicit MotordataDia(QStringList row, QWidget *parent = nullptr);
    ~MotordataDia() override;

    void showMotorRow(const QStringList &row);

private:
    Ui::MotordataDia *ui;
};

#endif // MOTORDATADIA_H
