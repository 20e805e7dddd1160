/*
 * Presents a dataset's records as combo items, placed after an empty item at row 0. Changes in the
 * source model are passed on with their rows moved down by one, and data() moves them back when it
 * reads. The source loads its records in portions, so the row count covers just those fetched so
 * far.
 */
#include "ui/forms/LookupListModel.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetModel.h"

using namespace Qt::StringLiterals;

namespace ui::forms {

namespace {

// Answers -1 for an empty name or a field the list lacks; sourceValue() then reads null.
int columnOf(core::data::Dataset &list, const QString &fieldName)
{
    const core::data::Field *field = fieldName.isEmpty() ? nullptr : list.findField(fieldName);
    return field ? field->index() : -1;
}

} // namespace

LookupListModel::LookupListModel(core::data::Dataset &list, const QString &keyField,
                                 const QString &nameField, QObject *parent)
    : QAbstractListModel(parent)
    , m_source(std::make_unique<core::data::DatasetModel>(list))
    , m_keyColumn(columnOf(list, keyField))
    , m_nameColumn(columnOf(list, nameField))
{
    // The list's rows follow the empty item: every source row is one further.
    core::data::DatasetModel *source = m_source.get();
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
            &LookupListModel::beginResetModel);
    connect(source, &QAbstractItemModel::modelReset, this, &LookupListModel::endResetModel);
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) {
                // Source rows 0 to 2 become items 1 to 3, because item 0 stays the empty one.
                beginInsertRows({}, first + 1, last + 1);
            });
    connect(source, &QAbstractItemModel::rowsInserted, this, &LookupListModel::endInsertRows);
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                beginRemoveRows({}, first + 1, last + 1);
            });
    connect(source, &QAbstractItemModel::rowsRemoved, this, &LookupListModel::endRemoveRows);
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                // The column is dropped: one item joins key and name, so a change in either
                // redraws the whole item.
                Q_EMIT dataChanged(index(from.row() + 1), index(to.row() + 1));
            });
}

LookupListModel::~LookupListModel() = default;

QVariant LookupListModel::sourceValue(int sourceRow, int column) const
{
    return column < 0 ? QVariant() : m_source->index(sourceRow, column).data(Qt::EditRole);
}

int LookupListModel::rowOf(const QVariant &key)
{
    if (key.isNull() || m_keyColumn < 0)
        return 0;
    const QString wanted = key.toString();
    for (int row = 0;; ++row) {
        // Fetches from the source just until this row exists. The rows added reach the combo
        // through the forwarded insert signals.
        while (row >= m_source->rowCount() && m_source->canFetchMore({}))
            m_source->fetchMore({});
        if (row >= m_source->rowCount())
            return 0;
        // Compared as text, so a numeric key 7 matches a stored "7".
        if (sourceValue(row, m_keyColumn).toString() == wanted)
            return row + 1;
    }
}

int LookupListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_source->rowCount() + 1;
}

QVariant LookupListModel::data(const QModelIndex &index, int role) const
{
    // Row 0 answers nothing for every role, which is what makes it read as an empty key.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || index.row() == 0)
        return {};
    const QString key = sourceValue(index.row() - 1, m_keyColumn).toString();
    if (role == Qt::UserRole)
        return key;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Key 12 with the name Praha shows as "12 - Praha"; without a name column it shows as "12".
    return m_nameColumn < 0
        ? key
        : key + u" - "_s + sourceValue(index.row() - 1, m_nameColumn).toString();
}

bool LookupListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_source->canFetchMore({});
}

void LookupListModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid())
        m_source->fetchMore({});
}

} // namespace ui::forms
