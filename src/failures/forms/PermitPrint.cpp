/*
 * Prints one of three kinds of work permit through the reporting services; the kind is fixed at
 * construction and selects the report key, the label and the built-in layout. print() loads the
 * permit's rows, finds or registers the report under its key, attaches the rows and a label
 * handler for the length of the job and then takes both off. editTemplate() makes sure of the
 * registration in the same way before the designer opens, while resetTemplate() needs only the
 * key.
 */
#include "failures/forms/PermitPrint.h"

#include "failures/permits/PermitPrintData.h"
#include "failures/permits/PermitPrintLayouts.h"
#include "reporting/engine/BandPrint.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace failures {

PermitPrint::PermitPrint(reporting::ReportingServices &services, core::db::Connection &connection,
                         Kind kind)
    : m_services(services)
    , m_connection(connection)
    , m_kind(kind)
{
}

namespace {

// The report key and the name of the label for an unfixed permit.
std::pair<QString, QString> namesOf(PermitPrint::Kind kind)
{
    switch (kind) {
    case PermitPrint::Kind::WorkOrder: return {u"PovolPP"_s, u"pplNefix1"_s};
    case PermitPrint::Kind::WithQuestionnaire: return {u"PovolInt"_s, u"pplNefix2"_s};
    case PermitPrint::Kind::Permit: break;
    }
    return {u"HromPovol"_s, u"pplNefix"_s};
}

} // namespace

QString PermitPrint::key(Kind kind)
{
    return namesOf(kind).first;
}

QString PermitPrint::unfixedLabel(Kind kind)
{
    return namesOf(kind).second;
}

reporting::ReportLayout PermitPrint::builtInLayout() const
{
    // The permit with a questionnaire shares the plain permit's builder and differs by the key and
    // label passed in.
    return m_kind == Kind::WorkOrder
        ? permits::PermitPrintLayouts::workOrder(key(m_kind), unfixedLabel(m_kind))
        : permits::PermitPrintLayouts::permit(key(m_kind), unfixedLabel(m_kind));
}

void PermitPrint::print(qint64 permit, int user)
{
    permits::PermitPrintData rows(m_connection, permit, user);

    reporting::TfrmTisky &prints = m_services.frmTisky();
    // The built-in layout is used only when the key has no report yet.
    reporting::Report *known = prints.reportForKey(key(m_kind));
    reporting::Report &report =
        known ? *known : prints.registerReport(key(m_kind), builtInLayout());
    rows.attachTo(report);
    // Through the label's event, so a stored layout shows it alike.
    const QString label = unfixedLabel(m_kind);
    report.events.beforeElement.insert(
        label, [fixed = rows.fixed()](reporting::BandPrint &, reporting::ElementPrint &e) {
            e.visible = !fixed;
        });
    // The report stays registered after this call, while the rows and the handler belong to one
    // permit. The guard removes them on every exit, exceptions included, and runs before rows is
    // destroyed.
    const auto putBack = qScopeGuard([&] {
        report.events.beforeElement.remove(label);
        rows.detachFrom(report);
    });
    reporting::PrintJob job;
    job.report = &report;
    job.wholeTime = true;
    m_services.print(job);
}

void PermitPrint::editTemplate()
{
    reporting::TfrmTisky &prints = m_services.frmTisky();
    if (!prints.reportForKey(key(m_kind)))
        prints.registerReport(key(m_kind), builtInLayout());
    prints.editTemplate(key(m_kind));
}

void PermitPrint::resetTemplate()
{
    m_services.templates().resetTemplate(
        key(m_kind), tr("Chcete opravdu nastavit zpět původní šablonu pracovního příkazu?"));
}

} // namespace failures
