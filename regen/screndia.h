#ifndef SCRENDIA_H
#define SCRENDIA_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class MotorDatabase;

namespace Ui {
class ScrenDia;
}

// "电机选择": the motors of one kind whose model contains a search text, each
// with an add button. A pick closes the dialog; the caller then reads
// pickedInertia (servo, kg·cm²) or pickedRow (linear, direct-drive).
class ScrenDia : public QDialog
{
    Q_OBJECT
public:
    explicit ScrenDia(MotorDatabase* motorDb, QWidget* parent = nullptr);
    ~ScrenDia() override;

    void searchServoMotors(const QString& text);
    void searchLinearMotors(const QString& text);
    void searchDdrMotors(const QString& text);
    void fillPickTable();

    double pickedInertia = 0;
    QStringList pickedRow;
    // A servo motor's inertia may be 0 itself; this tells a pick from a close.
    bool picked = false;
    int mode = 0; // 0 servo, 1 linear, 2 direct-drive

private slots:
    void on_pushButton_clicked();
    void pickRow();

private:
    void search(const QList<QStringList>& rows, const QString& text);
    void setDriveHeaders();

    Ui::ScrenDia* ui;
    MotorDatabase* motorDb;
    QList<QStringList> foundRows;
};

#endif // SCRENDIA_H
