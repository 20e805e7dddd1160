/*
 * Works out from a statement's first words which table it writes and reports that by signals.
 * statementRan asks tableOf for the table; outside a transaction it emits committed at once,
 * inside one it collects the table under the connection's name. transactionEnded takes that list
 * out and emits it after a commit or drops it otherwise. The lists are shared between threads, so
 * they are touched only under writtenGuard.
 */
#include "core/db/CommittedWrites.h"

#include "core/db/Connection.h"

#include <QMutex>

#include <map>

namespace core::db {

namespace {

// Reads the words of a statement's head.
class Head
{
public:
    explicit Head(QStringView sql)
        : m_sql(sql)
    {
    }

    // Gives an empty view, and moves past nothing but spaces, when the next character cannot be
    // part of a name, such as a bracket or a quote.
    QStringView word()
    {
        skipSpace();
        const qsizetype start = m_at;
        while (m_at < m_sql.size() && isNamePart(m_sql[m_at]))
            ++m_at;
        return m_sql.sliced(start, m_at - start);
    }

    bool next(QStringView expected) { return word().compare(expected, Qt::CaseInsensitive) == 0; }

    // A table's name, quoted or not, without the schema before it.
    QString name()
    {
        // Each part overwrites the one before it: main."Items" yields main, then the dot leads to
        // another round that yields Items. A quote that is never closed gives an empty name.
        QString name;
        for (;;) {
            skipSpace();
            if (m_at < m_sql.size() && m_sql[m_at] == u'"') {
                const qsizetype end = m_sql.indexOf(u'"', m_at + 1);
                if (end < 0)
                    return {};
                name = m_sql.sliced(m_at + 1, end - m_at - 1).toString();
                m_at = end + 1;
            } else {
                name = word().toString();
            }
            if (m_at >= m_sql.size() || m_sql[m_at] != u'.')
                return name;
            ++m_at;
        }
    }

private:
    static bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }
    void skipSpace()
    {
        while (m_at < m_sql.size() && m_sql[m_at].isSpace())
            ++m_at;
    }

    QStringView m_sql;
    qsizetype m_at = 0;
};

// The tables each connection's running transaction wrote, by the
// connection's name; background jobs write on their own threads.
QMutex writtenGuard;
std::map<QString, QStringList> writtenByConnection;

} // namespace

CommittedWrites &CommittedWrites::instance()
{
    static CommittedWrites writes;
    return writes;
}

QString CommittedWrites::location(const ConnectionParams &params)
{
    if (params.backend == Backend::Sqlite)
        return params.database;
    return QStringLiteral("%1:%2/%3").arg(params.host).arg(params.port).arg(params.database);
}

void CommittedWrites::statementRan(const Connection &connection, const QString &sql)
{
    const QString table = tableOf(sql);
    if (table.isEmpty()) {
        // COMMIT, for one, names no table and is not among the unnamed writes, so it passes
        // without a signal.
        if (writesUnnamed(sql))
            Q_EMIT instance().unnamedWrites(connection.name());
        return;
    }
    Q_EMIT instance().statementWrote(connection.name(), table);
    if (!connection.inTransaction()) {
        Q_EMIT instance().committed(location(connection.params()), {table});
        return;
    }
    const QMutexLocker locked(&writtenGuard);
    QStringList &written = writtenByConnection[connection.name()];
    // The first spelling is kept: "ITEMS" after "Items" adds nothing.
    if (!written.contains(table, Qt::CaseInsensitive))
        written.append(table);
}

// Connection also calls this with false when a transaction begins, which clears a list left under
// its name.
void CommittedWrites::transactionEnded(const Connection &connection, bool committed)
{
    QStringList written;
    {
        // The lock ends with this block, before the signal: a directly connected listener may run
        // a statement that comes back to statementRan, and QMutex is not recursive.
        const QMutexLocker locked(&writtenGuard);
        const auto found = writtenByConnection.find(connection.name());
        if (found == writtenByConnection.end())
            return;
        written = std::move(found->second);
        writtenByConnection.erase(found);
    }
    if (committed && !written.isEmpty())
        Q_EMIT instance().committed(location(connection.params()), written);
}

QString CommittedWrites::tableOf(QStringView sql)
{
    // Most statements are reads: the first letter tells them.
    const QStringView text = sql.trimmed();
    if (text.isEmpty())
        return {};
    const QChar first = text.front().toUpper();
    // A verb added below needs its first letter here too, or it is never reached.
    if (first != u'I' && first != u'U' && first != u'D' && first != u'R')
        return {};
    Head head(text);
    const QStringView verb = head.word();
    const auto is = [&verb](QStringView word) {
        return verb.compare(word, Qt::CaseInsensitive) == 0;
    };
    if (is(u"INSERT")) {
        QStringView into = head.word();
        if (into.compare(u"OR", Qt::CaseInsensitive) == 0) {
            head.word(); // the conflict's answer
            into = head.word();
        }
        return into.compare(u"INTO", Qt::CaseInsensitive) == 0 ? head.name() : QString();
    }
    if (is(u"REPLACE"))
        return head.next(u"INTO") ? head.name() : QString();
    if (is(u"DELETE"))
        return head.next(u"FROM") ? head.name() : QString();
    if (is(u"UPDATE")) {
        // The look-ahead works on a copy, so head still stands before the name if OR does not
        // follow. UPDATE items reads the name from head; UPDATE OR IGNORE items skips two words on
        // the copy and reads it there.
        Head ahead = head;
        if (ahead.next(u"OR")) {
            ahead.word();
            return ahead.name();
        }
        return head.name();
    }
    return {};
}

bool CommittedWrites::writesUnnamed(QStringView sql)
{
    const QStringView text = sql.trimmed();
    if (text.isEmpty())
        return false;
    // Reads and the writes tableOf names are most statements: the first
    // letter tells them.
    const QChar first = text.front().toUpper();
    // These are the initials of the words compared below, and the two lists must change together.
    if (first != u'R' && first != u'T' && first != u'A' && first != u'D' && first != u'W'
        && first != u'M' && first != u'C')
        return false;
    Head head(text);
    const QStringView verb = head.word();
    // Whole words are compared, so DELETE passes the letter test but matches neither DROP nor DO.
    // WITH counts whatever follows it, even a plain read.
    for (const QStringView word :
         {u"ROLLBACK", u"TRUNCATE", u"ALTER", u"DROP", u"WITH", u"MERGE", u"COPY", u"CALL", u"DO"})
        if (verb.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace core::db
