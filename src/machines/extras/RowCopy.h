#pragma once

#include <QString>

namespace core::data {
class Dataset;
}

namespace machines::extras {

// Quick entry of similar rows in a list: F3 appends a copy of the current
// row, F4 inserts one before it (the copy stays in insert for the user to
// change its key), F5 in a new row takes the focused column's value from the
// row above, keeping what was typed in the other columns.
class RowCopy
{
public:
    explicit RowCopy(core::data::Dataset &rows);

    void appendCopy();
    void insertCopy();
    // Nothing unless a new row is being inserted.
    void fillFromAbove(const QString &field);

private:
    void copy(bool append);

    core::data::Dataset &m_rows;
};

} // namespace machines::extras
