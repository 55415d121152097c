#ifndef PDFDIA_H
#define PDFDIA_H

#include <QByteArray>
#include <QDialog>
#include <QPixmap>

namespace Ui {
class PDFDia;
}

// The one-page report of a data-sheet picture: the page as many points as
// the picture has pixels, 40 pt margins, the picture drawn from the top-left
// margin corner at the largest whole scale that keeps it inside the margins
// both ways. A picture that cannot be placed so gives no data and the reason.
struct ReportPdf
{
    QByteArray data;
    QString error;
};
ReportPdf renderReportPdf(const QPixmap& picture);

// "导出PDF": shows a data-sheet picture and writes it as a one-page PDF, as
// often as the user likes, until the window is closed. The dialog fits over
// the 1200 x 750 main window with its frame, the picture shrunk to the label
// both ways with its proportions kept, so the button is always in reach.
class PDFDia : public QDialog
{
    Q_OBJECT
public:
    explicit PDFDia(const QPixmap& picture, QWidget* parent = nullptr);
    ~PDFDia() override;

    QPixmap picture;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_pushButton_clicked();

private:
    void showScaledPicture();

    Ui::PDFDia* ui;
};

#endif // PDFDIA_H
