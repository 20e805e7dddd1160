#include "failures/forms/PermitPrint.h"

#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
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

QString PermitPrint::key(Kind kind)
{
    switch (kind) {
    case Kind::WorkOrder: return u"PovolPP"_s;
    case Kind::WithQuestionnaire: return u"PovolInt"_s;
    case Kind::Permit: break;
    }
    return u"HromPovol"_s;
}

QString PermitPrint::heading() const
{
    return m_kind == Kind::WorkOrder ? tr("Pracovní příkaz .") : tr("Povolenka");
}

reporting::ReportLayout PermitPrint::builtInLayout() const
{
    return reporting::ListLayout::build(key(m_kind), heading(),
                                        {{u"PorHlas"_s, tr("Hlášení"), 18, {}},
                                         {u"Kdy"_s, tr("Kdy"), 32, {}},
                                         {u"EvidCislo"_s, tr("Stroj"), 25, {}},
                                         {u"Nazev"_s, tr("Název"), 45, {}},
                                         {u"ZkratkaHlas"_s, tr("Zkratka"), 60, {}}});
}

QString PermitPrint::title(qint64 permit, bool fixed) const
{
    const QString text = m_kind == Kind::WorkOrder ? heading() + u' ' + QString::number(permit)
                                                   : tr("Povolenka č. %1").arg(permit);
    return fixed ? text : text + u"  "_s + tr("nefixováno!");
}

void PermitPrint::print(qint64 permit)
{
    const bool fixed =
        m_connection.scalar(u"SELECT JeFix FROM PovolenkyHlas WHERE CisPovolenky = ?"_s, {permit})
            .toBool();
    core::data::QueryDataset rows(m_connection);
    rows.setSql(u"SELECT PorHlas, Kdy, EvidCislo, Nazev, ZkratkaHlas FROM Hlaseni WHERE "
                "CisPovolenky = ? ORDER BY PorHlas"_s);
    rows.setParams({permit});
    rows.open();
    reporting::TfrmTisky &prints = m_services.frmTisky();
    reporting::Report *known = prints.reportForKey(key(m_kind));
    reporting::Report &report =
        known ? *known : prints.registerReport(key(m_kind), builtInLayout());
    reporting::DatasetReportData data(rows);
    report.setData(&data);
    const auto putBack = qScopeGuard([&report] { report.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &report;
    job.title = title(permit, fixed);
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
