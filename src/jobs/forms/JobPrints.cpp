/*
 * Prints the job list and the traveller by lending live datasets to a report that stays registered
 * between calls. Each print sets up the datasets' order or filter, hangs data and element handlers
 * on the report, runs it through the services, and then a scope guard takes everything off again.
 * The handlers and data objects refer to locals of the running call, so none of them may stay on
 * the report afterwards. Without reporting services every public operation does nothing.
 */
#include "jobs/forms/JobPrints.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/modules/TDMzak.h"
#include "jobs/JobPrintLayouts.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"
#include "ui/forms/ScreenServices.h"

#include <QLocale>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace jobs::forms {

namespace {

core::modules::TDMzak &jobsModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMzak>();
}

// The sub-assemblies with their job: "ZakH.<field>" is the job's field, any
// other the row's. Only the current row, or every row of the cursor.
class TravellerData final : public reporting::ReportData
{
public:
    // Both members stand on the same dataset: m_rows walks it when all rows are printed, while
    // m_cursor reads the row the dataset already stands on. Neither dataset is owned, so both must
    // outlive this object.
    TravellerData(core::data::Dataset &rows, core::data::Dataset &job, bool currentOnly)
        : m_rows(rows)
        , m_cursor(rows)
        , m_job(job)
        , m_currentOnly(currentOnly)
    {
    }

    // With currentOnly the dataset is not moved, so the user's row stays current. An empty dataset
    // is at its end at once and yields no row.
    void first() override
    {
        if (m_currentOnly)
            m_done = m_cursor.isEmpty();
        else
            m_rows.first();
    }
    void next() override
    {
        if (m_currentOnly)
            m_done = true;
        else
            m_rows.next();
    }
    bool eof() const override { return m_currentOnly ? m_done : m_rows.eof(); }
    int row() const override { return m_currentOnly ? 0 : m_rows.row(); }
    // The single row has index 0, so seek(0) makes it readable again and seek(1) already counts as
    // past the end.
    void seek(int row) override
    {
        if (m_currentOnly)
            m_done = row > 0;
        else
            m_rows.seek(row);
    }
    // The prefix is cut off before the lookup: "ZakH.AktTermin" reads AktTermin of the job, plain
    // "AktTermin" that of the sub-assembly. The comparison is case-sensitive.
    QVariant value(const QString &field) const override
    {
        if (field.startsWith(jobPrefix))
            return m_job.field(field.mid(jobPrefix.size())).value();
        return m_currentOnly ? m_cursor.field(field).value() : m_rows.value(field);
    }
    QString displayText(const QString &field, const QString &format) const override
    {
        // A job's field is shown in its own display form; the format passed in applies to the
        // row's fields.
        if (field.startsWith(jobPrefix))
            return m_job.field(field.mid(jobPrefix.size())).displayText();
        if (m_currentOnly) {
            const core::data::Field &f = m_cursor.field(field);
            return format.isEmpty() ? f.displayText() : core::data::formatValue(f.value(), f.type(), format);
        }
        return m_rows.displayText(field, format);
    }

private:
    static inline const QString jobPrefix = QStringLiteral("ZakH.");
    reporting::DatasetReportData m_rows;
    core::data::Dataset &m_cursor;
    core::data::Dataset &m_job;
    bool m_currentOnly;
    // Used in the single-row mode, where it stands in for the dataset's own end. first() sets it
    // from the dataset, so a pass starts there.
    bool m_done = false;
};

// Two decimals in the default locale, so 8.5 becomes "8,50" where the comma is the decimal sign.
QString number(double value)
{
    return QLocale().toString(value, 'f', 2);
}

} // namespace

JobPrints::JobPrints(core::AppContext &context, reporting::ReportingServices *services)
    : m_context(context)
    , m_services(services)
{
}

bool JobPrints::available() const
{
    return m_services != nullptr;
}

// Registers a layout the first time its key is asked for and hands back the same report
// afterwards. Any key other than listKey gets the traveller's layout, so a third report needs its
// own case here.
reporting::Report &JobPrints::report(const QString &key)
{
    reporting::TfrmTisky &tisky = m_services->frmTisky();
    if (reporting::Report *known = tisky.reportForKey(key))
        return *known;
    return tisky.registerReport(key, key == JobPrintLayouts::listKey ? JobPrintLayouts::jobList()
                                                                     : JobPrintLayouts::traveller());
}

void JobPrints::printJobList(const QString &userFilter)
{
    if (!available())
        return;
    core::modules::TDMzak &dm = jobsModule(m_context);
    core::data::TableDataset &jobs = dm.fftZakH;
    // An input that returns no value does not stop the print; the list then runs with "8,5".
    const QString typed = m_context.prompt.input(tr("Parametr"), tr("Denní kapacita v hodinách"),
                                                 u"8,5"_s)
                              .value_or(u"8,5"_s);
    // Read before the switch to byDatum, because the guard below needs the earlier name to put the
    // order back.
    const QString index = jobs.indexName();
    jobs.setIndexName(u"byDatum"_s);
    const JobListCapacity capacity(jobs, typed);
    reporting::Report &list = report(JobPrintLayouts::listKey);
    reporting::DatasetReportData data(jobs);
    reporting::DatasetReportData rows(dm.fftZakR);
    list.setData(&data);
    list.setSource(u"ZakR"_s, &rows);
    using Element = reporting::ElementPrint;
    using Band = reporting::BandPrint;
    // The date comes from the band being printed, so one handler serves each due date and month. A
    // value that is no date reaches the figures as an invalid QDate.
    const auto day = [](Band &band) { return band.value(u"AktTermin"_s).toDate(); };
    auto &events = list.events.beforeElement;
    // Keys are the names of layout elements and must match them. The functions hold capacity by
    // reference, which is sound only while this call runs.
    const QHash<QString, std::function<QString(const QDate &)>> figures{
        {u"ppvPlanDen"_s, [&](const QDate &d) { return number(capacity.plannedOn(d)); }},
        {u"ppvKapacita"_s, [&](const QDate &) { return number(capacity.daily()); }},
        {u"ppvRozdilDen"_s, [&](const QDate &d) { return number(capacity.differenceOn(d)); }},
        {u"ppvPlanMesic"_s, [&](const QDate &d) { return number(capacity.plannedIn(d)); }},
        {u"ppvKapacitaMesic"_s, [&](const QDate &d) { return number(capacity.capacityIn(d)); }},
        {u"ppvRozdilMesic"_s, [&](const QDate &d) { return number(capacity.differenceIn(d)); }},
        {u"ppvDny"_s, [&](const QDate &d) { return QString::number(capacity.daysIn(d)); }},
    };
    for (auto it = figures.begin(); it != figures.end(); ++it) {
        // Copied into the handler, since the loop's local is gone by the time the report calls it.
        const auto figure = it.value();
        events.insert(it.key(), [figure, day](Band &band, Element &e) { e.text = figure(day(band)); });
    }
    // Without a user filter both the text and its label are hidden, so no empty caption is
    // printed.
    events.insert(u"ppmFiltr8"_s, [userFilter](Band &, Element &e) {
        e.text = userFilter;
        e.visible = !userFilter.isEmpty();
    });
    events.insert(u"ppLabelFiltr"_s,
                  [userFilter](Band &, Element &e) { e.visible = !userFilter.isEmpty(); });
    // Declared after capacity, data and rows, so it runs before they are destroyed, also when
    // printing throws. The report outlives this call and would otherwise keep pointers to dead
    // objects. A handler added above must be removed here too.
    const auto putBack = qScopeGuard([&] {
        for (auto it = figures.begin(); it != figures.end(); ++it)
            events.remove(it.key());
        events.remove(u"ppmFiltr8"_s);
        events.remove(u"ppLabelFiltr"_s);
        list.setData(nullptr);
        list.setSource(u"ZakR"_s, nullptr);
        jobs.setIndexName(index);
    });
    reporting::PrintJob job;
    job.report = &list;
    job.lists = {&jobs};
    m_services->print(job);
}

void JobPrints::printTraveller(bool allMarked)
{
    if (!available())
        return;
    core::modules::TDMzak &dm = jobsModule(m_context);
    core::data::TableDataset &rows = dm.fftZakR;
    reporting::Report &traveller = report(JobPrintLayouts::travellerKey);
    // Marked rows are selected by a filter on the dataset itself, so the walk over all rows in
    // TravellerData meets just those. For the current row no filter is set, which leaves the
    // cursor where the user put it.
    if (allMarked) {
        rows.setFilterText(u"[JePruvodka] = true"_s);
        rows.setFiltered(true);
    }
    TravellerData data(rows, dm.fftZakH, !allMarked);
    reporting::DatasetReportData operations(dm.fftZakOp);
    traveller.setData(&data);
    traveller.setSource(u"ZakOp"_s, &operations);
    // Fills one element with the whole material list, one line per record: code "A1", name "Plate"
    // and quantity 4 give "A1  Plate  4". The records are read when the element is about to print,
    // and the dataset is opened then if need be. An empty list gives an empty text.
    traveller.events.beforeElement.insert(
        u"ppmMaterial"_s, [&dm](reporting::BandPrint &, reporting::ElementPrint &e) {
            QStringList lines;
            core::data::TableDataset &material = dm.nxZakMat;
            if (!material.isActive())
                material.open();
            for (material.first(); !material.eof(); material.next())
                lines.append(material[u"KodMat"_s].asString() + u"  "_s
                             + material[u"NazevLookUp"_s].asString() + u"  "_s
                             + material[u"Mnozstvi"_s].displayText());
            e.text = lines.join(u'\n');
        });
    const auto putBack = qScopeGuard([&] {
        traveller.events.beforeElement.remove(u"ppmMaterial"_s);
        traveller.setData(nullptr);
        traveller.setSource(u"ZakOp"_s, nullptr);
        if (allMarked) {
            rows.setFiltered(false);
            rows.setFilterText({});
        }
    });
    reporting::PrintJob job;
    job.report = &traveller;
    m_services->print(job);
}

void JobPrints::editTemplate(const QString &key)
{
    if (!available())
        return;
    // Called for its side effect: the key must be registered before the designer is asked to open
    // it.
    report(key);
    m_services->frmTisky().editTemplate(key);
}

// Goes straight to the template store, so the report need not be registered first.
void JobPrints::resetTemplate(const QString &key)
{
    if (available())
        m_services->templates().resetTemplate(key);
}

} // namespace jobs::forms
