/*
 * Loads the downtimes that the register's exports walk and builds the filter line printed above
 * them. read() turns the list's condition and the period into one WHERE clause with bound values,
 * lets the database do the joins and the ordering, and converts each result row into a
 * DowntimeRow. The order by machine, day and start is part of the contract: the exports detect a
 * new machine by comparing neighbouring rows. filterLine() applies the same period test as read(),
 * so the line names a period just when the rows were narrowed by it.
 */
#include "maintenance/registers/DowntimeRows.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/IsoDateText.h"
#include "core/schema/tables/IndexKeys.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

namespace {

// SQLite gives dates and times as text, PostgreSQL as values; text is read
// without Qt's format parser, every row passing here.
QDate dateOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? core::db::isoDate(QStringView(value.toString()))
                                                : value.toDate();
}

// Also reads DelkaProstoje, a duration stored as a time of day.
QTime timeOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? core::db::isoTime(QStringView(value.toString()))
                                                : value.toTime();
}

} // namespace

// Checks validity, not order: with first after last the period still counts, and its two
// conditions then match no row.
bool DowntimeRows::hasPeriod(QDate first, QDate last)
{
    return first.isValid() && last.isValid();
}

std::vector<DowntimeRow> DowntimeRows::read(const core::db::Connection &connection,
                                            const core::data::TableDataset *list, QDate first,
                                            QDate last, bool machineData)
{
    // Placeholders are positional, so each condition has to add its values in the same step as its
    // text. The clause ends up inside the subselect on StrSledPro, where unqualified column names
    // cannot clash with those of the joined tables.
    QStringList where;
    QVariantList values;
    // A list that is closed or unfiltered adds no condition. The brackets keep an OR inside the
    // filter from reaching past the AND that joins the period.
    if (list && list->isActive() && list->isFiltered())
        if (const auto shown = list->shownCondition(); shown && !shown->sql.isEmpty()) {
            where << u'(' + shown->sql + u')';
            values << shown->values;
        }
    if (hasPeriod(first, last)) {
        where << u"(VyrDat >= ? AND VyrDat <= ?)"_s;
        values << first << last;
    }
    // Collation text goes straight after the column name, so the join compares keys the way the
    // named index does.
    const QString machineKey = core::schema::keyCollation(u"Stroje"_s, u"byEvidCisloAsc"_s, 0);
    const QString typeKey = core::schema::keyCollation(u"CisProstoj"_s, u"byDefault"_s, 0);
    // Machines and types are unique by their keys: joined, each row once.
    const std::unique_ptr<core::db::ResultRows> rows = connection.select(
        u"SELECT p.EvidCisStroje, p.VyrDat, p.CasProstOd, p.CasProstDo, p.TypProstoje, "
        u"p.DelkaProstoje, "_s
            + (machineData ? u"s.Nazev, s.NaklStredisko"_s : u"NULL, NULL"_s)
            + u", t.Typ, t.Nazev, t.Priorita FROM (SELECT * FROM StrSledPro"_s
            + (where.isEmpty() ? QString() : u" WHERE "_s + where.join(u" AND "_s)) + u") p "_s
            + (machineData
                   ? u"LEFT JOIN Stroje s ON s.EvidCislo"_s + machineKey + u" = p.EvidCisStroje "_s
                   : QString())
            + u"LEFT JOIN CisProstoj t ON t.Typ"_s + typeKey
            + u" = p.TypProstoje ORDER BY p.EvidCisStroje"_s
            + core::schema::keyCollation(u"StrSledPro"_s, u"byVyrDat"_s, 0)
            + u", p.VyrDat, p.CasProstOd"_s,
        values);
    std::vector<DowntimeRow> read;
    while (rows->next()) {
        DowntimeRow row;
        row.machine = rows->value(0).toString();
        row.day = dateOf(rows->value(1));
        row.from = timeOf(rows->value(2));
        row.to = timeOf(rows->value(3));
        row.type = rows->value(4).toString();
        const QTime length = timeOf(rows->value(5));
        // The time of day is the length: 01:30 is 5,400,000 ms, which gives 1.5 hours. An
        // unreadable or missing length counts as 0.
        row.lengthHours = length.isValid() ? length.msecsSinceStartOfDay() / 3'600'000.0 : 0.0;
        // Without machineData the query selects two NULLs here, so both texts are empty and the
        // type's columns keep positions 8 to 10.
        row.machineName = rows->value(6).toString();
        row.costCentre = rows->value(7).toString();
        // The left join leaves t.Typ null when no type matches, which tells an unknown type from a
        // known one with an empty name.
        row.typeKnown = !row.type.isEmpty() && !rows->value(8).isNull();
        row.typeName = rows->value(9).toString();
        row.priority = rows->value(10).toInt();
        read.push_back(std::move(row));
    }
    return read;
}

QString DowntimeRows::filterLine(const core::data::TableDataset *list, QDate first, QDate last)
{
    const QString text = list && list->isFiltered() ? list->filterText() : QString();
    if (!hasPeriod(first, last))
        return u"[Filtr : "_s + text + u']';
    // The dates follow the user's locale because this text is for reading; the query binds the
    // dates themselves.
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    const QString period = u"[VyrDat] >= '"_s + first.toString(format) + u"' AND [VyrDat] <= '"_s
        + last.toString(format) + u'\'';
    // With a filter text F and a period P the line is "[Filtr : (F) AND (P)]"; without a filter
    // text it is "[Filtr : P]".
    return u"[Filtr : "_s + (text.isEmpty() ? period : u'(' + text + u") AND ("_s + period + u')')
        + u']';
}

} // namespace maintenance::registers
