#pragma once

// The floor's side of a benchmark on PostgreSQL: a libpq connection of its
// own to the program's database, beside the program's connection.
#include "core/db/ConnectionParams.h"

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

// A name as PostgreSQL holds it, quoted (a column may be named "user").
inline std::string quotedName(const std::string &name)
{
    return '"' + name + '"';
}

// The database's parameters as libpq's connection string.
inline std::string connectionInfo(const core::db::ConnectionParams &params)
{
    return "host=" + params.host.toStdString() + " port=" + std::to_string(params.port)
        + " dbname=" + params.database.toStdString() + " user=" + params.user.toStdString()
        + (params.password.isEmpty() ? std::string()
                                     : " password=" + params.password.toStdString());
}

class RawPostgres
{
public:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

    explicit RawPostgres(const core::db::ConnectionParams &params)
    {
        m_handle.reset(PQconnectdb(connectionInfo(params).c_str()));
        if (PQstatus(m_handle.get()) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(m_handle.get()));
    }

    PGconn *handle() const { return m_handle.get(); }

    // A statement's rows; an error throws.
    Result query(const std::string &sql, const std::vector<std::string> &values = {}) const
    {
        std::vector<const char *> bound;
        for (const std::string &value : values)
            bound.push_back(value.c_str());
        return checked(PQexecParams(m_handle.get(), sql.c_str(), int(bound.size()), nullptr,
                                    bound.data(), nullptr, nullptr, 0));
    }

    void exec(const std::string &sql) const { query(sql); }

    // Statements separated by semicolons sent as one message (the simple
    // protocol takes several where a prepared one takes one): one round trip.
    // An error stops them and throws; an open transaction is rolled back.
    void execBatch(const std::string &statements) const
    {
        const Result result(PQexec(m_handle.get(), statements.c_str()), &PQclear);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const std::string failure = PQerrorMessage(m_handle.get());
            if (PQtransactionStatus(m_handle.get()) != PQTRANS_IDLE)
                PQclear(PQexec(m_handle.get(), "ROLLBACK"));
            throw std::runtime_error(failure);
        }
    }

    void prepare(const std::string &name, const std::string &sql) const
    {
        checked(PQprepare(m_handle.get(), name.c_str(), sql.c_str(), 0, nullptr));
    }

    // A prepared statement run with its values as text (none: NULL); its rows.
    Result execPrepared(const std::string &name,
                        const std::vector<std::optional<std::string>> &values) const
    {
        std::vector<const char *> bound;
        for (const std::optional<std::string> &value : values)
            bound.push_back(value ? value->c_str() : nullptr);
        return checked(PQexecPrepared(m_handle.get(), name.c_str(), int(bound.size()), bound.data(),
                                      nullptr, nullptr, 0));
    }

    using Values = std::vector<std::optional<std::string>>;
    struct Prepared
    {
        std::string name;
        Values values;
    };

    // Prepared statements run in one transaction sent at once (libpq's
    // pipeline mode): the statements go out without waiting for their
    // answers, so a transaction takes one round trip, not one per statement.
    // Past a few hundred statements the answers are read before more are
    // sent: a client that only sends while the server's answers fill both
    // sockets' buffers would wait on a server waiting on it. An error rolls
    // the transaction back and throws.
    void execPipelined(const std::vector<Prepared> &statements) const
    {
        PGconn *handle = m_handle.get();
        if (PQenterPipelineMode(handle) != 1)
            throw std::runtime_error(PQerrorMessage(handle));
        std::string failure;
        int unread = 0;
        const auto send = [handle, &unread](int sent) {
            if (sent != 1)
                throw std::runtime_error(PQerrorMessage(handle));
            ++unread;
        };
        // Each statement sent answers with its result and a null after it;
        // a broken connection answers nulls only.
        const auto readSent = [handle, &unread, &failure] {
            while (unread > 0) {
                const Result result(PQgetResult(handle), &PQclear);
                if (!result) {
                    --unread;
                    continue;
                }
                if (PQresultStatus(result.get()) == PGRES_FATAL_ERROR && failure.empty())
                    failure = PQresultErrorMessage(result.get());
            }
            if (PQstatus(handle) != CONNECTION_OK && failure.empty())
                failure = PQerrorMessage(handle);
        };
        constexpr int unreadAtMost = 256;
        bool synced = false;
        try {
            send(PQsendQueryParams(handle, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0));
            for (const auto &[name, values] : statements) {
                std::vector<const char *> bound;
                for (const std::optional<std::string> &value : values)
                    bound.push_back(value ? value->c_str() : nullptr);
                send(PQsendQueryPrepared(handle, name.c_str(), int(bound.size()), bound.data(),
                                         nullptr, nullptr, 0));
                if (unread >= unreadAtMost) {
                    if (PQsendFlushRequest(handle) != 1 || PQflush(handle) != 0)
                        throw std::runtime_error(PQerrorMessage(handle));
                    readSent();
                    if (!failure.empty())
                        break; // the rest would only be skipped by the server
                }
            }
            if (failure.empty())
                send(PQsendQueryParams(handle, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0));
            if (PQpipelineSync(handle) != 1)
                throw std::runtime_error(PQerrorMessage(handle));
            synced = true;
        } catch (const std::runtime_error &error) {
            failure = error.what();
            synced = PQpipelineSync(handle) == 1;
        }
        if (synced) {
            readSent();
            // The sync's own result comes last.
            while (PQstatus(handle) == CONNECTION_OK) {
                const Result result(PQgetResult(handle), &PQclear);
                if (result && PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC)
                    break;
            }
        }
        PQexitPipelineMode(handle);
        if (!failure.empty()) {
            if (PQtransactionStatus(handle) != PQTRANS_IDLE)
                PQclear(PQexec(handle, "ROLLBACK"));
            throw std::runtime_error(failure);
        }
    }

    // COPY … FROM STDIN fed by write(chunk) calls from produce.
    template<typename Produce>
    void copyIn(const std::string &copy, const Produce &produce) const
    {
        const Result started(PQexec(m_handle.get(), copy.c_str()), &PQclear);
        if (PQresultStatus(started.get()) != PGRES_COPY_IN)
            throw std::runtime_error(PQerrorMessage(m_handle.get()));
        produce([this](const std::string &chunk) {
            if (PQputCopyData(m_handle.get(), chunk.data(), int(chunk.size())) != 1)
                throw std::runtime_error(PQerrorMessage(m_handle.get()));
        });
        if (PQputCopyEnd(m_handle.get(), nullptr) != 1)
            throw std::runtime_error(PQerrorMessage(m_handle.get()));
        checked(PQgetResult(m_handle.get()));
        while (PGresult *rest = PQgetResult(m_handle.get()))
            PQclear(rest);
    }

private:
    Result checked(PGresult *raw) const
    {
        Result result(raw, &PQclear);
        const ExecStatusType status = PQresultStatus(raw);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw std::runtime_error(PQerrorMessage(m_handle.get()));
        return result;
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> m_handle{nullptr, &PQfinish};
};

// The rows a statement reads, each as its columns' text joined by tabs,
// sorted, as rowsOf reads them from SQLite: what a case left, to compare
// with what its twin left.
inline std::vector<std::string> rowsOf(const RawPostgres &database, const std::string &select)
{
    std::vector<std::string> rows;
    const RawPostgres::Result read = database.query(select);
    for (int r = 0; r < PQntuples(read.get()); ++r) {
        std::string row;
        for (int c = 0; c < PQnfields(read.get()); ++c) {
            if (c > 0)
                row += '\t';
            row += PQgetisnull(read.get(), r, c) ? "<null>" : PQgetvalue(read.get(), r, c);
        }
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace bench
