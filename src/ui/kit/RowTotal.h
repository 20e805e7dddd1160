#pragma once

#include <QObject>

#include <optional>

namespace core::data {
class Dataset;
}

namespace ui::kit {

// The total of an "n / total" label beside a list. Counting is a statement
// over all the list's rows, so the total is kept while the user moves from
// row to row, and counted again once the rows are read again, come or go, or
// an insert begins or ends.
class RowTotal : public QObject
{
public:
    RowTotal(core::data::Dataset &rows, QObject *parent);

    int total();

private:
    core::data::Dataset &m_rows;
    std::optional<int> m_total;
    bool m_countedInserting = false;
};

} // namespace ui::kit
