#pragma once

#include "handheld/maintenance/RowColours.h"

#include <QAbstractTableModel>
#include <QList>

#include <functional>
#include <optional>

namespace handheld::maintenance {

class RemoteList;

// A grid's columns over a RemoteList: per column the field, its header and
// its design width; the rows painted by the grid's colour rule.
class RemoteListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Column
    {
        QString field;
        QString header;
        int width = 100;
        // A calculated column's value of a row, instead of the field's.
        std::function<QVariant(int row)> value = {};
        // The column's own cell fill of a row (ARGB), before the row's look.
        std::function<std::optional<quint32>(int row)> fill = {};
    };
    using Look = std::function<std::optional<RowLook>(int row)>;

    RemoteListModel(RemoteList &list, QList<Column> columns, QObject *parent = nullptr);

    // The columns of every document list: file, path, description.
    static QList<Column> documentColumns();

    void setLook(Look look) { m_look = std::move(look); }
    const QList<Column> &columns() const { return m_columns; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    RemoteList &m_list;
    QList<Column> m_columns;
    Look m_look;
};

} // namespace handheld::maintenance
