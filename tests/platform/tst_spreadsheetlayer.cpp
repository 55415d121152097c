/*
 * Exercises a reader and writer of xlsx workbooks at two levels: through automation-style objects
 * reached by name, and through direct calls that fill or save a WorkbookData. Input files come
 * from libxlsxwriter, from hand-written zip packages, or from a good workbook that is then altered
 * in one place. initTestCase makes the shared files in one temporary folder, and later tests copy
 * or alter plain.xlsx under new names, so that file itself must stay unchanged. Failures are
 * checked by their exact text, which ties these tests to the reader's messages.
 */
#include <QtTest>
#include <cmath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unzip.h>
#include <zip.h>
#include <xlsxwriter.h>

#include "platform/qaxobject.h"
#include "platform/xlsxreader.h"
#include "support/blockingpipe.h"
#include "support/damagedzip.h"
#include "support/filesizelimit.h"

// Reads a workbook through the automation objects, as the motor data rebuild
// does, over workbooks written here with libxlsxwriter.
class TestSpreadsheetLayer : public QObject
{
    Q_OBJECT
private:
    // Removed with its contents when the test object goes. Tests that list a folder's contents
    // make one of their own instead.
    QTemporaryDir dir;
    QString plainBook;  // shared strings
    QString inlineBook; // inline strings (constant-memory mode)

    // Rows 1..5 of "Motors", columns A..D:
    //   1: "型号" "额定转矩" "抱闸" (D blank)
    //   2: "A-1" 1.27 "带抱闸" 130
    //   3: blank row
    //   4: "A-1" (shared again) blank 0.0001 TRUE
    //   5: "x<&>y" -3.5e9 (C, D blank)
    static void writeBook(const QString &path, bool inlineStrings)
    {
        // Zeroing the whole struct leaves the options not set here at the library's defaults.
        lxw_workbook_options options = {};
        // In constant-memory mode libxlsxwriter writes texts into the cells themselves instead of
        // a shared table, which gives the reader its second way of storing strings.
        options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
        lxw_workbook *book = workbook_new_opt(path.toUtf8().constData(), &options);
        lxw_worksheet *sheet = workbook_add_worksheet(book, "Motors");
        // The library counts rows and columns from 0, so (1, 3) is D2. Keep the writes in row
        // order: constant-memory mode drops a cell of a row that has already been passed.
        worksheet_write_string(sheet, 0, 0, "型号", nullptr);
        worksheet_write_string(sheet, 0, 1, "额定转矩", nullptr);
        worksheet_write_string(sheet, 0, 2, "抱闸", nullptr);
        worksheet_write_string(sheet, 1, 0, "A-1", nullptr);
        worksheet_write_number(sheet, 1, 1, 1.27, nullptr);
        worksheet_write_string(sheet, 1, 2, "带抱闸", nullptr);
        worksheet_write_number(sheet, 1, 3, 130, nullptr);
        worksheet_write_string(sheet, 3, 0, "A-1", nullptr);
        worksheet_write_number(sheet, 3, 2, 0.0001, nullptr);
        worksheet_write_boolean(sheet, 3, 3, 1, nullptr);
        worksheet_write_string(sheet, 4, 0, "x<&>y", nullptr);
        worksheet_write_number(sheet, 4, 1, -3.5e9, nullptr);
        // Closing is what writes the file, and it frees the workbook too, so book and sheet must
        // not be used afterwards.
        QCOMPARE(workbook_close(book), LXW_NO_ERROR);
    }

    // Walks from application to workbooks, workbook, sheet and range, and returns the range's
    // value. A step that gives no object returns a text naming it, such as "no sheet", which
    // failuresGiveNoObject compares. The sheet index counts from 1.
    static QVariant readRange(const QString &path, const QString &range, int sheetIndex = 1)
    {
        // Owns the objects reached from it, so the early returns below need no clean-up.
        QAxObject app;
        if (!app.setControl(QStringLiteral("Excel.Application")))
            return QStringLiteral("no application");
        QAxObject *books = app.querySubObject("Workbooks");
        QAxObject *book = books ? books->querySubObject("Open(const QString &)", path) : nullptr;
        if (!book)
            return QStringLiteral("no workbook");
        QAxObject *sheets = book->querySubObject("Sheets");
        QAxObject *sheet = sheets ? sheets->querySubObject("Item(int)", sheetIndex) : nullptr;
        if (!sheet)
            return QStringLiteral("no sheet");
        QAxObject *r = sheet->querySubObject("Range(const QString&)", range);
        if (!r)
            return QStringLiteral("no range");
        // The value is taken before the workbook is closed, because a closed workbook no longer
        // gives its sheets.
        const QVariant value = r->dynamicCall("Value");
        books->dynamicCall("Close()", false);
        app.dynamicCall("Quit(void)");
        return value;
    }

    // A valid zip that lacks one part: the part's name is changed in place
    // (same length) in the archive's headers, where names are stored plain.
    void renamePart(const QString &path, const QByteArray &from, const QByteArray &to)
    {
        // Starts from a fresh plain workbook, so whatever was at the path is replaced.
        writeBook(path, false);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains(from));
        // Every occurrence is replaced, so the name changes both in front of the part and in the
        // archive's directory, and the two stay in step. An equal length matters because the
        // directory stores byte offsets, which a longer or shorter name would shift.
        bytes.replace(from, to);
        // The file is overwritten from its start; with the length unchanged there is no old tail
        // to cut off.
        f.seek(0);
        f.write(bytes);
    }

    // A workbook whose sheet part claims an uncompressed size of 3 GiB.
    void claimHugePart(const QString &path, const QByteArray &part)
    {
        writeBook(path, false);
        QVERIFY(DamagedZip::claimHugeSize(path, part));
    }

    // Unpacks one part of a package and returns its bytes. An archive that does not open or a part
    // that is not there gives an empty array, so the contains() checks of a caller fail instead of
    // crashing.
    static QByteArray zipPart(const QString &path, const char *part)
    {
        QByteArray data;
        unzFile zip = unzOpen64(QFile::encodeName(path).constData());
        // The 1 asks for a case-sensitive match of the part name.
        if (zip && unzLocateFile(zip, part, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
            char buffer[4096];
            int n = 0;
            // The read gives the number of bytes, 0 at the end and a negative value on an error;
            // both of the latter end the loop.
            while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
                data.append(buffer, n);
            unzCloseCurrentFile(zip);
        }
        if (zip)
            unzClose(zip);
        return data;
    }

    // A package of parts given as name and text, stored uncompressed.
    static bool writeZip(const QString &path, const QList<QPair<const char *, const char *>> &parts)
    {
        zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
        if (!zip)
            return false;
        bool ok = true;
        for (const auto &part : parts) {
            const unsigned length = unsigned(qstrlen(part.second));
            // After the first failure the remaining parts are skipped, as the chain stops at a
            // false ok.
            ok = ok &&
                 zipOpenNewFileInZip64(zip, part.first, nullptr, nullptr, 0, nullptr, 0, nullptr, 0,
                                       0, 0) == ZIP_OK &&
                 zipWriteInFileInZip(zip, part.second, length) == ZIP_OK &&
                 zipCloseFileInZip(zip) == ZIP_OK;
        }
        // The close stands first in the condition so that it runs, and frees the archive handle,
        // even when a part has failed.
        return zipClose(zip, nullptr) == ZIP_OK && ok;
    }

private slots:
    // Another writer's layout: the workbook part elsewhere, prefixed names, a
    // sheet reached by "../", cells without references, rich and phonetic
    // runs, an escaped character, formula, error and styled blank cells.
    void readsAnotherWritersLayout()
    {
        const QString path = dir.filePath("other.xlsx");
        // The parts lead to each other: the root relationships name /book/main.xml, whose sheet r7
        // points to ../sheets/first%20sheet.xml. Resolved from book/ and with %20 decoded, that is
        // the part "sheets/first sheet.xml". A reader that assumes the usual xl/ folder, or looks
        // for the raw target, finds no sheet.
        QVERIFY(writeZip(
            path,
            {{"_rels/.rels",
              "<Relationships "
              "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
              "relationships/officeDocument\" Target=\"/book/main.xml\"/></Relationships>"},
             {"book/_rels/main.xml.rels",
              "<Relationships "
              "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"r7\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
              "relationships/worksheet\" Target=\"../sheets/first%20sheet.xml\"/>"
              "<Relationship Id=\"r8\" "
              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
              "relationships/sharedStrings\" Target=\"strings.xml\"/></Relationships>"},
             {"book/main.xml",
              "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
              "relationships\"><x:sheets>"
              "<x:sheet name=\"S\" sheetId=\"1\" r:id=\"r7\"/></x:sheets></x:workbook>"},
             {"book/strings.xml",
              "<sst "
              "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><r><rPr><b/"
              "></rPr>"
              "<t>rich</t></r><r><t xml:space=\"preserve\"> text</t></r><rPh><t>ruby</t></rPh></si>"
              "<si><t>a_x000D_b</t></si></sst>"},
             {"sheets/first sheet.xml",
              "<worksheet "
              "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
              "<row><c t=\"s\"><v>0</v></c><c><v>1.5</v></c><c s=\"3\"/><c "
              "t=\"str\"><f>A1</f><v>f</v></c></row>"
              "<row><c t=\"s\"><v>1</v></c><c t=\"inlineStr\"><is><t>in</t></is></c><c "
              "t=\"b\"><v>0</v></c>"
              "<c t=\"e\"><v>#N/A</v></c></row></sheetData></worksheet>"}}));
        // Neither rows nor cells say where they are, so they must be counted: the first cell of
        // the second row is A2.
        const QVariantList rows = readRange(path, QStringLiteral("A1:D2")).toList();
        QCOMPARE(rows.size(), 2);
        // The two runs of the first string are joined and its phonetic text is left out. The blank
        // cell with a style gives an invalid value, and the formula cell gives its stored result,
        // not the formula.
        QCOMPARE(rows.at(0).toList(), (QVariantList{"rich text", 1.5, QVariant(), "f"}));
        // The escape _x000D_ stands for character 13, a carriage return. The error cell comes back
        // as its text.
        QCOMPARE(rows.at(1).toList(), (QVariantList{"a\rb", "in", false, "#N/A"}));
    }

    // Values a cell cannot hold as given still leave a workbook that saves:
    // NaN and infinity as text, a float as a number, an over-long text cut at
    // the cell's 32767 characters (counted in code points).
    void valuesACellCannotHold()
    {
        // This character lies outside the 16-bit range, so a QString stores it as two units; that
        // lets the test tell a limit in characters from one in units.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QString pairs;
        // One character more than a cell holds, and 65536 units in the string.
        for (int i = 0; i < 32768; ++i)
            pairs += emoji;
        const QVariantList values{std::nan(""), -qInf(), QVariant(1.5f),
                                  QString(40000, QChar(0x4e00)), pairs};
        const QString path = dir.filePath("limits.xlsx");
        {
            // The block ends the writing application before the file is read back through a new
            // one.
            QAxObject app(QStringLiteral("Excel.Application"));
            app.querySubObject("WorkBooks")->dynamicCall("Add");
            QAxObject *book = app.querySubObject("ActiveWorkBook");
            book->querySubObject("Sheets")
                ->querySubObject("Item(int)", 1)
                ->querySubObject("Range(const QString&)", QStringLiteral("A1:E1"))
                ->dynamicCall("SetValue(const QVariant&)", QVariant(values));
            book->dynamicCall("SaveAs(const QString&)", path);
        }
        // Even a range one row high gives a list of rows, hence value(0) before the cells are
        // taken.
        const QVariantList row =
            readRange(path, QStringLiteral("A1:E1")).toList().value(0).toList();
        QCOMPARE(row.size(), 5);
        QCOMPARE(row.at(0), QVariant(QStringLiteral("nan")));
        QCOMPARE(row.at(1), QVariant(QStringLiteral("-inf")));
        QCOMPARE(row.at(2), QVariant(1.5));
        QCOMPARE(row.at(3).toString(), QString(32767, QChar(0x4e00)));
        // Cut to 32767 characters the text has 65534 units. A cut at 32767 units would give half
        // of that and split the last pair, which the next line would notice.
        QCOMPARE(row.at(4).toString().size(), 2 * 32767);
        QVERIFY(row.at(4).toString().endsWith(emoji));
    }

    // Runs before the other tests, wherever it stands in the class, so the paths set here are
    // ready when the data functions use them.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        plainBook = dir.filePath("plain.xlsx");
        inlineBook = dir.filePath("inline.xlsx");
        writeBook(plainBook, false);
        writeBook(inlineBook, true);
        // Comma-separated text under a workbook's name: the reader has to go by the contents, not
        // by the extension.
        QFile text(dir.filePath("text.xlsx"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("型号,额定转矩\nA-1,1.27\n");
        text.close();
        // The new name ends in .xmx so that it keeps its length. The workbook still refers to the
        // .xml name, which no longer exists in the archive.
        renamePart(dir.filePath("nosheet.xlsx"), "xl/worksheets/sheet1.xml",
                   "xl/worksheets/sheet1.xmx");
        renamePart(dir.filePath("nobook.xlsx"), "xl/workbook.xml", "xl/workbook.xmx");
        claimHugePart(dir.filePath("huge.xlsx"), "xl/worksheets/sheet1.xml");
    }

    void readsRangeRowByRow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("shared strings") << plainBook;
        QTest::newRow("inline strings") << inlineBook;
    }
    void readsRangeRowByRow()
    {
        QFETCH(QString, path);
        const QVariantList rows = readRange(path, QStringLiteral("A2:D6")).toList();
        QCOMPARE(rows.size(), 5); // the range, not the used area: row 6 is beyond the data
        for (const QVariant &row : rows)
            QCOMPARE(row.toList().size(), 4);

        // The range starts at row 2, so rows.at(0) is sheet row 2 and rows.at(3) is row 5.
        const QVariantList r2 = rows.at(0).toList();
        QCOMPARE(r2.at(0), QVariant(QStringLiteral("A-1")));
        // Number cells come back as doubles even when whole, yet D2 must turn into "130" and not
        // "130.0" when read as text.
        QCOMPARE(r2.at(1).type(), QVariant::Double);
        QCOMPARE(r2.at(1).toDouble(), 1.27);
        QCOMPARE(r2.at(2), QVariant(QStringLiteral("带抱闸")));
        QCOMPARE(r2.at(3).type(), QVariant::Double);
        QCOMPARE(r2.at(3).toString(), QStringLiteral("130"));

        // Blank cells are invalid variants and not empty texts, so a caller can tell the two
        // apart.
        for (const QVariant &cell : rows.at(1).toList()) // blank row inside the range
            QVERIFY(!cell.isValid());

        const QVariantList r4 = rows.at(2).toList();
        QCOMPARE(r4.at(0), QVariant(QStringLiteral("A-1")));
        QVERIFY(!r4.at(1).isValid());
        // Small numbers must keep their plain form as text and not change to an exponent.
        QCOMPARE(r4.at(2).toString(), QStringLiteral("0.0001"));
        QCOMPARE(r4.at(3), QVariant(true));

        const QVariantList r5 = rows.at(3).toList();
        QCOMPARE(r5.at(0), QVariant(QStringLiteral("x<&>y")));
        QCOMPARE(r5.at(1).toDouble(), -3.5e9);
        QVERIFY(!r5.at(2).isValid());
    }

    void singleCellGivesItsValue()
    {
        // A range of one cell gives the bare value, without the lists of rows and cells that a
        // larger range gives. The second check adds that the dollar signs of an absolute address
        // are accepted.
        QCOMPARE(readRange(plainBook, QStringLiteral("C2")), QVariant(QStringLiteral("带抱闸")));
        QCOMPARE(readRange(plainBook, QStringLiteral("$B$2")).toDouble(), 1.27);
    }

    // The expected text is the step of readRange at which the chain breaks. Sheets count from 1,
    // so 0 and 2 both miss in a workbook with one sheet.
    void failuresGiveNoObject_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("expected");
        QTest::newRow("second sheet missing") << "plain.xlsx"
                                              << "A1:B2" << 2 << "no sheet";
        QTest::newRow("sheet 0") << "plain.xlsx"
                                 << "A1:B2" << 0 << "no sheet";
        QTest::newRow("bad range") << "plain.xlsx"
                                   << "A1:B" << 1 << "no range";
        QTest::newRow("not a workbook") << "text.xlsx"
                                        << "A1:B2" << 1 << "no workbook";
        // A sheet part that is absent still lets the workbook open and fails at the sheet; a part
        // with an impossible size, as in the last row, refuses the workbook itself.
        QTest::newRow("sheet part missing") << "nosheet.xlsx"
                                            << "A1:B2" << 1 << "no sheet";
        QTest::newRow("workbook part missing") << "nobook.xlsx"
                                               << "A1:B2" << 1 << "no workbook";
        QTest::newRow("no file") << "absent.xlsx"
                                 << "A1:B2" << 1 << "no workbook";
        QTest::newRow("sheet part claims 3 GiB") << "huge.xlsx"
                                                 << "A1:B2" << 1 << "no workbook";
    }
    void failuresGiveNoObject()
    {
        QFETCH(QString, file);
        QFETCH(QString, range);
        QFETCH(int, sheet);
        QFETCH(QString, expected);
        QCOMPARE(readRange(dir.filePath(file), range, sheet).toString(), expected);
    }

    // A part that is there but damaged refuses the whole workbook: read in part,
    // it would hand over rows with silently missing cells or names.
    void damagedPartsRefuseTheWorkbook_data()
    {
        // The damage is a tag that the test below turns into an altered file, partly with a value
        // after a space, as in "index 99". The error is the reader's whole message. A new tag
        // needs a branch of its own there.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("error");
        // The part unpacks to good XML here and only its checksum is wrong, unlike the next row,
        // where the XML itself ends halfway.
        QTest::newRow("sheet with a bad CRC") << "crc"
                                              << "sheet part damaged: xl/worksheets/sheet1.xml";
        QTest::newRow("sheet cut short") << "cut sheet"
                                         << "sheet part does not parse: xl/worksheets/sheet1.xml";
        QTest::newRow("shared strings cut short") << "cut strings"
                                                  << "shared strings damaged";
        // Refused at once, before any sheet is read: the sheet entries are
        // more than a workbook of ours has.
        QTest::newRow("one sheet listed 100000 times") << "repeat"
                                                       << "more than 256 sheets";
        QTest::newRow("one sheet listed twice")
            << "repeat 2"
            << "sheet part listed twice: xl/worksheets/sheet1.xml";
        // A cell that names no shared string, or a cell given again, would
        // read as an empty or another cell than written.
        for (const char *index : {"99", "-1", "x", "", "1.5"})
            QTest::addRow("shared string index \"%s\"", index)
                << QStringLiteral("index %1").arg(index)
                << QStringLiteral("sheet part no shared string %1 for cell A2: "
                                  "xl/worksheets/sheet1.xml")
                       .arg(index);
        // A number cell that reads as no number, or as no finite one, would
        // rebuild into a motor whose field reads 0.
        for (const char *number : {"abc", "1,5", "0x10", "1e309", "nan", "-inf"})
            QTest::addRow("number cell \"%s\"", number)
                << QStringLiteral("number %1").arg(number)
                << QStringLiteral("sheet part no number %1 in cell B2: xl/worksheets/sheet1.xml")
                       .arg(number);
        QTest::newRow("truth cell \"2\"")
            << "truth"
            << "sheet part no truth value 2 in cell D4: xl/worksheets/sheet1.xml";
        // In turn: a column far past the last one, XFD; a row 0, though rows start at 1; and a
        // stray letter after a good address.
        for (const char *place : {"ZZZZ2", "B0", "B2x"})
            QTest::addRow("cell place \"%s\"", place)
                << QStringLiteral("place %1").arg(place)
                << QStringLiteral("sheet part no cell place \"%1\": xl/worksheets/sheet1.xml")
                       .arg(place);
        // The CRC is only checked once the size the directory gives is read.
        QTest::newRow("sheet claiming 3 bytes more than it holds")
            << "size"
            << "sheet part damaged: xl/worksheets/sheet1.xml";
        // The first text cell, A1, is where the lack shows, so it is the cell named in the
        // message.
        QTest::newRow("shared strings missing")
            << "no strings"
            << "sheet part no shared strings for cell A1: xl/worksheets/sheet1.xml";
        QTest::newRow("cell given twice")
            << "twice"
            << "sheet part cell given twice: B2: xl/worksheets/sheet1.xml";
        // Packed, a few hundred kilobytes; unpacked, more cells than any
        // workbook of ours, laid out so that neighbours would share a hash.
        QTest::newRow("a sheet of more than 250000 cells")
            << "cells"
            << "sheet part more than 250000 cells: xl/worksheets/sheet1.xml";
        // Filled in column by column, these would be 10000 * 16384, almost 164 million widths; the
        // time limit in the test below is there for such input.
        QTest::newRow("widths of 10000 whole-sheet ranges")
            << "cols"
            << "sheet part does not parse: xl/worksheets/sheet1.xml";
    }
    // Makes one altered workbook from the tag, then expects the direct reader to refuse it with
    // the exact message and the automation layer to report no workbook.
    void damagedPartsRefuseTheWorkbook()
    {
        QFETCH(QString, damage);
        QFETCH(QString, error);
        const QString path = dir.filePath("damaged-" + damage + ".xlsx");
        auto half = [](const QByteArray &x) { return x.left(x.size() / 2); };
        // The change function returns the part as it is, so this step just makes a copy under the
        // new path, whose checksum is then broken.
        if (damage == "crc") {
            QVERIFY(DamagedZip::changePart(plainBook, path, "xl/worksheets/sheet1.xml",
                                           [](const QByteArray &x) { return x; }));
            QVERIFY(DamagedZip::breakCrc(path, "xl/worksheets/sheet1.xml"));
        } else if (damage == "cut sheet") {
            QVERIFY(DamagedZip::changePart(plainBook, path, "xl/worksheets/sheet1.xml", half));
        } else if (damage == "cut strings") {
            QVERIFY(DamagedZip::changePart(plainBook, path, "xl/sharedStrings.xml", half));
        } else if (damage.startsWith("repeat")) {
            // Both "repeat" and "repeat 2" come to this branch; the exact comparison separates
            // them.
            const int times = damage == "repeat" ? 100000 : 2;
            QVERIFY(DamagedZip::changePart(plainBook, path, "xl/workbook.xml", [&](QByteArray x) {
                // Spans the sheet element from its opening to just past its closing "/>", so whole
                // elements are repeated and the XML stays well formed.
                const int from = x.indexOf("<sheet "), to = x.indexOf("/>", from) + 2;
                return x.replace(from, to - from, x.mid(from, to - from).repeated(times));
            }));
        } else if (damage.startsWith("index ")) {
            QVERIFY(DamagedZip::changePart(
                plainBook, path, "xl/worksheets/sheet1.xml", [&](QByteArray x) {
                    // Ends right before the value of A2, so what lies between there and the
                    // closing tag is the index. For "index 99", mid(6) leaves 99 to put in its
                    // place.
                    const QByteArray cell = "<c r=\"A2\" t=\"s\"><v>";
                    const int from = x.indexOf(cell) + cell.size();
                    return x.replace(from, x.indexOf("</v>", from) - from, damage.mid(6).toUtf8());
                }));
        } else if (damage.startsWith("number ")) {
            QVERIFY(DamagedZip::changePart(
                plainBook, path, "xl/worksheets/sheet1.xml", [&](QByteArray x) {
                    // The value 1.27 occurs once in the sheet, in B2, the cell the message names.
                    return x.replace("<v>1.27</v>", "<v>" + damage.mid(7).toUtf8() + "</v>");
                }));
        } else if (damage == "truth") {
            QVERIFY(DamagedZip::changePart(plainBook, path, "xl/worksheets/sheet1.xml",
                                           [&](QByteArray x) {
                                               const QByteArray cell = "<c r=\"D4\" t=\"b\"><v>";
                                               const int from = x.indexOf(cell) + cell.size();
                                               // D4 holds a single character, 1 for true, so
                                               // replacing one byte is enough.
                                               return x.replace(from, 1, "2");
                                           }));
        } else if (damage.startsWith("place ")) {
            QVERIFY(DamagedZip::changePart(
                plainBook, path, "xl/worksheets/sheet1.xml", [&](QByteArray x) {
                    // Only the address changes; the value of the cell stays good, so the refusal
                    // is due to the place alone.
                    return x.replace("r=\"B2\"", "r=\"" + damage.mid(6).toUtf8() + "\"");
                }));
        } else if (damage == "size") {
            QVERIFY(DamagedZip::changePart(plainBook, path, "xl/worksheets/sheet1.xml",
                                           [](const QByteArray &x) { return x; }));
            // In a zip the uncompressed size is at byte 22 of a part's local header and at byte 24
            // of its directory entry. Both are changed, so the two agree with each other and
            // disagree only with the data.
            QVERIFY(DamagedZip::patchHeaders(
                path, "xl/worksheets/sheet1.xml", 22, 24, [](const QByteArray &field) {
                    quint32 size = 0;
                    // Copied out and back as bytes, because the field has no guaranteed alignment
                    // for a direct read as an integer.
                    memcpy(&size, field.constData(), 4);
                    size += 3;
                    return QByteArray(reinterpret_cast<const char *>(&size), 4);
                }));
        } else if (damage == "no strings") {
            // renamePart writes a fresh plain workbook to the path itself, so no copy is needed
            // first.
            renamePart(path, "xl/sharedStrings.xml", "xl/sharedStringz.xml");
        } else if (damage == "twice") {
            QVERIFY(DamagedZip::changePart(plainBook, path, "xl/worksheets/sheet1.xml",
                                           [](QByteArray x) {
                                               const int from = x.indexOf("<c r=\"B2\"");
                                               // The 4 is the length of the closing tag; the copy
                                               // of B2 goes right behind the original, with the
                                               // same address.
                                               const int to = x.indexOf("</c>", from) + 4;
                                               return x.insert(to, x.mid(from, to - from));
                                           }));
        } else if (damage == "cells") {
            QVERIFY(DamagedZip::changePart(
                plainBook, path, "xl/worksheets/sheet1.xml", [](QByteArray x) {
                    // One row of 16384 cells, the full width of a sheet. Sixteen rows make 262144
                    // cells, just over the limit, while fifteen would make 245760 and stay under
                    // it.
                    const QByteArray row = QByteArray("<c><v>1</v></c>").repeated(16384);
                    QByteArray rows;
                    for (int r = 1; r <= 16; ++r)
                        rows += "<row r=\"" + QByteArray::number(r) + "\">" + row + "</row>";
                    // The 11 is the length of the opening tag, so the new rows replace what is
                    // between the tags and leave the tags themselves.
                    const int from = x.indexOf("<sheetData>") + 11;
                    return x.replace(from, x.indexOf("</sheetData>") - from, rows);
                }));
        } else {
            QVERIFY(DamagedZip::changePart(
                plainBook, path, "xl/worksheets/sheet1.xml", [](QByteArray x) {
                    // The search text has no closing bracket, so it also fits a tag with
                    // attributes. Widths belong before the cell data in a sheet, hence the place
                    // of the insertion.
                    return x.replace("<sheetData",
                                     "<cols>" +
                                         QByteArray("<col min=\"1\" max=\"16384\" width=\"9\"/>")
                                             .repeated(10000) +
                                         "</cols><sheetData");
                }));
        }
        // Started after the damaged file is made, so building it does not count toward the two
        // seconds.
        QElapsedTimer clock;
        clock.start();
        WorkbookData book;
        QString why;
        QVERIFY(!readXlsxWorkbook(path, &book, &why));
        QCOMPARE(why, error);
        // A refusal must also be quick: reading the oversized inputs in full first would defeat
        // the limits they test.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(readRange(path, QStringLiteral("A1:B2")).toString(),
                 QStringLiteral("no workbook"));
    }

    // A part name longer than a kilobyte is still the part's whole name.
    void longPartNameIsFound()
    {
        const QString path = dir.filePath("longname.xlsx");
        // 14 + 1100 + 4 = 1118 bytes, too long for a name buffer of 1024.
        const QByteArray name = "xl/worksheets/" + QByteArray(1100, 's') + ".xml";
        DamagedZip::Parts parts = DamagedZip::readParts(plainBook);
        for (auto &p : parts) {
            if (p.first == "xl/worksheets/sheet1.xml")
                p.first = name;
            // The relationship has to follow the new name. Its target is relative to xl/, so
            // mid(3) drops those three characters.
            if (p.first == "xl/_rels/workbook.xml.rels")
                p.second.replace("worksheets/sheet1.xml", name.mid(3));
        }
        QVERIFY(DamagedZip::writeParts(path, parts));
        WorkbookData book;
        QVERIFY(readXlsxWorkbook(path, &book));
        QVERIFY(book.sheets.value(0).present);
        // Cells count from 1, row first: (2, 1) is A2.
        QCOMPARE(book.sheets.value(0).cell(2, 1), QVariant(QStringLiteral("A-1")));
    }

    // A pipe under a workbook's name would block the open until something
    // wrote to it: it is no workbook.
    void pipeIsNoWorkbook()
    {
        const QString path = dir.filePath("pipe.xlsx");
        BlockingPipe pipe(path);
        QVERIFY(pipe.isMade());
        WorkbookData book;
        QString why;
        // The call has to return by itself, with the same message as for a file that is no
        // archive; the last check then makes sure that the pipe did not have to step in to end a
        // blocked open.
        QVERIFY(!readXlsxWorkbook(path, &book, &why));
        QCOMPARE(why, QStringLiteral("not a zip archive"));
        QVERIFY(!pipe.rescued());
    }

    // Up to 256 sheets are a workbook; one sheet more refuses it.
    void sheetCountIsBounded()
    {
        // Takes the limit from both sides, the last count allowed and the first one refused.
        for (const int count : {256, 257}) {
            const QString path = dir.filePath(QStringLiteral("sheets-%1.xlsx").arg(count));
            lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
            for (int i = 0; i < count; ++i) {
                // Without a name the library numbers the sheets itself, which keeps the names
                // distinct.
                lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
                worksheet_write_number(sheet, 0, 0, i, nullptr);
            }
            QCOMPARE(workbook_close(book), LXW_NO_ERROR);
            WorkbookData read;
            QString why;
            QCOMPARE(readXlsxWorkbook(path, &read, &why), count == 256);
            if (count == 256) {
                QCOMPARE(read.sheets.size(), 256);
                // Each sheet holds its own index in A1, so 255 in the last one shows that the
                // order was kept and none was lost.
                QCOMPARE(read.sheets.last().cell(1, 1), QVariant(255.0));
            } else {
                QCOMPARE(why, QStringLiteral("more than 256 sheets"));
            }
        }
    }

    void columnWidthsStayBounded_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<double>("width"); // -1: no width
        // A stored width includes the padding of the cell: 20.7109375 in the file is the width 20
        // a user sets.
        QTest::newRow("ordinary") << QByteArray("20.7109375") << 20.0;
        QTest::newRow("narrow") << QByteArray("0.5") << 0.5;
        // From here on the values are out of range or no number; the column gets no width, but the
        // workbook is still read.
        QTest::newRow("1e10") << QByteArray("1e10") << -1.0;
        QTest::newRow("negative") << QByteArray("-3") << -1.0;
        QTest::newRow("not a number") << QByteArray("nan") << -1.0;
    }
    void columnWidthsStayBounded()
    {
        QFETCH(QByteArray, stored);
        QFETCH(double, width);
        const QString path = dir.filePath("width.xlsx");
        QVERIFY(
            DamagedZip::changePart(plainBook, path, "xl/worksheets/sheet1.xml", [&](QByteArray x) {
                // One element covers columns 2 to 3, so both must get the width.
                return x.replace("<sheetData", "<cols><col min=\"2\" max=\"3\" width=\"" + stored +
                                                   "\"/></cols><sheetData");
            }));
        WorkbookData book;
        QVERIFY(readXlsxWorkbook(path, &book));
        const SheetData &sheet = book.sheets.first();
        // A cell is read in each case, so that a bad width cannot cost the sheet its data.
        QCOMPARE(sheet.cell(2, 1), QVariant(QStringLiteral("A-1")));
        if (width < 0) {
            QVERIFY(sheet.columnWidths.isEmpty());
        } else {
            QCOMPARE(sheet.columnWidths.value(2), width);
            QCOMPARE(sheet.columnWidths.value(3), width);
        }
    }

    void onlyTheSpreadsheetIdentifierAnswers()
    {
        QAxObject other;
        QVERIFY(!other.setControl(QStringLiteral("Word.Application")));
        // An object without a control stays usable but answers nothing: sub-objects are null and
        // calls give invalid values, which callers have to check.
        QVERIFY(other.isNull());
        QVERIFY(!other.querySubObject("Workbooks"));
        QVERIFY(!other.dynamicCall("Quit(void)").isValid());

        // Unlike setControl above, the identifier goes through the constructor here, and its case
        // does not matter.
        QAxObject app(QStringLiteral("excel.application"));
        QVERIFY(!app.isNull());
        // Setting through a call must show in the property, and the other way round for
        // DisplayAlerts below, where the property's name is called to read it.
        app.dynamicCall("SetVisible(bool)", true);
        QCOMPARE(app.property("Visible"), QVariant(true));
        QVERIFY(app.setProperty("DisplayAlerts", false));
        QCOMPARE(app.dynamicCall("DisplayAlerts"), QVariant(false));
        QAxObject *books = app.querySubObject("Workbooks");
        QVERIFY(books);
        QCOMPARE(books->parent(), &app); // sub-objects go with their application
        QAxObject *book = books->querySubObject("Open(const QString &)", plainBook);
        QVERIFY(book);
        QCOMPARE(books->property("Count").toInt(), 1);
        QAxObject *sheets = book->querySubObject("Sheets");
        QCOMPARE(sheets->property("Count").toInt(), 1);
        QCOMPARE(sheets->querySubObject("Item(int)", 1)->property("Name").toString(),
                 QStringLiteral("Motors"));
        books->dynamicCall("Close()", false);
        QCOMPARE(books->property("Count").toInt(), 0);
        // The book object itself outlives the close, so the pointer is still good to call.
        QVERIFY(!book->querySubObject("Sheets")); // a closed workbook has no sheets
    }

    // A SaveAs that cannot write raises an exception with the reason, as a
    // server's failed call does, and leaves nothing at the name.
    void failedSaveAsRaisesException_data()
    {
        // The name is taken inside the shared folder; closeFirst closes the workbook before the
        // save, so that there is nothing left to write.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("folder that is a file") << "plain.xlsx/out.xlsx" << false;
        QTest::newRow("name that is a folder") << "afolder" << false;
        QTest::newRow("closed workbook") << "closed.xlsx" << true;
    }
    void failedSaveAsRaisesException()
    {
        QFETCH(QString, name);
        QFETCH(bool, closeFirst);
        // Runs again for each row; after the first time the folder exists and the call changes
        // nothing.
        QDir(dir.path()).mkdir("afolder");
        const QString path = dir.filePath(name);
        QAxObject app(QStringLiteral("Excel.Application"));
        app.querySubObject("WorkBooks")->dynamicCall("Add");
        QAxObject *book = app.querySubObject("ActiveWorkBook");
        QVERIFY(book);
        QStringList raised;
        connect(book, &QAxObject::exception,
                [&raised](int, const QString &source, const QString &desc, const QString &) {
                    raised << source + ": " + desc;
                });
        if (closeFirst)
            book->dynamicCall("Close()");
        // Closing must not raise anything, or the count below would be off by one.
        QVERIFY(raised.isEmpty());
        book->dynamicCall("SaveAs(const QString&)", path);
        QCOMPARE(raised.size(), 1);
        QVERIFY2(raised.first().startsWith("SaveAs(const QString&): "), qPrintable(raised.first()));
        // Asks for a file and not for mere existence, because "afolder" does exist, as a folder.
        QVERIFY(!QFileInfo(path).isFile());
        // The same object is used again after the failure. An open workbook now saves and the
        // count stays at 1; a closed one fails a second time and gives 2.
        book->dynamicCall("SaveAs(const QString&)", dir.filePath("fine.xlsx"));
        QCOMPARE(raised.size(), closeFirst ? 2 : 1); // a good save raises nothing
    }

    // A merge keeps its first cell's value only, and a value given to the
    // merged range lands there, as in the spreadsheet.
    void mergedRangeHoldsOneValue()
    {
        const QString path = dir.filePath("merged.xlsx");
        {
            QAxObject app(QStringLiteral("Excel.Application"));
            app.querySubObject("WorkBooks")->dynamicCall("Add");
            QAxObject *book = app.querySubObject("ActiveWorkBook");
            QAxObject *sheet = book->querySubObject("Sheets")->querySubObject("Item(int)", 1);
            auto range = [sheet](const char *address) {
                return sheet->querySubObject("Range(const QString&)", QString::fromLatin1(address));
            };
            // Merging after the values are set drops "b" and "c". Row 2 goes the other way, merged
            // first and then given one value, which must land in A2 alone.
            range("A1:C1")->dynamicCall("SetValue(const QVariant&)", QStringList{"a", "b", "c"});
            range("A1:C1")->setProperty("MergeCells", true);
            range("A2:C2")->setProperty("MergeCells", true);
            range("A2:C2")->setProperty("Value", QStringLiteral("标题"));
            // Checked on the live sheet first and again after the save, so a difference between
            // the two points to the writing or reading of the file.
            const QVariantList live = range("A1:C2")->property("Value").toList();
            QCOMPARE(live.value(0).toList(), (QVariantList{"a", QVariant(), QVariant()}));
            QCOMPARE(live.value(1).toList(), (QVariantList{"标题", QVariant(), QVariant()}));
            book->dynamicCall("SaveAs(const QString&)", path);
        }
        const QVariantList saved = readRange(path, QStringLiteral("A1:C2")).toList();
        QCOMPARE(saved.value(0).toList(), (QVariantList{"a", QVariant(), QVariant()}));
        QCOMPARE(saved.value(1).toList(), (QVariantList{"标题", QVariant(), QVariant()}));
    }

    // The call sequence of a spreadsheet export: a new workbook, values by
    // row and by block, a merged title, centred cells, column widths, SaveAs
    // over an existing file. Read back through the same layer.
    // The disk fills while a workbook is written, early or with only its
    // last bytes to go: the writer says so, the old file stays byte for byte
    // and nothing is left beside it.
    void fullDiskKeepsTheOldWorkbook_data()
    {
        // Positive values are subtracted from the size. The negative ones are marks and not
        // amounts: -2 means half the size, and any other means 16 bytes in all.
        QTest::addColumn<int>("room"); // bytes short of the new workbook's size
        QTest::newRow("last byte") << 1;
        QTest::newRow("last kilobyte") << 1024;
        QTest::newRow("half") << -2;
        QTest::newRow("nearly nothing") << -16;
    }
    void fullDiskKeepsTheOldWorkbook()
    {
        QFETCH(int, room);
        // A folder of its own, so the list of its files at the end can be compared exactly.
        QTemporaryDir folder;
        const QString path = folder.filePath("list.xlsx");
        WorkbookData workbook;
        SheetData sheet;
        for (int r = 1; r <= 300; ++r) {
            sheet.setCell(r, 1, QStringLiteral("电机%1").arg(r));
            sheet.setCell(r, 2, r * 0.5);
            sheet.setCell(r, 3, r % 2 == 0);
        }
        workbook.sheets << sheet;
        // A first write without a limit measures the full size, from which the limits are worked
        // out.
        QVERIFY(writeXlsxWorkbook(path, workbook));
        const qint64 size = QFileInfo(path).size();
        // QFile::copy does not overwrite, so the measured file has to go before the old workbook
        // can take its name.
        QFile::remove(path);
        QVERIFY(QFile::copy(plainBook, path));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        const QByteArray oldBytes = old.readAll();
        old.close();

        // With a size of 9000 the four rows give 8999, 7976, 4500 and 16 bytes.
        const qint64 limit = room > 0 ? size - room : room == -2 ? size / 2 : 16;
        QString why;
        {
            // The limit is held for this block alone, so the checks after it can use files
            // normally.
            FileSizeLimit full{rlim_t(limit)};
            QVERIFY(full.isSet());
            QVERIFY(!writeXlsxWorkbook(path, workbook, &why));
        }
        QVERIFY(!why.isEmpty());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), oldBytes);
        // Hidden files are listed too, as a leftover temporary file may have a name that starts
        // with a dot.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"list.xlsx"});
    }

    // A list saved through a link replaces the file the link leads to; the
    // link stays a link.
    void writingThroughALinkReplacesItsFile()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("list.xlsx");
        const QString link = folder.filePath("link.xlsx");
        QVERIFY(QFile::copy(plainBook, target));
        QVERIFY(QFile::link(target, link));
        WorkbookData workbook;
        SheetData sheet;
        sheet.setCell(1, 1, QStringLiteral("新清单"));
        workbook.sheets << sheet;
        QVERIFY(writeXlsxWorkbook(link, workbook));
        // A writer that renamed its new file over the given path would turn the link into a plain
        // file and leave the target old; this line and the read of the target catch both.
        QVERIFY(QFileInfo(link).isSymLink());
        WorkbookData back;
        QVERIFY(readXlsxWorkbook(target, &back));
        QCOMPARE(back.sheets.value(0).cell(1, 1), QVariant(QStringLiteral("新清单")));
    }

    // Writes a small product list through the automation calls, then checks it three ways: values
    // read by a new application, merge and width as properties, and the cell format in the raw
    // XML.
    void writesAndReadsBack()
    {
        const QString path = dir.filePath("export.xlsx");
        QVERIFY(QFile::copy(plainBook, path)); // SaveAs replaces it
        {
            QAxObject app(QStringLiteral("Excel.Application"));
            // The signature has a space and a parameter name, and the value is the text "false".
            // It must count as false, although the text is not empty.
            app.dynamicCall("SetVisible (bool Visible)", QStringLiteral("false"));
            QCOMPARE(app.property("Visible"), QVariant(false));
            app.setProperty("DisplayAlerts", false);
            // Spelled with a capital B here and without it elsewhere; both spellings have to work.
            QAxObject *books = app.querySubObject("WorkBooks");
            books->dynamicCall("Add");
            QAxObject *book = app.querySubObject("ActiveWorkBook");
            QVERIFY(book);
            QAxObject *sheet = book->querySubObject("Sheets")->querySubObject("Item(int)", 1);
            QVERIFY(sheet);
            QAxObject *title =
                sheet->querySubObject("Range(const QString&)", QStringLiteral("A1:D1"));
            title->setProperty("MergeCells", true);
            title->setProperty("Value", QStringLiteral("选型1"));
            sheet->querySubObject("Range(const QString&)", QStringLiteral("A2:D2"))
                ->dynamicCall("SetValue(const QVariant&)",
                              QStringList{"产品名称", "产品型号", "数量", "备注"});
            // One row is a list of texts and the other a mixed list. The types must survive: "1"
            // stays a text, while 2.0 stays a number.
            const QVariantList block{QVariant(QStringList{"电机", "MV-1", "1", ""}),
                                     QVariant(QVariantList{"驱动器", "VXD60-A040S", 2.0, true})};
            sheet->querySubObject("Range(const QString&)", QStringLiteral("A3:D4"))
                ->dynamicCall("SetValue(const QVariant&)", QVariant(block));
            QAxObject *all =
                sheet->querySubObject("Range(const QString&)", QStringLiteral("A1:D4"));
            // This value, given for both directions, must come out as the centre alignment looked
            // for in styles.xml below.
            all->setProperty("HorizontalAlignment", -4108);
            all->setProperty("VerticalAlignment", -4108);
            all->setProperty("ColumnWidth", 20);
            book->dynamicCall("SaveAs(const QString&)", QDir::toNativeSeparators(path));
            book->dynamicCall("Close()");
            app.dynamicCall("Quit()");
        }
        // No temporary file may stay beside the saved one; those names start with a dot, hence the
        // hidden filter.
        QCOMPARE(QDir(dir.path()).entryList({".xlsx-*"}, QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(QFileInfo(path).permission(QFile::ReadOwner | QFile::WriteOwner));

        const QVariantList rows = readRange(path, QStringLiteral("A1:D4")).toList();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0).toList().at(0), QVariant(QStringLiteral("选型1")));
        QVERIFY(!rows.at(0).toList().at(1).isValid()); // covered by the merge
        QCOMPARE(rows.at(1).toList(), (QVariantList{"产品名称", "产品型号", "数量", "备注"}));
        // The fourth cell was given an empty text and is left out of the comparison.
        QCOMPARE(rows.at(2).toList().mid(0, 3), (QVariantList{"电机", "MV-1", "1"}));
        QCOMPARE(rows.at(3).toList(), (QVariantList{"驱动器", "VXD60-A040S", 2.0, true}));

        // A new application, so merge and width come from the file and not from objects still in
        // memory.
        QAxObject app(QStringLiteral("Excel.Application"));
        QAxObject *sheet = app.querySubObject("Workbooks")
                               ->querySubObject("Open(const QString &)", path)
                               ->querySubObject("Sheets")
                               ->querySubObject("Item(int)", 1);
        QCOMPARE(sheet->querySubObject("Range(const QString&)", QStringLiteral("A1:D1"))
                     ->property("MergeCells"),
                 QVariant(true));
        // The width was set on A1:D4 as a whole; C1 stands for a column inside that range.
        QCOMPARE(sheet->querySubObject("Range(const QString&)", QStringLiteral("C1"))
                     ->property("ColumnWidth")
                     .toDouble(),
                 20.0);
        // The layer does not read styles back; the centred format is in the file.
        const QByteArray styles = zipPart(path, "xl/styles.xml");
        QVERIFY(styles.contains("horizontal=\"center\" vertical=\"center\""));
        // B4 holds a text, so its type is a shared string, and its style number leads to the
        // centred format instead of the default style 0.
        QVERIFY(zipPart(path, "xl/worksheets/sheet1.xml").contains("<c r=\"B4\" s=\"1\" t=\"s\">"));
    }
};

QTEST_MAIN(TestSpreadsheetLayer)
#include "tst_spreadsheetlayer.moc"
