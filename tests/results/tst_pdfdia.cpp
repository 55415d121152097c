/*
 * Presses the export button of a real PDFDia and checks the file that results and the messages
 * shown on the way. An export test queues its answers in a ModalScript before the click, because
 * the click returns only once the modal windows are closed, and afterwards reads from the script
 * what was seen. The page geometry is measured with the poppler tools, while the file tests take
 * renderReportPdf() as their measure. Tests that prepare or inspect files do so in a temporary
 * folder of their own, so one test leaves nothing for the next.
 */
#include <QtTest>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "results/pdfdia.h"
#include "support/filesizelimit.h"
#include "support/modalscript.h"

namespace {

// A data sheet stand-in: one dark colour, so its box on the rendered page is
// every pixel that is not white.
QPixmap sheet(int width, int height)
{
    QPixmap p(width, height);
    // A new pixmap has undefined content until it is filled. The grey value of this colour is (20
    // * 11 + 40 * 16 + 120 * 5) / 32 = 45, well under the 128 that readPdf() uses to tell picture
    // from paper.
    p.fill(QColor(20, 40, 120));
    return p;
}

// Runs one of the poppler tools; a missing tool fails the test.
QByteArray runTool(const QString& tool, const QStringList& args)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty()) {
        // QFAIL holds a plain "return;" and would not compile in a function with a result, so the
        // failure is recorded by hand. qFail() does not leave the function, hence the explicit
        // return after it.
        QTest::qFail(qPrintable(tool + " not found: install poppler-utils"), __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    process.start(path, args);
    // The exit code means something only after the process has ended, so the wait comes first. A
    // failed start, 30 seconds without an end and an error code all give an empty result, which
    // readPdf() turns into zeros.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// What readPdf() found out about a report. One that cannot be read gives no pages, a 0 x 0 size
// and a null box, so the comparisons fail without a separate error flag.
struct PdfFacts
{
    int pages = 0;
    QSizeF pageSize;
    QRect pictureBox; // in points, from a 72 dpi rendering
};

// Asks pdfinfo for page count and size, then has pdftoppm draw the page and searches the image for
// the dark picture. Nothing stops at a failure: a pattern without a match captures empty strings,
// which convert to 0.
PdfFacts readPdf(const QString& file, const QString& workDir)
{
    PdfFacts facts;
    const QString info = QString::fromUtf8(runTool("pdfinfo", {file}));
    // With the multiline option "^" matches at the start of each line; without it, only at the
    // start of the whole output.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpression size(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                  QRegularExpression::MultilineOption);
    facts.pages = pages.match(info).captured(1).toInt();
    const auto s = size.match(info);
    facts.pageSize = QSizeF(s.captured(1).toDouble(), s.captured(2).toDouble());

    // pdftoppm adds ".ppm" to this stem itself. -singlefile draws the first page only and leaves
    // the page number out of the name, so the image can be loaded under a fixed name.
    const QString stem = workDir + "/page";
    runTool("pdftoppm", {"-r", "72", "-singlefile", file, stem});
    const QImage page(stem + ".ppm");
    // The edges start inside out, so the first dark pixel sets all four. An image that failed to
    // load has width and height 0: the loops do not run and right stays -1.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    // A rectangle built from two corners includes both: columns 40 to 963 give a width of 963 - 40
    // + 1 = 924. A page without a dark pixel keeps the null box instead of an inside-out one.
    if (right >= 0)
        facts.pictureBox = QRect(QPoint(left, top), QPoint(right, bottom));
    return facts;
}

QPushButton* exportButton(PDFDia& dia)
{
    // The button is found by its object name, so the dialog has to keep "pushButton" for these
    // tests to reach it.
    return dia.findChild<QPushButton*>("pushButton");
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot it
// is named after, which then runs once for each row. The class has no fields, so rows and tests
// share nothing through it.
class TestPdfDia : public QObject
{
    Q_OBJECT
private slots:
    // The dialog and its button lie inside the 1200 x 750 main window; the
    // picture is shrunk to the label both ways with its proportions, never
    // enlarged, and the original is what gets exported.
    void fitsOverTheMainWindow_data()
    {
        // As the dialog may be at most 1160 x 700, the first row is too wide for it, the second
        // too high and the third far too wide but low. The last has to appear at its own size.
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("data sheet of a calculator page") << QSize(1200, 700);
        QTest::newRow("taller than wide") << QSize(600, 1400);
        QTest::newRow("long strip") << QSize(2400, 300);
        QTest::newRow("smaller than the label") << QSize(300, 200);
    }
    void fitsOverTheMainWindow()
    {
        QFETCH(QSize, pictureSize);
        QWidget window;
        window.setFixedSize(1200, 750);
        window.move(40, 30);
        window.show();
        // The dialog is given only the picture, no parent, so the window it should lie over has to
        // be shown and active before the dialog is built.
        QApplication::setActiveWindow(&window);

        const QPixmap picture = sheet(pictureSize.width(), pictureSize.height());
        PDFDia dia(picture);
        dia.show();
        // Position and layout can still change until the window is on the screen, so nothing is
        // measured before that.
        QVERIFY(QTest::qWaitForWindowExposed(&dia));
        QCOMPARE(dia.windowTitle(), QStringLiteral("导出PDF"));
        QVERIFY2(window.frameGeometry().contains(dia.frameGeometry()),
                 qPrintable(QStringLiteral("dialog at %1,%2 %3x%4")
                                .arg(dia.frameGeometry().x())
                                .arg(dia.frameGeometry().y())
                                .arg(dia.frameGeometry().width())
                                .arg(dia.frameGeometry().height())));
        // Room left for a window frame and title bar on a desktop.
        QVERIFY(dia.width() <= 1160 && dia.height() <= 700);

        QPushButton* button = exportButton(dia);
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("导出PDF"));
        QCOMPARE(button->size(), QSize(70, 50));
        // The button's position is relative to its own parent widget, so its corner is mapped to
        // the dialog before the two rectangles are compared.
        QVERIFY(dia.rect().contains(QRect(button->mapTo(&dia, QPoint(0, 0)), button->size())));

        auto* label = dia.findChild<QLabel*>("label");
        QVERIFY(label);
        // A label that scales its contents stretches the pixmap while painting, without regard to
        // proportions, and the pixmap size read below would not be what the user sees.
        QVERIFY(!label->hasScaledContents());
        const QSize room = label->contentsRect().size();
        const QSize shown = label->pixmap(Qt::ReturnByValue).size();
        QVERIFY2(shown.width() <= room.width() && shown.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(room.width())
                                .arg(room.height())));
        // The proportions are compared next as cross products, where a side rounded by one pixel
        // costs at most the length of the other side. For 1200 x 700 shown as 1100 x 641 that is
        // |770000 - 769200| = 800, within 1200.
        QVERIFY(shown.width() <= pictureSize.width() && shown.height() <= pictureSize.height());
        // Proportions kept to a pixel; a picture larger than the room fills it one way.
        QVERIFY(qAbs(shown.width() * pictureSize.height() - shown.height() * pictureSize.width()) <=
                qMax(pictureSize.width(), pictureSize.height()));
        if (pictureSize.width() > room.width() || pictureSize.height() > room.height())
            QVERIFY(shown.width() >= room.width() - 1 || shown.height() >= room.height() - 1);
        else
            QCOMPARE(shown, pictureSize);
        QCOMPARE(dia.picture.size(), pictureSize);

        // A smaller dialog shrinks the picture with it.
        dia.resize(600, 400);
        // Layout work after the resize may still be queued; it has to run before the label is
        // measured again.
        QApplication::processEvents();
        const QSize smaller = label->pixmap(Qt::ReturnByValue).size();
        QVERIFY(smaller.width() <= label->contentsRect().width() &&
                smaller.height() <= label->contentsRect().height());
    }

    // The printable area at the writer's 1200 dpi is (side - 80) * 1200 / 72
    // device pixels; the scale is the smaller whole quotient by the picture's
    // side, and the drawn picture is side * scale * 72 / 1200 points.
    void pageHoldsPictureInsideMargins_data()
    {
        // The page has as many points as the picture has pixels. The 80 taken from each side is a
        // margin of 40 points at both ends, which is why every box starts at 40,40.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("box");
        // 17000/1100 = 15.45, 10000/680 = 14.7: scale 14, 924 x 571.2 pt.
        QTest::newRow("data sheet") << QSize(1100, 680) << QRect(40, 40, 924, 571);
        // 32000/2000 = 16 but 3666/300 = 12.2: scale 12, 1440 x 216 pt. By the
        // width alone the picture would be 288 pt high on a 300 pt page.
        QTest::newRow("wide and low") << QSize(2000, 300) << QRect(40, 40, 1440, 216);
        // The low strip turned upright: now the width limits, with 3666 / 300 = 12.2 against 32000
        // / 2000 = 16, so a scale taken from the height alone would be too large.
        QTest::newRow("tall and narrow") << QSize(300, 2000) << QRect(40, 40, 216, 1440);
    }
    void pageHoldsPictureInsideMargins()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, box);
        QTemporaryDir dir;
        const QString file = dir.filePath("report.pdf");
        PDFDia dia(sheet(picture.width(), picture.height()));
        ModalScript script;
        // Cancel calls nothing off here: it is the only button of the success message.
        script.chooseFile(file).clickBox(QMessageBox::Cancel);
        exportButton(dia)->click();
        QVERIFY(script.done());
        QCOMPARE(script.unexpected, 0);

        const PdfFacts facts = readPdf(file, dir.path());
        QCOMPARE(facts.pages, 1);
        QCOMPARE(facts.pageSize, QSizeF(picture));
        // A drawn side can end between two pixels, as 571.2 points do, so each value may be off by
        // one.
        QVERIFY2(qAbs(facts.pictureBox.left() - box.left()) <= 1 &&
                     qAbs(facts.pictureBox.top() - box.top()) <= 1 &&
                     qAbs(facts.pictureBox.width() - box.width()) <= 1 &&
                     qAbs(facts.pictureBox.height() - box.height()) <= 1,
                 qPrintable(QStringLiteral("picture at %1,%2 %3x%4")
                                .arg(facts.pictureBox.left())
                                .arg(facts.pictureBox.top())
                                .arg(facts.pictureBox.width())
                                .arg(facts.pictureBox.height())));
        // The margins get no such allowance. right() is the last dark column itself: 40 + 924 - 1
        // = 963 for the data sheet, where 1100 - 40 = 1060 is the limit.
        QVERIFY(facts.pictureBox.right() <= picture.width() - 40);
        QVERIFY(facts.pictureBox.bottom() <= picture.height() - 40);
    }

    void exportAsksNameThenReports()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("sheet.pdf");
        PDFDia dia(sheet(400, 300));
        QStringList boxButtons;
        ModalScript script;
        // The message box exists only while it is open, so its buttons are read from inside the
        // script. The function must also close the box, or the click on the export button would
        // never return.
        script.chooseFile(file).then([&boxButtons](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            for (QAbstractButton* b : box->buttons())
                boxButtons << b->text();
            box->button(QMessageBox::Cancel)->click();
        });
        exportButton(dia)->click();
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen.at(0).title, QStringLiteral("Open File"));
        QCOMPARE(script.seen.at(0).filters, (QStringList{"pdf File(*.pdf)", ""}));
        QCOMPARE(script.seen.at(1).title, QStringLiteral("提示"));
        QCOMPARE(script.seen.at(1).text, QStringLiteral("PDF导出完成！"));
        QCOMPARE(boxButtons.size(), 1); // the single Cancel button
        QVERIFY(QFile::exists(file));
    }

    // The report's save dialog opens in the current directory (the data folder
    // when run), not where an earlier file dialog of the run went.
    void saveDialogStartsInTheCurrentFolder()
    {
        // The helper supplies the script and returns the verdict; the lambda only has to bring up
        // the save dialog once.
        QVERIFY(fileDialogStartsInTheCurrentFolder([](ModalScript&) {
            PDFDia dia(sheet(400, 300));
            exportButton(dia)->click();
        }));
    }

    // A name without ".pdf" (in any case) gets it; a longer earlier file is
    // cut to the new report.
    void writesUnderTheChosenName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("existing");
        QTest::newRow("new") << "a.pdf"
                             << "a.pdf" << false;
        QTest::newRow("no suffix") << "report"
                                   << "report.pdf" << false;
        QTest::newRow("other suffix") << "report.png"
                                      << "report.png.pdf" << false;
        QTest::newRow("capital suffix") << "R.PDF"
                                        << "R.PDF" << false;
        QTest::newRow("replaces a longer file") << "old.pdf"
                                                << "old.pdf" << true;
        QTest::newRow("replaces the suffixed name") << "old"
                                                    << "old.pdf" << true;
    }
    void writesUnderTheChosenName()
    {
        QFETCH(QString, name);
        QFETCH(QString, written);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString file = dir.filePath(written);
        const QPixmap picture = sheet(500, 400);
        // Only the length and the "%PDF" start are compared with the written file, since a PDF can
        // carry its creation time and two renderings need not match byte for byte.
        const QByteArray expected = renderReportPdf(picture).data;
        if (existing) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Three times the new length, so a report written over the start without cutting the
            // rest would show in the size. The file is closed at the end of this block, which puts
            // the bytes on disk before the export.
            old.write(QByteArray(expected.size() * 3, 'x'));
        }
        PDFDia dia(picture);
        ModalScript script;
        script.chooseFile(dir.filePath(name));
        if (existing)
            script.clickBox(QMessageBox::Yes); // asked about the name written
        script.clickBox(QMessageBox::Cancel);
        exportButton(dia)->click();
        QVERIFY(script.done());
        QCOMPARE(script.unexpected, 0);
        // With an earlier file the windows are save dialog, question, success, so the question is
        // entry 1. It has to name the file with its suffix, also where only "old" was typed.
        if (existing)
            QVERIFY(script.seen.at(1).text.contains(QDir::toNativeSeparators(file)));
        QCOMPARE(script.seen.last().text, QStringLiteral("PDF导出完成！"));
        // The whole folder is compared, so a second file under the typed name, such as "report"
        // beside "report.pdf", would fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        QFile out(file);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.size(), qint64(expected.size()));
        QVERIFY(out.readAll().startsWith("%PDF"));
    }

    // "No" to replacing keeps the earlier report as it was.
    void keepsAnExistingReportOnNo()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("kept.pdf");
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
        // Closing flushes the text to disk before the export looks at the file.
        old.close();
        PDFDia dia(sheet(400, 300));
        ModalScript script;
        script.chooseFile(dir.filePath("kept")).clickBox(QMessageBox::No);
        exportButton(dia)->click();
        QVERIFY(script.done());
        QCOMPARE(script.unexpected, 0);
        // Save dialog and question only: after "No" there is neither a success message nor a
        // second request for a name.
        QCOMPARE(script.seen.size(), 2);
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier"));
    }

    // A report never lands on the program's own files, even through a link.
    void programFilesAreRefused_data()
    {
        QTest::addColumn<QString>("own");
        QTest::newRow("motor data file") << "allMotorData.xml";
        QTest::newRow("servo workbook") << "servoMotors.xlsx";
        QTest::newRow("linear workbook") << "linearMotors.xlsx";
        QTest::newRow("ddr workbook") << "ddrMotors.xlsx";
        QTest::newRow("version file") << "version.txt";
    }
    void programFilesAreRefused()
    {
        QFETCH(QString, own);
        QTemporaryDir dir;
        QFile file(dir.filePath(own));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("catalogue");
        file.close();
        // The typed name is "report", so the program's file is recognised only after the suffix is
        // added and the link is followed.
        QVERIFY(QFile::link(dir.filePath(own), dir.filePath("report.pdf")));
        const QString previous = QDir::currentPath();
        // The names count as the program's own in the current directory, so the temporary folder
        // has to become that directory for the export.
        QVERIFY(QDir::setCurrent(dir.path()));
        PDFDia dia(sheet(400, 300));
        ModalScript script;
        script.chooseFile(dir.filePath("report")).clickBox(QMessageBox::Ok);
        exportButton(dia)->click();
        // Restored before the checks, because a failing check leaves the function at once and
        // later tests would run with a deleted folder as their current directory.
        QDir::setCurrent(previous);
        QVERIFY(script.done());
        QCOMPARE(script.unexpected, 0);
        // The link already exists, yet no question about replacing it comes up: the refusal
        // follows the save dialog directly.
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen.at(1).title, QStringLiteral("警告"));
        QVERIFY(script.seen.at(1).text.contains("report.pdf"));
        QFile kept(dir.filePath(own));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("catalogue"));
    }

    void cancelledNameWritesNothing()
    {
        QTemporaryDir dir;
        PDFDia dia(sheet(400, 300));
        ModalScript script;
        script.cancelFile();
        exportButton(dia)->click();
        // The save dialog was the only window, so a cancel passes without a message.
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.unexpected, 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void fileThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("text");
        QTest::newRow("no such folder") << "/nonexistent-folder/r.pdf" << false
                                        << "Cannot open file:\n/nonexistent-folder/r.pdf";
        // A report name that leads to a full device. A report replaces its
        // file whole, and a device cannot be replaced so.
        QTest::newRow("device full")
            << "{dir}/full.pdf" << true << "Cannot open file:\n{dir}/full.pdf";
    }
    void fileThatCannotBeWrittenIsReported()
    {
        QFETCH(QString, file);
        QFETCH(bool, exists);
        QFETCH(QString, text);
        QTemporaryDir dir;
        // The table is filled before the test has its temporary folder, so the rows carry a
        // placeholder that is replaced in both the path and the expected message.
        file.replace("{dir}", dir.path());
        text.replace("{dir}", dir.path());
        // On Linux every write to /dev/full fails for lack of space. The link makes the name exist
        // already, so the question about replacing it comes before the error.
        if (exists)
            QVERIFY(QFile::link("/dev/full", file));
        PDFDia dia(sheet(400, 300));
        ModalScript script;
        script.chooseFile(file);
        if (exists)
            script.clickBox(QMessageBox::Yes);
        script.clickBox(QMessageBox::Ok);
        exportButton(dia)->click();
        QVERIFY(script.done());
        QCOMPARE(script.seen.last().title, QStringLiteral("write File"));
        QCOMPARE(script.seen.last().text, text);
        QCOMPARE(script.unexpected, 0); // no success message after it
    }

    // The disk fills while the report is written: the old report stays byte
    // for byte, nothing is left beside it, and the message says both.
    void fullDiskKeepsTheOldReport()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("report.pdf");
        // The earlier file is a real report, so its length gives a realistic measure: a quarter of
        // it is too little for the new report, and the write breaks off.
        const QByteArray old = renderReportPdf(sheet(300, 200)).data;
        QFile oldFile(file);
        QVERIFY(oldFile.open(QIODevice::WriteOnly));
        oldFile.write(old);
        oldFile.close();
        PDFDia dia(sheet(400, 300));
        ModalScript script;
        script.chooseFile(file).clickBox(QMessageBox::Yes).clickBox(QMessageBox::Ok);
        {
            // The limit is confined to this block, so that it covers the export but not the
            // reading and reporting that follow.
            FileSizeLimit full(old.size() / 4);
            QVERIFY(full.isSet());
            exportButton(dia)->click();
        }
        QVERIFY(script.done());
        QCOMPARE(script.unexpected, 0);
        QCOMPARE(script.seen.last().title, QStringLiteral("write File"));
        QCOMPARE(script.seen.last().text,
                 "Cannot write file:\n" + file + "\nThe file there before is unchanged.");
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
        // Hidden files are listed too, because a temporary file left by the write could have a
        // name that starts with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    }

    // Nothing to scale: refused before a name is asked, so no file is touched.
    void pictureThatCannotBePlacedIsRefused_data()
    {
        QTest::addColumn<QPixmap>("picture");
        QTest::addColumn<QString>("text");
        // A pixmap with a side of 0 is null just like a default one, so this row and the next
        // expect the same text.
        QTest::newRow("empty") << QPixmap() << "图片为空，无法导出PDF！";
        QTest::newRow("zero height") << QPixmap(300, 0) << "图片为空，无法导出PDF！";
        // 60 - 80 is negative: the margins alone are larger than the page.
        QTest::newRow("margins eat the page") << sheet(60, 60) << "图片太小，无法导出PDF！";
        // (85 - 80) * 1200 / 72 = 83 device pixels for 85 picture pixels: scale 0.
        QTest::newRow("scale 0") << sheet(85, 400) << "图片太小，无法导出PDF！";
    }
    void pictureThatCannotBePlacedIsRefused()
    {
        QFETCH(QPixmap, picture);
        QFETCH(QString, text);
        // The renderer refuses such a picture by itself with empty data, independent of the
        // message the dialog shows.
        QVERIFY(renderReportPdf(picture).data.isEmpty());
        PDFDia dia(picture);
        ModalScript script;
        script.clickBox(QMessageBox::Ok);
        exportButton(dia)->click();
        // The warning is the only window, which shows that no save dialog came before it.
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen.at(0).title, QStringLiteral("警告"));
        QCOMPARE(script.seen.at(0).text, text);
    }
};

// Supplies main() with the application object that widgets and pixmaps need. The moc output is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestPdfDia)
#include "tst_pdfdia.moc"
