#include "shell/PlanRecalculation.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"

#include <QDateTime>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace shell {

PlanRecalculation::PlanRecalculation(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

bool PlanRecalculation::JeSpustenPrepocetPlanu()
{
    const core::db::Dialect &dialect = m_connection.dialect();
    const QString mark = dialect.identifier(u"JeTransPlan"_s);
    QSqlQuery param = m_connection.exec(u"SELECT "_s + mark + u", "_s + dialect.identifier(u"KdoTransPlan"_s) + u", "_s
                                        + dialect.identifier(u"DatTransPlan"_s) + u" FROM Param"_s);
    if (!param.next() || !param.value(0).toBool())
        return false;
    if (!ownerConnected || !ownerConnected()) {
        m_connection.exec(u"UPDATE Param SET "_s + mark + u" = ?"_s, {false});
        return false;
    }
    m_prompt.message(tr("Je spuštěn TOTÁLNÍ PŘEPOČET PLÁNU (transakce)!", "IDS_53") + u'\n'
                         + tr("Spustil ho uživatel:", "IDS_45") + u'\n' + param.value(1).toString()
                         + tr(" v ", "IDS_46") + param.value(2).toDateTime().toString(u"dd.MM.yyyy H:mm:ss"_s)
                         + u'\n' + tr("Tabulky jsou uzamčeny pro změny.", "IDS_56") + u'\n'
                         + tr("Vyčkejte prosím na dokončení transakce.", "IDS_47"),
                     core::Prompt::Icon::Warning);
    return true;
}

} // namespace shell
