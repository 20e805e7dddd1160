/*
 * Builds one grouped SELECT over the maintenance records and adds totals and percentages to each
 * result row. query() is the entry: it turns the choice into field names, has statement() write
 * the text, binds the period and the rights, declares the columns and hooks in the calculation.
 * When a row is calculated, the handler copies its sums into Sums, derive() does the arithmetic
 * without touching the database, and the results go back into the row. The lists of names and
 * expressions are matched by position or exact name, so they have to change together.
 */
#include "maintenance/register/CostSummary.h"

#include "core/data/Field.h"
#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "core/services/Money.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

using core::services::Money;

// The sums of the statement in the order of Sums; a repair is TypUdr "Oprava".
const char *const sumExpressions[] = {
    "SUM(IntNaklady)",
    "SUM(ExtNaklady)",
    "SUM(MatNaklady)",
    "SUM(ProstojNaklady)",
    "SUM(Prostoj)",
    "SUM(Trvani)",
    "SUM(SumaClovHod)",
    "SUM(TrvaniMinPlan)",
    "SUM(CASE WHEN EvidCisloStroje > '' THEN 1 ELSE 0 END)",
    "SUM(CASE WHEN TypUdr = 'Oprava' THEN IntNaklady ELSE 0 END)",
    "SUM(CASE WHEN TypUdr = 'Oprava' THEN ExtNaklady ELSE 0 END)",
    "SUM(CASE WHEN TypUdr = 'Oprava' THEN MatNaklady ELSE 0 END)",
    "SUM(CASE WHEN TypUdr = 'Oprava' THEN ProstojNaklady ELSE 0 END)",
    "SUM(CASE WHEN TypUdr = 'Oprava' THEN Prostoj ELSE 0 END)",
    "SUM(CASE WHEN TypUdr = 'Oprava' THEN Trvani ELSE 0 END)",
    "SUM(CASE WHEN TypUdr = 'Oprava' THEN 1 ELSE 0 END)",
};

// The negated test also turns away NaN, so a zero, negative or undefined base gives no value. A
// part of 3 over a base of 12 gives 25.
std::optional<double> share(double part, double base)
{
    if (!(base > 0))
        return std::nullopt;
    return part / base * 100;
}

double number(const core::data::Dataset &row, const QString &field)
{
    return row[field].asFloat();
}

} // namespace

// An entry's place is its number in a Choice, so inserting or moving one changes what a given
// number selects. The captions are only marked for translation here.
const std::array<CostSummary::Entry, 20> &CostSummary::entries()
{
    static const std::array<Entry, 20> all{{
        {u"EvidCisloStroje", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Evid.č.")},
        {u"DruhUdrzby", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Druh údržby")},
        {u"NaklStredisko", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Nákladové středisko")},
        {u"BodOdstavky", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Bod odstávky")},
        {u"Umisteni", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Umístění")},
        {u"Utvar", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Útvar")},
        {u"RizikoS", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Riziko")},
        {u"Typ1S", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ1 stroje")},
        {u"Typ2S", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ2 stroje")},
        {u"Typ3S", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ3 stroje")},
        {u"Typ4S", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ4 stroje")},
        {u"AutomotiveTyp", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "AutomotiveTyp")},
        {u"TypOpr1", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "TpOpr1")},
        {u"TypOpr2", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "TpOpr2")},
        {u"TypOpr3", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "TpOpr3")},
        {u"TypOpr4", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "TpOpr4")},
        {u"TypOpr5", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "TpOpr5")},
        {u"TypOpr6", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "TpOpr6")},
        {u"TypUdr", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ údržby")},
        {u"TypProstoje", QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Typ prostoje")},
    }};
    return all;
}

QStringList CostSummary::grouping(const Choice &choice)
{
    const auto field = [](int position) {
        return QString::fromUtf16(entries()[std::size_t(position - 1)].field);
    };
    // A first entry out of range empties the result even when the second is usable, and query()
    // then returns null.
    if (choice.first < 1 || choice.first > int(entries().size()))
        return {};
    QStringList fields{field(choice.first)};
    // A second entry past the list is dropped, leaving one level: 3 and 25 group by NaklStredisko
    // alone, as do 3 and 3.
    if (choice.twoLevels() && choice.second <= int(entries().size()))
        fields << field(choice.second);
    return fields;
}

// Each name stands at the same index as its expression in sumExpressions, and statement() pairs
// them by it. The ending matters too, as query() makes a column ending in Naklady a money field.
const QStringList &CostSummary::sumColumns()
{
    static const QStringList names{
        u"IntNaklady"_s,
        u"ExtNaklady"_s,
        u"MatNaklady"_s,
        u"ProstojNaklady"_s,
        u"Prostoj"_s,
        u"Trvani"_s,
        u"SumaClovHod"_s,
        u"TrvaniMinPlan"_s,
        u"Akci"_s,
        u"OprIntNaklady"_s,
        u"OprExtNaklady"_s,
        u"OprMatNaklady"_s,
        u"OprProstojNaklady"_s,
        u"OprProstoj"_s,
        u"OprTrvani"_s,
        u"Oprav"_s,
    };
    return names;
}

const QStringList &CostSummary::calculatedColumns()
{
    static const QStringList names{
        u"Sum1"_s,     u"Sum2"_s,          u"SumOpr1"_s,       u"SumOpr2"_s,
        u"ProcOpr1"_s, u"ProcOpr2"_s,      u"ProcOpr3"_s,      u"ProcOpr4"_s,
        u"ProcOpr5"_s, u"ProcOpr6"_s,      u"ProcOpr7"_s,      u"ProcOpr8"_s,
        u"ProcOpr9"_s, u"ClovMinCelkem"_s, u"PlanHodCelkem"_s, u"Nazev"_s,
    };
    return names;
}

// Needs at least one grouping field, since GROUP BY is joined from the list. The period's dates
// are placeholders, while field names and the rights condition go in as text.
QString CostSummary::statement(const QStringList &grouping, const QString &rights)
{
    QStringList columns;
    for (qsizetype level = 0; level < grouping.size(); ++level)
        columns << grouping[level] + u" AS Klic"_s + QString::number(level + 1);
    for (qsizetype at = 0; at < sumColumns().size(); ++at)
        columns << QString::fromLatin1(sumExpressions[at]) + u" AS "_s + sumColumns()[at];
    QString sql =
        u"SELECT "_s + columns.join(u", "_s) + u" FROM Udrzby WHERE Datum >= ? AND Datum < ?"_s;
    // The brackets keep an OR inside the rights from reaching past the period test, because AND
    // binds tighter than OR in SQL.
    if (!rights.trimmed().isEmpty())
        sql += u" AND ("_s + rights + u')';
    return sql + u" GROUP BY "_s + grouping.join(u", "_s);
}

// The first total includes the downtime costs, the second leaves them out. With internal 100,
// external 50, material 30 and downtime costs 20 they are 200 and 180; if internal repairs of 45
// are the only repair costs, the first three shares are 22.5, 25 and 45.
CostSummary::Derived CostSummary::derive(const Sums &s)
{
    Derived d;
    d.sum1 = s.internal + s.external + s.material + s.downtimeCosts;
    d.sum2 = s.internal + s.external + s.material;
    d.repairSum1 = s.repairInternal + s.repairExternal + s.repairMaterial + s.repairDowntimeCosts;
    d.repairSum2 = s.repairInternal + s.repairExternal + s.repairMaterial;
    d.shares = {share(d.repairSum1, d.sum1),
                share(d.repairSum2, d.sum2),
                share(s.repairInternal, s.internal),
                share(s.repairExternal, s.external),
                share(s.repairMaterial, s.material),
                share(s.repairDowntimeCosts, s.downtimeCosts),
                share(s.repairDowntime, s.downtime),
                share(s.repairDuration, s.duration),
                share(double(s.repairs), double(s.records))};
    // The default rounding mode takes a half to the even number.
    d.personMinutes = qint64(std::nearbyint(s.personHours * 60));
    // Without planned minutes the value stays unset rather than 0. For 100 minutes, 1.666 hours
    // times 100 rounds to 167, giving 1.67; std::round takes halves away from zero, unlike the
    // rounding above.
    if (s.plannedMinutes > 0)
        d.plannedHours = std::round(double(s.plannedMinutes) / 60 * 100) / 100;
    return d;
}

CostSummary::CostSummary(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::unique_ptr<core::data::QueryDataset>
CostSummary::query(const Choice &choice, const Period &period,
                   const core::filter::SqlCondition &rights)
{
    const QStringList fields = grouping(choice);
    if (fields.isEmpty())
        return nullptr;
    auto query = std::make_unique<core::data::QueryDataset>(m_connection, u"qNaklady"_s);
    query->setSql(statement(fields, rights.sql));
    // The upper bound is exclusive: a period ending on 31 March tests Datum < 1 April 00:00. If
    // either end is missing the other is ignored, and the wide fixed bounds keep the statement and
    // its two parameters the same.
    const QDate from = period.whole() ? QDate(1900, 1, 1) : *period.from;
    // A record late on the last day still counts.
    const QDate after = period.whole() ? QDate(2200, 1, 2) : period.to->addDays(1);
    // The values follow the order of the question marks in the text: the period's two first, then
    // those of the rights.
    query->setParams(QVariantList{from.startOfDay(), after.startOfDay()} + rights.values);
    for (qsizetype level = 0; level < fields.size(); ++level)
        query->declareField(u"Klic"_s + QString::number(level + 1), core::data::FieldType::String,
                            50);
    // Money sums stay money (stored in ten-thousandths).
    for (const QString &column : sumColumns()) {
        // The handler reads these three with asInt(). What is neither a count nor ends in Naklady,
        // such as Prostoj or SumaClovHod, becomes a Float.
        const bool count =
            column == u"Akci"_s || column == u"Oprav"_s || column == u"TrvaniMinPlan"_s;
        query->declareField(column,
                            column.endsWith(u"Naklady"_s) ? core::data::FieldType::Currency
                                : count                   ? core::data::FieldType::Integer
                                                          : core::data::FieldType::Float);
    }
    for (const QString &column : calculatedColumns()) {
        const bool money = column.startsWith(u"Sum"_s);
        query->addCalculatedField(column,
                                  column == u"Nazev"_s ? core::data::FieldType::String
                                      : money          ? core::data::FieldType::Currency
                                      : column == u"ClovMinCelkem"_s
                                      ? core::data::FieldType::Integer
                                      : core::data::FieldType::Float,
                                  column == u"Nazev"_s ? 50 : 0);
    }
    // The machine's name when a level is the machine.
    const int machineLevel = int(fields.indexOf(u"EvidCisloStroje"_s)) + 1;
    // The level is 0 when no grouping field is the machine, because indexOf gives -1; otherwise it
    // is the number in Klic1 or Klic2. Names once loaded are kept for later queries of this
    // object.
    if (machineLevel > 0 && m_machineNames.isEmpty()) {
        QSqlQuery names = m_connection.exec(u"SELECT EvidCislo, Nazev FROM Stroje"_s);
        while (names.next())
            m_machineNames.insert(names.value(0).toString(), names.value(1).toString());
    }
    // The handler holds its own copy because the returned query may outlive this object; a QHash
    // shares its data, so the copy is cheap.
    const QHash<QString, QString> machineNames = m_machineNames;
    query->events.onCalcFields += [machineLevel, machineNames](core::data::Dataset &row) {
        Sums s;
        s.internal = number(row, u"IntNaklady"_s);
        s.external = number(row, u"ExtNaklady"_s);
        s.material = number(row, u"MatNaklady"_s);
        s.downtimeCosts = number(row, u"ProstojNaklady"_s);
        s.downtime = number(row, u"Prostoj"_s);
        s.duration = number(row, u"Trvani"_s);
        s.personHours = number(row, u"SumaClovHod"_s);
        s.plannedMinutes = row[u"TrvaniMinPlan"_s].asInt();
        s.records = row[u"Akci"_s].asInt();
        s.repairInternal = number(row, u"OprIntNaklady"_s);
        s.repairExternal = number(row, u"OprExtNaklady"_s);
        s.repairMaterial = number(row, u"OprMatNaklady"_s);
        s.repairDowntimeCosts = number(row, u"OprProstojNaklady"_s);
        s.repairDowntime = number(row, u"OprProstoj"_s);
        s.repairDuration = number(row, u"OprTrvani"_s);
        s.repairs = row[u"Oprav"_s].asInt();
        const Derived d = derive(s);
        row[u"Sum1"_s] = QVariant::fromValue(Money::fromDouble(d.sum1));
        row[u"Sum2"_s] = QVariant::fromValue(Money::fromDouble(d.sum2));
        row[u"SumOpr1"_s] = QVariant::fromValue(Money::fromDouble(d.repairSum1));
        row[u"SumOpr2"_s] = QVariant::fromValue(Money::fromDouble(d.repairSum2));
        // A share without a usable base is written as null, which keeps it apart from a true 0 per
        // cent.
        for (std::size_t at = 0; at < d.shares.size(); ++at)
            row[u"ProcOpr"_s + QString::number(at + 1)] =
                d.shares[at] ? QVariant(*d.shares[at]) : QVariant();
        row[u"ClovMinCelkem"_s] = d.personMinutes;
        row[u"PlanHodCelkem"_s] = d.plannedHours ? QVariant(*d.plannedHours) : QVariant();
        // A machine number not found gives an empty name, the default of QHash::value().
        if (machineLevel > 0)
            row[u"Nazev"_s] =
                machineNames.value(row[u"Klic"_s + QString::number(machineLevel)].asString());
    };
    return query;
}

} // namespace maintenance::performed
