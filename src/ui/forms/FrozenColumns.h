#pragma once

#include <QTableView>

#include <functional>

namespace ui::forms {

// A table's fixed columns: a second view over the same model and selection
// laid over the left of the table, scrolling with it vertically and never
// sideways.
class FrozenColumns : public QTableView
{
    Q_OBJECT

public:
    // positionOf gives a column's place among the table's columns (-1: not
    // shown); without it the place is the header's.
    explicit FrozenColumns(QTableView &table, std::function<int(int logical)> positionOf = {});

    // Shows the table's first `fixed` columns as the table shows them now.
    void follow(int fixed);
    // Follows the table by itself from now on: its size, its column widths
    // and the columns its model has.
    void keepFollowing(int fixed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int positionOf(int logical) const;

    QTableView &m_table;
    std::function<int(int)> m_positionOf;
    int m_kept = 0;
};

} // namespace ui::forms
