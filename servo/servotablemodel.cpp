/*
 * Serves motor records, or a single message line, to a Qt table view. The fields list maps each
 * view column to a record position or to one of the negative special columns, and cellText()
 * resolves it when the view asks. A non-empty message switches the model to its one-row form, so
 * setRows() and setMessage() each clear what the other set.
 */
#include "servo/servotablemodel.h"

#include "servo/servoscreening.h"

ServoTableModel::ServoTableModel(const QStringList &headers, const QVector<int> &fields,
                                 QObject *parent)
    : QAbstractTableModel(parent)
    , headers(headers)
    , fields(fields)
{
}

void ServoTableModel::setRows(const QList<ServoMotorRecord> &newRows,
                              const QList<double> &newRatios)
{
    // The data may change only between the begin and end calls; otherwise views would keep indexes
    // and selections of rows that are gone.
    beginResetModel();
    rows = newRows;
    ratios = newRatios;
    message.clear();
    endResetModel();
}

void ServoTableModel::setMessage(const QString &text)
{
    beginResetModel();
    rows.clear();
    ratios.clear();
    // An empty text leaves showsMessage() false, and the table then has no rows.
    message = text;
    endResetModel();
}

void ServoTableModel::clear()
{
    setRows({});
}

int ServoTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows; views ask this for valid cells too.
    if (parent.isValid())
        return 0;
    return showsMessage() ? 1 : rows.size();
}

int ServoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : fields.size();
}

QString ServoTableModel::cellText(int row, int column) const
{
    if (showsMessage())
        return row == 0 && column == 0 ? message : QString();
    // A column beyond the list counts as an empty one.
    const int field = fields.value(column, EmptyColumn);
    if (field == RatioColumn)
        return inertiaRatioText(ratios.value(row));
    // A short record shows empty cells past its end.
    return field >= 0 ? rows.value(row).value(field) : QString();
}

QVariant ServoTableModel::data(const QModelIndex &index, int role) const
{
    // rowCount() is 1 while a message shows, so its cell passes this test.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (showsMessage())
            return {};
        // The alignment role is read as an integer, hence the cast.
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ServoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < headers.size())
        return headers[section];
    // Sections without a text of their own fall back to Qt's numbering.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ServoTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
