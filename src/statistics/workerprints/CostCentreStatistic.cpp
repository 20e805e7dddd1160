/*
 * Exports the hours of a worker list as a matrix in an Excel file and opens it. The list's filter
 * settings are copied to a second dataset, whose rows feed a CostCentreMatrix; the matrix is
 * written into an in-memory dataset, and the grid export turns that into the file. Lines appear in
 * the order in which the second dataset delivers their keys, so its index decides the layout of
 * the sheet.
 */
#include "statistics/workerprints/CostCentreStatistic.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/schema/upgrade/ParamRow.h"
#include "core/services/DesktopOpener.h"
#include "core/services/forms/WaitCursor.h"
#include "statistics/workerprints/CostCentreMatrix.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridExcelExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

namespace {

const QString fileName = QStringLiteral("QVX_Strediska_Prac.xlsx");

// Their order by personal number becomes the order of the sheet's columns. Workers left out here
// get no column, but their hours still reach the totals.
std::vector<CostCentreMatrix::Worker> activeWorkers(core::AppContext &context)
{
    core::data::QueryDataset workers(context.connection, u"tblPracovnici"_s);
    workers.setSql(u"SELECT OsobniCislo, Jmeno, Prijmeni FROM Pracovnici WHERE JeNeaktivni = ? "
                   u"ORDER BY OsobniCislo"_s);
    workers.setParams({false});
    workers.open();
    std::vector<CostCentreMatrix::Worker> active;
    for (workers.first(); !workers.eof(); workers.next())
        active.push_back({workers[u"OsobniCislo"_s].value().toInt(), workers[u"Jmeno"_s].asString(),
                          workers[u"Prijmeni"_s].asString()});
    return active;
}

// The list's rows under its filter in the centres' order, read by a cursor of
// their own so the list neither moves nor repaints. In the installation the
// workstation setting names, a line is the machines whose number begins with
// the same four characters, in the machines' order.
CostCentreMatrix matrixOf(core::AppContext &context, core::data::TableDataset &list)
{
    // Decides two things below that must agree: the index the rows are read by and the key they
    // are summed under.
    const bool byMachine = core::modules::tdm2::installationRule(
        context.modules->get<core::modules::TDM>(), machineLinesSetting);
    CostCentreMatrix matrix(activeWorkers(context));
    // Filter text, required condition and filter state are all taken over before opening, so the
    // cursor sees the same selection as the list.
    core::data::TableDataset rows(context.connection, list.table(), u"tblUdrzbyPracGlendor"_s);
    rows.setIndexName(byMachine ? u"byStroj"_s : u"byNS"_s);
    rows.setFilterCompiler(ui::forms::dataModules(context).context().filterCompiler);
    rows.setFilterText(list.filterText());
    // A quick period filters the list by a condition, not by its text.
    rows.setRequiredCondition(list.requiredCondition());
    rows.setFiltered(list.isFiltered());
    rows.setReadOnly(true);
    rows.open();
    // A machine number 12345678 counts under 1234, and one shorter than four characters counts
    // under its whole text. The matrix keeps keys in order of first appearance.
    for (rows.first(); !rows.eof(); rows.next())
        matrix.add(byMachine ? rows[u"IDstroje"_s].asString().left(4)
                             : rows[u"NaklStredisko"_s].asString(),
                   rows[u"OsobniCislo"_s].value().toInt(), rows[u"Hodiny"_s].value().toDouble());
    return matrix;
}

// The sheet's table: "NS", a column per shown worker, "Suma"; empty cells
// where there are no hours.
void fill(core::data::MemDataset &sheet, const CostCentreMatrix &matrix)
{
    using core::data::FieldType;
    sheet.declareField(u"NS"_s, FieldType::String, 30)
        .setDisplayLabel(QCoreApplication::translate(
            "statistics::workerprints::CostCentreStatistic", "Středisko"));
    const QString totalLabel = QCoreApplication::translate(
        "statistics::workerprints::CostCentreStatistic", "Celkový součet");
    const std::vector<CostCentreMatrix::Worker> columns = matrix.columns();
    // Field names in column order; the loop over the lines uses the same index to find the field
    // for a cell.
    QStringList cells;
    for (const CostCentreMatrix::Worker &worker : columns) {
        // The personal number makes the field name distinct even when two workers share initial
        // and surname.
        const QString name = u"Prac_"_s + QString::number(worker.number);
        core::data::Field &field = sheet.declareField(name, FieldType::Float);
        field.setDisplayLabel(CostCentreMatrix::columnLabel(worker));
        field.setDisplayFormat(u"0.00"_s);
        cells << name;
    }
    core::data::Field &sum = sheet.declareField(u"Suma"_s, FieldType::Float);
    sum.setDisplayLabel(totalLabel);
    sum.setDisplayFormat(u"0.00"_s);
    // The fields depend on the workers found, so all of them are declared before the dataset
    // opens.
    sheet.open();
    const std::vector<CostCentreMatrix::Line> lines = matrix.lines();
    for (size_t index = 0; index < lines.size(); ++index) {
        const CostCentreMatrix::Line &line = lines[index];
        sheet.append();
        // Posted without setting a value, which leaves an empty row between the centres and the
        // grand total.
        if (line.blank) {
            sheet.post();
            continue;
        }
        // lines() puts the grand total last and leaves its centre empty, so the label is filled in
        // here by position.
        const bool grandTotal = index + 1 == lines.size();
        sheet[u"NS"_s].setValue(grandTotal ? totalLabel : line.centre);
        // Zero cells are left unset instead of showing 0.00. This includes sums that round to
        // zero, such as 0.004 hours.
        for (size_t column = 0; column < line.cells.size(); ++column)
            if (line.cells[column] != 0.0)
                sheet[cells[qsizetype(column)]].setValue(line.cells[column]);
        if (line.total != 0.0)
            sheet[u"Suma"_s].setValue(line.total);
        sheet.post();
    }
}

QString targetFile(core::AppContext &context)
{
    // Surrounding spaces are trimmed, so a parameter of blanks counts as not set and the user's
    // documents folder is used.
    const QString folder =
        core::schema::ParamRow(context.connection).value(u"DocPath"_s).toString().trimmed();
    if (!folder.isEmpty())
        return QDir(folder).filePath(fileName);
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(fileName);
}

} // namespace

QString exportCostCentreMatrix(core::AppContext &context, core::data::TableDataset &list,
                               core::services::DesktopOpener &opener, const QString &periodLabel)
{
    // Stays empty until the export has returned, so after an error no file is opened and the
    // caller gets an empty string.
    QString written;
    core::data::runShowingErrors(&context.prompt, [&] {
        const core::services::WaitCursor wait;
        const CostCentreMatrix matrix = matrixOf(context, list);
        core::data::MemDataset sheet(u"memGlendor"_s);
        fill(sheet, matrix);
        ui::grid::GridExcelExport::Options options;
        // The quick period's label wins; next comes the filter text, but just while the filter is
        // on. With neither, the sheet gets no period line.
        const QString period = !periodLabel.isEmpty() ? periodLabel
            : list.isFiltered()                       ? list.filterText().trimmed()
                                                      : QString();
        if (!period.isEmpty())
            options.headerLines << QCoreApplication::translate(
                                       "statistics::workerprints::CostCentreStatistic", "Období: ")
                    + period;
        const QString file = targetFile(context);
        ui::grid::GridExcelExport(options).exportDataset(file, sheet,
                                                         ui::grid::GridColumns::forDataset(sheet));
        written = file;
    });
    // Opened outside the error handler and after the wait cursor's scope has ended.
    if (!written.isEmpty())
        opener.openFile(written);
    return written;
}

} // namespace statistics::workerprints
