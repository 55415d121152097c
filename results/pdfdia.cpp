#include "results/pdfdia.h"

#include <QLabel>
#include <QVBoxLayout>

PDFDia::PDFDia(const QPixmap &pic, QWidget *parent) : QDialog(parent), picture(pic)
{
    setWindowTitle(QStringLiteral("导出PDF"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(this);
    label->setPixmap(picture);
    label->setScaledContents(true);
    layout->addWidget(label);
}
