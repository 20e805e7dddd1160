#pragma once

#include <QSqlResult>
#include <QVariant>

namespace core::db {

// What a caller may still ask of a statement that returned no rows (the rows
// it affected), once its prepared query has gone back to the connection's
// cache for the next call.
class FinishedStatement final : public QSqlResult
{
public:
    FinishedStatement(const QSqlDriver *driver, const QString &sql, int rowsAffected);

protected:
    QVariant data(int) override { return {}; }
    bool isNull(int) override { return true; }
    bool reset(const QString &) override { return false; }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return -1; }
    int numRowsAffected() override { return m_rowsAffected; }

private:
    int m_rowsAffected;
};

} // namespace core::db
