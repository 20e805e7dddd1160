/*
 * Fills a machine's extra data rows (StrExUd) from two sources. takeOverGroup() adds the codes of
 * a data group through the dataset, as rows with name, format and group but no value. copyTo()
 * works in SQL alone and brings the values along from another machine. Both add only codes not
 * held yet and leave existing rows as they are.
 */
#include "machines/card/MachineExtData.h"

#include "core/schema/tables/IndexKeys.h"
#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "machines/card/DetailRows.h"

#include <QSqlQuery>

#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace machines::card {

QString MachineExtData::valueFieldOf(const QString &format)
{
    // Compared trimmed and case aside, so " num " gives hNum; a format not listed gives an empty
    // string.
    static const std::pair<QString, QString> fields[] = {
        {u"Num"_s, u"hNum"_s},        {u"Boolean"_s, u"hBool"_s}, {u"Date"_s, u"hDate"_s},
        {u"String40"_s, u"hStr40"_s}, {u"Memo"_s, u"hMemo"_s},    {u"Link"_s, u"hLink"_s}};
    for (const auto &[name, field] : fields)
        if (format.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return field;
    return {};
}

int MachineExtData::takeOverGroup(core::data::Dataset &values, core::db::Connection &connection,
                                  const QString &group)
{
    if (group.isEmpty())
        return 0;
    QStringList codes;
    std::map<QString, std::pair<QVariant, QVariant>> items;
    // The left join keeps a code that has no StrExCiUd row; its name and format are then null.
    QSqlQuery rows = connection.exec(
        u"SELECT v.KodUdaje, d.NazevUdaje, d.Format FROM StrExVybSkup v "
        u"LEFT JOIN StrExCiUd d ON "_s
            + u"d.KodUdaje"_s + core::schema::keyCollation(u"StrExCiUd"_s, u"byDefault"_s)
            + u" = v.KodUdaje WHERE "_s + u"v.SkupUdaju"_s
            + core::schema::keyCollation(u"StrExVybSkup"_s, u"byDefault"_s)
            + u" = ? ORDER BY v.KodUdaje"_s,
        {group});
    while (rows.next()) {
        const QString code = rows.value(0).toString();
        codes << code;
        items[code] = {rows.value(1), rows.value(2)};
    }
    // The codes passed to the fill function come from this same list, so items.at() finds each of
    // them.
    return DetailRows::addMissing(values, connection, u"KodUdaje"_s, codes,
                                  [&items, &group](core::data::Dataset &row, const QString &code) {
                                      row[u"NazevUdaje"_s] = items.at(code).first;
                                      row[u"Format"_s] = items.at(code).second;
                                      row[u"SkupUdaju"_s] = group;
                                  });
}

int MachineExtData::copyTo(core::db::Connection &connection, const QString &source,
                           const QString &target)
{
    // Copying a machine onto itself, case aside, is no work and reports 0.
    if (target.isEmpty() || target.compare(source, Qt::CaseInsensitive) == 0)
        return 0;
    core::db::SaveScope scope(connection);
    const auto machine = [](const QString &column) -> QString {
        return column + core::schema::keyCollation(u"Stroje"_s, u"byEvidCisloAsc"_s);
    };
    // The source's group is taken only where the target has none, NULL or empty; a group already
    // set stays.
    connection.exec(u"UPDATE Stroje SET SkupUdaju = (SELECT s.SkupUdaju FROM Stroje s WHERE "_s
                        + machine(u"s.EvidCislo"_s) + u" = ?) WHERE "_s + machine(u"EvidCislo"_s)
                        + u" = ? AND (SkupUdaju IS NULL OR SkupUdaju = '')"_s,
                    {source, target});
    // The position picks the key column whose collation applies: 0 for the machine number, 1 for
    // the code.
    const auto value = [](const QString &column, int position) -> QString {
        return column + core::schema::keyCollation(u"StrExUd"_s, u"byDefault"_s, position);
    };
    // With A and B at the source and A at the target, only B is inserted and the result is 1. The
    // bound values follow the order of the marks: the new rows' machine, the machine read from,
    // then the one checked for existing codes.
    QSqlQuery copied = connection.exec(
        u"INSERT INTO StrExUd (EvidCisStroje, KodUdaje, NazevUdaje, Format, hNum, hBool, hDate, "
        u"hStr40, hMemo, hLink, SkupUdaju) "
        u"SELECT ?, s.KodUdaje, s.NazevUdaje, s.Format, s.hNum, s.hBool, s.hDate, s.hStr40, "
        u"s.hMemo, s.hLink, s.SkupUdaju FROM StrExUd s "
        u"WHERE "_s
            + value(u"s.EvidCisStroje"_s, 0)
            + u" = ? AND s.KodUdaje IS NOT NULL AND s.KodUdaje <> '' "
              u"AND NOT EXISTS (SELECT 1 FROM StrExUd t WHERE "_s
            + value(u"t.EvidCisStroje"_s, 0) + u" = ? AND "_s + value(u"t.KodUdaje"_s, 1) + u" = "_s
            + value(u"s.KodUdaje"_s, 1) + u')',
        {target, source, target});
    // Counts the inserted rows only; a group taken over by the update above does not show in the
    // result.
    const int written = copied.numRowsAffected();
    scope.commit();
    return written;
}

} // namespace machines::card
