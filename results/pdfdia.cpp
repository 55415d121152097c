#include "results/pdfdia.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "results/exportnames.h"
#include "results/exporttarget.h"
#include "toolkit/formstyle.h"
#include "toolkit/wholefile.h"
#include "ui_pdfdia.h"

ReportPdf renderReportPdf(const QPixmap& picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return {{}, QStringLiteral("图片为空，无法导出PDF！")};

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const QSizeF points(picture.width(), picture.height());
    const QPageLayout layout(
        QPageSize(points, QPageSize::Point, QStringLiteral("PDF"), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(40, 40, 40, 40), QPageLayout::Point);
    const bool placed = writer.setPageLayout(layout);

    // A whole scale keeps every picture pixel a square of device pixels.
    const QRect area = writer.pageLayout().paintRectPixels(writer.resolution());
    const int scale =
        placed ? qMin(area.width() / picture.width(), area.height() / picture.height()) : 0;
    if (scale <= 0)
        return {{}, QStringLiteral("图片太小，无法导出PDF！")};

    QPainter painter(&writer);
    painter.scale(scale, scale);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return {buffer.data(), {}};
}

PDFDia::PDFDia(const QPixmap& pic, QWidget* parent)
    : QDialog(parent)
    , picture(pic)
    , ui(new Ui::PDFDia)
{
    ui->setupUi(this);
    applyFormStyleSheets(this);
    setWindowTitle(QStringLiteral("导出PDF"));
    showScaledPicture();
}

// Stretched to the label the sheet came out distorted, and a label as large as
// the sheet pushed the dialog and its button past the main window.
void PDFDia::showScaledPicture()
{
    const QSize room = ui->label->contentsRect().size();
    if (picture.isNull() || room.isEmpty()) {
        ui->label->setPixmap(picture);
        return;
    }
    ui->label->setPixmap(picture.scaled(room.boundedTo(picture.size()).expandedTo(QSize(1, 1)),
                                        Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PDFDia::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    showScaledPicture();
}

// Without a parent the dialog would open in the middle of the screen; over the
// window it was opened from, it lies inside the main window's area.
void PDFDia::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QWidget* over = QApplication::activeWindow();
    if (parentWidget() || !over || over == this)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(over->frameGeometry().center());
    move(frame.topLeft());
}

PDFDia::~PDFDia()
{
    delete ui;
}

// The page is made before a name is asked, so a picture that cannot be placed
// never costs the user an existing file.
void PDFDia::on_pushButton_clicked()
{
    const ReportPdf pdf = renderReportPdf(picture);
    if (!pdf.error.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("警告"), pdf.error);
        return;
    }
    // In the current directory (the data folder), as the list's export: with
    // no folder the dialog would open wherever any file dialog last went.
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("Open File"), QStringLiteral("."), QStringLiteral("pdf File(*.pdf);;"),
        nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return;
    // A report always says what it is; the replace question follows the suffix.
    const QString fileName = withSuffix(chosen, {QStringLiteral("pdf")}, QStringLiteral("pdf"));
    if (!mayWriteExportTarget(this, fileName))
        return;
    // Written aside and moved over an old report only when whole: a full disk
    // leaves the old file as it was, and says so.
    const WholeWrite written = writeWholeFile(fileName, pdf.data);
    if (written == WholeWrite::NotOpened) {
        QMessageBox::warning(this, tr("write File"), tr("Cannot open file:\n%1").arg(fileName));
        return;
    }
    if (written == WholeWrite::NotWritten) {
        QMessageBox::warning(
            this, tr("write File"),
            tr("Cannot write file:\n%1\nThe file there before is unchanged.").arg(fileName));
        return;
    }
    QMessageBox::information(this, QStringLiteral("提示"), QStringLiteral("PDF导出完成！"),
                             QMessageBox::Cancel);
}
