#include "core/login/UserAccounts.h"

#include "core/login/LoginTokens.h"

#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace core::login {

namespace {

const QString selectUsers =
    u"SELECT KODUIS, JMENOUIS, CELEJMENO, HESLO, TypUIS, Blokace, Domena FROM Uis"_s;

UserRow rowFrom(const QSqlQuery &query)
{
    UserRow row;
    row.KODUIS = query.value(0).toInt();
    row.JMENOUIS = query.value(1).toString();
    row.CELEJMENO = query.value(2).toString();
    row.HESLO = query.value(3).toString();
    row.TypUIS = query.value(4).toInt();
    row.Blokace = query.value(5).toBool();
    row.Domena = query.value(6).toString();
    return row;
}

// Login names and domains compare as the name index does: ignoring letter case.
QString ignoringCase(const QString &column)
{
    return column + u" = ? COLLATE "_s + db::collationName(db::Collation::CzechStringSort);
}

// The history's running number is a signed byte.
constexpr int maxHistoryNumber = 127;

} // namespace

UserAccounts::UserAccounts(db::Connection &connection)
    : m_connection(connection)
{
}

bool UserAccounts::isEmpty() const
{
    return m_connection.scalar(u"SELECT COUNT(*) FROM Uis"_s).toInt() == 0;
}

std::optional<UserRow> UserAccounts::first(const QString &where, const QVariantList &values) const
{
    QSqlQuery query =
        m_connection.exec(selectUsers + u" WHERE "_s + where + u" ORDER BY KODUIS"_s, values);
    if (!query.next())
        return std::nullopt;
    return rowFrom(query);
}

std::optional<UserRow> UserAccounts::findByName(const QString &loginName) const
{
    return first(ignoringCase(u"JMENOUIS"_s), {loginName});
}

std::optional<UserRow> UserAccounts::findByNameAndDomain(const QString &loginName,
                                                         const QString &domain) const
{
    return first(ignoringCase(u"JMENOUIS"_s) + u" AND "_s + ignoringCase(u"Domena"_s),
                 {loginName, domain});
}

std::optional<UserRow> UserAccounts::findByCard(const QString &card) const
{
    if (card.isEmpty())
        return std::nullopt;
    return first(u"RFID = ?"_s, {card});
}

std::vector<UserRow> UserAccounts::all() const
{
    std::vector<UserRow> rows;
    QSqlQuery query = m_connection.exec(selectUsers + u" ORDER BY KODUIS"_s);
    while (query.next())
        rows.push_back(rowFrom(query));
    return rows;
}

QStringList UserAccounts::unblockedNames() const
{
    QStringList names;
    for (const UserRow &row : all()) {
        if (!row.Blokace)
            names.append(row.JMENOUIS);
    }
    return names;
}

void UserAccounts::upgradeStoredPassword(int koduis, const QString &password,
                                         const PasswordHash &hasher)
{
    const QString hash = hasher.hash(password);
    // A first password stays marked: a fresher hash does not choose it.
    m_connection.exec(u"UPDATE Uis SET HESLO = ?, HesloKon = CASE WHEN HesloKon = ? THEN HesloKon "
                      u"ELSE ? END WHERE KODUIS = ?"_s,
                      {hash, firstPasswordMark, hash, koduis});
}

QString UserAccounts::changePassword(int koduis, const QString &password, const QDate &today,
                                     bool recordHistory, const PasswordHash &hasher)
{
    const QString hash = hasher.hash(password);
    db::Transaction transaction(m_connection);
    m_connection.exec(
        u"UPDATE Uis SET HESLO = ?, HesloKon = ?, DatZmenHesla = ? WHERE KODUIS = ?"_s,
        {hash, hash, today, koduis});
    if (recordHistory)
        appendHistory(koduis, hash);
    // A printed QR label must not outlive the password it stood beside.
    LoginTokens(m_connection).revoke(koduis);
    transaction.commit();
    return hash;
}

std::vector<PasswordHistoryEntry> UserAccounts::history(int koduis) const
{
    std::vector<PasswordHistoryEntry> entries;
    QSqlQuery query = m_connection.exec(
        u"SELECT Por, Heslo FROM PswUis WHERE UIS = ? ORDER BY Por DESC"_s, {koduis});
    while (query.next())
        entries.push_back({query.value(0).toInt(), query.value(1).toString()});
    return entries;
}

void UserAccounts::appendHistory(int koduis, const QString &hash)
{
    std::vector<PasswordHistoryEntry> entries = history(koduis);
    int next = PasswordPolicy::newestNumber(entries) + 1;
    if (next > maxHistoryNumber) {
        // Only the last passwords matter to the policy: keep those, numbered
        // again from 1, so the numbers never leave their range.
        entries.resize(std::min<size_t>(entries.size(), PasswordPolicy::historyDepth));
        m_connection.exec(u"DELETE FROM PswUis WHERE UIS = ?"_s, {koduis});
        int number = int(entries.size());
        for (const auto &entry : entries)
            m_connection.exec(u"INSERT INTO PswUis (UIS, Por, Heslo) VALUES (?, ?, ?)"_s,
                              {koduis, number--, entry.Heslo});
        next = int(entries.size()) + 1;
    }
    m_connection.exec(u"INSERT INTO PswUis (UIS, Por, Heslo) VALUES (?, ?, ?)"_s,
                      {koduis, next, hash});
}

bool UserAccounts::firstPasswordPending(int koduis) const
{
    return m_connection.scalar(u"SELECT HesloKon FROM Uis WHERE KODUIS = ?"_s, {koduis}).toString()
        == firstPasswordMark;
}

std::optional<int> UserAccounts::nextCode() const
{
    // The highest code, or the one below it when the highest is the reserved
    // code, so that numbering goes on below 9999 once it is taken; a table
    // holding only 9999 continues above it.
    const QVariant highest = m_connection.scalar(u"SELECT MAX(KODUIS) FROM Uis"_s);
    int base = highest.isNull() ? 0 : highest.toInt();
    if (base == reservedCode) {
        const QVariant below =
            m_connection.scalar(u"SELECT MAX(KODUIS) FROM Uis WHERE KODUIS < ?"_s, {reservedCode});
        base = below.isNull() ? reservedCode : below.toInt();
        if (base + 1 == reservedCode)
            return std::nullopt; // every code below the reserved one is taken
    }
    if (base >= maxCode)
        return std::nullopt;
    return base + 1;
}

} // namespace core::login
