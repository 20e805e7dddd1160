/*
 * Speaks PostgreSQL for the Dialect interface: it sets up a fresh session, sorts server errors
 * into DbError kinds by SQLSTATE and builds SQL text. prepare() comes first, because foldTextSql()
 * and likeSql() name collations it creates and localNowSql() relies on the session zone it sets.
 * The builders keep no state and paste expressions and table names in as they stand, so callers
 * pass finished SQL and bind values to the '?'s.
 */
#include "core/db/PostgresDialect.h"

#include "core/db/IcuCollations.h"
#include "core/db/LibPq.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTimeZone>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace core::db {

namespace {

void run(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        throw DbError(DbError::Kind::ConnectionFailed, query.lastError().text(),
                      query.lastError().nativeErrorCode(), sql);
}

// Two first connections may create the same collation at once; the loser's
// duplicate is no failure.
void createCollation(QSqlQuery &query, const QString &sql)
{
    if (query.exec(sql))
        return;
    // 42710 is a duplicate object; 23505 comes from the catalog's unique index when both sessions
    // got past the IF NOT EXISTS check.
    const QString state = query.lastError().nativeErrorCode();
    if (state == u"23505" || state == u"42710")
        return;
    throw DbError(DbError::Kind::ConnectionFailed, query.lastError().text(), state, sql);
}

} // namespace

PGconn *PostgresDialect::handle(const QSqlDatabase &db)
{
    // The variant holds the PGconn pointer itself, so constData() is the address of that pointer.
    // The connection still belongs to the driver; callers must not finish it.
    const QVariant handle = db.driver()->handle();
    auto *connection = handle.isValid() ? *static_cast<PGconn *const *>(handle.constData()) : nullptr;
    if (!connection)
        throw DbError(DbError::Kind::ConnectionFailed, QStringLiteral("No PostgreSQL handle"));
    return connection;
}

void PostgresDialect::prepare(QSqlDatabase &db) const
{
    QSqlQuery query(db);
    run(query, QStringLiteral("SET client_encoding = 'UTF8'"));
    run(query, QStringLiteral("SET DateStyle = 'ISO, DMY'"));
    // Date-times are local to the workstation; with another session zone the
    // driver's conversion would shift every stored timestamp by the difference.
    query.prepare(QStringLiteral("SELECT set_config('TimeZone', ?, false)"));
    // set_config() is used because SET takes no bound parameters; its false makes the zone last
    // for the session, not just the transaction.
    query.addBindValue(QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    if (!query.exec())
        throw DbError(DbError::Kind::ConnectionFailed, query.lastError().text(),
                      query.lastError().nativeErrorCode(), query.lastQuery());

    // The collations live in the database; the first connection creates them.
    // Not in the server's maintenance database, which a search of the
    // server's databases opens and which holds nothing of the program, nor
    // where the role may not create (a role with CONNECT alone reads).
    query.exec(QStringLiteral("SELECT current_database() <> 'postgres' AND "
                              "has_schema_privilege(current_schema(), 'CREATE')"));
    // A failed check, or a null one because there is no current schema, counts as no.
    if (!query.next() || !query.value(0).toBool())
        return;
    query.exec(QStringLiteral("SELECT collname FROM pg_collation WHERE collnamespace = "
                              "current_schema()::regnamespace"));
    QStringList existing;
    while (query.next())
        existing.append(query.value(0).toString());

    int count = 0;
    const IcuRule *rules = icuRules(&count);
    for (int i = 0; i < count; ++i) {
        // The name is compared exactly with the catalog's, so it must be spelled as stored there;
        // otherwise every connection sends the CREATE again.
        const QString name = collationName(rules[i].collation);
        if (existing.contains(name))
            continue;
        createCollation(
            query,
            QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = '%2', "
                           "deterministic = %3)")
                .arg(name, QString::fromLatin1(rules[i].pgLocale),
                     rules[i].deterministic ? QStringLiteral("true") : QStringLiteral("false")));
    }
    const QString binary = collationName(Collation::Binary);
    if (!existing.contains(binary))
        createCollation(query,
                        QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 FROM \"C\"").arg(binary));
}

bool PostgresDialect::linkBroken(const QSqlDatabase &db)
{
    // PQstatus() sends nothing, it only tells what libpq has already noticed: a silently dropped
    // link shows as broken only after a statement has failed on it. A missing handle gives false.
    const QVariant handle = db.isValid() ? db.driver()->handle() : QVariant();
    auto *connection =
        handle.isValid() ? *static_cast<PGconn *const *>(handle.constData()) : nullptr;
    return connection && pq::PQstatus(connection) == CONNECTION_BAD;
}

DbError::Kind PostgresDialect::classify(const QSqlError &error) const
{
    const QString state = error.nativeErrorCode();
    if (state == u"23505")
        return DbError::Kind::DuplicateKey;
    if (state == u"23502")
        return DbError::Kind::RequiredMissing;
    // Both NOWAIT and an expired lock_timeout end in 55P03, so a table refused to lockTableSql()
    // is reported as RecordLocked too.
    if (state == u"55P03")
        return DbError::Kind::RecordLocked;
    if (state == u"40P01")
        return DbError::Kind::LockFailed;
    // VACUUM FULL from packTableSql() gives this state when run inside a transaction.
    if (state == u"25001")
        return DbError::Kind::TransactionActive;
    // 57P01-57P03: the server shuts down, restarts or is not up yet.
    if (state.startsWith(u"08") || state == u"3D000" || state.startsWith(u"28")
        || state.startsWith(u"57P"))
        return DbError::Kind::ConnectionFailed;
    // A statement cancelled by its timeout (57014) ends here, as it does not start with 57P.
    return DbError::Kind::Other;
}

QString PostgresDialect::tableListSql() const
{
    return QStringLiteral(
        "SELECT tablename FROM pg_tables WHERE schemaname = current_schema() ORDER BY tablename");
}

QString PostgresDialect::dateOfSql(const QString &expression) const
{
    return u"CAST("_s + expression + u" AS DATE)"_s;
}

QString PostgresDialect::msecsOfDaySql(const QString &expression) const
{
    // 01:02:03.456 is 3723.456 seconds, so 3723456. A null gives 0, the same as midnight.
    return u"COALESCE(CAST(round(EXTRACT(EPOCH FROM CAST("_s + expression
        + u" AS interval)) * 1000) AS BIGINT), 0)"_s;
}

// ICU case mapping under the Czech locale of cz_cs, as foldText() maps.
QString PostgresDialect::foldTextSql(const QString &expression, TextFold fold) const
{
    // The parentheses make COLLATE cover the whole expression, not just its last operand.
    const QString text =
        u'(' + expression + u") COLLATE "_s + collationName(Collation::CzechCaseSensitive);
    switch (fold) {
    case TextFold::Upper: return u"upper("_s + text + u')';
    case TextFold::Lower: return u"lower("_s + text + u')';
    case TextFold::LowerWithoutAccents:
        // NFD splits a letter from its accent, and the pattern then drops the combining marks: Č
        // is lowered to č, becomes c and U+030C, and ends as c. PostgreSQL's normalize() needs a
        // UTF-8 database.
        return u"regexp_replace(normalize(lower("_s + text
            + u"), NFD), '[\\u0300-\\u036f]', '', 'g')"_s;
    }
    return expression;
}

QString PostgresDialect::likeSql(const QString &expression) const
{
    // The binary collation makes the match exact and overrides a nondeterministic one on the
    // column, under which LIKE can be an error.
    return u'(' + expression + u") COLLATE "_s + collationName(Collation::Binary)
        + u" LIKE ? ESCAPE '\\'"_s;
}

QString PostgresDialect::likePatternValue(const QString &likePattern) const
{
    return likePattern;
}

} // namespace core::db

namespace core::db {

QString PostgresDialect::lockTimeoutSql(int ms) const
{
    // Without LOCAL this outlasts the transaction that commits it; 0 switches the limit off.
    return u"SET lock_timeout = %1"_s.arg(ms);
}

QString PostgresDialect::statementTimeoutSql(int ms) const
{
    // LOCAL ends with the transaction; outside one the setting has no effect.
    return u"SET LOCAL statement_timeout = %1"_s.arg(ms);
}

QString PostgresDialect::beginTransactionSql() const
{
    return u"BEGIN"_s;
}

QString PostgresDialect::lockTableSql(const QString &table) const
{
    // Held until the transaction ends, and blocks even plain reads by others.
    return u"LOCK TABLE "_s + table + u" IN ACCESS EXCLUSIVE MODE NOWAIT"_s;
}

// Names are stored folded to lower case.
QString PostgresDialect::tableExistsSql() const
{
    return u"SELECT 1 FROM pg_tables WHERE schemaname = current_schema() AND tablename = lower(?)"_s;
}

QString PostgresDialect::numberedRowsSql(const QString &column) const
{
    // With no ORDER BY in the window, the numbers follow the order the rows happen to arrive in
    // and may differ between two runs.
    return u"row_number() OVER () AS "_s + column + u", *"_s;
}

QString PostgresDialect::localNowSql() const
{
    // This is the time the transaction began, so it stands still within one.
    return u"SELECT LOCALTIMESTAMP(0)"_s;
}

QString PostgresDialect::packTableSql(const QString &table) const
{
    return u"VACUUM FULL "_s + table;
}

QString PostgresDialect::packDatabaseSql() const
{
    return {};
}

QString PostgresDialect::serverDescription(const QSqlDatabase &db) const
{
    const QString version = firstValue(db, u"SHOW server_version"_s).toString();
    const QString full = firstValue(db, u"SELECT version()"_s).toString();
    const qsizetype bit = full.indexOf(u"bit"_s);
    // In "64-bit" the search stops at the b; three back and six long cuts out the whole word.
    const QString bits = bit >= 2 ? u' ' + full.mid(bit - 3, 6).trimmed() : QString();
    return u"PostgreSQL v"_s + version + bits;
}

} // namespace core::db
