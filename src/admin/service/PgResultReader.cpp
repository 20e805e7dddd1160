/*
 * Runs SQL on a libpq connection and turns the replies into Qt values. command() answers the
 * number of affected rows, while fetch() returns the rows and marks which columns are secret. Both
 * go through run(), which throws QueryRefused with the server's message on failure. fetch() also
 * traces each column to its table through originOf(), which sends a further query on the same
 * connection.
 */
#include "admin/service/PgResultReader.h"

#include "admin/service/QueryRefused.h"
#include "admin/service/SecretColumns.h"
#include "core/db/LibPq.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace pq = core::db::pq;

namespace admin::service {

namespace {

// Ties each PGresult to PQclear, so it is also released when an exception is thrown.
struct ResultFree
{
    void operator()(PGresult *result) const { pq::PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// Type numbers of the server's catalogue.
constexpr Oid boolType = 16;
constexpr Oid byteaType = 17;
constexpr Oid int8Type = 20;
constexpr Oid int2Type = 21;
constexpr Oid int4Type = 23;
constexpr Oid float4Type = 700;
constexpr Oid float8Type = 701;
constexpr Oid numericType = 1700;

// Values are sent as text parameters with types left to the server, and the final 0 asks for text
// results, which valueOf() depends on. The pointers borrow from values, which must outlive the
// call.
Result run(PGconn *handle, const QString &sql, const QList<QByteArray> &values = {})
{
    const QByteArray text = sql.toUtf8();
    std::vector<const char *> pointers;
    for (const QByteArray &value : values)
        pointers.push_back(value.constData());
    Result result(pq::PQexecParams(handle, text.constData(), int(values.size()), nullptr,
                                   pointers.empty() ? nullptr : pointers.data(), nullptr, nullptr,
                                   0));
    // libpq can return no result at all, for instance when memory runs out; the message then comes
    // from the connection instead.
    const ExecStatusType status = result ? pq::PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const char *message =
            result ? pq::PQresultErrorMessage(result.get()) : pq::PQerrorMessage(handle);
        throw QueryRefused(QString::fromUtf8(message).trimmed());
    }
    return result;
}

// Converts one text cell by its column type: "t" becomes true, "42" in an int4 column a whole
// number, and a type not listed stays text. A null gives an invalid QVariant, which keeps it apart
// from an empty string.
QVariant valueOf(const PGresult *result, int row, int column)
{
    if (pq::PQgetisnull(result, row, column))
        return {};
    const char *text = pq::PQgetvalue(result, row, column);
    switch (pq::PQftype(result, column)) {
    case boolType: return text[0] == 't';
    case int2Type:
    case int4Type:
    case int8Type: return QByteArray(text).toLongLong();
    case float4Type:
    case float8Type:
    case numericType: return QByteArray(text).toDouble();
    case byteaType: {
        size_t length = 0;
        unsigned char *bytes =
            pq::PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        // The bytes are copied before PQfreemem releases the buffer libpq allocated. The explicit
        // length keeps zero bytes inside the data.
        QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(length));
        pq::PQfreemem(bytes);
        return data;
    }
    default: return QString::fromUtf8(text, pq::PQgetlength(result, row, column));
    }
}

} // namespace

PgResultReader::PgResultReader(PGconn *handle)
    : m_handle(handle)
{
}

int PgResultReader::command(const QString &sql)
{
    const Result result = run(m_handle, sql);
    // PQcmdTuples gives an empty string for commands that affect no rows, such as CREATE TABLE,
    // and that converts to 0.
    return QByteArray(pq::PQcmdTuples(result.get())).toInt();
}

QueryResult PgResultReader::fetch(const QString &sql)
{
    const Result result = run(m_handle, sql);
    QueryResult rows;
    // Reset for each fetch, then set as soon as one column has no table column behind it, as with
    // count(*) or an expression.
    m_withoutOrigin = false;
    const int columns = pq::PQnfields(result.get());
    for (int i = 0; i < columns; ++i) {
        const QString name = QString::fromUtf8(pq::PQfname(result.get(), i));
        const Oid table = pq::PQftable(result.get(), i);
        const int column = pq::PQftablecol(result.get(), i);
        m_withoutOrigin = m_withoutOrigin || table == 0 || column <= 0;
        const QString origin = table == 0 || column <= 0 ? QString() : originOf(table, column);
        // The origin "stroje.nazev" splits into "stroje" and "nazev" at the first dot; further
        // dots stay in the column part.
        const QString originTable = origin.section(u'.', 0, 0);
        const QString originColumn = origin.section(u'.', 1);
        rows.columns.append(name);
        // Either the name shown or the source column can mark a column secret, so renaming it with
        // AS does not clear a mark that comes from its origin.
        rows.secret.append(
            SecretColumns::isSecretName(name)
            || (!origin.isEmpty() && SecretColumns::isSecret(originTable, originColumn)));
    }
    const int count = pq::PQntuples(result.get());
    rows.rows.reserve(size_t(count));
    for (int r = 0; r < count; ++r) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(valueOf(result.get(), r, i));
        rows.rows.push_back(std::move(row));
    }
    return rows;
}

// Answers "table.column" for a column of a result, or an empty string when the catalogue has no
// such entry. The caller's result stays valid during this query, because a PGresult is independent
// of later commands.
QString PgResultReader::originOf(unsigned table, int column)
{
    const Result result = run(m_handle,
                              u"SELECT c.relname, a.attname FROM pg_catalog.pg_attribute a "
                              u"JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                              u"WHERE a.attrelid = $1::oid AND a.attnum = $2::int2"_s,
                              {QByteArray::number(table), QByteArray::number(column)});
    if (pq::PQntuples(result.get()) == 0)
        return {};
    return QString::fromUtf8(pq::PQgetvalue(result.get(), 0, 0)) + u'.'
        + QString::fromUtf8(pq::PQgetvalue(result.get(), 0, 1));
}

} // namespace admin::service
