#ifndef NEWDIALOG_H
#define NEWDIALOG_H

#include <QDialog>

namespace Ui {
class NewDialog;
}

// The save prompt before a changed project or an unexported list is dropped.
// Every button closes the dialog; callers read choice() afterwards:
// 0 closed without a button, 1 save, 2 do not save, 3 abort.
class NewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewDialog(QWidget *parent = nullptr);
    ~NewDialog() override;

    int choice() const;
    // The prompt asked when the window closes: the third choice keeps the
    // window open, and the texts say so instead of speaking of a new project.
    void askForClosing();

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();

private:
    void applyStyleSheets();

    Ui::NewDialog *ui;
    int chosen = 0;
};

#endif // NEWDIALOG_H
