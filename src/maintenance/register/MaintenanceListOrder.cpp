/*
 * Picks the index for a clicked column title by looking the field up in two fixed lists and
 * building the index name from the field's own name.
 */
#include "maintenance/register/MaintenanceListOrder.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

std::optional<QString> MaintenanceListOrder::indexAfterClick(const QString &field,
                                                             const QString &currentIndex,
                                                             bool columnSorted)
{
    static const QStringList turning = {u"Datum"_s, u"DruhUdrzby"_s, u"EvidCisloStroje"_s,
                                        u"NazevStroje"_s};
    static const QStringList ascendingOnly = {u"DatumZapisu"_s, u"NaklStredisko"_s, u"Umisteni"_s,
                                              u"CisZak"_s};
    if (turning.contains(field)) {
        // With Datum marked and byDatumAsc current, the click gives byDatumDes; from byDatumDes,
        // or without the mark, it gives byDatumAsc.
        const QString ascending = u"by"_s + field + u"Asc"_s;
        return columnSorted && currentIndex == ascending ? u"by"_s + field + u"Des"_s : ascending;
    }
    if (ascendingOnly.contains(field))
        return u"by"_s + field;
    return std::nullopt;
}

} // namespace maintenance::performed
