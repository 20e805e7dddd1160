#include "core/login/LoginJournal.h"

#include "core/app/Clock.h"
#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"

#include <QLocale>

#include <memory>

using namespace Qt::StringLiterals;

namespace core::login {

LoginJournal::LoginJournal(core::db::Connection &connection, const core::Clock &clock, int kodUis)
    : m_connection(connection)
    , m_clock(clock)
    , m_kodUis(kodUis)
{
}

bool LoginJournal::enabled() const
{
    // Through the connection's kept selects, as the open login below: every
    // report's save asks twice, and parsing the statements again cost more
    // than the reading.
    const std::unique_ptr<core::db::ResultRows> param =
        m_connection.select(u"SELECT ZapisLogin FROM Param"_s);
    return param->next() && param->value(0).toBool();
}

std::optional<std::pair<QVariant, QString>> LoginJournal::openLogin() const
{
    if (!enabled())
        return std::nullopt;
    const std::unique_ptr<core::db::ResultRows> newest = m_connection.select(
        u"SELECT "_s + core::schema::sqlnames::rowId + u", "_s
            + m_connection.dialect().identifier(u"Do"_s)
            + u", Pozn FROM Login WHERE UIS = ? AND Od IS NOT NULL ORDER BY Od DESC"_s,
        {m_kodUis});
    if (!newest->next() || !newest->value(1).isNull())
        return std::nullopt;
    return std::pair{newest->value(0), newest->value(2).toString()};
}

const std::optional<std::pair<QVariant, QString>> &LoginJournal::foundLogin()
{
    if (!m_found)
        m_found = openLogin();
    return *m_found;
}

void LoginJournal::append(const QString &step, const QString &reportNumber)
{
    foundLogin();
    std::optional<std::pair<QVariant, QString>> &login = *m_found;
    if (!login)
        return;
    const QDateTime now = m_clock.now();
    const QString line = core::data::formatDateTime(now) + step + reportNumber + u'\n';
    const QString note = login->second + line;
    m_connection.exec(u"UPDATE Login SET Pozn = ? WHERE "_s + core::schema::sqlnames::rowId
                          + u" = ?"_s,
                      {note, login->first});
    login->second = note;
}

void LoginJournal::markReport()
{
    if (const auto &login = foundLogin())
        m_connection.exec(u"UPDATE Login SET Hlaseni = ? WHERE "_s + core::schema::sqlnames::rowId
                              + u" = ?"_s,
                          {true, login->first});
}

} // namespace core::login
