#include "failures/entry/ReportTypeFlags.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace failures::entry {

ReportTypeFlags ReportTypeFlags::read(const core::db::Connection &connection, const QString &type)
{
    ReportTypeFlags flags;
    if (type.isEmpty())
        return flags;
    // Through the connection's kept selects: every new report asks it, and
    // parsing the statement again cost more than reading its row.
    const std::unique_ptr<core::db::ResultRows> row = connection.select(
        u"SELECT Nazev, SMS, Pager, Mail, JeStop, JeVystraha, JeEWO, RozbTyp2 FROM TypHlas "
        "WHERE Typ = ?"_s,
        {type});
    if (!row->next())
        return flags;
    flags.exists = true;
    flags.name = row->value(0).toString();
    flags.sms = row->value(1).toBool();
    flags.pager = row->value(2).toBool();
    flags.mail = row->value(3).toBool();
    flags.stop = row->value(4).toBool();
    flags.warning = row->value(5).toBool();
    flags.ewo = row->value(6).toBool();
    flags.needsAnalysis2 = row->value(7).toBool();
    return flags;
}

} // namespace failures::entry
