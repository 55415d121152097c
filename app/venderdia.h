#ifndef VENDERDIA_H
#define VENDERDIA_H

#include <QDialog>

namespace Ui {
class VenderDia;
}

// Version notes: the catalogue's version text above the built-in release notes.
class VenderDia : public QDialog
{
    Q_OBJECT
public:
    explicit VenderDia(const QString &versionText, QWidget *parent = nullptr);
    ~VenderDia() override;

    static QString releaseNotes();

private:
    Ui::VenderDia *ui;
};

#endif // VENDERDIA_H
