#pragma once

// A table's rows held by the client as COPY's text and written back with
// COPY, for floors on PostgreSQL that bulk-insert the rows a program case
// left: the rows read once beforehand, the timed floor only sends them; and
// the check that a table holds exactly the rows of a copy kept beside it.
#include "RawPostgres.h"

#include <libpq-fe.h>

#include <stdexcept>
#include <string>

namespace bench {

// The table's rows as COPY's text.
inline std::string copiedOut(const RawPostgres &raw, const std::string &table)
{
    PGconn *handle = raw.handle();
    const RawPostgres::Result started(PQexec(handle, ("COPY " + table + " TO STDOUT").c_str()),
                                      &PQclear);
    if (PQresultStatus(started.get()) != PGRES_COPY_OUT)
        throw std::runtime_error(PQerrorMessage(handle));
    std::string rows;
    char *buffer = nullptr;
    int size = 0;
    while ((size = PQgetCopyData(handle, &buffer, 0)) > 0) {
        rows.append(buffer, size_t(size));
        PQfreemem(buffer);
    }
    while (PGresult *rest = PQgetResult(handle)) {
        const bool failed = PQresultStatus(rest) != PGRES_COMMAND_OK;
        PQclear(rest);
        if (failed || size == -2)
            throw std::runtime_error(PQerrorMessage(handle));
    }
    return rows;
}

// Rows of copiedOut sent into the table by COPY, a megabyte a message.
inline void copiedIn(const RawPostgres &raw, const std::string &table, const std::string &rows)
{
    raw.copyIn("COPY " + table + " FROM STDIN", [&rows](const auto &send) {
        constexpr size_t chunk = 1 << 20;
        for (size_t at = 0; at < rows.size(); at += chunk)
            send(rows.substr(at, chunk));
    });
}

// Whether the table holds exactly the rows of kept (the same columns), each
// as often.
inline bool sameRows(const RawPostgres &raw, const std::string &table, const std::string &kept)
{
    const RawPostgres::Result differing = raw.query(
        "SELECT (SELECT COUNT(*) FROM (SELECT * FROM " + table + " EXCEPT ALL SELECT * FROM " + kept
        + ") a) + (SELECT COUNT(*) FROM (SELECT * FROM " + kept + " EXCEPT ALL SELECT * FROM "
        + table + ") b)");
    return std::string(PQgetvalue(differing.get(), 0, 0)) == "0";
}

} // namespace bench
