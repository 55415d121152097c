#ifndef SCREENRULEDIALOG_H
#define SCREENRULEDIALOG_H

#include <QDialog>

#include "servo/servoscreening.h"

namespace Ui {
class ScreenRuleDialog;
}

// Edits one set of screening rules from fixed option lists; the caller reads
// rules and accepted after the modal run.
class ScreenRuleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ScreenRuleDialog(QWidget *parent = nullptr);
    ~ScreenRuleDialog() override;

    ScreenRules rules;
    bool accepted = false;

private slots:
    void on_VBox_currentIndexChanged(const QString &text);
    void on_flangBox_currentIndexChanged(const QString &text);
    void on_encoBox_currentIndexChanged(const QString &text);
    void on_TBox_currentIndexChanged(int index);
    void on_bandBox_currentIndexChanged(const QString &text);
    void on_minJR_valueChanged(double v);
    void on_maxJR_valueChanged(double v);
    void on_doubleSpinBox_4_valueChanged(double v);
    void on_doubleSpinBox_3_valueChanged(double v);
    void on_okBtn_clicked();
    void on_InitBtn_clicked();

private:
    Ui::ScreenRuleDialog *ui;
};

#endif // SCREENRULEDIALOG_H
