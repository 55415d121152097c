#ifndef SERVOTABLEMODEL_H
#define SERVOTABLEMODEL_H

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <QVector>

#include "motordb/motorrecords.h"

// The rows of a motor result table. A catalogue can hold thousands of motors,
// so no cell is made ahead: the view asks for the texts of the rows it shows.
// Every cell is centred; the one row of a message is not.
class ServoTableModel : public QAbstractTableModel
{
public:
    // A column shows a record position, the row's ratio, or nothing (a
    // column that the view fills with a widget).
    enum : int { RatioColumn = -1, EmptyColumn = -2 };

    ServoTableModel(const QStringList &headers, const QVector<int> &fields,
                    QObject *parent = nullptr);

    // New rows, ratios by the same index (only read by a ratio column).
    void setRows(const QList<ServoMotorRecord> &rows, const QList<double> &ratios = {});
    // One row that holds text in its first cell; no motor is listed.
    void setMessage(const QString &text);
    void clear();

    bool showsMessage() const { return !message.isEmpty(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QString cellText(int row, int column) const;

    QStringList headers;
    QVector<int> fields;
    QList<ServoMotorRecord> rows;
    QList<double> ratios;
    QString message;
};

#endif // SERVOTABLEMODEL_H
