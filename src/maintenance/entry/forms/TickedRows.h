#pragma once

#include "ui/kit/ListColumn.h"

#include <QDialog>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}
namespace ui::forms {
class DatasetGrid;
}

namespace maintenance::entry {

// The rows of a list the user ticks ("Označit vše", "Odznačit vše"), closed
// with OK or cancelled; the list stays on its row.
class TickedRows : public QDialog
{
    Q_OBJECT

public:
    TickedRows(core::data::Dataset &rows, const std::vector<ui::kit::ListColumn> &columns,
               const QString &title, core::Prompt &prompt, QWidget *owner = nullptr);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // A field's values of the ticked rows, in the order ticked.
    QStringList ticked(const QString &field) const;

private:
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace maintenance::entry
