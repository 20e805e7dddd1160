#pragma once

#include <QString>

namespace people {

// The worker lists ordered by a title click: the personal number, the
// surname (then first name and profession) and the profession, which orders
// by its code whichever of its columns the list shows.
class WorkerListOrder
{
public:
    // The index of the column's field; empty for a column that does not order.
    static QString indexOf(const QString &field, const QString &professionColumn);
};

} // namespace people
