/*
 * Prints the work of the maintenance workers for a period chosen to the minute, with the failure
 * reports each of them postponed ahead of his own work. printOnlineWork() asks for the period,
 * filters a work list by days, workers and moments, and fetches the report, whose layout
 * addPostponedReports() rebuilds. The postponed reports are a second data source, tied to the
 * worker group by personal number. The report outlives a single print, so whatever is hung on it
 * for this run is taken off again by scope guards, and their order of declaration matters.
 */
#include "statistics/workerprints/OnlineWorkPrint.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/ResultRows.h"
#include "people/workrows/WorkRowsList.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/FilteredListPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintState.h"
#include "reporting/reports/PrintPatterns.h"
#include "statistics/workerprints/PeriodDays.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

namespace {

// Gives the texts of these free functions one translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("statistics::workerprints", text);
}

// The condition of the rows of maintenance workers; false without any.
QString maintenanceWorkers(core::db::Connection &connection)
{
    // Workers 12 and 15 give "[OsobniCislo] = 12 OR [OsobniCislo] = 15". The caller has to put
    // parentheses round the result before joining it with AND.
    QStringList workers;
    const auto read =
        connection.select(core::db::quotedSql(connection,
                                              u"SELECT {OsobniCislo} FROM {Pracovnici} "
                                              u"WHERE {JePracUdrzby} = ? ORDER BY {OsobniCislo}"_s),
                          {true});
    while (read->next())
        workers << u"[OsobniCislo] = "_s + QString::number(read->value(0).toLongLong());
    // Without any maintenance worker the contradiction selects no row; an empty text would leave
    // empty parentheses in the caller's filter.
    return workers.isEmpty() ? u"[OsobniCislo] IS NULL AND [OsobniCislo] IS NOT NULL"_s
                             : workers.join(u" OR "_s);
}

// Ties the subreport in the layout to the data set under the same name in printOnlineWork().
const QString postponedSource = u"HlaseniSR"_s;
// Names the label that the layout leaves empty and whose text a handler supplies while printing.
const QString postponedSince = u"lblOnlineOd"_s;

// The failure reports postponed and not resolved since the start, each with
// the personal number of the worker whose login postponed it.
std::unique_ptr<core::data::QueryDataset> postponedReports(core::db::Connection &connection,
                                                           const QDateTime &since)
{
    auto reports = std::make_unique<core::data::QueryDataset>(connection);
    // The columns' types as the tables have them, whatever the server hands back.
    using core::data::FieldType;
    reports->declareField(u"OsobniCislo"_s, FieldType::Word32);
    reports->declareField(u"KdyVyr"_s, FieldType::DateTime);
    reports->declareField(u"Kdy"_s, FieldType::DateTime);
    reports->declareField(u"PorHlas"_s, FieldType::Integer);
    reports->declareField(u"EvidCislo"_s, FieldType::String, 15);
    reports->declareField(u"NazevStrojeCalc"_s, FieldType::String, 50);
    reports->declareField(u"ZkratkaHlas"_s, FieldType::String, 30);
    reports->declareField(u"RozbTyp1"_s, FieldType::String, 7);
    reports->declareField(u"RozbTyp1Calc"_s, FieldType::String, 100);
    // The inner join drops reports whose postponing login has no user entry, as there would be no
    // worker to list them under. The left joins keep reports without a known machine or type, just
    // without the name. The order starts with the personal number, which is the field the
    // subreport is linked by.
    reports->setSql(core::db::quotedSql(
        connection,
        u"SELECT u.{OsCis} AS {OsobniCislo}, h.{KdyVyr}, h.{Kdy}, h.{PorHlas}, h.{EvidCislo}, "
        u"s.{Nazev} AS {NazevStrojeCalc}, h.{ZkratkaHlas}, h.{RozbTyp1}, "
        u"r.{Nazev} AS {RozbTyp1Calc} "
        u"FROM {Hlaseni} h JOIN {Uis} u ON u.{JMENOUIS} = h.{KdoVyr} "
        u"LEFT JOIN {Stroje} s ON s.{EvidCislo} = h.{EvidCislo} "
        u"LEFT JOIN {RozbTyp1} r ON r.{Typ} = h.{RozbTyp1} "
        u"WHERE h.{Odsunuto} = ? AND COALESCE(h.{Vyrizeno}, ?) = ? AND h.{KdyVyr} >= ? "
        u"ORDER BY u.{OsCis}, h.{KdyVyr}, h.{PorHlas}"_s));
    // Bound in the order of the question marks: postponed is true, a null in Vyrizeno counts as
    // false, it must equal false, and the last value is the start. The end of the period plays no
    // part here.
    reports->setParams({true, false, false, since});
    reports->open();
    return reports;
}

// Each worker's group starts with his postponed reports ("Online práce"),
// then his work ("Provedená práce") above the sums of his hours.
void addPostponedReports(reporting::ReportLayout &layout)
{
    using namespace reporting::elements;
    // The group is looked up by name; if the layout has none, it stays as it was, without
    // subreport or extra groups.
    const auto worker =
        std::ranges::find(layout.groups, u"grpOsobniCislo"_s, &reporting::ReportGroup::name);
    if (worker == layout.groups.end())
        return;
    // Replaces the header's elements with the worker's number, surname and first name in one row.
    worker->header.name = u"GroupHeaderOsobniCislo"_s;
    worker->header.height = 7;
    worker->header.elements = {
        field(u"fldHlavickaOsobniCislo"_s, u"OsobniCislo"_s, QRectF(0, 1, 15, 5), true),
        field(u"fldHlavickaPrijmeni"_s, u"PrijmeniLookUp"_s, QRectF(16, 1, 40, 5), true),
        field(u"fldHlavickaJmeno"_s, u"JmenoLookUp"_s, QRectF(57, 1, 30, 5), true)};

    auto reports = std::make_shared<reporting::SubreportSpec>();
    reports->source = postponedSource;
    // Both sides link on the personal number, so under a worker's header the subreport lists his
    // reports alone.
    reports->masterFields = u"OsobniCislo"_s;
    reports->detailFields = u"OsobniCislo"_s;
    reports->layout = std::make_shared<reporting::ReportLayout>();
    reporting::ReportBand &title = reports->layout->title;
    title.name = u"OnlinePraceTitle"_s;
    title.height = 12;
    // The headings share a row at 6.5, below the title and the start moment at 0.5; the band is 12
    // high to hold both rows.
    const auto heading = [&](const QString &name, const char *text, double left, double width) {
        title.elements.push_back(label(name, tr(text), QRectF(left, 6.5, width, 5), true));
    };
    title.elements.push_back(
        label(u"lblOnlinePrace"_s, tr("Online práce"), QRectF(5, 0.5, 30, 5), true));
    // Left without text because the layout does not know the period.
    title.elements.push_back(label(postponedSince, {}, QRectF(36, 0.5, 60, 5)));
    heading(u"lblOdsunuto"_s, "Odsunuto", 5, 30);
    heading(u"lblZapsano"_s, "Zapsáno", 36, 30);
    heading(u"lblHlaseni"_s, "Hlášení", 67, 16);
    heading(u"lblStroj"_s, "Stroj", 84, 70);
    heading(u"lblZkratkaHlaseni"_s, "Zkratka hlášení", 155, 50);
    heading(u"lblRozbTyp1"_s, "Rozb.typ1", 206, 60);
    // Left edges and widths follow the headings: "Stroj" runs from 84 to 154 and covers the
    // machine number at 84 and the name, which ends at 154. Moving one means moving the other.
    reporting::ReportBand &line = reports->layout->detail;
    line.name = u"OnlinePraceDetail"_s;
    line.height = 5;
    const QString moment = u"dd.mm.yyyy hh:nn"_s;
    line.elements = {formatted(u"fldKdyVyr"_s, u"KdyVyr"_s, QRectF(5, 0, 30, 5), moment),
                     formatted(u"fldKdy"_s, u"Kdy"_s, QRectF(36, 0, 30, 5), moment),
                     field(u"fldPorHlas"_s, u"PorHlas"_s, QRectF(67, 0, 16, 5)),
                     field(u"fldEvidCislo"_s, u"EvidCislo"_s, QRectF(84, 0, 25, 5)),
                     field(u"fldNazevStroje"_s, u"NazevStrojeCalc"_s, QRectF(110, 0, 44, 5)),
                     field(u"fldZkratkaHlas"_s, u"ZkratkaHlas"_s, QRectF(155, 0, 50, 5)),
                     field(u"fldRozbTyp1"_s, u"RozbTyp1"_s, QRectF(206, 0, 15, 5)),
                     field(u"fldRozbTyp1Nazev"_s, u"RozbTyp1Calc"_s, QRectF(222, 0, 44, 5))};
    worker->header.subreports = {reports};

    // Grouped by the same field as the worker group, so it changes exactly when the worker does.
    // Its header therefore comes once per worker, below the postponed reports.
    reporting::ReportGroup work;
    work.name = u"grpProvedenaPrace"_s;
    work.field = u"OsobniCislo"_s;
    work.header.name = u"GroupHeaderProvedenaPrace"_s;
    work.header.height = 7;
    work.header.elements = {
        label(u"lblProvedenaPrace"_s, tr("Provedená práce"), QRectF(5, 1, 40, 5), true)};
    // The worker group has to be finished by now: inserting may move the groups, so the next
    // insert starts from the iterator returned here. The order becomes worker, performed work,
    // day.
    const auto inserted = layout.groups.insert(std::next(worker), std::move(work));

    // His work day by day, each day under its date.
    reporting::ReportGroup day;
    day.name = u"grpDatum"_s;
    day.field = u"Datum"_s;
    day.header.name = u"GroupHeaderDatum"_s;
    day.header.height = 6;
    // Kept as a variable first because the font is set to bold before the element goes into the
    // header.
    reporting::ReportElement date = formatted(u"fldDen"_s, u"Datum"_s, QRectF(5, 0.5, 30, 5),
                                              u"dd.mm.yyyy"_s, Qt::AlignLeft | Qt::AlignVCenter);
    date.font.bold = true;
    day.header.elements = {date};
    layout.groups.insert(std::next(inserted), std::move(day));
}

} // namespace

// Does nothing without the reporting services. Errors from the choice of period up to the print
// itself are shown to the user.
void printOnlineWork(core::AppContext &context)
{
    reporting::ReportingServices *services = reporting::printsOf(context);
    if (!services)
        return;
    // The period is chosen to the minute here; afterwards the dialog shows
    // dates again and no period is left for the next print.
    reporting::ParamTisk &dialog = services->frmParamTisk();
    dialog.timesVisible = true;
    // Covers every way out, including a cancelled dialog and an error, since the dialog is shared
    // with other prints.
    const auto datesAgain = qScopeGuard([&dialog] {
        dialog.timesVisible = false;
        dialog.clearPeriod();
    });
    core::data::runShowingErrors(&context.prompt, [&] {
        const auto period = services->choosePeriod(u"btnObecnyVyber"_s);
        if (!period) {
            context.prompt.message(tr("Vyberte datum a čas!"));
            return;
        }
        // Read after the choice has been made, when the print state holds the moments of this
        // period.
        const QDateTime since = services->printState().DatumTiskOd;
        const QDateTime until = services->printState().DatumTiskDo;
        const std::unique_ptr<core::data::TableDataset> rows =
            people::workrows::workRowsList(context);
        // The parentheses are needed because the workers are joined with OR, which binds more
        // weakly than AND; without them the days would restrict just the first worker.
        rows->setFilterText(u"("_s + periodDays(*period) + u") AND ("_s
                            + maintenanceWorkers(context.connection) + u')');
        // Of the period's days the rows that lie within its moments.
        rows->events.onFilterRecord += [since, until](const core::data::Dataset &row) {
            return people::workrows::workRowWithin(row, since, until);
        };
        rows->setFiltered(true);
        rows->open();
        const auto column = [](const QString &field, const char *heading, double width,
                               const QString &format = {}) {
            return reporting::ListColumn{field, tr(heading), width, format};
        };
        std::vector<reporting::ListColumn> columns{
            column(u"OsobniCislo"_s, "Os.č.", 12),
            column(u"JmenoLookUp"_s, "Jméno", 20),
            column(u"PrijmeniLookUp"_s, "Příjmení", 24),
            column(u"Datum"_s, "Datum", 18, u"dd/MM/yy"_s),
            column(u"CasOd"_s, "Od", 12, u"hh:mm"_s),
            column(u"CasDo"_s, "Do", 12, u"hh:mm"_s),
            column(u"Hodiny"_s, "Hodiny", 15, u"0.00"_s),
            column(u"PorHlasLookUp"_s, "Hlášení", 15),
            column(u"IDprof"_s, "Druh údržby", 20),
            column(u"IDstroje"_s, "Evid.č.", 20),
            column(u"NazevStrojeLookUp"_s, "Název stroje", 40),
            column(u"Popis40LookUp"_s, "Popis", 60)};
        // Index 6 is the hours column; a column added before it shifts this number.
        columns[6].alignment = Qt::AlignRight | Qt::AlignVCenter;
        // Sums the hours per worker and splits them over two calculated shift fields. The grouping
        // field is the one whose group addPostponedReports() looks for.
        const reporting::ListTotals totals{
            u"Hodiny"_s,
            {u"OsobniCislo"_s},
            {{u"Smena1Calc"_s, tr("06:00 - 18:00")}, {u"Smena2Calc"_s, tr("18:00 - 06:00")}}};
        const QString caption = tr("Online práce (odsunutá hlášení)");
        // Fetched ahead of printing so that the second source, the label's handler and the filter
        // line are in place when printList() runs under the same key.
        reporting::Report &report =
            reporting::filteredListReport(*services, *rows, onlineWorkPrintKey, caption, columns,
                                          QPageLayout::Landscape, totals, addPostponedReports);
        // Limited by the start moment alone, in line with the "od" label printed above these
        // reports.
        const std::unique_ptr<core::data::QueryDataset> reports =
            postponedReports(context.connection, since);
        // The report gets a plain pointer to this local object, so the object must stay alive
        // until the print is over.
        reporting::DatasetReportData postponed(*reports);
        report.setSource(postponedSource, &postponed);
        report.events.beforeElement.insert(
            postponedSince, [since](reporting::BandPrint &, reporting::ElementPrint &element) {
                element.text = tr("od ") + since.toString(u"dd.MM.yyyy hh:mm"_s);
            });
        // Declared after the data it detaches, and so run before that data is destroyed: the
        // report never keeps a pointer to a dead source.
        const auto detach = qScopeGuard([&report] {
            report.setSource(postponedSource, nullptr);
            report.events.beforeElement.remove(postponedSince);
        });
        // The filter line names the period alone, not the workers' list; and
        // the report, kept under its key, must not read this list once gone.
        const QString moment = u"dd.MM.yyyy hh:mm:ss"_s;
        // Shows the days followed by the exact moments in parentheses, since the days alone would
        // not tell where the period starts and ends.
        const QString days = periodDays(*period) + u" ("_s + since.toString(moment) + u" - "_s
            + until.toString(moment) + u')';
        // The text is captured by value, so the stored function does not refer to a local
        // variable.
        reporting::PrintPatterns::filterMemo(report, [days] { return days; });
        // Puts a function returning an empty text in its place once the print has ended, so the
        // period does not turn up in a later one.
        const auto forget = qScopeGuard(
            [&report] { reporting::PrintPatterns::filterMemo(report, [] { return QString(); }); });
        // Must stay inside the scope of the guards above, which undo the set-up as soon as the
        // block is left.
        services->printList(*rows, onlineWorkPrintKey, caption, columns);
    });
}

} // namespace statistics::workerprints
