#pragma once

#include "admin/service/QueryResult.h"

#include <QString>

typedef struct pg_conn PGconn;

namespace admin::service {

// Statements typed by a user, run on the PostgreSQL connection past the Qt
// driver: each text is sent as one request of the extended protocol, which
// refuses a text of several statements. Failures throw QueryRefused with the
// server's text.
class PgResultReader
{
public:
    explicit PgResultReader(PGconn *handle);

    // Runs a statement; answers the rows it changed (0 for other commands).
    int command(const QString &sql);
    // The rows a statement answers, each column marked secret by its name or
    // by the table column it comes from.
    QueryResult fetch(const QString &sql);
    // A column of the last fetch came from no table column (an expression,
    // a whole row).
    bool hasColumnWithoutOrigin() const { return m_withoutOrigin; }

private:
    QString originOf(unsigned table, int column);

    PGconn *m_handle;
    bool m_withoutOrigin = false;
};

} // namespace admin::service
