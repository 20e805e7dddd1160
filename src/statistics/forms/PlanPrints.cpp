/*
 * Prints two lists over a chosen period: the fulfilment of the maintenance plan and the critical
 * spare parts. Each print method asks for the period, computes its rows, copies them into an
 * in-memory dataset and lends that dataset to a report for the length of one print job. The
 * layouts are built on first use, registered with the print form under planKey and partsKey, and
 * found there again later. Both reports colour their detail lines by JeUdrzba, so both datasets
 * must carry that field.
 */
#include "statistics/forms/PlanPrints.h"

#include "statistics/forms/PlanQueryQuestions.h"
#include "statistics/forms/UserSourceFilter.h"
#include "statistics/planfulfilment/CriticalParts.h"
#include "statistics/planfulfilment/PlanFulfilmentRun.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/DataModules.h"
#include "core/data/MemDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "core/services/forms/WaitCursor.h"

#include <QApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using core::data::FieldType;

// Names the installation whose plan fulfilment counts only the machines the
// machine register shows while the register is filtered.
const QString machineGridSetting = u"PlanFulfilment/MachineGridInstallation"_s;

const QColor performedColour(0x80, 0xFF, 0x80); // green: done
const QColor plannedColour(255, 230, 230);      // light red: still planned

// The caption half of a summary line. It ends at 100 (10 + 90), exactly where the box of
// summaryValue() begins, so the two must be changed together.
reporting::ReportElement summaryLine(const QString &name, const QString &caption, double top)
{
    reporting::ReportElement label;
    label.kind = reporting::ElementKind::Label;
    label.name = u"lbl"_s + name;
    label.text = caption;
    label.rect = QRectF(10, top, 90, 5);
    return label;
}

// The value half of a summary line. It holds no text of its own: the name is the key under which
// printPlanFulfilment() files a handler that supplies the text just before the element prints.
reporting::ReportElement summaryValue(const QString &name, double top)
{
    reporting::ReportElement value;
    value.kind = reporting::ElementKind::Variable;
    value.variable = reporting::VariableKind::Callback;
    value.name = name;
    value.rect = QRectF(100, top, 30, 5);
    value.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return value;
}

// Each line in the colour of its kind.
void colourLines(reporting::Report &report)
{
    // The handler reads the flag from the row being printed and sets the background on each
    // element of the band, so the colour covers the columns and not the gaps between them.
    report.events.beforeBand.insert(u"Detail"_s, [](reporting::BandPrint &band) {
        const QColor colour = band.value(u"JeUdrzba"_s).toBool() ? performedColour : plannedColour;
        for (reporting::ElementPrint &element : band.elements)
            element.background = colour;
    });
}

// Copies the actions into the dataset in the order given. The fields have to be declared before
// open(), and their names must match the columns in planReport() and the flag read by
// colourLines().
void fillActions(core::data::MemDataset &rows,
                 const std::vector<planfulfilment::PlanAction> &actions)
{
    rows.declareField(u"JeUdrzba"_s, FieldType::Boolean);
    for (const QString &name : {u"DatumPuv"_s, u"Datum"_s, u"DatO"_s})
        rows.declareField(name, FieldType::DateTime);
    for (const QString &name : {u"BodOdstavky"_s, u"NazevBO"_s, u"EvidCisloStroje"_s,
                                u"NazevStroje"_s, u"DruhUdrzby"_s, u"TypUdr"_s, u"Popis40"_s})
        rows.declareField(name, FieldType::String, 50);
    for (const QString &name : {u"TrvaniPlan"_s, u"TrvaniReal"_s})
        rows.declareField(name, FieldType::Float);
    for (const QString &name : {u"Zpozdeni1"_s, u"Zpozdeni2"_s, u"Zpozdeni3"_s})
        rows.declareField(name, FieldType::Integer);
    rows.open();
    // For values that may be absent: an empty one leaves the field of the new row unassigned, so
    // that an unknown duration or delay is not stored as 0.
    const auto set = [&rows](const QString &name, const auto &value) {
        if (value)
            rows[name] = *value;
    };
    for (const planfulfilment::PlanAction &a : actions) {
        rows.append();
        rows[u"JeUdrzba"_s] = a.JeUdrzba;
        rows[u"DatumPuv"_s] = a.DatumPuv;
        rows[u"Datum"_s] = a.Datum;
        rows[u"DatO"_s] = a.DatO;
        rows[u"BodOdstavky"_s] = a.BodOdstavky;
        rows[u"NazevBO"_s] = a.NazevBO;
        rows[u"EvidCisloStroje"_s] = a.EvidCisloStroje;
        rows[u"NazevStroje"_s] = a.NazevStroje;
        rows[u"DruhUdrzby"_s] = a.DruhUdrzby;
        rows[u"TypUdr"_s] = a.TypUdr;
        rows[u"Popis40"_s] = a.Popis40;
        set(u"TrvaniPlan"_s, a.TrvaniPlan);
        set(u"TrvaniReal"_s, a.TrvaniReal);
        set(u"Zpozdeni1"_s, a.Zpozdeni1);
        set(u"Zpozdeni2"_s, a.Zpozdeni2);
        set(u"Zpozdeni3"_s, a.Zpozdeni3);
        rows.post();
    }
}

// Does for the parts what fillActions() does for the actions. Besides the printed columns it fills
// MnozstviProv and MnozstviPlan, which appear only as sums in the group footers of partsReport().
void fillParts(core::data::MemDataset &rows,
               const std::vector<planfulfilment::CriticalPartRow> &parts)
{
    rows.declareField(u"JeUdrzba"_s, FieldType::Boolean);
    for (const QString &name :
         {u"BodOdstavky"_s, u"NazevBO"_s, u"EvidCisloStroje"_s, u"NazevStroje"_s, u"Utvar"_s,
          u"KodModul"_s, u"KodMat"_s, u"NazevMat"_s, u"DruhUdrzby"_s, u"TypUdr"_s, u"Popis40"_s})
        rows.declareField(name, FieldType::String, 50);
    rows.declareField(u"Mnozstvi"_s, FieldType::Float);
    rows.declareField(u"MnozstviProv"_s, FieldType::Float);
    rows.declareField(u"MnozstviPlan"_s, FieldType::Float);
    rows.declareField(u"Datum"_s, FieldType::DateTime);
    rows.open();
    for (const planfulfilment::CriticalPartRow &p : parts) {
        rows.append();
        rows[u"JeUdrzba"_s] = p.JeUdrzba;
        rows[u"BodOdstavky"_s] = p.BodOdstavky;
        rows[u"NazevBO"_s] = p.NazevBO;
        rows[u"EvidCisloStroje"_s] = p.EvidCisloStroje;
        rows[u"NazevStroje"_s] = p.NazevStroje;
        rows[u"Utvar"_s] = p.Utvar;
        rows[u"KodModul"_s] = p.KodModul;
        rows[u"KodMat"_s] = p.KodMat;
        rows[u"NazevMat"_s] = p.NazevMat;
        rows[u"DruhUdrzby"_s] = p.DruhUdrzby;
        rows[u"TypUdr"_s] = p.TypUdr;
        rows[u"Popis40"_s] = p.Popis40;
        rows[u"Mnozstvi"_s] = p.Mnozstvi;
        // The group sums of performed and planned quantities.
        rows[u"MnozstviProv"_s] = p.JeUdrzba ? p.Mnozstvi : 0.0;
        // The quantity goes to one of the two fields and 0 to the other: 3 pieces give 3 and 0
        // when JeUdrzba is set, 0 and 3 when it is not. Summing each field over a group therefore
        // separates performed from planned without a condition in the report.
        rows[u"MnozstviPlan"_s] = p.JeUdrzba ? 0.0 : p.Mnozstvi;
        rows[u"Datum"_s] = p.Datum;
        rows.post();
    }
}

} // namespace

PlanPrints::PlanPrints(core::AppContext &context, shell::Shell &shell)
    : m_context(context)
    , m_shell(shell)
{
}

reporting::Report &PlanPrints::planReport(reporting::ReportingServices &prints)
{
    reporting::TfrmTisky &form = prints.frmTisky();
    // A registered report is reused only if its built-in layout has a detail band; a report known
    // by key alone still gets its layout built below. Reuse also means that the colour handler is
    // attached at registration and not again for each print.
    if (reporting::Report *known = form.reportForKey(planKey);
        known && known->builtInLayout().detail.exists())
        return *known;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString day = u"dd.MM.yyyy"_s;
    reporting::ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    options.period = true;
    options.filter = true;
    reporting::ReportLayout layout =
        reporting::ListLayout::build(planKey, tr("Procenta plnění plánu"),
                                     {{u"DatumPuv"_s, tr("Datum Puv"), 18, day},
                                      {u"Datum"_s, tr("Datum"), 18, day},
                                      {u"BodOdstavky"_s, tr("Bod odstávky"), 16, {}},
                                      {u"NazevBO"_s, {}, 24, {}},
                                      {u"EvidCisloStroje"_s, tr("Stroj"), 18, {}},
                                      {u"NazevStroje"_s, {}, 30, {}},
                                      {u"DruhUdrzby"_s, tr("Druh údržby"), 20, {}},
                                      {u"TypUdr"_s, tr("Typ údržby"), 18, {}},
                                      {u"Popis40"_s, tr("Popis40"), 34, {}},
                                      {u"TrvaniPlan"_s, tr("Trvání plán."), 16, u"0.00"_s, right},
                                      {u"TrvaniReal"_s, tr("Trvání skut."), 16, u"0.00"_s, right},
                                      {u"Zpozdeni1"_s, tr("Zpoždění") + u" 1."_s, 12, {}, right},
                                      {u"Zpozdeni2"_s, u"2."_s, 10, {}, right},
                                      {u"Zpozdeni3"_s, u"3"_s, 10, {}, right}},
                                     options);
    // The first half of each pair is the element name that the values in printPlanFulfilment()
    // refer to. A name changed here and not there leaves the line without its figure.
    const std::pair<QString, QString> lines[] = {
        {u"ppCelkemAkci"_s, tr("Počet akcí celkem")},
        {u"ppCelkemAkciUdr"_s, tr("Počet splněných akcí z UDRZBY")},
        {u"ppCelkemAkciPlan"_s, tr("Počet nesplněných akcí z PLAN")},
        {u"ppProcento"_s, tr("Procento plnění plánu za období")},
        {u"ppCelkemZpozdeni"_s, tr("Suma zpoždění")},
        {u"ppSumaTrvaniPlanPlan"_s, tr("Suma trvání plánovaného z plánu")},
        {u"ppSumaTrvaniPlanUdr"_s, tr("Suma trvání plánovaného z hotových údržeb")},
        {u"ppSumaTrvaniReal"_s, tr("Suma trvání reálného")},
        {u"ppOstatni"_s, tr("Počet ostatních")},
    };
    // Running vertical position in the summary. Nine lines of 5 starting at 2 bring it to 47; the
    // three legend lines print 2 lower, at 49, 54 and 59, and leave it at 62. The height set below
    // is then 66, just past the last legend, which ends at 64.
    double top = 2;
    for (const auto &[name, caption] : lines) {
        layout.summary.elements.push_back(summaryLine(name, caption, top));
        layout.summary.elements.push_back(summaryValue(name, top));
        top += 5;
    }
    for (const char *legend : {QT_TR_NOOP("1. Datum - DatumPuv (hot.údržby)"),
                               QT_TR_NOOP("2. Today - DatumPlan (plán. s DatumPlan<Today)"),
                               QT_TR_NOOP("3. DatumPlan-DatumPuv (plán. DatumPuv<DatumPlan)")}) {
        // The element name comes from the first two characters of the untranslated text, for
        // example "1.", so it stays distinct and the same in every language; only the caption is
        // translated.
        layout.summary.elements.push_back(
            summaryLine(QString::fromLatin1(legend).left(2), tr(legend), top + 2));
        top += 5;
    }
    layout.summary.name = u"Summary"_s;
    layout.summary.height = top + 4;
    // The layout is moved into the form here and must not be used afterwards. The form hands back
    // the report that later calls find by its key.
    reporting::Report &report = form.registerReport(u"rPlanPlneni"_s, std::move(layout));
    colourLines(report);
    return report;
}

// Builds the parts list, or returns the one already registered, under the same condition as
// planReport(). Its totals are aggregates over dataset fields, so it needs no text handlers before
// printing.
reporting::Report &PlanPrints::partsReport(reporting::ReportingServices &prints)
{
    reporting::TfrmTisky &form = prints.frmTisky();
    if (reporting::Report *known = form.reportForKey(partsKey);
        known && known->builtInLayout().detail.exists())
        return *known;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    reporting::ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    options.period = true;
    reporting::ReportLayout layout =
        reporting::ListLayout::build(partsKey, tr("Plán/údržba kritických náhradních dílů"),
                                     {{u"BodOdstavky"_s, tr("Bod odstávky"), 16, {}},
                                      {u"Utvar"_s, tr("Útvar"), 14, {}},
                                      {u"KodModul"_s, tr("Modul"), 16, {}},
                                      {u"DruhUdrzby"_s, tr("Druh údržby"), 20, {}},
                                      {u"TypUdr"_s, tr("Typ údržby"), 18, {}},
                                      {u"Popis40"_s, tr("Popis40"), 34, {}},
                                      {u"Datum"_s, tr("Datum výměny"), 18, u"dd.MM.yyyy"_s},
                                      {u"KodMat"_s, tr("KodMat"), 22, {}},
                                      {u"NazevMat"_s, {}, 34, {}},
                                      {u"Mnozstvi"_s, tr("Množství"), 16, u"0.00"_s, right},
                                      {u"EvidCisloStroje"_s, tr("Stroj"), 18, {}},
                                      {u"NazevStroje"_s, {}, 30, {}}},
                                     options);
    // The order counts: the shutdown point is group 0 and the material within it group 1, and the
    // footers below are assigned by these indexes.
    layout.groups.push_back({u"grpBodOdstavky"_s, u"BodOdstavky"_s});
    layout.groups.push_back({u"grpKodMat"_s, u"KodMat"_s});
    // Under the quantity column: the group's performed and planned sums, and
    // the lines of a shutdown point and of the whole list.
    const auto under = [&layout](const QString &name, const QString &caption, const QString &field,
                                 reporting::AggregateKind kind, const QString &group) {
        // The band is always laid out for the Mnozstvi column, which places the figure under the
        // quantity. The loop then points the aggregate at the field that is really wanted, since
        // MnozstviProv, for instance, has no column of its own.
        reporting::ReportBand band =
            reporting::ListLayout::sumBand(layout, name, caption, u"Mnozstvi"_s, group);
        for (reporting::ReportElement &element : band.elements)
            if (element.kind == reporting::ElementKind::Aggregate) {
                element.field = field;
                element.aggregate = kind;
                // A count of rows is a whole number, so it drops the two-decimal format used for
                // quantities.
                if (kind == reporting::AggregateKind::Count)
                    element.displayFormat.clear();
            }
        return band;
    };
    // A reference into layout.groups: adding another group while it is in use could leave it
    // dangling.
    reporting::ReportBand &materialFooter = layout.groups[1].footer;
    materialFooter = under(u"Prov"_s, tr("Celkem množství provedené"), u"MnozstviProv"_s,
                           reporting::AggregateKind::Sum, u"grpKodMat"_s);
    const reporting::ReportBand planned =
        under(u"Plan"_s, tr("Celkem množství plánované"), u"MnozstviPlan"_s,
              reporting::AggregateKind::Sum, u"grpKodMat"_s);
    // Puts the planned sum beneath the performed one in the same footer. With a band height of 5,
    // an element at 0 moves to 5, and the doubled height of 10 holds both lines. The height may be
    // doubled only after this loop, because the loop uses it as the offset.
    for (reporting::ReportElement element : planned.elements) {
        element.rect.translate(0, materialFooter.height);
        materialFooter.elements.push_back(element);
    }
    materialFooter.height *= 2;
    layout.groups[0].footer = under(u"Vet"_s, tr("vět:"), u"KodMat"_s,
                                    reporting::AggregateKind::Count, u"grpBodOdstavky"_s);
    layout.summary =
        under(u"VetCelkem"_s, tr("Celkem vět:"), u"KodMat"_s, reporting::AggregateKind::Count, {});
    // Set after the assignment above, which replaces the whole band together with the name given
    // by under().
    layout.summary.name = u"Summary"_s;
    reporting::Report &report = form.registerReport(u"rKritDily"_s, std::move(layout));
    colourLines(report);
    return report;
}

// Asks first and computes afterwards: without the print services or the answers to the questions
// it returns before any action is read. A period not chosen brings a warning, while cancelled
// questions end it silently.
void PlanPrints::printPlanFulfilment()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    const std::optional<std::pair<QDate, QDate>> period = prints->choosePeriod(u"btnObecnyVyber"_s);
    if (!period) {
        m_context.prompt.message(tr("Vyberte datum od - do !"), core::Prompt::Icon::Warning);
        return;
    }
    std::optional<planfulfilment::PlanQuery> query =
        PlanQueryQuestions(m_context, m_shell, QApplication::activeWindow())
            .ask(period->first, period->second);
    if (!query)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The machine limit needs both a machine register at hand and the installation rule. The
        // pointer is tested first because listSourceFilter() takes the register by reference. In
        // other cases the query keeps the machines that the questions left in it.
        const core::data::Dataset *machineRegister = m_shell.filters.lists.stroje;
        if (machineRegister
            && core::modules::tdm2::installationRule(
                ui::forms::dataModules(m_context).get<core::modules::TDM>(), machineGridSetting))
            query->machines = listSourceFilter(*machineRegister);
        std::vector<planfulfilment::PlanAction> actions;
        {
            // The inner block ends the wait cursor as soon as the actions are read, so it does not
            // linger over the print that follows.
            const core::services::WaitCursor wait;
            actions = planfulfilment::PlanFulfilmentRun(m_context.connection, m_context.clock)
                          .actions(*query);
        }
        const planfulfilment::PlanTotals totals =
            planfulfilment::PlanFulfilmentRun::totalsOf(actions);
        core::data::MemDataset rows(u"RxMemoryData1"_s);
        fillActions(rows, actions);
        reporting::Report &report = planReport(*prints);
        const QLocale locale;
        // Counts are written as plain digits, durations and the percentage with two decimals in
        // the user's locale, so 87.5 becomes "87,50 %" where the comma is the decimal sign.
        const std::vector<std::pair<QString, QString>> values{
            {u"ppCelkemAkci"_s, QString::number(totals.ppCelkemAkci)},
            {u"ppCelkemAkciUdr"_s, QString::number(totals.ppCelkemAkciUdr)},
            {u"ppCelkemAkciPlan"_s, QString::number(totals.ppCelkemAkciPlan)},
            // Not computed without fulfilled or unfulfilled actions.
            {u"ppProcento"_s,
             totals.fulfilledPercent()
                 ? locale.toString(*totals.fulfilledPercent(), 'f', 2) + u" %"_s
                 : QString()},
            {u"ppCelkemZpozdeni"_s, QString::number(totals.ppCelkemZpozdeni())},
            {u"ppSumaTrvaniPlanPlan"_s, locale.toString(totals.ppSumaTrvaniPlanPlan, 'f', 2)},
            {u"ppSumaTrvaniPlanUdr"_s, locale.toString(totals.ppSumaTrvaniPlanUdr, 'f', 2)},
            {u"ppSumaTrvaniReal"_s, locale.toString(totals.ppSumaTrvaniReal, 'f', 2)},
            {u"ppOstatni"_s, QString::number(totals.others())},
        };
        // The handlers stay with the registered report after this method returns, so each one
        // keeps its own copy of the text instead of a reference into values.
        for (const auto &[name, text] : values)
            report.events.beforeElement.insert(
                name, [text](reporting::BandPrint &, reporting::ElementPrint &element) {
                    element.text = text;
                });
        reporting::DatasetReportData data(rows);
        report.setData(&data);
        // The report outlives this call but rows and data do not. The guard is declared after both
        // and so runs before they are destroyed, also when printing throws, and the report never
        // keeps a pointer to a dead dataset.
        const auto putBack = qScopeGuard([&report] { report.setData(nullptr); });
        reporting::PrintJob job;
        job.report = &report;
        prints->print(job);
    });
}

// Follows the same path as printPlanFulfilment(), without further questions or a machine limit:
// the two dates alone select the parts.
void PlanPrints::printCriticalParts()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    const std::optional<std::pair<QDate, QDate>> period = prints->choosePeriod(u"btnObecnyVyber"_s);
    if (!period) {
        m_context.prompt.message(tr("Vyberte datum od - do !"), core::Prompt::Icon::Warning);
        return;
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        std::vector<planfulfilment::CriticalPartRow> parts;
        {
            const core::services::WaitCursor wait;
            parts = planfulfilment::CriticalParts(m_context.connection)
                        .rows(period->first, period->second);
        }
        core::data::MemDataset rows(u"RxMemoryData2"_s);
        fillParts(rows, parts);
        reporting::Report &report = partsReport(*prints);
        reporting::DatasetReportData data(rows);
        report.setData(&data);
        // Detaches the local data before it goes out of scope, since the report stays registered
        // for the next print.
        const auto putBack = qScopeGuard([&report] { report.setData(nullptr); });
        reporting::PrintJob job;
        job.report = &report;
        prints->print(job);
    });
}

} // namespace statistics
