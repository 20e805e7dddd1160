/*
 * Has libpq write its protocol trace into a memory stream and, once that is closed, counts the
 * client's Query and Sync lines in it.
 */
#include "PgRoundTrips.h"

#include "core/db/Connection.h"
#include "core/db/PostgresDialect.h"

#include <QString>
#include <QStringList>

#include <libpq-fe.h>

#include <cstdlib>

namespace testsupport {

PgRoundTrips::PgRoundTrips(const core::db::Connection &connection)
    : m_connection(core::db::PostgresDialect::handle(connection.database()))
    , m_trace(open_memstream(&m_text, &m_size))
{
    PQtrace(m_connection, m_trace);
    // Has to follow PQtrace, which resets the flags; with no timestamp the direction is a line's
    // first field.
    PQsetTraceFlags(m_connection, PQTRACE_SUPPRESS_TIMESTAMPS);
}

PgRoundTrips::~PgRoundTrips()
{
    stop();
    std::free(m_text);
}

void PgRoundTrips::stop()
{
    if (!m_trace)
        return;
    // Detached before the close, or libpq would write to a closed stream.
    PQuntrace(m_connection);
    std::fclose(m_trace);
    m_trace = nullptr;
}

int PgRoundTrips::count()
{
    stop();
    int requests = 0;
    const QStringList lines = QString::fromUtf8(m_text, qsizetype(m_size)).split(u'\n');
    for (const QString &line : lines) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() >= 3 && fields[0] == u"F"
            && (fields[2] == u"Query" || fields[2] == u"Sync"))
            ++requests;
    }
    return requests;
}

} // namespace testsupport
