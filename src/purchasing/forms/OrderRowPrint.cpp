#include "purchasing/forms/OrderRowPrint.h"

#include "core/data/Dataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace purchasing {

OrderRowPrint::OrderRowPrint(reporting::ReportingServices &services)
    : m_services(services)
{
}

reporting::Report &OrderRowPrint::report()
{
    if (reporting::Report *known = m_services.frmTisky().reportForKey(key))
        return *known;
    reporting::ReportLayout list = reporting::ListLayout::build(
        key, tr("Řádky objednávek"),
        {{u"CisObj"_s, tr("č."), 16, {}},
         {u"Por"_s, tr("Poř."), 10, {}},
         {u"KodMat"_s, tr("Kód materiálu"), 35, {}},
         {u"NazevMat"_s, tr("Název"), 60, {}},
         {u"PartnerLookUp"_s, tr("Dodavatel"), 16, {}},
         {u"PartnerNazevLookUp"_s, {}, 50, {}},
         {u"Termin"_s, tr("Termín"), 22, {}},
         {u"Mnozstvi"_s, tr("Množství"), 22, {}, Qt::AlignRight | Qt::AlignVCenter},
         {u"MnozPrij"_s, tr("Př.množství"), 22, {}, Qt::AlignRight | Qt::AlignVCenter},
         {u"ZbyvaDodatCalc"_s, tr("Zbývá dodat"), 22, {}, Qt::AlignRight | Qt::AlignVCenter}},
        {QPageLayout::Landscape, false, true});
    list.page.marginLeft = list.page.marginTop = list.page.marginRight = list.page.marginBottom =
        6.35;
    return m_services.frmTisky().registerReport(key, std::move(list));
}

void OrderRowPrint::print(core::data::Dataset &rows, const std::function<QString()> &filterText)
{
    reporting::Report &list = report();
    reporting::DatasetReportData data(rows);
    list.setData(&data);
    reporting::PrintPatterns::filterMemo(list, filterText);
    const auto putBack = qScopeGuard([&list] {
        list.events.beforeElement.remove(u"memFiltr"_s);
        list.setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = &list;
    job.lists = {&rows};
    m_services.print(job);
}

void OrderRowPrint::editTemplate()
{
    report();
    m_services.frmTisky().editTemplate(key);
}

void OrderRowPrint::resetTemplate()
{
    m_services.templates().resetTemplate(key);
}

} // namespace purchasing
