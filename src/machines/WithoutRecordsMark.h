#pragma once

#include <QList>

namespace core::db {
class Connection;
}

namespace machines {

// The "Bez zápisu?" mark (Stroje.JeBezZapisu) of grouping machines in the
// hierarchy: one machine toggled, or set or cleared on many in one
// transaction, so a failure leaves none of them changed. Allowed to those who
// may move machines in the hierarchy.
class WithoutRecordsMark
{
public:
    explicit WithoutRecordsMark(core::db::Connection &connection);

    // An empty mark counts as cleared; answers the new mark.
    bool toggle(qint64 id);
    void setOn(const QList<qint64> &ids, bool marked);

private:
    core::db::Connection &m_connection;
};

} // namespace machines
