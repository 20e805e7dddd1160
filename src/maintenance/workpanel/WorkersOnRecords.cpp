#include "maintenance/workpanel/WorkersOnRecords.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::workpanel {

namespace {

// The shown column and the expression it sorts by.
struct SortColumn
{
    QString field, expression;
};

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

std::vector<WorkersOnRecords::Row> WorkersOnRecords::read(core::db::Connection &connection,
                                                          const QString &field, bool descending)
{
    const auto &columns = sortColumns();
    const auto chosen = std::find_if(columns.begin(), columns.end(), [&](const SortColumn &c) {
        return c.field.compare(field, Qt::CaseInsensitive) == 0;
    });
    // The order names a column of ours, never a text from outside.
    const QString order = (chosen == columns.end() ? u"w.Prijmeni"_s : chosen->expression)
        + (descending ? u" DESC"_s : u" ASC"_s);
    QSqlQuery rows = connection.exec(
        u"SELECT r.IDstroje, r.IDprof, r.ProfPC, r.OsobniCislo, w.Jmeno, w.Prijmeni, r.Datum, "
        "r.CasOd, u.PorHlas FROM UdrzbyPrac r JOIN Udrzby u ON u.EvidCisloStroje = r.IDstroje "
        "AND u.DruhUdrzby = r.IDprof AND u.ProfPC = r.ProfPC LEFT JOIN Pracovnici w ON "
        "w.OsobniCislo = r.OsobniCislo WHERE r.CasOd IS NOT NULL AND r.CasDo IS NULL AND "
        "u.JeNP = ? ORDER BY "_s
            + order + u", r.Datum, r.CasOd"_s,
        {true});
    std::vector<Row> found;
    while (rows.next())
        found.push_back({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toUInt(),
                         rows.value(3).toUInt(), rows.value(4).toString(), rows.value(5).toString(),
                         rows.value(6).toDateTime().date(), rows.value(7).toTime(),
                         rows.value(8).toLongLong()});
    return found;
}

int WorkersOnRecords::locateSurname(const std::vector<Row> &rows, const QString &text)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row &row) {
        return row.surname.startsWith(text, Qt::CaseInsensitive);
    });
    return found == rows.end() ? -1 : int(found - rows.begin());
}

} // namespace maintenance::workpanel
