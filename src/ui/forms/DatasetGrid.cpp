#include "ui/forms/DatasetGrid.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetModel.h"
#include "core/data/ErrorDisplay.h"
#include "ui/forms/FieldDelegate.h"
#include "ui/kit/TickedRows.h"

#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPixmap>

namespace ui::forms {

// The grid's own column titles over the dataset's field labels, check boxes
// for the yes/no fields and ticks, pictures for picture fields.
class DatasetGrid::Titles : public QIdentityProxyModel
{
public:
    Titles(core::data::Dataset &dataset, QObject *parent)
        : QIdentityProxyModel(parent)
        , m_dataset(dataset)
    {
    }

    void setTitle(int column, const QString &title) { m_titles.insert(column, title); }
    void setTickColumn(int column) { m_tickColumn = column; }
    kit::TickedRows &ticks() { return m_ticks; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_titles.contains(section))
            return m_titles.value(section);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (isTick(index) && role == Qt::CheckStateRole)
            return m_ticks.isTicked(keyOf(index)) ? Qt::Checked : Qt::Unchecked;
        if (isPicture(index)) {
            if (role == Qt::DecorationRole) {
                QPixmap picture;
                picture.loadFromData(QIdentityProxyModel::data(index, Qt::EditRole).toByteArray());
                return picture.isNull() ? QVariant() : QVariant(picture);
            }
            if (role == Qt::DisplayRole)
                return {};
        }
        if (isCheck(index)) {
            if (role == Qt::CheckStateRole)
                return QIdentityProxyModel::data(index, Qt::EditRole).toBool() ? Qt::Checked : Qt::Unchecked;
            if (role == Qt::DisplayRole)
                return {};
        }
        return QIdentityProxyModel::data(index, role);
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (isTick(index) && role == Qt::CheckStateRole) {
            m_ticks.setTicked(keyOf(index), value.toInt() == Qt::Checked);
            Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
            return true;
        }
        if (isCheck(index) && role == Qt::CheckStateRole)
            return QIdentityProxyModel::setData(index, value.toInt() == Qt::Checked, Qt::EditRole);
        return QIdentityProxyModel::setData(index, value, role);
    }

    // The view submits whenever its current cell moves, which would post a
    // record the user has just inserted; the dataset posts by itself when it
    // leaves a modified record, and the navigator and OK post on request.
    bool submit() override { return true; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
        if (isTick(index))
            return flags | Qt::ItemIsUserCheckable;
        if (isCheck(index) && (flags & Qt::ItemIsEditable))
            flags = (flags & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable;
        return flags;
    }

private:
    bool isTick(const QModelIndex &index) const { return index.isValid() && index.column() == m_tickColumn; }
    QString keyOf(const QModelIndex &index) const { return m_dataset.valueAt(index.row(), m_tickColumn).toString(); }
    bool isPicture(const QModelIndex &index) const
    {
        return index.isValid() && index.column() < m_dataset.fieldCount()
               && m_dataset.fieldAt(index.column()).type() == core::data::FieldType::GraphicBlob;
    }
    bool isCheck(const QModelIndex &index) const
    {
        return index.isValid() && index.column() < m_dataset.fieldCount()
               && m_dataset.fieldAt(index.column()).type() == core::data::FieldType::Boolean;
    }

    core::data::Dataset &m_dataset;
    QHash<int, QString> m_titles;
    int m_tickColumn = -1;
    kit::TickedRows m_ticks;
};

DatasetGrid::DatasetGrid(core::data::Dataset &dataset, core::Prompt &prompt, QWidget *parent)
    : QTableView(parent)
    , m_model(new core::data::DatasetModel(dataset, &prompt, this))
    , m_titles(new Titles(dataset, this))
{
    m_titles->setSourceModel(m_model);
    setModel(m_titles);
    setItemDelegate(new FieldDelegate(dataset, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, &prompt](const QModelIndex &current) {
                if (m_following || !current.isValid() || current.row() == this->dataset().recNo())
                    return;
                if (!core::data::runShowingErrors(&prompt, [&] { this->dataset().moveTo(current.row()); }))
                    followDataset();
            });
    connect(&dataset, &core::data::Dataset::currentChanged, this, &DatasetGrid::followDataset);
    connect(&dataset, &core::data::Dataset::resetDone, this, &DatasetGrid::followDataset);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT rowDoubleClicked(index.row());
    });
    followDataset();
}

core::data::Dataset &DatasetGrid::dataset() const
{
    return m_model->dataset();
}

int DatasetGrid::columnOf(const QString &fieldName) const
{
    const core::data::Field *field = dataset().findField(fieldName);
    return field ? field->index() : -1;
}

void DatasetGrid::setColumns(const std::vector<kit::ListColumn> &columns, const char *context)
{
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnHidden(column, true);
    int visual = 0;
    for (const kit::ListColumn &column : columns) {
        const int logical = columnOf(column.field);
        if (logical < 0)
            continue;
        setColumnHidden(logical, false);
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(logical), visual++);
        if (column.title)
            m_titles->setTitle(logical, QCoreApplication::translate(context, column.title));
        const int characters = column.width > 0 ? column.width : std::min(dataset().fieldAt(logical).size(), 40);
        if (characters > 0)
            setColumnWidth(logical, fontMetrics().averageCharWidth() * (characters + 2));
    }
}

void DatasetGrid::setTickable(const QString &keyField)
{
    m_titles->setTickColumn(columnOf(keyField));
}

const kit::TickedRows &DatasetGrid::ticks() const
{
    return m_titles->ticks();
}

void DatasetGrid::followDataset()
{
    const int row = dataset().recNo();
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_following = true;
    const QModelIndex current = currentIndex();
    const int column = current.isValid() && !isColumnHidden(current.column())
                           ? current.column()
                           : horizontalHeader()->logicalIndex(0);
    setCurrentIndex(m_titles->index(row, column));
    m_following = false;
}

} // namespace ui::forms
