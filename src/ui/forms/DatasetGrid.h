#pragma once

#include "ui/kit/ListColumn.h"

#include <QTableView>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
class DatasetModel;
}

namespace ui::kit {
class TickedRows;
}

namespace ui::forms {

// A grid on a dataset: the listed columns in their order with their titles,
// the grid's current row kept on the dataset's current record both ways, and
// edits written through the dataset (errors shown once through the prompt).
class DatasetGrid : public QTableView
{
    Q_OBJECT

public:
    DatasetGrid(core::data::Dataset &dataset, core::Prompt &prompt, QWidget *parent = nullptr);

    // Shows only these columns; titles translated in the given context.
    void setColumns(const std::vector<kit::ListColumn> &columns, const char *context);
    core::data::Dataset &dataset() const;
    // Rows can be ticked by a check box in the key field's column.
    void setTickable(const QString &keyField);
    const kit::TickedRows &ticks() const;
    // The model column of a field, -1 when the dataset has none.
    int columnOf(const QString &fieldName) const;

Q_SIGNALS:
    // A double-click on a record row (not on the header).
    void rowDoubleClicked(int row);

private:
    class Titles;
    void followDataset();

    core::data::DatasetModel *m_model;
    Titles *m_titles;
    bool m_following = false;
};

} // namespace ui::forms
