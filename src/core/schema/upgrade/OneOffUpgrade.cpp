/*
 * Converts stored data in two separate passes, each inside one transaction that also sets its own
 * completion flag through ParamRow. start() replaces accented Czech code values with plain ones,
 * in table columns and in saved filter texts, and reports failure through the prompt. start2()
 * fills whole-minute columns from the older hours columns and shows a log of values too long to
 * convert. It handles no exceptions, so a failure there reaches the caller.
 */
#include "core/schema/upgrade/OneOffUpgrade.h"

#include "core/db/Transaction.h"
#include "core/log/VypisLog.h"
#include "core/schema/SqlNames.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/schema/upgrade/TextReplacements.h"

#include <utility>
#include <vector>

namespace core::schema {

using namespace Qt::StringLiterals;

namespace {

using Mapping = std::vector<std::pair<QString, QString>>;

// The mapping is a function-local static, built once on first use. Returning a reference is sound
// because it lives until the program ends; the step table in convertValues() keeps such
// references.
const Mapping &readingTypes()
{
    static const Mapping m{{u"Stavový"_s, u"Stav"_s}, {u"Nápočtový"_s, u"Napocet"_s}};
    return m;
}

const Mapping &states()
{
    static const Mapping m{
        {u"Výroba"_s, u"Vyroba"_s}, {u"Údržba"_s, u"Udrzba"_s}, {u"Po opravě"_s, u"Po oprave"_s}};
    return m;
}

const Mapping &maintenanceTypes()
{
    static const Mapping m{{u"Stupňovitá"_s, u"Stupnovita"_s},
                           {u"Nestupňovitá"_s, u"Nestupnovita"_s}};
    return m;
}

// The hour fields are converted while they fit the 16-bit minute fields.
constexpr double maxHours = 1092.25;

// Whole minutes of an hours column, ties to even, computed alike by both
// backends so that every row is converted by one statement.
QString minutesSql(const QString &hours)
{
    // An hours value of 1.51 becomes 90.6, whose floor is 90 and whose remainder 0.6 rounds it up
    // to 91.
    const QString minutes = u"(%1 * 60)"_s.arg(hours);
    const QString whole = u"floor(%1)"_s.arg(minutes);
    // At a remainder of exactly 0.5 the parity of the floor decides: 0.375 h is 22.5 and stays at
    // 22, while 0.125 h is 7.5 and becomes 8. The space in "% 2" matters, because "%2" would be
    // taken as a placeholder by arg().
    return u"CAST(%1 + CASE WHEN %2 - %1 > 0.5 THEN 1 WHEN %2 - %1 < 0.5 THEN 0 ELSE CAST(%1 AS "
           u"INTEGER) % 2 END "
           "AS INTEGER)"_s.arg(whole, minutes);
}

} // namespace

OneOffUpgrade::OneOffUpgrade(db::Connection &connection, log::VypisLog &log, Prompt &prompt)
    : m_connection(connection)
    , m_log(log)
    , m_prompt(prompt)
{
}

// The flag is written before the commit, so it is stored together with the converted data and
// never ahead of it. An exception on the way skips the commit and ends in the message and a false
// result.
bool OneOffUpgrade::start()
{
    try {
        db::Transaction transaction(m_connection);
        convertValues();
        convertFilters();
        ParamRow(m_connection).setValue(u"JazMutUpg"_s, true);
        transaction.commit();
        return true;
    } catch (const std::exception &) {
        m_prompt.error(u"Error merge. Try again or call servis!"_s);
        return false;
    }
}

// Running it again finds nothing to change, since no new value equals an old one.
void OneOffUpgrade::convertValues()
{
    const struct
    {
        const char16_t *table;
        const char16_t *field;
        const Mapping &mapping;
    } steps[] = {
        {u"Stroje", u"TypOdectu", readingTypes()},
        {u"Stroje", u"Stav", states()},
        {u"Plan", u"TypUdr", maintenanceTypes()},
        {u"Udrzby", u"TypUdr", maintenanceTypes()},
        {u"UdrzbyA", u"TypUdr", maintenanceTypes()},
        {u"StupneUdrzby", u"TypUdr", maintenanceTypes()},
        {u"StupneUdrzbyA", u"TypUdr", maintenanceTypes()},
        {u"StrojeProf", u"TypUdr", maintenanceTypes()},
        {u"DenikDg", u"TypOdectu", readingTypes()},
        {u"DenikDgDav", u"TypOdectu", readingTypes()},
        {u"PohNastr", u"Stav", states()},
        {u"PohNastr", u"MinStav", states()},
        {u"CisDrPnastr", u"Stav", states()},
    };
    // Table and field names go into the SQL text as quoted identifiers because they cannot be
    // bound; the values are bound in placeholder order, new value first.
    for (const auto &step : steps) {
        const QString table = m_connection.dialect().identifier(QString::fromUtf16(step.table));
        const QString field = m_connection.dialect().identifier(QString::fromUtf16(step.field));
        // Only a value equal to an old one, case and accents included, changes.
        for (const auto &[old, plain] : step.mapping) {
            m_connection.exec(
                u"UPDATE %1 SET %2 = ? WHERE %2 = ? COLLATE cz_bin"_s.arg(table, field),
                {plain, old});
        }
    }
}

// Filter texts hold the old words inside longer conditions, so an equality UPDATE cannot reach
// them and each text is rewritten in memory.
void OneOffUpgrade::convertFilters()
{
    const Mapping replacements{
        {u"Stupňovitá"_s, u"Stupnovita"_s}, {u"Nestupňovitá"_s, u"Nestupnovita"_s},
        {u"Stavový"_s, u"Stav"_s},          {u"Nápočtový"_s, u"Napocet"_s},
        {u"Výroba"_s, u"Vyroba"_s},         {u"Údržba"_s, u"Udrzba"_s},
        {u"po opravě"_s, u"Po oprave"_s},
    };
    struct Row
    {
        qint64 id;
        QVariant filter;
        QVariant condition;
    };
    // All rows are read before the first UPDATE, so the table is not modified while the SELECT is
    // still being stepped through.
    std::vector<Row> rows;
    QSqlQuery query =
        m_connection.exec(u"SELECT %1, Filter, Podminka FROM UISFiltr"_s.arg(sqlnames::rowId));
    while (query.next())
        rows.push_back({query.value(0).toLongLong(), query.value(1), query.value(2)});
    for (const Row &row : rows) {
        // Each column is handled on its own: nulls stay null, and an unchanged text causes no
        // write.
        for (const auto &[field, value] :
             {std::pair{u"Filter"_s, row.filter}, std::pair{u"Podminka"_s, row.condition}}) {
            if (value.isNull())
                continue;
            const QString text = value.toString();
            const QString replaced = replaceTokens(text, replacements);
            if (replaced != text) {
                m_connection.exec(
                    u"UPDATE UISFiltr SET %1 = ? WHERE %2 = ?"_s.arg(field, sqlnames::rowId),
                    {replaced, row.id});
            }
        }
    }
}

// The log window opens only after the commit, so a waiting user does not hold the transaction
// open.
void OneOffUpgrade::start2()
{
    db::Transaction transaction(m_connection);
    kindMinutes();
    recordMinutes();
    ParamRow(m_connection).setValue(u"JazMutUpg2"_s, true);
    transaction.commit();
    if (!m_log.isEmpty())
        m_log.showModal();
}

void OneOffUpgrade::kindMinutes()
{
    // The order must match the SELECT below, where part 0 is read from column 1 and part 1 from
    // column 2.
    const struct
    {
        const char16_t *hours;
        const char16_t *minutes;
        const char16_t *label;
    } parts[] = {{u"ImplHodin", u"TrvaniMin", u"Trvani"}, {u"Prostoj", u"ProstojMin", u"Prostoj"}};
    // Hours past what the minute fields hold stay as they are, each named in the log.
    QSqlQuery tooLong = m_connection.exec(
        u"SELECT Nazev, ImplHodin, Prostoj FROM StupneUdrzby WHERE ImplHodin >= ? OR Prostoj >= ? "
        "ORDER BY Nazev COLLATE cz_ci, %1"_s.arg(sqlnames::rowId),
        {maxHours, maxHours});
    while (tooLong.next()) {
        for (int part = 0; part < 2; ++part) {
            // A row is selected when either value is too long, so each is tested again. With
            // ImplHodin 1200 and Prostoj 2, only Trvani is logged; a null reads as 0 and is
            // skipped.
            if (tooLong.value(1 + part).toDouble() >= maxHours) {
                m_log.append(u"Druh údržby : "_s + tooLong.value(0).toString() + u" - "_s
                             + QString::fromUtf16(parts[part].label) + u" > 1092,25!!!"_s);
            }
        }
    }
    // The limit of 1092.25 hours equals 65535 minutes, the largest unsigned 16-bit value. Zero,
    // negative and null hours fail the condition and leave the minutes column untouched.
    for (const auto &part : parts) {
        const QString hours = QString::fromUtf16(part.hours);
        m_connection.exec(u"UPDATE StupneUdrzby SET %1 = %2 WHERE %3 > 0 AND %3 < ?"_s.arg(
                              QString::fromUtf16(part.minutes), minutesSql(hours), hours),
                          {maxHours});
    }
    professionMinutes(
        u"StupneUdrzbyProfs"_s,
        u"EXISTS (SELECT 1 FROM StupneUdrzby o WHERE o.Nazev = t.IDprof COLLATE cz_ci)"_s);
    // A worker row needs both its profession row and that row's maintenance kind, hence the join.
    professionMinutes(u"StupneUdrzbyPrac"_s,
                      u"EXISTS (SELECT 1 FROM StupneUdrzbyProfs o JOIN StupneUdrzby k "
                      "ON k.Nazev = o.IDprof COLLATE cz_ci WHERE o.IDprof = t.IDprof COLLATE cz_ci "
                      "AND o.KodProfs = t.KodProfs COLLATE cz_ci)"_s);
}

// Does for the Udrzby records what kindMinutes() does for the kinds, matching owners by machine,
// kind and ProfPC together.
void OneOffUpgrade::recordMinutes()
{
    for (const auto &[hours, minutes] :
         {std::pair{u"Trvani"_s, u"TrvaniMin"_s}, std::pair{u"Prostoj"_s, u"ProstojMin"_s}})
        m_connection.exec(
            u"UPDATE Udrzby SET %1 = %2 WHERE %3 > 0"_s.arg(minutes, minutesSql(hours), hours));
    professionMinutes(
        u"UdrzbyProfs"_s,
        u"EXISTS (SELECT 1 FROM Udrzby o WHERE o.EvidCisloStroje = t.IDstroje COLLATE cz_ci "
        "AND o.DruhUdrzby = t.IDprof COLLATE cz_ci AND o.ProfPC = t.ProfPC)"_s);
    professionMinutes(
        u"UdrzbyPrac"_s,
        u"EXISTS (SELECT 1 FROM UdrzbyProfs o JOIN Udrzby r ON r.EvidCisloStroje = o.IDstroje "
        "COLLATE cz_ci AND r.DruhUdrzby = o.IDprof COLLATE cz_ci AND r.ProfPC = o.ProfPC "
        "WHERE o.IDstroje = t.IDstroje COLLATE cz_ci AND o.IDprof = t.IDprof COLLATE cz_ci "
        "AND o.ProfPC = t.ProfPC AND o.KodProfs = t.KodProfs COLLATE cz_ci)"_s);
}

// The owner condition is SQL text that refers to the updated row as t, so the alias is fixed by
// the callers' strings. Rows for which it finds no owner keep their Minuty unchanged.
void OneOffUpgrade::professionMinutes(const QString &table, const QString &owner)
{
    m_connection.exec(u"UPDATE %1 AS t SET Minuty = %2 WHERE t.Hodiny > 0 AND %3"_s.arg(
        table, minutesSql(u"t.Hodiny"_s), owner));
}

} // namespace core::schema
