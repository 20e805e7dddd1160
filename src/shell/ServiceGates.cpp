#include "shell/ServiceGates.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace shell {

ServiceGates::ServiceGates(core::db::Connection &connection, core::Prompt &prompt,
                           const core::Clock &clock)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

bool ServiceGates::ServisniProcedura(const QString &odkud)
{
    const QString question =
        tr("Servisní akce! Spouštějte, jen když dobře víte, co děláte. Můžete nevratně změnit "
           "data. Zálohujte před akcí!")
        + u"\n\r"_s + tr("Chcete opravdu spustit?");
    if (m_prompt.ask(question, core::Prompt::Buttons::YesNo, core::Prompt::Icon::Warning)
        != core::Prompt::Answer::Yes)
        return false;

    if (!m_connection.scalar(u"SELECT ZapisLogin FROM Param"_s).toBool())
        return true;
    const QString rowId = core::schema::sqlnames::rowId;
    const QString logoutTime = m_connection.dialect().identifier(u"Do"_s);
    QSqlQuery newest = m_connection.exec(
        u"SELECT "_s + rowId + u", "_s + logoutTime
            + u", Pozn FROM Login WHERE UIS = ? AND Od IS NOT NULL ORDER BY Od DESC"_s,
        {m_kodUis});
    if (!newest.next() || !newest.value(1).isNull())
        return true;
    const QString note = newest.value(2).toString()
        + m_clock.now().toString(u"dd.MM.yyyy H:mm:ss"_s) + u' '
        + tr("Programátorská opravná procedura") + u" : "_s + odkud + u'\n';
    m_connection.exec(u"UPDATE Login SET Pozn = ? WHERE "_s + rowId + u" = ?"_s,
                      {note, newest.value(0)});
    return true;
}

} // namespace shell
