#include "maintenance/registers/DowntimeRefreshes.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

DowntimeRefreshes::DowntimeRefreshes(core::db::Connection &connection)
    : m_connection(connection)
{
}

int DowntimeRefreshes::risksFromMachines()
{
    const QString machine = u"(SELECT s.Riziko FROM Stroje s WHERE s.EvidCislo"_s
        + core::schema::keyCollation(u"Stroje"_s, u"byEvidCisloAsc"_s)
        + u" = StrSledPro.EvidCisStroje LIMIT 1)"_s;
    const QString exists = u"EXISTS (SELECT 1 FROM Stroje s WHERE s.EvidCislo"_s
        + core::schema::keyCollation(u"Stroje"_s, u"byEvidCisloAsc"_s)
        + u" = StrSledPro.EvidCisStroje)"_s;
    core::db::SaveScope scope(m_connection);
    QSqlQuery written =
        m_connection.exec(u"UPDATE StrSledPro SET Riziko = "_s + machine + u" WHERE "_s + exists
                          + u" AND COALESCE(Riziko, '') <> COALESCE("_s + machine + u", '')"_s);
    const int count = written.numRowsAffected();
    scope.commit();
    return count;
}

int DowntimeRefreshes::failureFlagsFromTypes(const core::data::TableDataset &list)
{
    const QString key = core::schema::keyCollation(u"CisProstoj"_s, u"byDefault"_s);
    const QString type = u"(SELECT t.JePorucha FROM CisProstoj t WHERE t.Typ"_s + key
        + u" = StrSledPro.TypProstoje LIMIT 1)"_s;
    const QString exists =
        u"EXISTS (SELECT 1 FROM CisProstoj t WHERE t.Typ"_s + key + u" = StrSledPro.TypProstoje)"_s;
    QString where = exists + u" AND COALESCE(JePorucha, ?) <> COALESCE("_s + type + u", ?)"_s;
    QVariantList values{false, false};
    // Only the listed rows: a list whose rows no condition describes is
    // refused rather than read as every row.
    const auto shown = list.shownCondition();
    if (!shown)
        throw std::runtime_error("the register's rows have no condition");
    if (!shown->sql.isEmpty()) {
        where = u'(' + shown->sql + u") AND "_s + where;
        values = shown->values + values;
    }
    core::db::SaveScope scope(m_connection);
    QSqlQuery written = m_connection.exec(u"UPDATE StrSledPro SET JePorucha = COALESCE("_s + type
                                              + u", ?) WHERE "_s + where,
                                          QVariantList{false} + values);
    const int count = written.numRowsAffected();
    scope.commit();
    return count;
}

} // namespace maintenance::registers
