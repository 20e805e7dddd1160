/*
 * Builds one UPDATE of the machine's row from the marks the report carries, growing the column
 * list and the bound values in step.
 */
#include "failures/entry/ReportMachineMarks.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace failures::entry {

void ReportMachineMarks::ZapisStavuStroje(core::db::Connection &connection,
                                          const QString &evidCislo, bool stop, bool warning,
                                          bool withdrawRight)
{
    // Also keeps withdrawRight from acting alone: without a mark JePravo stays.
    if (!stop && !warning)
        return;
    QStringList sets;
    QVariantList values;
    if (warning) {
        sets << u"JeVystraha = ?"_s;
        values << true;
    }
    if (stop) {
        sets << u"JeStop = ?"_s;
        values << true;
    }
    if (withdrawRight) {
        sets << u"JePravo = ?"_s;
        values << false;
    }
    // Bound last, as its placeholder follows those of SET: stop with withdrawRight binds true,
    // false, evidCislo.
    values << evidCislo;
    connection.exec(u"UPDATE Stroje SET "_s + sets.join(u", "_s) + u" WHERE EvidCislo = ?"_s,
                    values);
}

} // namespace failures::entry
