/*
 * Builds the table that ties each sortable column to its index names, where a third name marks a
 * column that can also sort descending.
 */
#include "purchasing/orders/OrderListSort.h"

using namespace Qt::StringLiterals;

namespace purchasing::orders {

std::vector<ui::kit::SortColumn> OrderListSort::columns(bool alternateIndex)
{
    std::vector<ui::kit::SortColumn> columns{{u"CisObj"_s, u"byDefault"_s, u"byCisObjDes"_s}};
    // The index names are put together from the field name: DatVyst gives byDatVyst and
    // byDatVystDes.
    for (const QString &day :
         {u"DatZadanky"_s, u"DatVyst"_s, u"KdyPrezkum"_s, u"DatOdesl"_s, u"PlnitOd"_s, u"PlnitDo"_s,
          u"DatKon"_s, u"Termin"_s, u"SchvalitDo"_s, u"KdyDleVzoru"_s, u"PlanDatumDodani"_s,
          u"DatumPrij"_s})
        columns.push_back({day, u"by"_s + day, u"by"_s + day + u"Des"_s});
    for (const QString &field : {u"PCisObj"_s, u"IDradyObj"_s})
        columns.push_back({field, u"by"_s + field});
    // With the alternate index Partner sorts by byPartner2, otherwise by byPartner.
    const QString second = alternateIndex ? u"2"_s : QString();
    for (const QString &field : {u"Partner"_s, u"Nazev"_s})
        columns.push_back({field, u"by"_s + field + second});
    return columns;
}

} // namespace purchasing::orders
