/*
 * Adds up the hours of the listed worker rows per worker and writes the sums to a workbook. The
 * filter text is built first from the list's filter and the chosen period; a second, read-only
 * dataset over the same table then feeds an in-memory summary, which is exported once the user has
 * named a file. The same filter text goes into the workbook's header, so it states what the sums
 * cover. The opener runs last, and only after an export that went through without an error.
 */
#include "statistics/workerprints/WorkerHoursSummary.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/services/DesktopOpener.h"
#include "core/services/forms/WaitCursor.h"
#include "reporting/forms/ReportingServices.h"
#include "statistics/workerprints/PeriodDays.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridExcelExport.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QHash>
#include <QStandardPaths>

#include <optional>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

namespace {

const QString fileName = QStringLiteral("VykonyQVX.xlsx");

// The list's filter, narrowed to the period's days when there is one; the
// user's text in parentheses, so an OR in it cannot widen the period.
QString filterOf(const core::data::TableDataset &list,
                 const std::optional<std::pair<QDate, QDate>> &period)
{
    // Blank text or a filter switched off counts as no filter, which keeps empty parentheses out
    // of the result.
    const QString own =
        list.isFiltered() && !list.filterText().trimmed().isEmpty() ? list.filterText() : QString();
    if (!period)
        return own;
    const QString days = periodDays(*period);
    // For January 2024 and the filter A OR B the result is ([Datum] <= '31.01.2024' AND [Datum] >=
    // '01.01.2024') AND (A OR B).
    return own.isEmpty() ? days : u"("_s + days + u") AND ("_s + own + u')';
}

// Reads the names of all workers in one query, so the summing loop needs no lookup in the database
// per row. The key is the worker's number.
QHash<int, QString> workerNames(core::AppContext &context)
{
    core::data::QueryDataset workers(context.connection, u"tblPracovnici"_s);
    workers.setSql(u"SELECT OsobniCislo, Jmeno, Prijmeni FROM Pracovnici"_s);
    workers.open();
    QHash<int, QString> names;
    for (workers.first(); !workers.eof(); workers.next())
        names.insert(workers[u"OsobniCislo"_s].value().toInt(),
                     workers[u"Jmeno"_s].asString() + u' ' + workers[u"Prijmeni"_s].asString());
    return names;
}

// One line per worker in the order the rows bring them, hours summed as they
// are stored.
void sum(core::AppContext &context, core::data::TableDataset &list, const QString &filter,
         core::data::MemDataset &summary)
{
    using core::data::FieldType;
    summary.declareField(u"OsobniCislo"_s, FieldType::Integer);
    summary.declareField(u"Jmeno"_s, FieldType::String, 36);
    summary.declareField(u"Hodin"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    // findKey in the loop below searches by this index, so it has to be the worker's number alone.
    summary.setIndexFieldNames(u"OsobniCislo"_s);
    summary.open();
    const QHash<int, QString> names = workerNames(context);
    // A separate dataset over the list's table: the loop can run to the end without moving the row
    // the user stands on or touching the list's filter.
    core::data::TableDataset rows(context.connection, list.table(), u"tblUdrzbyPracSum"_s);
    rows.setIndexName(u"byOC&Datum"_s);
    // The filter text is the user's own wording, so it needs the program's filter compiler.
    rows.setFilterCompiler(ui::forms::dataModules(context).context().filterCompiler);
    rows.setFilterText(filter);
    // A quick period filters the list by a condition, not by its text.
    rows.setRequiredCondition(list.requiredCondition());
    // Filtering is also switched on for a condition without text; otherwise a quick period alone
    // would be ignored and every row summed.
    rows.setFiltered(!filter.isEmpty() || list.requiredCondition());
    rows.setReadOnly(true);
    rows.open();
    for (rows.first(); !rows.eof(); rows.next()) {
        const int worker = rows[u"OsobniCislo"_s].value().toInt();
        const double hours = rows[u"Hodiny"_s].value().toDouble();
        // Rows of worker 17 with 7.5 and 4 hours give one line: the first row appends it with 7.5,
        // the second finds it and raises it to 11.5.
        if (summary.findKey({worker})) {
            summary.edit();
            summary[u"Hodin"_s].setValue(summary[u"Hodin"_s].value().toDouble() + hours);
        } else {
            summary.append();
            summary[u"OsobniCislo"_s].setValue(worker);
            // A worker number missing from the workers table gets an empty name; his hours are
            // still counted.
            summary[u"Jmeno"_s].setValue(names.value(worker));
            summary[u"Hodin"_s].setValue(hours);
        }
        // Closes either branch, the edit as well as the append.
        summary.post();
    }
}

} // namespace

QString exportWorkerHoursSummary(
    core::AppContext &context, core::data::TableDataset &list,
    const std::function<QString(const QString &folder, const QString &name)> &chooseFile,
    core::services::DesktopOpener &opener)
{
    reporting::ReportingServices *services = reporting::printsOf(context);
    if (!services)
        return {};
    // Assigned as the last step of the export, so it stays empty when the user gives no file or an
    // error stops the work.
    QString written;
    core::data::runShowingErrors(&context.prompt, [&] {
        const QString filter = filterOf(list, services->choosePeriod(u"btnObecnyVyber"_s));
        // The inner block ends the wait cursor before the file dialog opens, so the user does not
        // choose a file under a busy pointer.
        core::data::MemDataset summary(u"rxMemSumPrac"_s);
        {
            const core::services::WaitCursor wait;
            sum(context, list, filter, summary);
        }
        const QString file = chooseFile(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), fileName);
        // Leaves the lambda only; the function goes on with written empty and opens nothing.
        if (file.isEmpty())
            return;
        ui::grid::GridExcelExport::Options options;
        options.headerLines = {
            QCoreApplication::translate("statistics::workerprints::WorkerHoursSummary",
                                        "Výkony pracovníků - sumář"),
            QCoreApplication::translate("statistics::workerprints::WorkerHoursSummary", "[Filtr : ")
                + filter + u']'};
        const core::services::WaitCursor wait;
        ui::grid::GridExcelExport(options).exportDataset(
            file, summary, ui::grid::GridColumns::forDataset(summary));
        written = file;
    });
    // Opened after the export block, when its wait cursor is gone and the exporter object has been
    // destroyed.
    if (!written.isEmpty())
        opener.openFile(written);
    return written;
}

} // namespace statistics::workerprints
