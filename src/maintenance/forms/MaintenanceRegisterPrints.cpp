/*
 * Prints a performed maintenance, or lists of them, by joining report layouts with live datasets.
 * report() finds or builds the layout for a print, and print() picks the rows and detail sources,
 * attaches them, runs the job and detaches them again. The reports stay registered in the print
 * form between calls, while the attached data lives just as long as one print() call. The work
 * order is the exception: it borrows the plan's report and reads the maintenance record through an
 * adapter with renamed fields.
 */
#include "maintenance/forms/MaintenanceRegisterPrints.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMrep.h"
#include "maintenance/plan/forms/PlanPrints.h"
#include "maintenance/planprints/PlanPrintData.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/MaintenanceListLayouts.h"
#include "reporting/reports/PrintPatterns.h"
#include "ui/forms/ScreenServices.h"

#include <QHash>
#include <QScopeGuard>

#include <optional>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using Print = MaintenanceRegisterPrints::Print;
using Column = reporting::ListColumn;

// One line of the print table. The caption is kept untranslated and passed to tr() when a layout
// is built; columns is a function pointer for the same reason, so headings are translated when it
// is called rather than at program start.
struct PrintEntry
{
    Print print;
    QString report; // the report form's name
    QString key;
    const char *caption;
    bool landscape;
    std::vector<Column> (*columns)();
};

constexpr auto right = Qt::AlignRight | Qt::AlignVCenter;
const QString day = QStringLiteral("dd.mm.yyyy");
const QString clock = QStringLiteral("hh:nn");
const QString hundredths = QStringLiteral("0.00");

// The record's machine, kind, number and day, which the one-record prints
// begin with.
std::vector<Column> recordKey()
{
    return {{u"EvidCisloStroje"_s, MaintenanceRegisterPrints::tr("Evidenční č."), 22},
            {u"NazevStroje"_s, MaintenanceRegisterPrints::tr("Název"), 40},
            {u"DruhUdrzby"_s, MaintenanceRegisterPrints::tr("Druh údržby"), 25},
            {u"ProfPC"_s, MaintenanceRegisterPrints::tr("PC"), 10, {}, right},
            {u"Datum"_s, MaintenanceRegisterPrints::tr("Datum"), 20, day}};
}

// The five key columns followed by times, duration and description, nine in all. A change in
// recordKey() therefore shows here and in ewoColumns() alike.
std::vector<Column> recordColumns()
{
    std::vector<Column> columns = recordKey();
    columns.insert(columns.end(),
                   {{u"Zacatek"_s, MaintenanceRegisterPrints::tr("Začátek"), 12, clock},
                    {u"Konec"_s, MaintenanceRegisterPrints::tr("Konec"), 12, clock},
                    {u"Trvani"_s, MaintenanceRegisterPrints::tr("Trvání"), 14, hundredths, right},
                    {u"Popis40"_s, MaintenanceRegisterPrints::tr("Popis40(z prov.údržby)"), 45}});
    return columns;
}

std::vector<Column> oneLineColumns()
{
    return {{u"Datum"_s, MaintenanceRegisterPrints::tr("Datum"), 20, day},
            {u"EvidCisloStroje"_s, MaintenanceRegisterPrints::tr("Evidenční č."), 22},
            {u"NazevStroje"_s, MaintenanceRegisterPrints::tr("Název"), 45},
            {u"DruhUdrzby"_s, MaintenanceRegisterPrints::tr("Druh údržby"), 30},
            {u"TypUdr"_s, MaintenanceRegisterPrints::tr("Typ údržby"), 20},
            {u"Trvani"_s, MaintenanceRegisterPrints::tr("Trvání"), 14, hundredths, right},
            {u"Prostoj"_s, MaintenanceRegisterPrints::tr("Prostoj"), 14, hundredths, right},
            {u"CelkNakladyCalc"_s, MaintenanceRegisterPrints::tr("Náklady_celkem"), 22, hundredths,
             right},
            {u"Popis40"_s, MaintenanceRegisterPrints::tr("Popis40(z prov.údržby)"), 60}};
}

// Extends the one-line list, so a column added there appears here too.
std::vector<Column> detailedColumns()
{
    std::vector<Column> columns = oneLineColumns();
    // Index 5 is the place after TypUdr and before Trvani, so start and end stand just ahead of
    // the duration. Adding or removing one of the first five one-line columns means changing this
    // number.
    columns.insert(columns.begin() + 5,
                   {{u"Zacatek"_s, MaintenanceRegisterPrints::tr("Začátek"), 12, clock},
                    {u"Konec"_s, MaintenanceRegisterPrints::tr("Konec"), 12, clock}});
    columns.push_back({u"Poznamka"_s, MaintenanceRegisterPrints::tr("Poznámka"), 60});
    return columns;
}

// These fields are read from the nxEWO row that print() looks up, not from the maintenance record
// itself.
std::vector<Column> ewoColumns()
{
    std::vector<Column> columns = recordKey();
    columns.push_back({u"PorHlas"_s, MaintenanceRegisterPrints::tr("Hlášení"), 15, {}, right});
    return columns;
}

// Starts with the kind, matching the byDruhUdrzbyAsc order that print() requests for this report.
std::vector<Column> kpiColumns()
{
    return {{u"DruhUdrzby"_s, MaintenanceRegisterPrints::tr("Druh údržby"), 30},
            {u"EvidCisloStroje"_s, MaintenanceRegisterPrints::tr("Evidenční č."), 22},
            {u"NazevStroje"_s, MaintenanceRegisterPrints::tr("Název"), 45},
            {u"DatumPlan"_s, MaintenanceRegisterPrints::tr("Plán.datum"), 20, day},
            {u"Datum"_s, MaintenanceRegisterPrints::tr("Datum"), 20, day},
            {u"RozdilDatumCalc"_s, MaintenanceRegisterPrints::tr("Rozdíl dnů"), 16, {}, right}};
}

// Built on first use and kept for the rest of the run, so references returned by entry() stay
// valid. The work order has no line here because its key and report come from PlanPrints.
const std::vector<PrintEntry> &entries()
{
    static const std::vector<PrintEntry> all = {
        {Print::Record, u"rProvUdr"_s, u"ProvUdr"_s,
         QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Aktuální údržba"), false, recordColumns},
        {Print::OneLineList, u"rUdrzby"_s, u"Udrzby1r"_s,
         QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Soupis provedených údržeb - jednořádkový"),
         true, oneLineColumns},
        // The report menu's detailed list: its body (the kinds have "rDudrzby").
        {Print::DetailedList, u"rUdrzbyPodr"_s, u"UdrzbyPodr"_s,
         QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "Soupis provedených údržeb - podrobný"), true,
         detailedColumns},
        {Print::Ewo, u"rEWO"_s, u"EWO"_s,
         QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "EWO formulář"), false, ewoColumns},
        {Print::Kpi, u"rKPI"_s, u"KPI"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUdrzby", "KPI"), true,
         kpiColumns},
    };
    return all;
}

const PrintEntry &entry(Print print)
{
    for (const PrintEntry &e : entries())
        if (e.print == print)
            return e;
    // An unlisted print falls back to the first line, Record. That is why key() and report() deal
    // with WorkOrder before they call entry().
    return entries().front();
}

// The plan's work order reads a plan row; a performed maintenance names
// some of the same things otherwise.
class AsPlanRow final : public reporting::ReportData
{
public:
    explicit AsPlanRow(const core::data::Dataset &record)
        : m_record(record)
    {
    }
    void first() override { m_record.first(); }
    void next() override { m_record.next(); }
    bool eof() const override { return m_record.eof(); }
    int row() const override { return m_record.row(); }
    void seek(int row) override { m_record.seek(row); }
    // Reading a value and formatting it must use the same renaming, otherwise a field could be
    // found by one and missed by the other.
    QVariant value(const QString &field) const override { return m_record.value(renamed(field)); }
    QString displayText(const QString &field, const QString &format) const override
    {
        return m_record.displayText(renamed(field), format);
    }

private:
    // Maps a plan field to the record's field: a request for DatumP reads DatumPlan. Names outside
    // the table pass through unchanged, so fields named alike in both need no line.
    static QString renamed(const QString &field)
    {
        static const QHash<QString, QString> names{{u"Nazev"_s, u"NazevStroje"_s},
                                                   {u"DatumP"_s, u"DatumPlan"_s},
                                                   {u"PC"_s, u"ProfPC"_s},
                                                   {u"TypUdrLookUp"_s, u"TypUdr"_s}};
        return names.value(field, field);
    }

    // Limits the report to the list's current record, which suits a work order for one
    // maintenance.
    reporting::CurrentReportData m_record;
};

} // namespace

// Keeps references to both arguments, so the context and the printing services must outlive this
// object.
MaintenanceRegisterPrints::MaintenanceRegisterPrints(core::AppContext &context,
                                                     reporting::ReportingServices &prints)
    : m_context(context)
    , m_prints(prints)
{
}

// The key under which the template functions find a print; for the work order it is the plan's
// key, so both share one template.
QString MaintenanceRegisterPrints::key(Print print)
{
    if (print == Print::WorkOrder)
        return machines::PlanPrints::workOrderKey;
    return entry(print).key;
}

// Returns a report ready for printing or template editing. One whose built-in layout already has a
// detail band or groups is used as it stands; otherwise a list layout is generated from the
// entry's columns and registered.
reporting::Report &MaintenanceRegisterPrints::report(Print print)
{
    if (print == Print::WorkOrder)
        return machines::PlanPrints::workOrderReport(m_prints);
    const PrintEntry &e = entry(print);
    reporting::TfrmTisky &form = m_prints.frmTisky();
    // A report the form gives a body of its own (lines or group lines).
    if (reporting::Report *known = form.reportForKey(e.key);
        known && (known->builtInLayout().detail.exists() || !known->builtInLayout().groups.empty()))
        return *known;
    reporting::ListLayout::Options options;
    options.orientation = e.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const bool list = print == Print::OneLineList || print == Print::DetailedList;
    // The KPI and the two lists carry a filter line, and the KPI alone a period. Record and EWO
    // describe a single maintenance and get neither.
    options.filter = print == Print::Kpi || list;
    options.period = print == Print::Kpi;
    reporting::ReportLayout layout =
        reporting::ListLayout::build(e.key, tr(e.caption), e.columns(), options);
    // The questionnaire has to be added before the layout is moved into the registered report,
    // whereas its rules need the finished report and are attached after registration.
    if (print == Print::Record)
        reporting::MaintenanceListLayouts::addQuestionnaire(layout);
    reporting::Report &made = form.registerReport(e.report, std::move(layout));
    if (print == Print::Record)
        reporting::MaintenanceListLayouts::attachQuestionnaireRules(made);
    if (list) {
        reporting::FilterCaptions &captions = m_prints.filterCaptions();
        // The caption is fetched through a function rather than copied, because the report stays
        // registered while the filter text can change between prints.
        reporting::PrintPatterns::filterMemo(made, [&captions] { return captions.AktFiltrUdrzby; });
    }
    return made;
}

// Prints the register itself, with an empty Source. The explicit this-> is needed because the
// parameter print hides the method's name.
void MaintenanceRegisterPrints::print(Print print, bool filterInForce)
{
    this->print(print, filterInForce, Source{});
}

// A Source can replace the list, professions and material; whatever it leaves null comes from the
// shared modules. The objects the report reads are locals declared outside the switch, because
// they must live until the job at the end has run.
void MaintenanceRegisterPrints::print(Print print, bool filterInForce, const Source &source)
{
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    core::data::TableDataset &list =
        source.list ? *source.list : modules.get<core::modules::TDM>().fftUdrzbyAll;
    // One-record prints need a current row, so an empty list stops them. The lists and the KPI
    // still print when empty, as long as the dataset is open.
    if (!list.isActive()
        || (list.isEmpty()
            && (print == Print::Record || print == Print::Ewo || print == Print::WorkOrder)))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        reporting::Report &chosen = report(print);
        reporting::PrintJob job;
        job.report = &chosen;
        std::unique_ptr<reporting::ReportData> rows;
        // The work order of a performed maintenance: the plan's layout with
        // the kinds' and machines' facts, no planned details.
        std::optional<maintenance::planprints::PlanPrintData> orderFacts;
        std::optional<maintenance::planprints::PlanItemReportData> asOrder;
        std::vector<std::unique_ptr<reporting::DatasetReportData>> detailRows;
        std::optional<core::data::QueryDataset> questionnaires;
        std::optional<reporting::DatasetReportData> answers;
        core::data::TableDataset &ewo = modules.get<core::modules::TDM2>().nxEWO;
        bool closeEwo = false;
        switch (print) {
        case Print::Record:
            rows = std::make_unique<reporting::CurrentReportData>(list);
            // The record's questionnaires, one a worker.
            questionnaires.emplace(m_context.connection, u"DotazBRCudr"_s);
            // The three parameters are bound by position: machine, kind, then number, all taken
            // from the current record.
            questionnaires->setSql(u"SELECT * FROM DotazBRC WHERE IDstroje = ? AND IDprof = ? "
                                   "AND ProfPC = ? ORDER BY OsobniCislo"_s);
            questionnaires->setParams({list[u"EvidCisloStroje"_s].value(),
                                       list[u"DruhUdrzby"_s].value(), list[u"ProfPC"_s].value()});
            questionnaires->open();
            // The wrapper refers to the query, which is declared before it and so is destroyed
            // after it.
            answers.emplace(*questionnaires);
            chosen.setSource(u"DotazBRCudr"_s, &*answers);
            break;
        case Print::WorkOrder:
            rows = std::make_unique<AsPlanRow>(list);
            orderFacts.emplace(m_context.connection);
            // Wraps both the renamed row and the facts, so rows and orderFacts have to stay alive
            // beside it; their declaration order ensures that on destruction.
            asOrder.emplace(*rows, *orderFacts, /*overPlan*/ false);
            break;
        case Print::Ewo:
            // The EWO row of the current record.
            closeEwo = !ewo.isActive();
            // The index is set before the search because findKey() matches its values against the
            // index fields in order: machine, kind, number.
            ewo.setIndexName(u"byDefault"_s);
            if (closeEwo)
                ewo.open();
            ewo.findKey({list[u"EvidCisloStroje"_s].value(), list[u"DruhUdrzby"_s].value(),
                         list[u"ProfPC"_s].value()});
            rows = std::make_unique<reporting::CurrentReportData>(ewo);
            break;
        case Print::Kpi:
            // Handed over as a function for the print job to call, so choosing the report does not
            // reorder the list by itself. The KPI then shares the setup of the lists below.
            job.setIndex = [&list] { list.setIndexName(u"byDruhUdrzbyAsc"_s); };
            [[fallthrough]];
        case Print::OneLineList:
        case Print::DetailedList:
            rows = std::make_unique<reporting::DatasetReportData>(list);
            // The detailed body's professions and material of each record.
            if (print == Print::DetailedList) {
                auto &rep = modules.get<core::modules::TDMrep>();
                core::data::Dataset *professions =
                    source.professions ? source.professions : &rep.repUdrzbyProfsPodr;
                core::data::Dataset *material =
                    source.material ? source.material : &rep.repUdrzbyMatPodr;
                // The workers follow the live register's professions; a list
                // with professions of its own prints them without workers.
                core::data::Dataset *workers =
                    source.professions ? nullptr : &rep.repUdrzbyPracPodr;
                // Pairs the source names used by the detailed layout with their datasets. A null
                // dataset, as with the workers of a list having its own professions, is skipped
                // and its source stays unset.
                for (const auto &[name, details] : {std::pair{u"UdrzbyProfsPodr"_s, professions},
                                                    std::pair{u"UdrzbyMatPodr"_s, material},
                                                    std::pair{u"UdrzbyPracPodr"_s, workers}}) {
                    if (!details)
                        continue;
                    if (!details->isActive())
                        details->open();
                    // Held through pointers, because the report keeps the address of each wrapper
                    // and the vector may move its elements as it grows.
                    detailRows.push_back(std::make_unique<reporting::DatasetReportData>(*details));
                    chosen.setSource(name, detailRows.back().get());
                }
            }
            // From here on the setup is common to the KPI and both lists. With a filter in force
            // the job is told whether it covers the whole time; without one it gets the action
            // that asks for the period.
            job.lists = {&list};
            job.title = source.title;
            // Without a filter of his the user chooses the period first.
            if (!filterInForce)
                job.action = source.periodAction;
            else
                job.wholeTime = source.filteredWithoutPeriod;
            break;
        }
        // For the work order the report reads the wrapper, which in turn reads rows; the other
        // prints read rows directly.
        chosen.setData(asOrder ? static_cast<reporting::ReportData *>(&*asOrder) : rows.get());
        // The report outlives this call but the data does not, so its pointers are cleared here.
        // The guard is declared after the data and therefore runs before it is destroyed, also
        // when printing throws.
        const auto putBack = qScopeGuard([&] {
            chosen.setData(nullptr);
            if (answers)
                chosen.setSource(u"DotazBRCudr"_s, nullptr);
            if (!detailRows.empty())
                for (const QString &name :
                     {u"UdrzbyProfsPodr"_s, u"UdrzbyMatPodr"_s, u"UdrzbyPracPodr"_s})
                    chosen.setSource(name, nullptr);
            // nxEWO is shared, so it is closed again just when this print opened it; a dataset
            // somebody else had open stays open.
            if (closeEwo)
                ewo.close();
        });
        // The job points at local data, so it has to be finished with it when this call returns.
        m_prints.print(job);
    });
}

// report() is called for its side effect: it registers the report if needed, so the form can find
// it under the key.
void MaintenanceRegisterPrints::editTemplate(Print print)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        report(print);
        m_prints.frmTisky().editTemplate(key(print));
    });
}

// Works by key alone, so unlike editing it does not build or register the report first.
void MaintenanceRegisterPrints::resetTemplate(Print print)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_prints.templates().resetTemplate(key(print)); });
}

} // namespace maintenance
