#include "results/selectionexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include <memory>

#include "platform/qaxobject.h"
#include "results/exporttarget.h"
#include "toolkit/wholefile.h"

namespace {

void information(QWidget* dialog, const QString& text)
{
    QMessageBox::information(dialog, QStringLiteral("提示"), text);
}

// A list that was not written says so, and where it was meant to go.
bool failed(QWidget* dialog, const QString& reason, const QString& path)
{
    QMessageBox::warning(dialog, QStringLiteral("警告"),
                         QStringLiteral("%1\n%2").arg(reason, QDir::toNativeSeparators(path)));
    return false;
}

bool writeCsv(QWidget* dialog, const QString& path, ExportLayout layout,
              const QList<ExportRow>& rows)
{
    // Written aside and moved over the old file only when complete, so a
    // failed write leaves an earlier list intact.
    QSaveFile file(path);
    if (!openAside(file))
        return failed(dialog, QStringLiteral("无法创建文件，数据未导出！"), path);
    // The mark tells spreadsheet programs the Chinese texts are UTF-8.
    file.write("\xEF\xBB\xBF" + exportCsvText(layout, rows).toUtf8());
    if (!commitWhole(file))
        return failed(dialog, QStringLiteral("写入文件失败，数据未导出！"), path);
    return true;
}

// One workbook export through the automation layer. Every object comes from
// the one before it; a missing one stops the run before it is used.
class WorkbookExport
{
public:
    WorkbookExport(QWidget* dialog, const QString& path) : m_dialog(dialog), m_path(path) {}

    ~WorkbookExport()
    {
        // A run that stopped half-way still lets the application go.
        if (m_book && !m_closed)
            m_book->dynamicCall("Close()");
        if (m_app && !m_app->isNull() && !m_quit)
            m_app->dynamicCall("Quit()");
    }

    bool run(ExportLayout layout, const QList<ExportRow>& rows)
    {
        m_app.reset(new QAxObject(m_dialog));
        if (!m_app->setControl(QStringLiteral("Excel.Application")) &&
            !m_app->setControl(QStringLiteral("ket.Application")))
            return failed(m_dialog, QStringLiteral("没有可用的EXCEL插件！"), m_path);
        m_app->dynamicCall("SetVisible (bool Visible)", QStringLiteral("false"));
        m_app->setProperty("DisplayAlerts", false);

        QAxObject* books = m_app->querySubObject("WorkBooks");
        if (!books)
            return notAnswering("WorkBooks");
        books->dynamicCall("Add");
        m_book = m_app->querySubObject("ActiveWorkBook");
        if (!m_book)
            return notAnswering("ActiveWorkBook");
        QAxObject* sheets = m_book->querySubObject("Sheets");
        if (!sheets)
            return notAnswering("Sheets");
        QAxObject* sheet = sheets->querySubObject("Item(int)", 1);
        if (!sheet)
            return notAnswering("Item(int)");
        QString member;
        if (!writeExportSheet(sheet, layout, rows, &member))
            return notAnswering(member);

        QString rejected;
        QObject::connect(m_book, &QAxObject::exception,
                         [&rejected](int, const QString&, const QString& desc, const QString&) {
                             rejected = desc;
                         });
        m_book->dynamicCall("SaveAs(const QString&)", QDir::toNativeSeparators(m_path));
        m_book->dynamicCall("Close()");
        m_closed = true;
        m_app->dynamicCall("Quit()");
        m_quit = true;
        if (!rejected.isEmpty() || !QFileInfo(m_path).isFile())
            return failed(m_dialog, QStringLiteral("表格程序未能保存文件，数据未导出！"), m_path);
        return true;
    }

private:
    bool notAnswering(const QString& member)
    {
        return failed(m_dialog, QStringLiteral("表格程序没有响应（%1），数据未导出！").arg(member),
                      m_path);
    }

    QWidget* m_dialog;
    QString m_path;
    // The objects go with the run, not with the dialog: repeated exports
    // from one dialog do not pile up workbooks.
    std::unique_ptr<QAxObject> m_app;
    QAxObject* m_book = nullptr;
    bool m_closed = false;
    bool m_quit = false;
};

// The button shows the run and comes back whatever the run did.
class BusyButton
{
public:
    explicit BusyButton(QPushButton* button) : m_button(button)
    {
        if (m_button) {
            m_button->setEnabled(false);
            m_button->setText(QStringLiteral("导出中..."));
        }
    }
    ~BusyButton()
    {
        if (m_button) {
            m_button->setText(QStringLiteral("导出"));
            m_button->setEnabled(true);
        }
    }

private:
    QPushButton* m_button;
};

} // namespace

bool exportRows(QWidget* dialog, QPushButton* outBtn, ExportLayout layout,
                const QList<ExportRow>& rows)
{
    if (rows.isEmpty()) {
        information(dialog, QStringLiteral("没有可导出数据！"));
        return false;
    }
    BusyButton busy(outBtn);
    // The name may still get a suffix, so the question about replacing a
    // file is asked here, for the name really written.
    QString chosenFilter;
    const QString chosen =
        QFileDialog::getSaveFileName(dialog, QStringLiteral("导出表格"), QStringLiteral("."),
                                     QFileDialog::tr("Excel File(*.xlsx);;csv File(*.csv)"),
                                     &chosenFilter, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return false;
    const QString path = exportFileName(chosen, chosenFilter);
    if (QFileInfo(path).isDir())
        return failed(dialog, QStringLiteral("该名称是一个文件夹，数据未导出！"), path);
    if (!mayWriteExportTarget(dialog, path))
        return false;

    const bool written = isCsvFileName(path) ? writeCsv(dialog, path, layout, rows)
                                             : WorkbookExport(dialog, path).run(layout, rows);
    if (written)
        information(dialog, QStringLiteral("导出数据成功！"));
    return written;
}
