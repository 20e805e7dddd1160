#include "core/db/Connection.h"

#include "core/db/CommittedWrites.h"
#include "core/db/FinishedStatement.h"
#include "core/db/IsoDateText.h"
#include "core/db/LibPq.h"
#include "core/db/LinkRestore.h"
#include "core/db/PgQueryResult.h"
#include "core/db/PgStatements.h"
#include "core/db/PgValues.h"
#include "core/db/QueryResultRows.h"
#include "core/db/PostgresDialect.h"
#include "core/db/SqliteDialect.h"
#include "core/db/SqliteStatements.h"
#include "core/db/SqliteWriteLog.h"
#include "core/db/WorkingUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QDeadlineTimer>
#include <QThread>

#include <utility>

namespace core::db {

namespace {

// A date and time or a time bound as the text Qt's SQLite driver makes of it,
// without its formatter; a null or invalid one stays for the driver.
QVariant sqliteParameter(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dateTime = value.toDateTime();
        return dateTime.isValid() ? QVariant(isoDateTimeText(dateTime)) : value;
    }
    if (value.typeId() == QMetaType::QTime) {
        const QTime time = value.toTime();
        return time.isValid() ? QVariant(isoTimeText(time)) : value;
    }
    return value;
}

// A new database file is readable by its owner alone: it holds password
// hashes. SQLite gives its journal files the same permissions.
void createOwnerOnly(const QString &path)
{
    QFile file(path);
    if (file.exists())
        return;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && !file.exists()) {
        throw DbError(
            DbError::Kind::ConnectionFailed,
            QStringLiteral("Cannot create the database file %1: %2").arg(path, file.errorString()));
    }
}

// A statement that may change the columns of a table (drop it to make it
// anew, rename it away, alter it).
bool changesTables(const QString &sql)
{
    const QStringView text = QStringView(sql).trimmed();
    return text.startsWith(u"DROP", Qt::CaseInsensitive)
        || text.startsWith(u"ALTER", Qt::CaseInsensitive);
}

// Runs a statement; when it met a lost server connection outside a
// transaction, `restore` waits for the server and opens a new session, and
// the statement runs once more there. Inside a transaction the transaction
// went with the session: the caller's save scope rolls back (on the new
// session) and its edit stays to be saved again.
template<typename Run>
auto runRestoring(const QString &sql, const bool &inTransaction,
                  const std::function<bool()> &broken, const std::function<bool()> &restore,
                  Run run)
{
    try {
        return run();
    } catch (const DbError &error) {
        if (error.kind() != DbError::Kind::ConnectionFailed || !broken())
            throw;
        if (inTransaction)
            throw DbError(DbError::Kind::ConnectionFailed, linkrestore::lostText(),
                          error.nativeCode(), sql);
        if (!restore())
            throw DbError(DbError::Kind::ConnectionFailed,
                          linkrestore::lostText() + u'\n' + error.serverText(), error.nativeCode(),
                          sql);
    }
    return run();
}

// Runs a statement on the connection's own PostgreSQL statements; when the
// server went away, a statement of exec() waits for it and opens a new
// session (or fails as exec() does), and the statement runs once more there.
template<typename Run>
auto restoringLink(const Connection &connection, Run run)
{
    try {
        return run();
    } catch (const DbError &error) {
        if (error.kind() != DbError::Kind::ConnectionFailed
            || !PostgresDialect::linkBroken(connection.database()))
            throw;
        connection.exec(QStringLiteral("SELECT 1"));
    }
    return run();
}

// A statement without values that exec() runs with bookkeeping of its own:
// a rollback, or a change of a table's columns.
bool rollsBack(const QString &sql)
{
    return QStringView(sql).trimmed().startsWith(u"ROLLBACK", Qt::CaseInsensitive);
}

bool needsBookkeeping(const QString &sql)
{
    return changesTables(sql) || rollsBack(sql);
}

} // namespace

Connection::Connection(QString name)
    : m_name(std::move(name))
{
}

Connection::~Connection()
{
    close();
}

void Connection::openAhead(const ConnectionParams &params)
{
    close();
    if (params.backend != Backend::Sqlite)
        return;
    QThread *const owner = QThread::currentThread();
    m_ahead = std::thread([this, params, owner] {
        try {
            openNow(params);
        } catch (...) {
            // open() opens again and reports it.
            return;
        }
        try {
            // The schema is read by the first statement: here, on this thread.
            m_sqlite->select(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"), {});
        } catch (const DbError &) {
            // The connection's first statement meets it again.
        }
        QSqlDatabase::database(m_name, false).driver()->moveToThread(owner);
        m_openedAhead = true;
    });
}

void Connection::configure(QSqlDatabase &db, const ConnectionParams &params)
{
    if (params.backend == Backend::Sqlite) {
        const QFileInfo file(params.database);
        if (!QDir().mkpath(file.absolutePath()))
            throw DbError(DbError::Kind::ConnectionFailed,
                          QStringLiteral("Cannot create the folder %1").arg(file.absolutePath()));
        createOwnerOnly(file.absoluteFilePath());
        db.setDatabaseName(file.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(params.busyTimeoutMs));
        return;
    }
    db.setDatabaseName(params.database);
    db.setHostName(params.host);
    if (params.port > 0)
        db.setPort(params.port);
    db.setUserName(params.user);
    db.setPassword(params.password);
    // The program's name tells the server's session list who is connected
    // (the stock-taking's end leaves the server program's sessions out), and
    // the working user's code who works on the session.
    const QString session = workinguser::sessionName(workinguser::of(db.connectionName()));
    QString options = QStringLiteral("connect_timeout=%1").arg(params.connectTimeoutSeconds);
    if (!session.isEmpty())
        options += QStringLiteral(";application_name=") + session;
    db.setConnectOptions(options);
}

void Connection::open(const ConnectionParams &params)
{
    finishAhead();
    if (std::exchange(m_openedAhead, false) && m_params == params && isOpen())
        return;
    close();
    openNow(params);
}

void Connection::openNow(const ConnectionParams &params)
{
    closeNow();
    m_params = params;
    m_dialect = Dialect::create(params.backend);
    if (params.backend == Backend::Sqlite)
        SqliteDialect::configureLibrary();

    std::exception_ptr failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect->driverName(), m_name);
        try {
            configure(db, params);
            if (!db.open()) {
                const QSqlError error = db.lastError();
                throw DbError(DbError::Kind::ConnectionFailed, error.text(),
                              error.nativeErrorCode());
            }
            m_dialect->prepare(db);
            if (params.backend == Backend::Sqlite) {
                m_writeLog = std::make_unique<SqliteWriteLog>(SqliteDialect::handle(db));
                m_sqlite = std::make_unique<SqliteStatements>(
                    SqliteDialect::handle(db),
                    [this](int code, const QString &text, const QString &sql) {
                        return errorFrom(QSqlError(QString(), text, QSqlError::StatementError,
                                                   QString::number(code)),
                                         sql);
                    });
            } else {
                m_postgres = std::make_unique<PgStatements>(
                    PostgresDialect::handle(db),
                    [this](const QString &state, const QString &text, const QString &sql) {
                        return errorFrom(
                            QSqlError(QString(), text, QSqlError::StatementError, state), sql);
                    });
            }
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        closeNow();
        std::rethrow_exception(failure);
    }
}

void Connection::close()
{
    finishAhead();
    m_openedAhead = false;
    closeNow();
}

void Connection::closeNow()
{
    if (std::exchange(m_inTransaction, false))
        CommittedWrites::transactionEnded(*this, false);
    m_beforeCommit.clear();
    m_statements.clear();
    m_sqlite.reset();
    m_writeLog.reset();
    m_postgres.reset();
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool Connection::isOpen() const
{
    finishAhead();
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::database() const
{
    finishAhead();
    return QSqlDatabase::database(m_name, false);
}

DbError Connection::errorFrom(const QSqlError &error, const QString &sql) const
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    DbError::Kind kind = m_dialect ? m_dialect->classify(error) : DbError::Kind::Other;
    // A statement the server never answered, whatever the driver made of it.
    if (m_params.backend == Backend::Postgres && PostgresDialect::linkBroken(database()))
        kind = DbError::Kind::ConnectionFailed;
    return DbError(kind, text, error.nativeErrorCode(), sql);
}

// PostgreSQL's driver streams a forward-only result row by row and drops what
// is unread when the connection runs another statement, so a caller writing
// between the rows of a select would lose them; there results arrive whole.
bool Connection::forwardOnly() const
{
    return m_params.backend != Backend::Postgres;
}

QSqlQuery Connection::prepared(const QString &sql) const
{
    if (const auto cached = m_statements.find(sql); cached != m_statements.end()) {
        QSqlQuery query = std::move(*cached);
        m_statements.erase(cached);
        return query;
    }
    QSqlQuery query(database());
    query.setForwardOnly(forwardOnly());
    if (!query.prepare(sql))
        throw errorFrom(query.lastError(), sql);
    return query;
}

QSqlQuery Connection::exec(const QString &sql, const QVariantList &values) const
{
    if (!isOpen())
        throw DbError(DbError::Kind::ConnectionFailed, QStringLiteral("The database is not open"),
                      {}, sql);
    // A transaction's begin and commit run on kept statements: a save
    // scope opens one for every record a recalculation writes.
    const bool kept = !values.isEmpty()
        || (m_sqlite && (sql == m_dialect->beginTransactionSql() || sql == u"COMMIT"));
    const auto once = [&]() -> QSqlQuery {
        if (!kept) {
            if (m_postgres && changesTables(sql))
                m_postgres->forgetAll();
            if (m_writeLog) {
                // SQLite tells of a transaction's rollback, not of a savepoint's,
                // nor of the rows a dropped table took with it.
                if (rollsBack(sql))
                    m_writeLog->rolledBack();
                if (changesTables(sql))
                    m_writeLog->schemaChanged();
            }
            QSqlQuery query(database());
            query.setForwardOnly(forwardOnly());
            if (!query.exec(sql))
                throw errorFrom(query.lastError(), sql);
            return query;
        }
        if (m_postgres)
            return QSqlQuery(
                new PgQueryResult(database().driver(), sql, m_postgres->run(sql, values)));
        // A write with values runs on the connection's own statements, past
        // the Qt driver's binding; a statement answering rows runs on the
        // driver, whose query the caller reads.
        if (m_sqlite && !values.isEmpty()
            && !QStringView(sql).trimmed().startsWith(u"SELECT", Qt::CaseInsensitive)) {
            if (const std::optional<int> changed = m_sqlite->write(sql, values))
                return QSqlQuery(new FinishedStatement(database().driver(), sql, *changed));
        }
        QSqlQuery query = prepared(sql);
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, sqliteParameter(values[i]));
        if (!query.exec())
            throw errorFrom(query.lastError(), sql);
        if (query.isSelect())
            return query;
        QSqlQuery finished(
            new FinishedStatement(database().driver(), sql, query.numRowsAffected()));
        // A full store gives up one statement, not all: a program runs more
        // distinct statements than it keeps, and emptying the store whole made
        // every busy one prepare again after each round of the others.
        if (m_statements.size() >= cachedStatements)
            m_statements.erase(m_statements.begin());
        m_statements.insert(sql, std::move(query));
        return finished;
    };
    const std::function<bool()> broken = [this] {
        return m_params.backend == Backend::Postgres && PostgresDialect::linkBroken(database());
    };
    // Opens the connection anew until the server answers or the wait is over;
    // the connection stays the same object for its users, only its session
    // with the server is new.
    const std::function<bool()> restore = [this] {
        const int seconds = linkrestore::wait(m_name);
        if (seconds <= 0)
            return false;
        linkrestore::notify(m_name, linkrestore::State::Waiting);
        auto *self = const_cast<Connection *>(this);
        const ConnectionParams params = m_params;
        const QDeadlineTimer deadline(std::chrono::seconds{seconds});
        for (;;) {
            try {
                self->openNow(params);
                break;
            } catch (const DbError &) {
                if (deadline.hasExpired()) {
                    // Closed, what follows fails at once instead of waiting again.
                    self->closeNow();
                    linkrestore::notify(m_name, linkrestore::State::Lost);
                    return false;
                }
                QThread::msleep(250);
            }
        }
        // The rows held for editing are held again.
        for (const qint64 key : linkrestore::keyLocks(m_name))
            m_postgres->run(m_dialect->tryKeyLockSql(), {key});
        linkrestore::notify(m_name, linkrestore::State::Restored);
        return true;
    };
    QSqlQuery query = runRestoring(sql, m_inTransaction, broken, restore, once);
    CommittedWrites::statementRan(*this, sql);
    return query;
}

std::unique_ptr<ResultRows> Connection::select(const QString &sql, const QVariantList &values) const
{
    if (!isOpen())
        throw DbError(DbError::Kind::ConnectionFailed, QStringLiteral("The database is not open"),
                      {}, sql);
    if (m_sqlite) {
        std::unique_ptr<ResultRows> rows = m_sqlite->select(sql, values);
        CommittedWrites::statementRan(*this, sql);
        return rows;
    }
    if (m_postgres && !values.isEmpty()) {
        std::unique_ptr<ResultRows> rows =
            restoringLink(*this, [&] { return m_postgres->select(sql, values); });
        CommittedWrites::statementRan(*this, sql);
        return rows;
    }
    return std::make_unique<QueryResultRows>(exec(sql, values));
}

QVariant Connection::scalar(const QString &sql, const QVariantList &values) const
{
    if (!isOpen())
        throw DbError(DbError::Kind::ConnectionFailed, QStringLiteral("The database is not open"),
                      {}, sql);
    // What exec() keeps count of by the statement's text (a rollback, a
    // table's columns changed) runs there.
    if (m_sqlite && !(values.isEmpty() && needsBookkeeping(sql))) {
        QVariant value = m_sqlite->scalar(sql, values);
        CommittedWrites::statementRan(*this, sql);
        return value;
    }
    if (m_postgres && !values.isEmpty()) {
        const PgResult result = restoringLink(*this, [&] { return m_postgres->run(sql, values); });
        CommittedWrites::statementRan(*this, sql);
        return pq::PQntuples(result.get()) > 0 && pq::PQnfields(result.get()) > 0
            ? pgvalues::valueOf(result.get(), 0, 0)
            : QVariant();
    }
    QSqlQuery query = exec(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

std::optional<TableStamp> Connection::tableStamp(const QString &table) const
{
    finishAhead();
    if (!m_writeLog)
        return std::nullopt;
    return m_writeLog->stamp(table);
}

QStringList Connection::tableNames() const
{
    finishAhead();
    return m_dialect->tableNames(database());
}

bool Connection::tableExists(const QString &table) const
{
    finishAhead();
    return m_dialect->tableExists(database(), table);
}

void Connection::beginTransaction()
{
    if (m_inTransaction)
        throw DbError(DbError::Kind::TransactionRunning, transactionRunningText());
    exec(m_dialect->beginTransactionSql());
    m_inTransaction = true;
    m_beforeCommit.clear();
    CommittedWrites::transactionEnded(*this, false);
}

void Connection::commit()
{
    if (!m_inTransaction)
        return;
    // A failing piece fails the commit: the caller rolls back.
    for (const std::vector<std::function<void()>> work = std::exchange(m_beforeCommit, {});
         const auto &piece : work)
        piece();
    exec(QStringLiteral("COMMIT"));
    m_inTransaction = false;
    CommittedWrites::transactionEnded(*this, true);
}

bool Connection::deferToCommit(std::function<void()> work) const
{
    if (!m_inTransaction)
        return false;
    m_beforeCommit.push_back(std::move(work));
    return true;
}

void Connection::rollback()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    m_beforeCommit.clear();
    CommittedWrites::transactionEnded(*this, false);
    exec(QStringLiteral("ROLLBACK"));
}

} // namespace core::db
