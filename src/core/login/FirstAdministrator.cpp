#include "core/login/FirstAdministrator.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/login/PasswordHash.h"
#include "core/login/PasswordPolicy.h"
#include "core/login/RoleRights.h"
#include "core/login/UserAccounts.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

namespace core::login {

FirstAdministrator::FirstAdministrator(db::Connection &connection, const Clock &clock,
                                       const PasswordHash &hasher)
    : m_connection(connection)
    , m_clock(clock)
    , m_hasher(hasher)
{
}

bool FirstAdministrator::needed() const
{
    return UserAccounts(m_connection).isEmpty();
}

std::optional<QString> FirstAdministrator::create(const QString &loginName, const QString &fullName,
                                                  const QString &password,
                                                  const QString &confirmation)
{
    if (!needed())
        return tr("Databáze již má uživatele.");
    const QString name = loginName.trimmed();
    if (name.isEmpty() || name.size() > 15 || name.contains(u'@') || name.contains(u'/'))
        return tr("Přihlašovací jméno musí mít 1 až 15 znaků bez \"@\" a \"/\".");
    if (fullName.size() > 30)
        return tr("Celé jméno smí mít nejvýše 30 znaků.");
    if (password != confirmation)
        return tr("Nesouhlasí povrzení hesla !");
    if (const auto violation = PasswordPolicy::check(password, true, {}))
        return violation->text;

    const QString hash = m_hasher.hash(password);
    db::Transaction transaction(m_connection);
    m_connection.exec(
        u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, HESLO, HesloKon, TypUIS, Blokace, "
        "DatZmenHesla, Zapsano) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
        {1, name, fullName, hash, hash, 1, false, m_clock.today(), m_clock.now()});
    const QStringList &rights = RoleRights::names();
    // Every right, but not those that narrow what the holder may do: ticked,
    // they would stop the administrator setting up a new plant (no material
    // outside a group, no costs shown, only his own tools' deployment).
    static const QStringList narrowing{u"EditMatSkup"_s, u"SkrytNaklady"_s,
                                       u"PlanNasazZodpOsoba"_s};
    QVariantList everyRight;
    for (const QString &right : rights)
        everyRight.append(!narrowing.contains(right, Qt::CaseInsensitive));
    if (m_connection.scalar(u"SELECT COUNT(*) FROM Rights WHERE TYPUIS = 1"_s).toInt() > 0) {
        m_connection.exec(u"UPDATE Rights SET "_s + rights.join(u" = ?, "_s)
                              + u" = ? WHERE TYPUIS = 1"_s,
                          everyRight);
    } else {
        QStringList marks(rights.size(), u"?"_s);
        m_connection.exec(u"INSERT INTO Rights (TYPUIS, Nazev, "_s + rights.join(u", "_s)
                              + u") VALUES (1, ?, "_s + marks.join(u", "_s) + u')',
                          QVariantList{u"Admin"_s} + everyRight);
    }
    transaction.commit();
    m_created = name;
    return std::nullopt;
}

int FirstAdministrator::createFromInput(const QString &loginName, const QString &fullName,
                                        QTextStream &input, QTextStream &errors)
{
    const QString password = input.readLine();
    const QString confirmation = input.readLine();
    if (const auto problem = create(loginName, fullName, password, confirmation)) {
        errors << *problem << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace core::login
