#include "maintenance/registers/DowntimeRows.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

bool DowntimeRows::hasPeriod(QDate first, QDate last)
{
    return first.isValid() && last.isValid();
}

std::vector<DowntimeRow> DowntimeRows::read(const core::db::Connection &connection,
                                            const core::data::TableDataset *list, QDate first,
                                            QDate last)
{
    QStringList where;
    QVariantList values;
    if (list && list->isActive() && list->isFiltered())
        if (const auto shown = list->shownCondition(); shown && !shown->sql.isEmpty()) {
            where << u'(' + shown->sql + u')';
            values << shown->values;
        }
    if (hasPeriod(first, last)) {
        where << u"(VyrDat >= ? AND VyrDat <= ?)"_s;
        values << first << last;
    }
    const QString machineKey = core::schema::keyCollation(u"Stroje"_s, u"byEvidCisloAsc"_s, 0);
    const QString typeKey = core::schema::keyCollation(u"CisProstoj"_s, u"byDefault"_s, 0);
    QSqlQuery rows = connection.exec(
        u"SELECT p.EvidCisStroje, p.VyrDat, p.CasProstOd, p.CasProstDo, p.TypProstoje, "
        u"p.DelkaProstoje, "
        u"(SELECT s.Nazev FROM Stroje s WHERE s.EvidCislo"_s
            + machineKey
            + u" = p.EvidCisStroje LIMIT 1), "
              u"(SELECT s.NaklStredisko FROM Stroje s WHERE s.EvidCislo"_s
            + machineKey
            + u" = p.EvidCisStroje LIMIT 1), "
              u"(SELECT COUNT(*) FROM CisProstoj t WHERE t.Typ"_s
            + typeKey
            + u" = p.TypProstoje), "
              u"(SELECT t.Nazev FROM CisProstoj t WHERE t.Typ"_s
            + typeKey
            + u" = p.TypProstoje LIMIT 1), "
              u"(SELECT t.Priorita FROM CisProstoj t WHERE t.Typ"_s
            + typeKey + u" = p.TypProstoje LIMIT 1) " + u"FROM (SELECT * FROM StrSledPro"_s
            + (where.isEmpty() ? QString() : u" WHERE "_s + where.join(u" AND "_s))
            + u") p ORDER BY p.EvidCisStroje"_s
            + core::schema::keyCollation(u"StrSledPro"_s, u"byVyrDat"_s, 0)
            + u", p.VyrDat, p.CasProstOd"_s,
        values);
    std::vector<DowntimeRow> read;
    while (rows.next()) {
        DowntimeRow row;
        row.machine = rows.value(0).toString();
        row.day = rows.value(1).toDate();
        row.from = rows.value(2).toTime();
        row.to = rows.value(3).toTime();
        row.type = rows.value(4).toString();
        const QTime length = rows.value(5).toTime();
        row.lengthHours = length.isValid() ? length.msecsSinceStartOfDay() / 3'600'000.0 : 0.0;
        row.machineName = rows.value(6).toString();
        row.costCentre = rows.value(7).toString();
        row.typeKnown = !row.type.isEmpty() && rows.value(8).toInt() > 0;
        row.typeName = rows.value(9).toString();
        row.priority = rows.value(10).toInt();
        read.push_back(std::move(row));
    }
    return read;
}

QString DowntimeRows::filterLine(const core::data::TableDataset *list, QDate first, QDate last)
{
    const QString text = list && list->isFiltered() ? list->filterText() : QString();
    if (!hasPeriod(first, last))
        return u"[Filtr : "_s + text + u']';
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    const QString period = u"[VyrDat] >= '"_s + first.toString(format) + u"' AND [VyrDat] <= '"_s
        + last.toString(format) + u'\'';
    return u"[Filtr : "_s + (text.isEmpty() ? period : u'(' + text + u") AND ("_s + period + u')')
        + u']';
}

} // namespace maintenance::registers
