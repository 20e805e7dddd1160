#pragma once

#include <cstddef>
#include <cstdio>

typedef struct pg_conn PGconn;

namespace core::db {
class Connection;
}

namespace testsupport {

// Counts the requests a PostgreSQL connection sends the server while it
// lives, from libpq's own trace of the protocol: each simple query and each
// synchronised extended query is one round trip, whichever layer sent it.
class PgRoundTrips
{
public:
    explicit PgRoundTrips(const core::db::Connection &connection);
    ~PgRoundTrips();
    PgRoundTrips(const PgRoundTrips &) = delete;
    PgRoundTrips &operator=(const PgRoundTrips &) = delete;

    // Round trips so far; the count stops here.
    int count();

private:
    void stop();

    PGconn *m_connection;
    std::FILE *m_trace = nullptr;
    char *m_text = nullptr;
    std::size_t m_size = 0;
};

} // namespace testsupport
