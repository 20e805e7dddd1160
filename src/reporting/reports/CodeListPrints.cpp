#include "reporting/reports/CodeListPrints.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/ReportCommandContext.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

using namespace elements;
using List = CodeListPrints::List;

QString tr(const char *text)
{
    return CodeListPrints::tr(text);
}

ListLayout::Options optionsOf(const ReportLayout &layout)
{
    return {layout.page.orientation, false, layout.element(u"memFiltr"_s) != nullptr};
}

void addCount(ReportLayout &layout, const QString &caption)
{
    layout.summary.name = u"Summary"_s;
    layout.summary.height = 8;
    layout.summary.elements = {
        horizontalRule(0.5, layout.page.printableWidth()),
        label(u"lblCelkem"_s, caption, QRectF(0, 2, 45, 5), true),
        aggregate(u"cntCelkem"_s, AggregateKind::Count, {}, {}, QRectF(45, 2, 20, 5), true)};
}

void addList(ReportLayout &layout, const std::vector<ListColumn> &columns, const QString &count)
{
    layout = ListLayout::build(layout.name, layout.caption, columns, optionsOf(layout));
    if (!count.isEmpty())
        addCount(layout, count);
}

} // namespace

CodeListPrints::CodeListPrints(ReportCommandContext &context)
    : m_context(context)
{
}

QString CodeListPrints::reportOf(List list)
{
    switch (list) {
    case List::KindsBrief: return u"rStupneU"_s;
    case List::Workers: return u"rSeznamP"_s;
    case List::Professions: return u"rProfese"_s;
    case List::Partners: return u"rPartneri"_s;
    case List::BelowMinimum: return u"rMatCisPodlimit"_s;
    }
    return {};
}

bool CodeListPrints::addBands(const QString &report, ReportLayout &layout)
{
    constexpr auto right = rightAligned;
    if (report == u"rStupneU")
        addList(layout,
                {{u"Nazev"_s, tr("Název"), 40},
                 {u"TypUdr"_s, tr("Typ"), 25},
                 {u"Interval"_s, tr("interval"), 16, {}, right},
                 {u"DniPred"_s, tr("Hlásit předem (dny)"), 30, {}, right},
                 {u"Te"_s, tr("před"), 14, {}, right},
                 {u"To"_s, tr("po"), 14, {}, right},
                 {u"ImplHodin"_s, tr("Obvyklá délka trvání (hod)"), 45, u"0.00"_s, right}},
                tr("CELKEM STUPŇŮ :"));
    else if (report == u"rSeznamP")
        addList(layout,
                {{u"OsobniCislo"_s, tr("Osobní č."), 22},
                 {u"Prijmeni"_s, tr("Jméno, příjmení"), 70},
                 {u"KodProfs"_s, tr("Profese"), 40},
                 {u"HodSazba"_s, tr("Hod. sazba"), 25, u",0.00"_s, right}},
                {});
    else if (report == u"rProfese")
        addList(layout, {{u"KodProfs"_s, tr("Kód"), 25}, {u"NazevProfs"_s, tr("Název"), 80}},
                tr("CELKEM KÓDŮ :"));
    else if (report == u"rPartneri")
        addList(layout,
                {{u"Kod"_s, tr("Kód"), 20},
                 {u"Nazev"_s, tr("Název"), 55},
                 {u"Ulice"_s, tr("Ulice :"), 40},
                 {u"Mesto"_s, tr("Město :"), 30},
                 {u"PSC"_s, tr("PSČ :"), 15},
                 {u"Mail"_s, tr("E-mail :"), 30}},
                tr("CELKEM PARTNERŮ :"));
    else if (report == u"rMatCisPodlimit") {
        addList(layout,
                {{u"KodMat"_s, tr("Kód"), 25},
                 {u"NazevMat"_s, tr("Název"), 62},
                 {u"ObjDoba"_s, tr("Objednací doba"), 24, {}, right},
                 {u"MinLimit"_s, tr("Min.limit"), 18, u"0.00##"_s, right},
                 {u"Mnozstvi"_s, tr("Množství"), 18, u"0.00##"_s, right},
                 {u"Jednotka"_s, tr("Jednotka"), 16},
                 {u"JinyKodMat"_s, tr("Jiný kód"), 25},
                 {u"MaxLimit"_s, tr("Max.limit"), 18, u"0.00##"_s, right},
                 {u"DoobjednatCalc"_s, tr("Doobjednat"), 22}},
                tr("CELKEM MATERIÁLU :"));
        layout.detail.elements.push_back(
            label(u"ppLpodlimitem"_s, tr("podlimitní množství!"), QRectF(232, 0, 40, 5), true));
    } else if (report == u"rStrojeBO") {
        // Machines in the shutdown-point order; no command prints it yet.
        addList(layout,
                {{u"EvidCislo"_s, tr("Evidenční číslo"), 40}, {u"Nazev"_s, tr("Název"), 120}},
                tr("CELKEM STROJŮ :"));
    } else {
        return false;
    }
    if (report == u"rSeznamP")
        layout.detail.element(u"fldPrijmeni"_s)->name = u"ppVariable1"_s;
    return true;
}

void CodeListPrints::attachRules(const QString &report, Report &printed)
{
    if (report == u"rSeznamP")
        PrintPatterns::personName(printed, u"ppVariable1"_s, u"Jmeno"_s, u"Prijmeni"_s);
    // Only a stock under the minimum; an equal one is no warning.
    if (report == u"rMatCisPodlimit")
        printed.events.beforeElement.insert(
            u"ppLpodlimitem"_s, [](BandPrint &band, ElementPrint &e) {
                const QVariant limit = band.value(u"MinLimit"_s);
                e.visible =
                    !limit.isNull() && limit.toDouble() > band.value(u"Mnozstvi"_s).toDouble();
            });
}

void CodeListPrints::print(List list, const QString &type)
{
    auto &dm = m_context.modules.get<core::modules::TDM>();
    auto &dm2 = m_context.modules.get<core::modules::TDM2>();
    core::data::TableDataset *rows = nullptr;
    switch (list) {
    case List::KindsBrief: rows = &dm.fftStupneUdrzby; break;
    case List::Workers: rows = &dm.fftPracovnici; break;
    case List::Professions: rows = &dm2.fftProfese; break;
    case List::Partners: rows = &dm2.fftPartneri; break;
    case List::BelowMinimum:
        rows = &m_context.modules.get<core::modules::TDMsklad>().fftMatCisPodlimit;
        break;
    }
    // The materials to order are read for this print only.
    const bool closeAfter = list == List::BelowMinimum && !rows->isActive();
    if (!rows->isActive())
        rows->open();
    const auto closeBack = qScopeGuard([rows, closeAfter] {
        if (closeAfter)
            rows->close();
    });
    Report &report = m_context.frmTisky.report(reportOf(list));
    PrintJob job;
    job.report = &report;
    job.storedLayouts = !report.key().isEmpty() && report.key() != reportOf(list);
    // The lists get their filter and order back, whatever the print set.
    job.lists = {rows};
    if (list == List::KindsBrief) {
        if (type == u"Stupnovita")
            job.title = tr("Druhy údržby (stručně) - Stupňovité");
        else if (type == u"Nestupnovita")
            job.title = tr("Druhy údržby (stručně) - Nestupňovité");
        else if (type == u"Oprava")
            job.title = tr("Druhy údržby (stručně) - Opravy");
        else
            job.title = tr("Druhy údržby (stručně) - všechny");
    }
    if (list == List::KindsBrief && !type.isEmpty())
        job.setIndex = [rows, type] {
            rows->setFiltered(false);
            rows->setFilterText(u"[TypUdr] = "_s + core::filter::LiteralReader::quotedText(type));
            rows->setFiltered(true);
        };
    else if (list == List::Partners)
        job.setIndex = [rows] {
            rows->setFiltered(false);
            rows->setFilterText(u"[JeNeaktivni] = false"_s);
            rows->setFiltered(true);
        };
    DatasetReportData data(*rows);
    report.setData(&data);
    const auto release = qScopeGuard([&report] { report.setData(nullptr); });
    m_context.print(job);
}

} // namespace reporting
