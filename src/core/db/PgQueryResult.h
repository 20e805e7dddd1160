#pragma once

#include "core/db/PgStatements.h"

#include <QSqlResult>

namespace core::db {

// The whole result of a statement run past the Qt driver, handed to callers
// as the QSqlQuery the connection answers everywhere.
class PgQueryResult final : public QSqlResult
{
public:
    PgQueryResult(const QSqlDriver *driver, const QString &sql, PgResult result);

protected:
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool reset(const QString &) override { return false; }
    bool fetch(int row) override;
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(m_rows - 1); }
    int size() override { return isSelect() ? m_rows : -1; }
    int numRowsAffected() override;
    QSqlRecord record() const override;

private:
    PgResult m_result;
    int m_rows;
};

} // namespace core::db
