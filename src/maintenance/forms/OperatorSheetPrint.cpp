/*
 * Prints the operator sheet for a list of machines and offers its template for editing or
 * resetting. print() asks for the period, joins a shared report with freshly built rows and passes
 * it to the printing service. screen() wraps these tasks as a command whose JSON argument selects
 * one of them. The report is registered once and found again by its key, so the data attached to
 * it must be taken off after each print.
 */
#include "maintenance/forms/OperatorSheetPrint.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "maintenance/forms/TfrmVyberRok.h"
#include "maintenance/planprints/OperatorSheet.h"
#include "maintenance/planprints/OperatorSheetLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using planprints::OperatorSheetLayout;

// The first call builds and registers the report; later calls get the registered one back, with
// any state left on it.
reporting::Report &sheetReport(reporting::ReportingServices &services)
{
    if (reporting::Report *known = services.frmTisky().reportForKey(OperatorSheetLayout::key))
        return *known;
    return services.frmTisky().registerReport(u"rUdrObsluha"_s, OperatorSheetLayout::build());
}

} // namespace

// Answers false without printing services, without machines, when the period dialog is cancelled,
// or after an error that has been shown.
bool OperatorSheetPrint::print(core::AppContext &context, QWidget *owner,
                               const QStringList &machines, bool nonStepped)
{
    reporting::ReportingServices *services = reporting::printsOf(context);
    if (!services || machines.isEmpty())
        return false;
    const std::unique_ptr<TfrmVyberRok> picker(TfrmVyberRok::forLoggedUser(context, owner));
    if (picker->exec() != QDialog::Accepted)
        return false;
    const ui::kit::PeriodChoice choice = picker->choice();
    return core::data::runShowingErrors(&context.prompt, [&] {
        reporting::Report &report = sheetReport(*services);
        // The chosen year, issuer and date are set anew for each print, as the report is shared
        // between prints.
        OperatorSheetLayout::attach(report, {choice.year, choice.issuer, choice.date});
        planprints::OperatorSheet rows(context.connection, machines, nonStepped);
        report.setData(&rows);
        // The report holds a pointer to the local rows. Declared after them, this guard runs
        // before they are destroyed, also when printing throws.
        const auto detach = qScopeGuard([&report] { report.setData(nullptr); });
        reporting::PrintJob job;
        job.report = &report;
        services->print(job);
    });
}

// Collects the machine numbers in the list's current order and filter, opening the list if it is
// closed.
QStringList OperatorSheetPrint::filteredMachines(core::modules::TDM &dm)
{
    core::data::TableDataset &machines = dm.fftStroje;
    if (!machines.isActive())
        machines.open();
    QStringList numbers;
    // Walking the list moves its current row, so the position is kept and set again afterwards.
    const core::data::Bookmark kept = machines.bookmark();
    for (machines.first(); !machines.eof(); machines.next())
        numbers << machines[u"EvidCislo"_s].asString();
    machines.gotoBookmark(kept);
    return numbers;
}

// The handler keeps a reference to context, which must outlive the screen. An argument such as
// {"machines":["M1","M2"],"nonStepped":true} prints two machines; design is tested before reset,
// and both before printing.
core::Screen OperatorSheetPrint::screen(core::AppContext &context)
{
    return {formName, core::ScreenKind::Command, {}, {}, [&context](const QString &argument) {
                // Text that is not a JSON object gives an empty one: no design, no reset, no
                // machines, so print() answers false.
                const QJsonObject asked = QJsonDocument::fromJson(argument.toUtf8()).object();
                reporting::ReportingServices *services = reporting::printsOf(context);
                if (!services)
                    return false;
                if (asked.value(u"design"_s).toBool()) {
                    // Called for its registration alone: the editor is given only the key, so the
                    // report is made known first.
                    sheetReport(*services);
                    services->frmTisky().editTemplate(OperatorSheetLayout::key);
                    return true;
                }
                if (asked.value(u"reset"_s).toBool())
                    return core::data::runShowingErrors(&context.prompt, [&] {
                        services->templates().resetTemplate(OperatorSheetLayout::key);
                    });
                QStringList machines;
                // A missing "machines" gives an empty list, and an entry that is not a string
                // becomes an empty number.
                for (const QJsonValue &machine : asked.value(u"machines"_s).toArray())
                    machines << machine.toString();
                return print(context, QApplication::activeWindow(), machines,
                             asked.value(u"nonStepped"_s).toBool());
            }};
}

} // namespace maintenance
