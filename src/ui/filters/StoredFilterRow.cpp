/*
 * Copies the dataset's current row into a plain struct, reading each field by name, so the values
 * stay as they were when the cursor moves on.
 */
#include "ui/filters/StoredFilterRow.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace ui::filters {

StoredFilterRow StoredFilterRow::read(const core::data::Dataset &d)
{
    StoredFilterRow row;
    row.Cis = d[u"Cis"_s].asInt();
    row.User = d[u"User"_s].asInt();
    row.File = d[u"File"_s].asString();
    row.Popis = d[u"Popis"_s].asString();
    row.Filter = d[u"Filter"_s].asString();
    row.Podminka = d[u"Podminka"_s].asString();
    row.CaseInsensitive = d[u"CaseInsensitive"_s].asBool();
    row.NoPartialCompare = d[u"NoPartialCompare"_s].asBool();
    row.JePokroc = d[u"JePokroc"_s].asBool();
    // options() passes on only CaseInsensitive and NoPartialCompare, so a caller that needs this
    // value has to take it from the row itself.
    row.SqlWhere = d[u"SqlWhere"_s].asBool();
    row.JeCombi = d[u"JeCombi"_s].asBool();
    row.JeCombiPlan = d[u"JeCombiPlan"_s].asBool();
    row.JeCombiStroje = d[u"JeCombiStroje"_s].asBool();
    row.JeCombiDrUdr = d[u"JeCombiDrUdr"_s].asBool();
    row.CisPlan = d[u"CisPlan"_s].asInt();
    row.CisStroje = d[u"CisStroje"_s].asInt();
    row.CisDrUdr = d[u"CisDrUdr"_s].asInt();
    row.CombiPodminka = d[u"CombiPodminka"_s].asInt();
    return row;
}

} // namespace ui::filters
