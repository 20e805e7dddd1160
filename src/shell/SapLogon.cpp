#include "shell/SapLogon.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace shell {

SapLogon::SapLogon(core::db::Connection &connection, core::Prompt &prompt, SapConnector &connector)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_connector(connector)
{
}

std::optional<SapLogonData> SapLogon::settings() const
{
    const core::db::Dialect &dialect = m_connection.dialect();
    QStringList columns;
    for (const QString &name : {u"UIS"_s, u"System"_s, u"Client"_s, u"ApplicationServer"_s,
                                u"SystemNumber"_s, u"Password"_s, u"Language"_s})
        columns << dialect.identifier(name);
    QSqlQuery row =
        m_connection.exec(u"SELECT "_s + columns.join(u", "_s) + u" FROM SAPLogOn ORDER BY "_s
                          + core::schema::sqlnames::rowId);
    if (!row.next())
        return std::nullopt;
    return SapLogonData{row.value(0).toString().toUpper(),
                        row.value(1).toString(),
                        row.value(2).toString(),
                        row.value(3).toString(),
                        row.value(4).toString(),
                        row.value(5).toString(),
                        row.value(6).toString()};
}

bool SapLogon::SAPLogOn()
{
    const std::optional<SapLogonData> data = settings();
    if (data && m_connector.logOn(*data))
        return true;
    m_prompt.warning(tr("Chyba při pokusu o přihlášení!"));
    return false;
}

} // namespace shell
