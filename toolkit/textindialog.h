#ifndef TEXTINDIALOG_H
#define TEXTINDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class TextInDialog;
}

// One line of text for a model search. Both buttons close the dialog;
// callers read accepted and, when it is true, inputText.
class TextInDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TextInDialog(QWidget *parent = nullptr);
    ~TextInDialog() override;

    bool accepted = false;
    QString inputText;

private slots:
    void on_okBtn_clicked();
    void on_noBtn_clicked();

private:
    Ui::TextInDialog *ui;
};

#endif // TEXTINDIALOG_H
