/*
 * Builds the list of open work rows with the worker's name and the record, sorted by a column the
 * caller names. One table of columns feeds both the offered sort fields and the ORDER BY, so they
 * cannot drift apart. The text of sql() has to be run with values().
 */
#include "maintenance/workpanel/WorkersOnRecords.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::workpanel {

namespace {

// The shown column and the expression it sorts by.
struct SortColumn
{
    QString field, expression;
};

// Each expression must use an alias that sql() defines: r, u or w.
const std::vector<SortColumn> &sortColumns()
{
    static const std::vector<SortColumn> columns{
        {u"IDstroje"_s, u"r.IDstroje"_s}, {u"IDprof"_s, u"r.IDprof"_s},
        {u"ProfPC"_s, u"r.ProfPC"_s},     {u"OsobniCislo"_s, u"r.OsobniCislo"_s},
        {u"Prijmeni"_s, u"w.Prijmeni"_s}, {u"Jmeno"_s, u"w.Jmeno"_s},
        {u"Datum"_s, u"r.Datum"_s},       {u"CasOd"_s, u"r.CasOd"_s},
        {u"PorHlas"_s, u"u.PorHlas"_s},
    };
    return columns;
}

} // namespace

const std::vector<QString> &WorkersOnRecords::sortFields()
{
    static const std::vector<QString> fields = [] {
        std::vector<QString> names;
        for (const SortColumn &column : sortColumns())
            names.push_back(column.field);
        return names;
    }();
    return fields;
}

// The field is matched without regard to case, and an unknown one sorts by surname. "jmeno"
// descending gives ORDER BY w.Jmeno DESC, r.Datum, r.CasOd.
QString WorkersOnRecords::sql(const QString &field, bool descending)
{
    const auto &columns = sortColumns();
    const auto chosen = std::find_if(columns.begin(), columns.end(), [&](const SortColumn &c) {
        return c.field.compare(field, Qt::CaseInsensitive) == 0;
    });
    // The order names a column of ours, never a text from outside.
    const QString order = (chosen == columns.end() ? u"w.Prijmeni"_s : chosen->expression)
        + (descending ? u" DESC"_s : u" ASC"_s);
    // Open work whose worker is not in Pracovnici stays in the list with empty names, while a row
    // without its record in Udrzby drops out.
    return u"SELECT r.IDstroje AS IDstroje, r.IDprof AS IDprof, r.ProfPC AS ProfPC, "
           "r.OsobniCislo AS OsobniCislo, w.Jmeno AS Jmeno, w.Prijmeni AS Prijmeni, r.Datum AS "
           "Datum, r.CasOd AS CasOd, r.CasDo AS CasDo, u.PorHlas AS PorHlas FROM UdrzbyPrac r "
           "JOIN Udrzby u ON u.EvidCisloStroje = r.IDstroje AND u.DruhUdrzby = r.IDprof AND "
           "u.ProfPC = r.ProfPC LEFT JOIN Pracovnici w ON w.OsobniCislo = r.OsobniCislo WHERE "
           "r.CasOd IS NOT NULL AND r.CasDo IS NULL AND u.JeNP = ? ORDER BY "_s
        + order + u", r.Datum, r.CasOd"_s;
}

QVariantList WorkersOnRecords::values()
{
    // Bound to u.JeNP, the one placeholder in sql().
    return {true};
}

} // namespace maintenance::workpanel
