/*
 * Reads what a plan print needs beside the list and answers the list's own fields together with
 * those derived from these facts. The constructor copies the condition the list shows at that
 * moment and the detail queries reuse it, so the list has to be filtered before a PlanPrintData is
 * built from it. attach() opens the detail queries on its first call and lends them to the report,
 * while PlanItemReportData passes plain fields through and works out the others row by row.
 * PlanReportBinding holds both for one print and detaches the report before they are destroyed.
 */
#include "maintenance/planprints/PlanPrintData.h"

#include "core/data/DisplayFormat.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "maintenance/planprints/PlanBandRules.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

// The plan item a detail row (alias d) belongs to, among the list's items.
QString shownItem(const QString &condition)
{
    // The condition lands inside the EXISTS, so it must be empty or start with " AND ". Even when
    // it is empty, the test drops detail rows whose item has no row in Plan.
    return u" WHERE EXISTS (SELECT 1 FROM Plan WHERE Plan.EvidCisloStroje = d.IDstroje"
           " AND Plan.DruhUdrzby = d.IDprof AND Plan.PC = d.ProfPC"_s
        + condition + u')';
}

// The names value() answers itself, matched without regard to case. A name added here needs its
// own branch there: without one it reaches the last return and yields the kind's preparation text.
const QStringList computed = {
    u"CisPracPri"_s,  u"GroupCalc"_s,     u"TrvaniLookUp"_s, u"ImplHodin"_s,     u"TypUdrKind"_s,
    u"IDprofPopis"_s, u"PopisPriprava"_s, u"NazevStred"_s,   u"ZodOsobaJmeno"_s, u"SumaProfHod"_s,
    u"DenCelkem"_s,   u"CELEJMENO"_s,     u"JePlan"_s,
};

// Must agree with the names attach() registers, because the binding's destructor clears the report
// by this list; a source left out would stay in the report as a dangling pointer.
const QStringList sources = {u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s, u"HlasPP"_s};

} // namespace

// Leaves m_shown and the hour tables empty, so itemHours() answers 0 and dayTotals() an empty
// list.
PlanPrintData::PlanPrintData(core::db::Connection &connection)
    : m_connection(connection)
{
    loadFacts();
}

PlanPrintData::PlanPrintData(core::db::Connection &connection, const core::data::TableDataset &plan)
    : m_connection(connection)
{
    // Without a condition, or with an empty one, m_shown and m_values both stay empty and the
    // details cover the whole Plan table.
    if (const auto shown = plan.shownCondition(); shown && !shown->sql.isEmpty()) {
        // The brackets hold an OR together: "a OR b" becomes " AND (a OR b)" and cannot loosen the
        // item match in front of it.
        m_shown = u" AND ("_s + shown->sql + u')';
        m_values = shown->values;
    }
    loadFacts();
    QSqlQuery hours =
        connection.exec(u"SELECT d.IDstroje, d.IDprof, d.ProfPC, SUM(d.Hodiny)"
                        " FROM PlanProfs d"_s
                            + shownItem(m_shown) + u" GROUP BY d.IDstroje, d.IDprof, d.ProfPC"_s,
                        m_values);
    while (hours.next())
        m_itemHours.insert(
            itemKey(hours.value(0).toString(), hours.value(1).toString(), hours.value(2)),
            hours.value(3).toDouble());
    // One row per date and profession code: two items on one day needing 2 and 1 workers of the
    // same profession give 3. MAX merely picks the name, which is not in the GROUP BY, and the
    // LEFT JOIN keeps a code that has no name.
    QSqlQuery days = connection.exec(
        u"SELECT d.Datum, MAX(p.NazevProfs), SUM(d.PocPrac), SUM(d.Hodiny) FROM PlanProfs d"
        " LEFT JOIN Profese p ON p.KodProfs = d.KodProfs"_s
            + shownItem(m_shown) + u" GROUP BY d.Datum, d.KodProfs ORDER BY d.Datum, d.KodProfs"_s,
        m_values);
    // Appending keeps the query's order, so a day's professions stand in order of their code. The
    // time part is dropped because the lookup is by QDate.
    while (days.next())
        m_dayTotals[days.value(0).toDateTime().date()].push_back(
            {days.value(1).toString(), days.value(2).toInt(), days.value(3).toDouble()});
}

void PlanPrintData::loadFacts()
{
    QSqlQuery kinds = m_connection.exec(
        u"SELECT Nazev, ImplHodin, TypUdr, Popis, PopisPriprava FROM StupneUdrzby"_s);
    while (kinds.next())
        m_kinds.insert(kinds.value(0).toString(),
                       {kinds.value(1).toDouble(), kinds.value(2).toString(),
                        kinds.value(3).toString(), kinds.value(4).toString()});
    // The LEFT JOIN keeps a machine without a matching cost centre; its null name is stored as an
    // empty string, which is also the answer for an unknown machine.
    QSqlQuery centres =
        m_connection.exec(u"SELECT s.EvidCislo, n.Nazev FROM Stroje s"
                          " LEFT JOIN NaklStrediska n ON n.Kod = s.NaklStredisko"_s);
    while (centres.next())
        m_costCentres.insert(centres.value(0).toString(), centres.value(1).toString());
}

PlanPrintData::~PlanPrintData() = default;

QString PlanPrintData::itemKey(const QString &machine, const QString &kind, const QVariant &pc)
{
    // The separator keeps neighbouring parts apart: "M1" with "2R" and "M12" with "R" would
    // otherwise share a key. The number goes in as text, so an integer 3 and a string "3" find the
    // same item.
    return machine + u'\x1f' + kind + u'\x1f' + pc.toString();
}

// The returned reference survives later calls, because a growing m_queries moves the pointers and
// not the datasets. m_values is bound to whatever text comes in, so that text must contain m_shown
// exactly once.
core::data::QueryDataset &PlanPrintData::query(const QString &sql)
{
    auto dataset = std::make_unique<core::data::QueryDataset>(m_connection);
    dataset->setSql(sql);
    dataset->setParams(m_values);
    dataset->open();
    m_queries.push_back(std::move(dataset));
    return *m_queries.back();
}

void PlanPrintData::attach(reporting::Report &report)
{
    // The datasets are opened once and reused if attach() is called again. The report receives raw
    // pointers, so this object must outlive their use.
    if (m_sources.empty()) {
        const QString where = shownItem(m_shown);
        // Each query sorts by machine, kind and number first, which keeps the rows of one item
        // together. In "HlasPP" the condition is applied in the subquery, where the plan's columns
        // still have their own names, and "1 = 1" gives its leading AND something to follow. The
        // inner join there leaves out items without a failure report.
        const std::pair<QString, QString> queries[] = {
            {u"PlanProfs"_s,
             u"SELECT d.IDstroje, d.IDprof, d.ProfPC, d.KodProfs, p.NazevProfs AS NazevProfsLookUp,"
             " d.PocPrac, d.Hodiny FROM PlanProfs d"
             " LEFT JOIN Profese p ON p.KodProfs = d.KodProfs"_s
                 + where + u" ORDER BY d.IDstroje, d.IDprof, d.ProfPC, d.KodProfs"_s},
            {u"PlanPrac"_s,
             u"SELECT d.IDstroje, d.IDprof, d.ProfPC, d.KodProfs, d.OsobniCislo, d.Hodiny, d.Popis,"
             " w.Jmeno AS JmenoLookUp, w.Prijmeni AS PrijmeniLookUp FROM PlanPrac d"
             " LEFT JOIN Pracovnici w ON w.OsobniCislo = d.OsobniCislo"_s
                 + where
                 + u" ORDER BY d.IDstroje, d.IDprof, d.ProfPC, d.KodProfs, d.OsobniCislo"_s},
            {u"PlanMat"_s,
             u"SELECT d.IDstroje, d.IDprof, d.ProfPC, d.KodMat, m.NazevMat AS NazevMatLookUp,"
             " d.Mnozstvi, m.Jednotka AS JednotkaLookUp, d.Mnozstvi * m.Cena AS CenaMatCalc"
             " FROM PlanMat d LEFT JOIN MatCis m ON m.KodMat = d.KodMat"_s
                 + where + u" ORDER BY d.IDstroje, d.IDprof, d.ProfPC, d.KodMat"_s},
            // The failure report each listed item was planned from.
            {u"HlasPP"_s,
             u"SELECT d.IDstroje, d.IDprof, d.ProfPC, h.PorHlas, h.Popis FROM (SELECT"
             " EvidCisloStroje AS IDstroje, DruhUdrzby AS IDprof, PC AS ProfPC, PorHlas FROM Plan"_s
                 + (m_shown.isEmpty() ? QString() : u" WHERE 1 = 1"_s + m_shown)
                 + u") d JOIN Hlaseni h ON h.PorHlas = d.PorHlas"
                   " ORDER BY d.IDstroje, d.IDprof, d.ProfPC"_s},
        };
        for (const auto &[name, sql] : queries)
            m_sources.push_back({name, std::make_unique<reporting::DatasetReportData>(query(sql))});
    }
    for (const Source &source : m_sources)
        report.setSource(source.name, source.rows.get());
}

QString PlanPrintData::userFullName(core::modules::TDM &dm)
{
    return dm.context()
        .connection.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
        .toString();
}

// The pointer leads into m_kinds, which is filled only during construction, so it stays valid as
// long as this object. An unknown name gives null.
const PlanPrintData::Kind *PlanPrintData::kind(const QString &name) const
{
    const auto it = m_kinds.constFind(name);
    return it == m_kinds.cend() ? nullptr : &*it;
}

QString PlanPrintData::costCentreName(const QString &machine) const
{
    return m_costCentres.value(machine);
}

const std::vector<PlanPrintData::DayTotal> &PlanPrintData::dayTotals(const QDate &day) const
{
    // A shared empty list, so that a day without work can also be answered by reference.
    static const std::vector<DayTotal> none;
    const auto it = m_dayTotals.constFind(day);
    return it == m_dayTotals.cend() ? none : *it;
}

double PlanPrintData::itemHours(const QString &machine, const QString &kind,
                                const QVariant &pc) const
{
    return m_itemHours.value(itemKey(machine, kind, pc));
}

PlanItemReportData::PlanItemReportData(reporting::ReportData &plan, const PlanPrintData &facts,
                                       bool overPlan)
    : m_plan(plan)
    , m_facts(facts)
    , m_overPlan(overPlan)
{
}

bool PlanItemReportData::isComputed(const QString &field)
{
    return computed.contains(field, Qt::CaseInsensitive);
}

// Fields outside the computed list go straight to the plan. The rest are worked out from the
// current row's machine, kind and number at each call, so nothing has to be refreshed when the row
// changes.
QVariant PlanItemReportData::value(const QString &field) const
{
    if (!isComputed(field))
        return m_plan.value(field);
    const QString machine = m_plan.value(u"EvidCisloStroje"_s).toString();
    const QString kindName = m_plan.value(u"DruhUdrzby"_s).toString();
    const QVariant pc = m_plan.value(u"PC"_s);
    const auto is = [&field](const char16_t *name) {
        return field.compare(QStringView(name), Qt::CaseInsensitive) == 0;
    };
    if (is(u"CisPracPri"))
        return PlanBandRules::workOrderNumber(machine, kindName, pc);
    if (is(u"GroupCalc"))
        return PlanBandRules::summaryItemKey(m_plan.value(u"DatumP"_s), machine, kindName, pc);
    if (is(u"JePlan"))
        return m_overPlan;
    if (is(u"CELEJMENO"))
        return m_facts.userName;
    if (is(u"NazevStred"))
        return m_facts.costCentreName(machine);
    if (is(u"ZodOsobaJmeno"))
        return QString(m_plan.value(u"JmenoZodOsobyLookUp"_s).toString() + u' '
                       + m_plan.value(u"PrijmeniZodOsobyLookUp"_s).toString());
    if (is(u"SumaProfHod"))
        return m_facts.itemHours(machine, kindName, pc);
    // Builds one line per profession; 3 workers with 7.5 hours end in "3   7.50" where the locale
    // uses a decimal point. A day without professions gives an empty text.
    if (is(u"DenCelkem")) {
        QStringList lines;
        for (const PlanPrintData::DayTotal &t :
             m_facts.dayTotals(m_plan.value(u"DatumP"_s).toDateTime().date()))
            lines.append(t.profession + u"   "_s + QString::number(t.workers) + u"   "_s
                         + QLocale().toString(t.hours, 'f', 2));
        return lines.join(u'\n');
    }
    // The fields from here on need the maintenance kind. If it is unknown they are an invalid
    // QVariant, so a missing duration differs from a duration of 0.
    const PlanPrintData::Kind *kind = m_facts.kind(kindName);
    if (!kind)
        return {};
    if (is(u"TrvaniLookUp") || is(u"ImplHodin"))
        return kind->hours;
    if (is(u"TypUdrKind"))
        return kind->type;
    if (is(u"IDprofPopis"))
        return kind->description;
    // Only PopisPriprava is left here, since isComputed() has already turned away names outside
    // the list.
    return kind->preparation;
}

QString PlanItemReportData::displayText(const QString &field, const QString &format) const
{
    if (!isComputed(field))
        return m_plan.displayText(field, format);
    const QVariant v = value(field);
    // The format applies to the computed hours and durations alone; texts and the JePlan flag
    // ignore it.
    if (v.metaType().id() == QMetaType::Double)
        return core::data::formatValue(v, core::schema::FieldType::Float, format);
    return v.toString();
}

// m_facts is declared before m_rows, which keeps a reference to it. Building it runs the queries,
// so the list's filter must be final by now.
PlanReportBinding::PlanReportBinding(reporting::Report &report, core::db::Connection &connection,
                                     const core::data::TableDataset &plan,
                                     reporting::ReportData &rows, const QString &userName)
    : m_report(report)
    , m_facts(connection, plan)
    , m_rows(rows, m_facts)
{
    m_facts.userName = userName;
    m_facts.attach(report);
    report.setData(&m_rows);
}

// The body runs before the members are destroyed, so the report lets go of the rows and sources
// while they still exist.
PlanReportBinding::~PlanReportBinding()
{
    m_report.setData(nullptr);
    for (const QString &name : sources)
        m_report.setSource(name, nullptr);
}

const QStringList &PlanReportBinding::sourceNames()
{
    return sources;
}

} // namespace maintenance::planprints
