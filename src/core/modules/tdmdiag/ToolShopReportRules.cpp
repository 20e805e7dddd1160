#include "core/modules/tdmdiag/ToolShopReportRules.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/Guards.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDMdiag.h"
#include "core/services/DayFraction.h"

#include <QLocale>

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;
using data::FieldType;

namespace {

const QString reportKey = u"OsobniCislo;Datum;Smena"_s;
const QString machines = u"Stroje"_s;

double dayNumber(const QDateTime &day)
{
    return services::toDayNumber(day);
}

} // namespace

ToolShopReportRules::ToolShopReportRules(TDMdiag &dm)
    : m_dm(dm)
    , m_sources(dm.context())
{
    data::TableDataset &headers = dm.fftDenVykH;
    data::TableDataset &rows = dm.fftDenVykR;
    rows.setIndexName(u"byDefault"_s);
    rows.setMaster(&headers, reportKey);
    dm.fftDenVykRAll.setIndexName(u"byDefault"_s);
    dm.fftNapojDenVyk.setIndexName(u"byDefault"_s);
    dm.fftNapojDenVyk.setMaster(&rows, reportKey + u";PorVyk"_s);
    dm.fftNapojDenVykH.setIndexFieldNames(reportKey);
    dm.fftNapojDenVykH.setMaster(&headers, reportKey);
    dm.fftPlanStroj.setIndexName(u"byEvidCislo&Datum"_s);
    dm.fftPlanStroj.setMaster(&rows, u"EvidCislo"_s);
    dm.fftPlanStroj.setFilterText(u"JeVynech=false"_s);
    dm.fftPlanStroj.setFiltered(true);
    attach(rows);
    attach(dm.fftDenVykRAll);
    setUpTotal(dm);

    using Spec = tdm::LookupSources::Spec;
    const FieldType text = FieldType::String;
    m_sources.addLookup(headers,
                        {u"JmenoLookUp"_s, text, 20, u"Pracovnici"_s, u"byOsobniCislo"_s,
                         u"OsobniCislo"_s, u"Jmeno"_s});
    m_sources.addLookup(headers,
                        {u"PrijmeniLookUp"_s, text, 30, u"Pracovnici"_s, u"byOsobniCislo"_s,
                         u"OsobniCislo"_s, u"Prijmeni"_s});
    headers.addCalculatedField(u"JmenoCalc"_s, text, 51);
    headers.addCalculatedField(u"DenCalc"_s, text, 10);
    headers.addCalculatedField(u"SumDobaPraceCalc"_s, FieldType::Time);
    headers.events.onCalcFields += [&dm](Dataset &report) {
        report[u"JmenoCalc"_s] =
            report[u"JmenoLookUp"_s].asString() + u' ' + report[u"PrijmeniLookUp"_s].asString();
        const QDate day = report[u"Datum"_s].asDateTime().date();
        report[u"DenCalc"_s] = day.isValid() ? QLocale().toString(day, u"ddd"_s) : QString();
        report[u"SumDobaPraceCalc"_s] = services::timeOfFraction(dm.SumDobaPrace);
    };
    for (data::TableDataset *cursor : {&rows, &dm.fftDenVykRAll}) {
        const Spec lookUps[] = {
            {u"KodProfsLookUp"_s, text, 5, u"Pracovnici"_s, u"byOsobniCislo"_s, u"OsobniCislo"_s,
             u"KodProfs"_s},
            {u"NazevLookUp"_s, text, 50, machines, u"byEvidCisloAsc"_s, u"EvidCislo"_s, u"Nazev"_s},
        };
        for (const Spec &spec : lookUps)
            m_sources.addLookup(*cursor, spec);
    }
    dm.fftDenVykRAll.addCalculatedField(u"JmenoLookUp"_s, text, 51);
    dm.fftDenVykRAll.events.onCalcFields += [this](Dataset &row) {
        row[u"JmenoLookUp"_s] = m_sources.workerName(row[u"OsobniCislo"_s].value());
    };
}

void ToolShopReportRules::attach(data::TableDataset &rows)
{
    rows.setIdentificationFields(u"PorVyk;EvidCislo"_s);
    rows.events.onNewRecord += [this](Dataset &row) { newRow(row); };
    rows[u"EvidCislo"_s].onChange += [this](Field &number) {
        checkTool(number, u"byEvidCisloAsc"_s, TDMdiag::tr("Kód nástroje není v číselníku."));
    };
    rows[u"JineEvCis"_s].onChange += [this](Field &number) {
        checkTool(number, u"byJineEvidCislo"_s, TDMdiag::tr("Jiný kód nástroje není v číselníku."));
    };
    for (const QString &time : {u"CasStart"_s, u"CasKon"_s, u"DatKon"_s}) {
        rows[time].onChange += [this](Field &changed) { updateWorkingTime(changed.dataset()); };
    }
    rows.events.beforePost += [this](Dataset &row) {
        if (const auto time = workingTimeOf(row); time && *time >= 1)
            data::refuse(m_dm.context().prompt,
                         TDMdiag::tr("Doba práce musí být kratší než 24 hodin."));
        // A row started through the whole-table cursor gets its number once
        // its report is known.
        if (row[u"PorVyk"_s].isNull())
            row[u"PorVyk"_s] = rowsOf(reportOf(row)) + 1;
        const QString tool = row[u"EvidCislo"_s].asString();
        if (tool.isEmpty()
            || m_sources.value(machines, u"byEvidCisloAsc"_s, {tool}, u"EvidCislo"_s).isNull())
            return;
        row[u"JineEvCis"_s] =
            m_sources.value(machines, u"byEvidCisloAsc"_s, {tool}, u"JineEvidCislo"_s);
    };
    rows.events.afterPost += [this](Dataset &row) { sumReport(reportOf(row)); };
    rows.events.beforeDelete += [this](Dataset &row) { m_deletedReport = reportOf(row); };
    rows.events.afterDelete += [this](Dataset &) { sumReport(m_deletedReport); };
}

QVariantList ToolShopReportRules::reportOf(const Dataset &row)
{
    return {row[u"OsobniCislo"_s].value(), row[u"Datum"_s].value(), row[u"Smena"_s].value()};
}

int ToolShopReportRules::rowsOf(const QVariantList &report)
{
    for (const QVariant &part : report) {
        if (part.isNull())
            return 0;
    }
    data::TableDataset &rows = m_sources.cursor(u"DenVykR"_s, u"byDefault"_s);
    rows.setRange(report, report);
    if (!rows.isActive())
        rows.open();
    rows.refresh();
    return rows.recordCount();
}

void ToolShopReportRules::newRow(Dataset &row)
{
    row[u"DatKon"_s] = row[u"Datum"_s].value();
    const QVariantList report = reportOf(row);
    if (!report.contains(QVariant()))
        row[u"PorVyk"_s] = rowsOf(report) + 1;
}

void ToolShopReportRules::checkTool(Field &number, const QString &index, const QString &refusal)
{
    const QString tool = number.asString();
    if (tool.isEmpty())
        return;
    const QString key = index == u"byEvidCisloAsc"_s ? u"EvidCislo"_s : u"JineEvidCislo"_s;
    if (!m_sources.value(machines, index, {tool}, key).isNull())
        return;
    number.dataset().cancel();
    data::refuse(m_dm.context().prompt, refusal);
}

std::optional<double> ToolShopReportRules::workingTime(const QDateTime &reportDay,
                                                       const QVariant &start, const QVariant &end,
                                                       const QDateTime &endDay)
{
    if (!reportDay.isValid() || !endDay.isValid())
        return std::nullopt;
    // An empty time is midnight at the start of the day.
    const auto fraction = [](const QVariant &time) {
        return time.isNull() ? 0.0 : services::fractionOfDay(time.toTime());
    };
    const double from = fraction(start);
    const double to = fraction(end);
    const double days = dayNumber(endDay) - dayNumber(reportDay);
    // Work over midnight counts the whole days between the dates.
    if (days > 0)
        return days + (to - from);
    if (days == 0 && to > from)
        return to - from;
    return std::nullopt;
}

std::optional<double> ToolShopReportRules::workingTimeOf(const Dataset &row)
{
    return workingTime(row[u"Datum"_s].asDateTime(), row[u"CasStart"_s].value(),
                       row[u"CasKon"_s].value(), row[u"DatKon"_s].asDateTime());
}

void ToolShopReportRules::updateWorkingTime(Dataset &row)
{
    // A day or more does not fit the time of day it is held in; the post
    // refuses it.
    const std::optional<double> time = workingTimeOf(row);
    if (time && *time < 1)
        row[u"DobaPrace"_s] = services::timeOfFraction(*time);
}

// The rows' report, not the header's current one: a row stored through the
// whole-table cursor sums its own report.
void ToolShopReportRules::setUpTotal(TDMdiag &dm)
{
    const db::Dialect &dialect = dm.context().connection.dialect();
    const auto id = [&dialect](const QString &name) { return dialect.identifier(name); };
    dm.Query.setSql(u"SELECT %1 FROM %2 WHERE %3 = :OsobniCislo AND %4 = :Datum AND %5 = :Smena"_s
                        .arg(id(u"DobaPrace"_s), id(u"DenVykR"_s), id(u"OsobniCislo"_s),
                             id(u"Datum"_s), id(u"Smena"_s)));
    dm.Query.declareField(u"DobaPrace"_s, FieldType::Time);
}

void ToolShopReportRules::sumReport(const QVariantList &report)
{
    double total = 0;
    if (!report.contains(QVariant())) {
        data::QueryDataset &times = m_dm.Query;
        // New parameters read an open query again; the same ones need a refresh.
        if (times.isActive() && times.params() == report) {
            times.refresh();
        } else {
            times.setParams(report);
            if (!times.isActive())
                times.open();
        }
        for (times.first(); !times.eof(); times.next())
            total += services::fractionOfDay(times[u"DobaPrace"_s].asTime());
    }
    m_dm.SumDobaPrace = total;
    if (m_dm.fftDenVykH.isActive())
        m_dm.fftDenVykH.refresh();
}

} // namespace core::modules::tdmdiag
