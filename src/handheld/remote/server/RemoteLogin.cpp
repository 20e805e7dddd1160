/*
 * Decides whether a name with a password or device token may log in, and as which row of Uis. All
 * rows of that name are tried until one fits the token or the password; only that row's flags are
 * then looked at, so a caller who proves neither learns nothing about the account. Success hands
 * back the user, the fields for the device and a new token.
 */
#include "handheld/remote/server/RemoteLogin.h"

#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/login/PasswordHash.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

// The hash stands apart from fields because fields goes out whole as the outcome's userFields.
struct UserRow
{
    int kodUis = 0;
    QString storedHash;
    bool mobile = false;
    bool blocked = false;
    QJsonObject fields;
};

// The rows of the typed name, compared without regard to case.
std::vector<UserRow> rowsNamed(core::db::Connection &connection, const QString &name)
{
    const auto &dialect = connection.dialect();
    // The columns are read by position below, so a change to this list has to move those indexes
    // too. Group is an SQL keyword and needs the dialect's quoting.
    const QString sql =
        u"SELECT KODUIS, JMENOUIS, CELEJMENO, OsCis, TypUIS, VratitHlas, %1, FiltrHlas3, HESLO, "
        "JeMobi, Blokace FROM Uis WHERE %2 = ?"_s.arg(
            dialect.identifier(u"Group"_s),
            dialect.foldTextSql(u"JMENOUIS"_s, core::db::TextFold::Upper));
    // The typed name gets the same fold as the column, and is bound as a value, never made part of
    // the SQL.
    QSqlQuery query =
        connection.exec(sql, {core::db::foldText(name, core::db::TextFold::Upper)});
    std::vector<UserRow> rows;
    while (query.next()) {
        UserRow row;
        row.kodUis = query.value(0).toInt();
        row.fields = {
            {u"KODUIS"_s, row.kodUis},
            {u"JMENOUIS"_s, query.value(1).toString()},
            {u"CELEJMENO"_s, query.value(2).toString()},
            {u"OsCis"_s, query.value(3).toLongLong()},
            {u"TypUIS"_s, query.value(4).toInt()},
            {u"VratitHlas"_s, query.value(5).toBool()},
            {u"Group"_s, query.value(6).toString()},
            {u"FiltrHlas3"_s, query.value(7).toString()},
        };
        row.storedHash = query.value(8).toString();
        row.mobile = query.value(9).toBool();
        row.blocked = query.value(10).toBool();
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

RemoteLogin::Outcome RemoteLogin::check(core::db::Connection &connection, const QString &name,
                                        const QString &password,
                                        const QString &deviceToken) const
{
    // The outcome starts as WrongNameOrPassword, so returning it untouched is a refusal.
    Outcome outcome;
    const std::vector<UserRow> rows = rowsNamed(connection, name);
    const UserRow *found = nullptr;
    for (const UserRow &row : rows) {
        // A token is matched against the hash stored now, not the one at its issue.
        const bool byToken = !deviceToken.isEmpty()
            && m_tokens.matches(deviceToken, row.kodUis, row.storedHash);
        // A token that fits skips the password check. With two rows of one name, the password of
        // the second passes over the first and picks the second.
        if (byToken || core::login::PasswordHash::verify(password, row.storedHash)) {
            found = &row;
            break;
        }
    }
    if (!found)
        return outcome;
    // This comes before the lock, so a blocked user without the handheld flag is told
    // NotHandheldUser.
    if (!found->mobile) {
        outcome.result = Result::NotHandheldUser;
        return outcome;
    }
    if (found->blocked) {
        outcome.result = Result::Blocked;
        return outcome;
    }
    outcome.result = Result::Ok;
    // toInteger keeps OsCis a 64-bit whole number, as it was read from the row.
    outcome.user = {found->kodUis, found->fields.value(u"TypUIS"_s).toInt(),
                    found->fields.value(u"JMENOUIS"_s).toString(),
                    found->fields.value(u"OsCis"_s).toInteger(), found->storedHash};
    outcome.userFields = found->fields;
    // Every successful login issues a token, one made by token included.
    outcome.deviceToken = m_tokens.issue(found->kodUis, found->storedHash);
    return outcome;
}

QString RemoteLogin::reasonCode(Result result)
{
    // Without a default label, a compiler can warn when a new Result has no case here.
    switch (result) {
    case Result::Ok: return {};
    case Result::NotHandheldUser: return u"notHandheldUser"_s;
    case Result::Blocked: return u"blocked"_s;
    case Result::WrongNameOrPassword: break;
    }
    return u"wrongNameOrPassword"_s;
}

QString RemoteLogin::refusalText(Result result)
{
    switch (result) {
    case Result::Ok: return {};
    case Result::NotHandheldUser: return u"Uživatel není v Velmarisu označen jako \"Handova\"!"_s;
    case Result::Blocked: return u"ZABLOKOVANÝ UŽIVATEL!!!"_s;
    case Result::WrongNameOrPassword: break;
    }
    return u"Chybné uživatelské jméno nebo heslo!"_s;
}

} // namespace handheld::remote
