#ifndef MOTORDATABASE_H
#define MOTORDATABASE_H

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "motordb/motorrecords.h"

class QAxObject;

// The one motor catalogue of a run: three tables of text rows loaded from
// allMotorData.xml in the current directory, their field names and the
// catalogue's version text. The tables are fixed after construction; a
// rebuild writes a new file that the next start loads.
class MotorDatabase
{
public:
    using CellRows = QList<QList<QVariant>>;

    // Reads the motor data file unless told to leave it to a later loadAll().
    enum Load { LoadNow, LoadLater };
    explicit MotorDatabase(const QString &path, Load load = LoadNow);
    ~MotorDatabase();
    MotorDatabase(const MotorDatabase &) = delete;
    MotorDatabase &operator=(const MotorDatabase &) = delete;

    CellRows excelRows;
    QList<ServoMotorRecord> servoMotors;
    QList<LinearMotorRecord> linearMotors;
    QList<DdrMotorRecord> ddrMotors;
    QString versionText;
    // False when the file is missing, does not read cleanly or lacks one of the
    // three tables: the start-up warns then, whatever was loaded.
    bool loadedCleanly = false;
    QAxObject *excelApp = nullptr;
    QAxObject *excelWorkbooks = nullptr;
    QAxObject *excelWorkbook = nullptr;
    QAxObject *excelSheets = nullptr;
    QAxObject *excelSheet = nullptr;
    QStringList servoFields;
    QStringList linearFields;
    QStringList ddrFields;

    // The motor data file: current directory + "/allMotorData.xml".
    static QString motorDataFilePath();

    // Reading the motor data file.
    void loadAll();
    QList<QStringList> readMotorKind(const QString &path, int index, const QString &kind);

    // Writing it. Every write goes through a file that replaces the old one
    // only once it is complete.
    void createXmlSkeleton(const QString &path);
    void appendServoMotors(const QString &path, const CellRows &rows);
    void appendLinearMotors(const QString &path, const CellRows &rows);
    void appendDdrMotors(const QString &path, const CellRows &rows);
    void appendModelElements(QDomDocument &doc, QDomElement &kindElement, const QStringList &fields,
                             const CellRows &rows);

    // The document of a whole catalogue, built in memory: the three kinds in
    // file order and the version element with versionText.
    QDomDocument buildMotorDocument(const CellRows &servoRows, const CellRows &linearRows,
                                    const CellRows &ddrRows);
    static bool writeMotorDocument(const QString &path, const QDomDocument &doc);

    // Rebuild from the workbooks and version text whose paths are settings.
    void importMotorData(const QString &workbookPath);
    void rebuildFromExcel();
    void readExcelRange(const QString &workbookPath, const QString &rangeText);

private:
    void appendKindToFile(const QString &path, const QString &kind, const QStringList &fields,
                          const CellRows &rows, bool withVersion);
    void appendKindElement(QDomDocument &doc, const QString &kind, const QStringList &fields,
                           const CellRows &rows);
    void appendVersionElement(QDomDocument &doc);
    void releaseAutomation();

    // Set by readExcelRange when a workbook that exists could not be read.
    bool workbookUnreadable = false;
};

#endif // MOTORDATABASE_H
