/*
 * Speaks SQLite for the Dialect interface and supplies in C++ what its SQL lacks.
 * configureLibrary() comes before the first connection opens, then prepare() runs on each
 * connection: the cz_fold calls of foldTextSql() and the constraint kinds told apart by classify()
 * depend on it. likeSql() and likePatternValue() belong together, since the operator is GLOB and a
 * LIKE pattern bound unchanged would match the wrong rows.
 */
#include "core/db/SqliteDialect.h"

#include "core/db/IcuCollations.h"
#include "core/db/TriggerWrites.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <mutex>

using namespace Qt::StringLiterals;

namespace core::db {

namespace {

// cz_fold(text, fold): foldText() for SQL, TextFold as its number.
void foldFunction(sqlite3_context *context, int, sqlite3_value **arguments)
{
    // A null stays null, as with SQLite's own upper() and lower().
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = static_cast<const char16_t *>(sqlite3_value_text16(arguments[0]));
    // Asked after the text, because sqlite3_value_text16() may convert the value and the size must
    // be that of the UTF-16 form; two bytes make one unit.
    const int bytes = sqlite3_value_bytes16(arguments[0]);
    const QString folded = foldText(QString::fromUtf16(text, bytes / 2),
                                    static_cast<TextFold>(sqlite3_value_int(arguments[1])));
    // SQLITE_TRANSIENT has SQLite copy the text, which is gone once this function returns.
    sqlite3_result_text16(context, folded.utf16(), int(folded.size() * 2), SQLITE_TRANSIENT);
}

} // namespace

void SqliteDialect::configureLibrary()
{
    // sqlite3_config() acts on the whole process and is not thread-safe, so threads opening their
    // first connections together must not both call it.
    static std::once_flag configured;
    // Refused (SQLITE_MISUSE) when the library is already in use: it then
    // keeps its settings.
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

sqlite3 *SqliteDialect::handle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    auto *sqlite = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.constData()) : nullptr;
    if (!sqlite)
        throw DbError(DbError::Kind::ConnectionFailed, QStringLiteral("No SQLite handle"));
    return sqlite;
}

void SqliteDialect::prepare(QSqlDatabase &db) const
{
    sqlite3 *sqlite = handle(db);
    // Extended codes tell a unique violation from a missing required value.
    sqlite3_extended_result_codes(sqlite, 1);
    // Collations and functions belong to the connection, not to the database file, so each
    // connection registers them anew before any statement that names them.
    registerSqliteCollations(sqlite);
    // SQLite enforces the count of 2, so foldFunction() reads both arguments unchecked.
    // SQLITE_DETERMINISTIC promises the same result for the same input, which use in an index
    // requires.
    sqlite3_create_function_v2(sqlite, "cz_fold", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                               foldFunction, nullptr, nullptr, nullptr);

    QSqlQuery query(db);
    // Run this outside a transaction: SQLite ignores a change of foreign_keys inside one.
    for (const char *pragma : connectionPragmas) {
        if (!query.exec(QString::fromLatin1(pragma)))
            throw DbError(DbError::Kind::ConnectionFailed, query.lastError().text(),
                          query.lastError().nativeErrorCode(), QString::fromLatin1(pragma));
    }
}

DbError::Kind SqliteDialect::classify(const QSqlError &error) const
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (!ok)
        return DbError::Kind::Other;
    // Full codes are compared first, because the low byte loses the difference: unique (2067) and
    // not null (1299) both reduce to 19.
    switch (code) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return DbError::Kind::DuplicateKey;
    case SQLITE_CONSTRAINT_NOTNULL: return DbError::Kind::RequiredMissing;
    default: break;
    }
    // The low byte is the primary code, so variants fall in with it: 517, a busy snapshot, gives
    // 5, SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // SQLite locks the whole file, never a single row.
        return DbError::Kind::TableLocked;
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB: return DbError::Kind::ConnectionFailed;
    default: return DbError::Kind::Other;
    }
}

QString SqliteDialect::tableListSql() const
{
    // The underscore is escaped because it is a wildcard in LIKE; unescaped, a table named
    // sqliteData would be left out too.
    return QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
}

QString SqliteDialect::dateOfSql(const QString &expression) const
{
    return u"date("_s + expression + u')';
}

// Times are stored as ISO text (hh:mm:ss.zzz).
QString SqliteDialect::msecsOfDaySql(const QString &expression) const
{
    // The difference is a fraction of a day: 12:00 gives 0.5, so 43200000. Rounding removes the
    // small error of the large day numbers; null or unreadable text gives 0.
    return u"COALESCE(CAST(round((julianday('2000-01-01 ' || "_s + expression
        + u") - julianday('2000-01-01')) * 86400000.0) AS INTEGER), 0)"_s;
}

QString SqliteDialect::foldTextSql(const QString &expression, TextFold fold) const
{
    // The enum's number becomes part of the SQL and foldFunction() casts it back, so any SQL kept
    // in a database depends on these numbers staying the same.
    return u"cz_fold("_s + expression + u", "_s + QString::number(int(fold)) + u')';
}

// GLOB compares code points; LIKE would ignore ASCII case.
QString SqliteDialect::likeSql(const QString &expression) const
{
    return expression + u" GLOB ?"_s;
}

QString SqliteDialect::likePatternValue(const QString &likePattern) const
{
    QString glob;
    glob.reserve(likePattern.size());
    for (qsizetype i = 0; i < likePattern.size(); ++i) {
        const QChar c = likePattern.at(i);
        // GLOB has no escape character, so a literal wildcard becomes a set of one: a\%b_* turns
        // into a%b?[*]. A lone backslash at the end is kept as itself.
        if (c == u'\\' && i + 1 < likePattern.size()) {
            const QChar literal = likePattern.at(++i);
            if (literal == u'*' || literal == u'?' || literal == u'[')
                glob += u'[' + QString(literal) + u']';
            else
                glob += literal;
        } else if (c == u'%') {
            glob += u'*';
        } else if (c == u'_') {
            glob += u'?';
        } else if (c == u'*' || c == u'?' || c == u'[') {
            glob += u'[' + QString(c) + u']';
        } else {
            glob += c;
        }
    }
    return glob;
}

} // namespace core::db

namespace core::db {

// The write lock is taken at once, so a transaction never fails half-way
// because another writer came first.
QString SqliteDialect::beginTransactionSql() const
{
    return u"BEGIN IMMEDIATE"_s;
}

// BEGIN IMMEDIATE already holds the whole file.
QString SqliteDialect::lockTableSql(const QString &) const
{
    return {};
}

QString SqliteDialect::tableExistsSql() const
{
    return u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"_s;
}

QString SqliteDialect::numberedRowsSql(const QString &column) const
{
    // Row ids can have gaps, and tables made WITHOUT ROWID have none.
    return u"rowid AS "_s + column + u", *"_s;
}

QString SqliteDialect::localNowSql() const
{
    return u"SELECT datetime('now', 'localtime')"_s;
}

QString SqliteDialect::packTableSql(const QString &table) const
{
    // This rebuilds the table's indexes only; free pages leave the file through packDatabaseSql().
    return u"REINDEX "_s + table;
}

QString SqliteDialect::packDatabaseSql() const
{
    // Fails inside a transaction, and may renumber the row ids of tables without an INTEGER
    // PRIMARY KEY.
    return u"VACUUM"_s;
}

QString SqliteDialect::serverDescription(const QSqlDatabase &db) const
{
    return u"SQLite v"_s + firstValue(db, u"SELECT sqlite_version()"_s).toString();
}

bool SqliteDialect::updateReturnsStoredRow(const QSqlDatabase &db, const QString &table) const
{
    // RETURNING does not show what AFTER triggers change. Temporary triggers are read too, as they
    // can watch ordinary tables, and the answer holds only until a trigger is added or dropped.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT tbl_name, sql FROM sqlite_master WHERE type = 'trigger' UNION ALL "
                    "SELECT tbl_name, sql FROM sqlite_temp_master WHERE type = 'trigger'"_s))
        return false; // read the row back: always right
    QList<TriggerWrites::Trigger> triggers;
    while (query.next())
        triggers.append({query.value(0).toString(), query.value(1).toString()});
    return !TriggerWrites(triggers).updateMayRewrite(table);
}

} // namespace core::db
