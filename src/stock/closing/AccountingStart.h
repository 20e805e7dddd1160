#pragma once

#include <QDateTime>
#include <QString>

namespace core::db {
class Connection;
}

namespace stock::closing {

class ClosingRun;

// The start of the accounting stock: the current stock per material and
// store (`SkladStav`) becomes the closed state of the period before the
// first one, and its closing state the first period's opening. Writes the
// sums of the stock as they are, so a repeated start leaves the same rows.
class AccountingStart
{
public:
    AccountingStart(const core::db::Connection &connection, bool fifo);

    // first: the first open period; before: the one before it.
    void run(const QString &first, const QString &before, const QDateTime &now, int userCode,
             ClosingRun &run);

private:
    const core::db::Connection &m_connection;
    bool m_fifo;
};

} // namespace stock::closing
