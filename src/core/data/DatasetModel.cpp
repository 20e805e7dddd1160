/*
 * Presents one dataset to Qt views without keeping a copy of its rows: each read goes straight to
 * the dataset by row and column. The constructor ties the dataset's signals to Qt's begin and end
 * calls, so a view hears of a change before and after it happens. Edits and posts run through
 * runShowingErrors, which turns a refusal into false. Only the column count, the titles and the
 * styling callbacks are held here, and a destroyed dataset leaves an empty model.
 */
#include "core/data/DatasetModel.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/schema/CascadePlan.h"

namespace core::data {

namespace {

bool isNumber(FieldType type)
{
    return schema::isIntegerType(type) || type == FieldType::Float || type == FieldType::Currency;
}

} // namespace

DatasetModel::DatasetModel(Dataset &dataset, Prompt *prompt, QObject *parent)
    : QAbstractTableModel(parent)
    , m_dataset(&dataset)
    , m_prompt(prompt)
    , m_columns(dataset.fieldCount())
{
    // Each "about to" signal opens a change that its partner closes. Qt requires the begin call
    // before the rows differ and the end call after, so a pair must not be split or nested in
    // another.
    connect(m_dataset, &Dataset::aboutToReset, this, [this] { beginResetModel(); });
    connect(m_dataset, &Dataset::resetDone, this, [this] {
        // Read anew before endResetModel, because views ask columnCount() as soon as the reset is
        // announced.
        m_columns = m_dataset->fieldCount();
        // Views asking for more rows while the reset is announced get them later.
        m_resetting = true;
        endResetModel();
        m_resetting = false;
    });
    // destroyed comes from the QObject destructor, when the Dataset part is already gone, so the
    // slot must not call into the dataset.
    connect(m_dataset, &QObject::destroyed, this, &DatasetModel::datasetDestroyed);
    connect(m_dataset, &Dataset::aboutToPrependRows, this,
            [this](int count) { beginInsertRows({}, 0, count - 1); });
    connect(m_dataset, &Dataset::rowsPrepended, this, [this] { endInsertRows(); });
    connect(m_dataset, &Dataset::aboutToAppendRows, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(m_dataset, &Dataset::rowsAppended, this, [this] { endInsertRows(); });
    connect(m_dataset, &Dataset::aboutToInsertRow, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(m_dataset, &Dataset::rowInserted, this, [this] { endInsertRows(); });
    connect(m_dataset, &Dataset::aboutToRemoveRow, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(m_dataset, &Dataset::rowRemoved, this, [this] { endRemoveRows(); });
    connect(m_dataset, &Dataset::rowChanged, this, [this](int row) {
        // A row outside those shown, or a model without columns, has no valid index to report.
        if (row >= 0 && row < rowCount() && m_columns > 0)
            Q_EMIT dataChanged(index(row, 0), index(row, m_columns - 1));
    });
}

void DatasetModel::datasetDestroyed()
{
    beginResetModel();
    m_dataset = nullptr;
    // columnCount() does not look at the dataset, so the cached count has to be cleared as well;
    // rowCount() follows from the null pointer.
    m_columns = 0;
    endResetModel();
}

// Counts the records fetched so far, not all the dataset may have; fetchMore() adds to them. A
// valid parent has no children, as in any table.
int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataset || !m_dataset->isActive() ? 0 : m_dataset->fetchedCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    // checkIndex also refuses an index of another model or one beyond the current rows and
    // columns, so the dataset is asked only for cells that exist.
    if (!m_dataset
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return m_dataset->displayTextAt(index.row(), index.column());
    if (role == Qt::EditRole)
        return m_dataset->valueAt(index.row(), index.column());
    const FieldType type = m_dataset->fieldAt(index.column()).type();
    switch (role) {
    case Qt::CheckStateRole: {
        if (type != FieldType::Boolean)
            return {};
        // An empty value is told apart before toBool(), which would make it a plain false.
        const QVariant value = m_dataset->valueAt(index.row(), index.column());
        return int(value.isNull() ? Qt::PartiallyChecked
                                  : (value.toBool() ? Qt::Checked : Qt::Unchecked));
    }
    case Qt::TextAlignmentRole:
        return isNumber(type) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole:
        return m_cellStyle ? m_cellStyle(index.row(), index.column(), role) : QVariant();
    default: return {};
    }
}

void DatasetModel::setCellStyle(CellStyle style)
{
    m_cellStyle = std::move(style);
    // Without this guard the last index would be invalid. With 3 rows and 5 columns the signal
    // spans (0,0) to (2,4), limited to the roles the callback answers.
    if (rowCount() > 0 && m_columns > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, m_columns - 1),
                           {Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole});
}

void DatasetModel::setRowDecoration(RowDecoration decoration)
{
    m_rowDecoration = std::move(decoration);
    if (rowCount() > 0)
        Q_EMIT headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

bool DatasetModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                 int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole)
        || section < 0 || section >= m_columns)
        return false;
    // An unchanged title counts as success but sends no signal.
    if (m_titles.value(section) == value)
        return true;
    // Titles are kept by section number and survive a dataset reset. Storing an invalid value
    // brings the field's display label back in headerData().
    m_titles.insert(section, value);
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DecorationRole && orientation == Qt::Vertical && m_rowDecoration)
        return m_rowDecoration(section);
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal && m_dataset) {
        if (section < 0 || section >= m_columns)
            return {};
        const QVariant title = m_titles.value(section);
        return title.isValid() ? title : QVariant(m_dataset->fieldAt(section).displayLabel());
    }
    // Row headers count from 1: section 0 shows 1.
    return section + 1;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || !m_dataset)
        return flags;
    const Field &f = m_dataset->fieldAt(index.column());
    // The dataset and the field must both allow writing. setData() relies on this same flag, so a
    // rule added here holds for both.
    if (!m_dataset->isReadOnly() && !f.isReadOnly() && !f.isCalculated())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !m_dataset || !checkIndex(index, CheckIndexOption::IndexIsValid)
        || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The order matters: the field assignment acts on the dataset's current record, so the move
    // and the start of the edit come first. An exception from any step skips the rest and gives
    // false. dataChanged is left to the rowChanged connection.
    return runShowingErrors(m_prompt, [&] {
        m_dataset->moveTo(index.row());
        m_dataset->edit();
        m_dataset->fieldAt(index.column()).setValue(value);
    });
}

bool DatasetModel::canFetchMore(const QModelIndex &parent) const
{
    // False while endResetModel() runs, so a view cannot start inserting rows inside a reset.
    return !parent.isValid() && !m_resetting && m_dataset && m_dataset->canFetchMore();
}

void DatasetModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid() && !m_resetting && m_dataset)
        m_dataset->fetchMore();
}

bool DatasetModel::submit()
{
    // Under the manual policy the answer is true with nothing posted, so the view does not take it
    // for a refusal.
    return m_submitPolicy == SubmitPolicy::Manual || post();
}

bool DatasetModel::post()
{
    // False both when the post is refused and when the dataset is gone.
    return m_dataset && runShowingErrors(m_prompt, [&] { m_dataset->post(); });
}

void DatasetModel::revert()
{
    if (m_dataset)
        m_dataset->cancel();
}

} // namespace core::data
