#include "statistics/workerprints/OnlineWorkPrint.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/db/ResultRows.h"
#include "people/forms/TfrmEvidUdrPrac.h"
#include "reporting/forms/FilteredListPrint.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintPatterns.h"
#include "statistics/workerprints/PeriodDays.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("statistics::workerprints", text);
}

// The condition of the rows of maintenance workers; false without any.
QString maintenanceWorkers(core::db::Connection &connection)
{
    QStringList workers;
    const auto read =
        connection.select(core::db::quotedSql(connection,
                                              u"SELECT {OsobniCislo} FROM {Pracovnici} "
                                              u"WHERE {JePracUdrzby} = ? ORDER BY {OsobniCislo}"_s),
                          {true});
    while (read->next())
        workers << u"[OsobniCislo] = "_s + QString::number(read->value(0).toLongLong());
    return workers.isEmpty() ? u"[OsobniCislo] IS NULL AND [OsobniCislo] IS NOT NULL"_s
                             : workers.join(u" OR "_s);
}

} // namespace

void printOnlineWork(core::AppContext &context)
{
    reporting::ReportingServices *services = reporting::printsOf(context);
    if (!services)
        return;
    core::data::runShowingErrors(&context.prompt, [&] {
        const auto period = services->choosePeriod(u"btnObecnyVyber"_s);
        if (!period) {
            context.prompt.message(tr("Vyberte datum a čas!"));
            return;
        }
        const std::unique_ptr<core::data::TableDataset> rows =
            people::TfrmEvidUdrPrac::workRows(context);
        rows->setFilterText(u"("_s + periodDays(*period) + u") AND ("_s
                            + maintenanceWorkers(context.connection) + u')');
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
        columns[6].alignment = Qt::AlignRight | Qt::AlignVCenter;
        const reporting::ListTotals totals{
            u"Hodiny"_s,
            {u"OsobniCislo"_s},
            {{u"Smena1Calc"_s, tr("06:00 - 18:00")}, {u"Smena2Calc"_s, tr("18:00 - 06:00")}}};
        const QString caption = tr("Online práce (odsunutá hlášení)");
        reporting::Report &report = reporting::filteredListReport(
            *services, *rows, onlineWorkPrintKey, caption, columns, QPageLayout::Landscape, totals);
        // The filter line names the period alone, not the workers' list; and
        // the report, kept under its key, must not read this list once gone.
        const QString days = periodDays(*period);
        reporting::PrintPatterns::filterMemo(report, [days] { return days; });
        const auto forget = qScopeGuard(
            [&report] { reporting::PrintPatterns::filterMemo(report, [] { return QString(); }); });
        services->printList(*rows, onlineWorkPrintKey, caption, columns);
    });
}

} // namespace statistics::workerprints
