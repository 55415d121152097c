#ifndef PDFDIA_H
#define PDFDIA_H

#include <QDialog>
#include <QPixmap>

// Placeholder of the report dialog: shows the data-sheet picture it was given.
class PDFDia : public QDialog
{
    Q_OBJECT
public:
    explicit PDFDia(const QPixmap &picture, QWidget *parent = nullptr);

    QPixmap picture;
};

#endif // PDFDIA_H
