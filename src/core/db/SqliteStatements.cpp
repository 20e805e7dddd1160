#include "core/db/SqliteStatements.h"

#include "core/db/BoundNull.h"
#include "core/db/DbError.h"
#include "core/db/IsoDateText.h"

#include <QByteArray>
#include <QDateTime>

#include <sqlite3.h>

namespace core::db {

namespace {

// A column of the current row by its stored type; an invalid QVariant for a null.
QVariant valueOf(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                       sqlite3_column_bytes(statement, column)));
    default: return {};
    }
}

} // namespace

class SqliteResultRows final : public ResultRows
{
public:
    SqliteResultRows(SqliteStatements &owner, QString sql, sqlite3_stmt *statement)
        : m_owner(owner)
        , m_sql(std::move(sql))
        , m_statement(statement)
    {
    }
    ~SqliteResultRows() override { m_owner.giveBack(m_sql, m_statement); }
    SqliteResultRows(const SqliteResultRows &) = delete;
    SqliteResultRows &operator=(const SqliteResultRows &) = delete;

    bool next() override
    {
        if (m_done)
            return false;
        switch (sqlite3_step(m_statement)) {
        case SQLITE_ROW: return true;
        case SQLITE_DONE:
            // Reset at once: a finished statement must not hold its read snapshot.
            sqlite3_reset(m_statement);
            m_done = true;
            return false;
        default: m_owner.fail(m_sql);
        }
    }

    QVariant value(int column) const override { return valueOf(m_statement, column); }

    StoredRow stored(int from, int count) const override
    {
        m_packer.start(count);
        for (int column = from; column < from + count; ++column) {
            switch (sqlite3_column_type(m_statement, column)) {
            case SQLITE_INTEGER:
                m_packer.addInteger(sqlite3_column_int64(m_statement, column));
                break;
            case SQLITE_FLOAT: m_packer.addFloat(sqlite3_column_double(m_statement, column)); break;
            case SQLITE_TEXT:
                m_packer.add(
                    StoredRow::Kind::Text,
                    reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
                    sqlite3_column_bytes(m_statement, column));
                break;
            case SQLITE_BLOB:
                m_packer.add(StoredRow::Kind::Blob,
                             static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                             sqlite3_column_bytes(m_statement, column));
                break;
            default: m_packer.addNull();
            }
        }
        return m_packer.finish();
    }

private:
    mutable StoredRow::Builder m_packer;
    SqliteStatements &m_owner;
    QString m_sql;
    sqlite3_stmt *m_statement;
    bool m_done = false;
};

SqliteStatements::SqliteStatements(sqlite3 *handle, ErrorFactory error)
    : m_handle(handle)
    , m_error(std::move(error))
{
}

SqliteStatements::~SqliteStatements()
{
    for (sqlite3_stmt *statement : std::as_const(m_cache))
        sqlite3_finalize(statement);
}

std::unique_ptr<ResultRows> SqliteStatements::select(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *statement = take(sql);
    try {
        bindAll(statement, values, sql);
    } catch (...) {
        giveBack(sql, statement);
        throw;
    }
    return std::make_unique<SqliteResultRows>(*this, sql, statement);
}

QVariant SqliteStatements::scalar(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *statement = take(sql);
    QVariant value;
    try {
        bindAll(statement, values, sql);
        int result = sqlite3_step(statement);
        // A null as the Qt driver reads one: a null text, which callers
        // tell from no row at all.
        if (result == SQLITE_ROW)
            value = sqlite3_column_type(statement, 0) == SQLITE_NULL
                ? QVariant(QMetaType::fromType<QString>())
                : valueOf(statement, 0);
        // A write runs on past its first row: its end (and, outside a
        // transaction, its commit) may still fail, and must be told.
        if (!sqlite3_stmt_readonly(statement))
            while (result == SQLITE_ROW)
                result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            fail(sql);
    } catch (...) {
        giveBack(sql, statement);
        throw;
    }
    // Reset at once: a read must not hold its snapshot.
    giveBack(sql, statement);
    return value;
}

std::optional<int> SqliteStatements::write(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *statement = take(sql);
    if (sqlite3_column_count(statement) > 0) {
        giveBack(sql, statement);
        return std::nullopt;
    }
    try {
        bindAll(statement, values, sql);
        // Without columns a statement gives no row: it is done or failed.
        if (sqlite3_step(statement) != SQLITE_DONE)
            fail(sql);
    } catch (...) {
        giveBack(sql, statement);
        throw;
    }
    const int changed = sqlite3_changes(m_handle);
    giveBack(sql, statement);
    return changed;
}

sqlite3_stmt *SqliteStatements::take(const QString &sql)
{
    // A statement in use (a select inside another's loop) is out of the
    // cache, so the inner one prepares its own.
    if (sqlite3_stmt *cached = m_cache.take(sql))
        return cached;
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const char *rest = nullptr;
    if (sqlite3_prepare_v3(m_handle, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, &rest)
        != SQLITE_OK) {
        sqlite3_finalize(statement);
        fail(sql);
    }
    // A text of no statement (blank, a comment) leaves none to run.
    if (!statement)
        throw m_error(SQLITE_MISUSE, QStringLiteral("No statement to run"), sql);
    // A second statement in the text would never run; the Qt driver refuses
    // such a text too.
    if (!QByteArrayView(rest, text.constData() + text.size()).trimmed().isEmpty()) {
        sqlite3_finalize(statement);
        throw m_error(SQLITE_MISUSE,
                      QStringLiteral("Unable to execute multiple statements at a time"), sql);
    }
    return statement;
}

void SqliteStatements::giveBack(const QString &sql, sqlite3_stmt *statement)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (m_cache.contains(sql)) {
        // Another copy (a select run inside its own loop) is kept already.
        sqlite3_finalize(statement);
        return;
    }
    // A full cache gives up one statement to the new one, so a statement in
    // use now is kept rather than only the first ones ever prepared.
    if (m_cache.size() >= cachedStatements) {
        const auto out = m_cache.begin();
        sqlite3_finalize(out.value());
        m_cache.erase(out);
    }
    m_cache.insert(sql, statement);
}

void SqliteStatements::bindAll(sqlite3_stmt *statement, const QVariantList &values,
                               const QString &sql)
{
    if (sqlite3_bind_parameter_count(statement) != values.size())
        throw m_error(SQLITE_RANGE, QStringLiteral("Parameter count mismatch"), sql);
    bind(statement, values, sql);
}

// As the Qt driver binds: dates and times as ISO text, other types as text.
void SqliteStatements::bind(sqlite3_stmt *statement, const QVariantList &values, const QString &sql)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values[i];
        const int at = i + 1;
        int result = SQLITE_OK;
        if (isBoundNull(value)) {
            result = sqlite3_bind_null(statement, at);
        } else {
            switch (value.typeId()) {
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                result = sqlite3_bind_blob(statement, at, bytes.constData(), int(bytes.size()),
                                           SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::Int:
            case QMetaType::Bool: result = sqlite3_bind_int(statement, at, value.toInt()); break;
            case QMetaType::Double:
                result = sqlite3_bind_double(statement, at, value.toDouble());
                break;
            case QMetaType::UInt:
            case QMetaType::LongLong:
                result = sqlite3_bind_int64(statement, at, value.toLongLong());
                break;
            default: {
                QString text;
                if (value.typeId() == QMetaType::QDateTime)
                    text = isoDateTimeText(value.toDateTime());
                else if (value.typeId() == QMetaType::QTime)
                    text = isoTimeText(value.toTime());
                else
                    text = value.toString();
                const QByteArray utf8 = text.toUtf8();
                result = sqlite3_bind_text(statement, at, utf8.constData(), int(utf8.size()),
                                           SQLITE_TRANSIENT);
            }
            }
        }
        if (result != SQLITE_OK)
            fail(sql);
    }
}

void SqliteStatements::fail(const QString &sql) const
{
    throw m_error(sqlite3_extended_errcode(m_handle), QString::fromUtf8(sqlite3_errmsg(m_handle)),
                  sql);
}

} // namespace core::db
