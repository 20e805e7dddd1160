/*
 * Presents a RemoteList to Qt views as a flat, read-only table. The model holds no rows: each
 * request goes to the list, so the list has to outlive the model. A reset of the list's rows is
 * passed on as a model reset. Texts come from the column's field or its own function, and colours
 * and font from the column's fill and the row's look.
 */
#include "handheld/maintenance/RemoteListModel.h"

#include "handheld/maintenance/RemoteList.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QFont>

namespace handheld::maintenance {

RemoteListModel::RemoteListModel(RemoteList &list, QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
    , m_columns(std::move(columns))
{
    // The model is the connection's context object, so the connection ends with it and the lambda
    // cannot run on a destroyed model.
    connect(&list, &RemoteList::rowsReset, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

QList<RemoteListModel::Column> RemoteListModel::documentColumns()
{
    return {{QStringLiteral("FileName"), tr("Soubor"), 150},
            {QStringLiteral("FilePath"), tr("Cesta"), 250},
            {QStringLiteral("FilePopis"), tr("Popis souboru"), 150}};
}

int RemoteListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_list.count();
}

int RemoteListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RemoteListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.count() || index.column() >= m_columns.size())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const Column &column = m_columns.at(index.column());
        const QVariant value =
            column.value ? column.value(index.row()) : m_list.value(index.row(), column.field);
        // Times as the device shows them, not as the service sends them.
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            // A cheap test of length and two positions spares ordinary texts the parsing.
            // "2024-03-05T14:07:09" passes and is shown as "5.3.2024 14:07"; a text that passes
            // but does not parse is returned unchanged.
            if (text.size() >= 19 && text.at(4) == u'-' && text.at(10) == u'T') {
                const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
                if (time.isValid())
                    return time.toString(QStringLiteral("d.M.yyyy H:mm"));
            }
        }
        return value;
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        // The column's fill goes before the row's look, for the background only. When it gives no
        // value for the row, the look decides.
        if (const Column &column = m_columns.at(index.column());
            role == Qt::BackgroundRole && column.fill)
            if (const auto fill = column.fill(index.row()))
                return QBrush(QColor::fromRgba(*fill));
        // Calling an empty std::function would throw, so a model without a look rule yields no
        // look and the view keeps its defaults.
        const auto look = m_look ? m_look(index.row()) : std::nullopt;
        if (!look)
            return {};
        if (role == Qt::BackgroundRole)
            return QBrush(QColor::fromRgba(look->fill));
        if (role == Qt::ForegroundRole)
            return QBrush(QColor::fromRgba(look->font));
        QFont font;
        font.setBold(look->bold);
        font.setUnderline(look->underline);
        return font;
    }
    default: return {};
    }
}

QVariant RemoteListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_columns.size())
        return m_columns.at(section).header;
    // Row headers, other roles and sections past the last column get Qt's default answer.
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace handheld::maintenance
