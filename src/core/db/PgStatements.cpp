/*
 * Runs SQL with bound values on a libpq connection through named prepared statements. run() finds
 * or prepares the statement for a text, binds the values and executes it; a failure ends in
 * fail(), which throws. m_names mirrors what is prepared in the server session, so a statement
 * dropped on one side must be dropped on the other. select() hands the result to PgResultRows,
 * which owns it and converts cells as they are read.
 */
#include "core/db/PgStatements.h"

#include "core/db/BoundNull.h"
#include "core/db/DbError.h"
#include "core/db/PgValues.h"

#include <QDateTime>
#include <QLocale>

#include "core/db/LibPq.h"

#include <cmath>
#include <vector>

namespace core::db {

// The texts PQgetvalue returned are freed with the result, so no such pointer may outlive its
// PgResult.
void PgResultFree::operator()(PGresult *result) const
{
    pq::PQclear(result);
}

namespace {

// A cursor over a result held in memory. It starts before the first row, so next() must have
// returned true before value() or stored() is called.
class PgResultRows final : public ResultRows
{
public:
    explicit PgResultRows(PgResult result)
        : m_result(std::move(result))
        , m_rows(pq::PQntuples(m_result.get()))
    {
        // The kinds are worked out once per column here, so that stored() need not look up the
        // type for every cell.
        for (int column = 0; column < pq::PQnfields(m_result.get()); ++column)
            m_kinds.push_back(kindOf(pq::PQftype(m_result.get(), column)));
    }

    bool next() override { return ++m_row < m_rows; }
    QVariant value(int column) const override { return pgvalues::valueOf(m_result.get(), m_row, column); }

    // The texts as the server sent them, decoded when read.
    StoredRow stored(int from, int count) const override
    {
        const PGresult *result = m_result.get();
        m_packer.start(count);
        for (int column = from; column < from + count; ++column) {
            if (pq::PQgetisnull(result, m_row, column)) {
                m_packer.addNull();
                continue;
            }
            const char *text = pq::PQgetvalue(result, m_row, column);
            const StoredRow::Kind kind = m_kinds[size_t(column)];
            if (kind == StoredRow::Kind::Blob) {
                // The server sends bytea as escaped text; it is decoded here, while the other
                // kinds keep their text.
                const QByteArray bytes = pgvalues::unescapedBytes(text);
                m_packer.add(kind, bytes.constData(), bytes.size());
            } else {
                m_packer.add(kind, text, pq::PQgetlength(result, m_row, column));
            }
        }
        return m_packer.finish();
    }

private:
    static StoredRow::Kind kindOf(unsigned int oid)
    {
        // Goes through typeOf, so a stored row and value() agree on the type of a column: numeric
        // becomes PgDouble, and int2 and oid become PgInt32.
        switch (pgvalues::typeOf(oid).id()) {
        case QMetaType::Bool: return StoredRow::Kind::PgBool;
        case QMetaType::QByteArray: return StoredRow::Kind::Blob;
        case QMetaType::LongLong: return StoredRow::Kind::PgInt64;
        case QMetaType::Int: return StoredRow::Kind::PgInt32;
        case QMetaType::Double: return StoredRow::Kind::PgDouble;
        case QMetaType::QDate: return StoredRow::Kind::PgDate;
        case QMetaType::QTime: return StoredRow::Kind::PgTime;
        case QMetaType::QDateTime: return StoredRow::Kind::PgDateTime;
        default: return StoredRow::Kind::Text;
        }
    }

    // One builder serves row after row; mutable because stored() is const.
    mutable StoredRow::Builder m_packer;
    std::vector<StoredRow::Kind> m_kinds;
    PgResult m_result;
    int m_rows;
    int m_row = -1;
};


// A value in the text form the Qt driver writes it; byte arrays go as binary.
QByteArray parameterText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QTime:
        return QLocale::c().toString(value.toTime(), u"hh:mm:ss.zzz").toLatin1();
    case QMetaType::QDateTime: {
        // With its offset: the server converts it to the session's zone.
        const QDateTime stamp = value.toDateTime();
        // Noon on 2024-07-01 in a zone two hours ahead goes out as 2024-07-01T12:00:00.000+02:00.
        return stamp.toOffsetFromUtc(stamp.offsetFromUtc()).toString(Qt::ISODateWithMs).toLatin1();
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (std::isnan(number))
            return QByteArrayLiteral("NaN");
        if (std::isinf(number))
            return number < 0 ? QByteArrayLiteral("-Infinity") : QByteArrayLiteral("Infinity");
        return value.toString().toLatin1();
    }
    default: return value.toString().toUtf8();
    }
}

} // namespace

PgStatements::PgStatements(PGconn *connection, ErrorFactory error)
    : m_connection(connection)
    , m_error(std::move(error))
{
}

// Walks the text remembering the open quote: a = ? AND b = 'x?' becomes a = $1 AND b = 'x?'. A
// doubled quote inside a literal closes it and opens it again at once, so what follows still
// counts as quoted.
QByteArray PgStatements::numberedPlaceholders(const QString &sql)
{
    QString numbered;
    numbered.reserve(sql.size() + 16);
    QChar quote;
    int next = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            numbered += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            numbered += c;
        } else if (c == u'?') {
            numbered += u'$' + QString::number(++next);
        } else {
            numbered += c;
        }
    }
    return numbered.toUtf8();
}

// The reference points into m_names and holds until the map next changes.
const QByteArray &PgStatements::prepared(const QString &sql)
{
    if (const auto kept = m_names.constFind(sql); kept != m_names.constEnd())
        return *kept;
    // At 256 kept statements all are dropped together, and the new one starts the next set.
    if (m_names.size() >= cachedStatements)
        forgetAll();
    // forgetAll() does not reset m_next, so a new name cannot clash with an earlier one still
    // known to the server.
    const QByteArray name = "velmaris_" + QByteArray::number(++m_next);
    // No parameter types are given; the server works them out from the statement.
    PgResult result(pq::PQprepare(m_connection, name.constData(), numberedPlaceholders(sql).constData(),
                              0, nullptr));
    // Checked before the insert, so a text that cannot be prepared is not kept.
    if (pq::PQresultStatus(result.get()) != PGRES_COMMAND_OK)
        fail(result.get(), sql);
    return *m_names.insert(sql, name);
}

void PgStatements::forgetAll()
{
    // Only ours: the Qt driver keeps statements of its own on the connection.
    // All in one message: a round trip each would cost a round trip for every
    // statement kept.
    QByteArray all;
    for (const QByteArray &name : std::as_const(m_names))
        all += "DEALLOCATE " + name + ';';
    if (!all.isEmpty())
        PgResult(pq::PQexec(m_connection, all.constData()));
    m_names.clear();
}

PgResult PgStatements::execute(const QByteArray &name, const QVariantList &values)
{
    const int count = int(values.size());
    // Owns the bytes that pointers refers to. It gets its full size at once and must live until
    // the call below returns.
    std::vector<QByteArray> texts(count);
    std::vector<const char *> pointers(count, nullptr);
    std::vector<int> lengths(count, 0);
    std::vector<int> formats(count, 0);
    for (int i = 0; i < count; ++i) {
        const QVariant &value = values[i];
        // The pointer stays nullptr, which libpq sends as NULL.
        if (isBoundNull(value))
            continue;
        if (value.typeId() == QMetaType::QByteArray) {
            texts[i] = value.toByteArray();
            // Format 1 is binary: libpq then goes by the length, so zero bytes inside the value
            // survive.
            formats[i] = 1;
        } else {
            texts[i] = parameterText(value);
        }
        pointers[i] = texts[i].constData();
        lengths[i] = int(texts[i].size());
    }
    // The last 0 asks for results as text, the form valueOf() and stored() read.
    return PgResult(pq::PQexecPrepared(m_connection, name.constData(), count, pointers.data(),
                                   lengths.data(), formats.data(), 0));
}

PgResult PgStatements::run(const QString &sql, const QVariantList &values)
{
    // A copy, since the retry below removes the entry from m_names and still needs the name.
    const QByteArray name = prepared(sql);
    PgResult result = execute(name, values);
    ExecStatusType status = pq::PQresultStatus(result.get());
    // Inside a transaction the failure has already aborted it and a second try would be refused,
    // so the error goes on to fail(). qstrcmp copes with a missing SQLSTATE.
    if (status == PGRES_FATAL_ERROR && pq::PQtransactionStatus(m_connection) == PQTRANS_IDLE
        && qstrcmp(pq::PQresultErrorField(result.get(), PG_DIAG_SQLSTATE), "0A000") == 0) {
        // The table under a kept statement was rebuilt with other columns:
        // prepare it again, where no transaction was spoilt by the failure.
        m_names.remove(sql);
        PgResult(pq::PQexec(m_connection, QByteArray("DEALLOCATE " + name).constData()));
        // The text is no longer in m_names, so this prepares it under a new name. There is one
        // retry; a second failure is thrown.
        result = execute(prepared(sql), values);
        status = pq::PQresultStatus(result.get());
    }
    // The first status is for statements that return rows, the second for those that return none.
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        fail(result.get(), sql);
    return result;
}

std::unique_ptr<ResultRows> PgStatements::select(const QString &sql, const QVariantList &values)
{
    return std::make_unique<PgResultRows>(run(sql, values));
}

void PgStatements::fail(const PGresult *result, const QString &sql) const
{
    // libpq may give no result at all, for example when it is out of memory; the message is then
    // kept on the connection and the state stays empty.
    const char *state = result ? pq::PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *text = result ? pq::PQresultErrorMessage(result) : pq::PQerrorMessage(m_connection);
    throw m_error(QString::fromLatin1(state ? state : ""), QString::fromUtf8(text).trimmed(), sql);
}

} // namespace core::db
