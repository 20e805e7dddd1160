#include "statistics/workerprints/CostCentrePrint.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "reporting/forms/FilteredListPrint.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

namespace {

} // namespace

void printCostCentres(core::AppContext &context, core::data::TableDataset &rows)
{
    // The centres' order for the groups; the worker order is the register's
    // own, whatever the list was sorted by before.
    const auto workerOrder = qScopeGuard([&] {
        core::data::runShowingErrors(&context.prompt, [&] { rows.setIndexName(u"byOC&Datum"_s); });
    });
    core::data::runShowingErrors(&context.prompt, [&] { rows.setIndexName(u"byNS"_s); });
    const auto hours = [](const QString &field, const QString &title) {
        return reporting::ListColumn{field, title, 15, u"0.00"_s,
                                     Qt::AlignRight | Qt::AlignVCenter};
    };
    reporting::printFilteredListForPeriod(
        context, rows, u"Datum"_s, costCentrePrintKey,
        QCoreApplication::translate("statistics::workerprints::CostCentrePrint",
                                    "Nákladová střediska"),
        {{u"NaklStredisko"_s,
          QCoreApplication::translate("statistics::workerprints::CostCentrePrint", "Středisko"),
          18},
         {u"NaklStredNazevCalc"_s,
          QCoreApplication::translate("statistics::workerprints::CostCentrePrint",
                                      "Název střediska"),
          30},
         {u"OsobniCislo"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Osobní.č."),
          14},
         {u"JmenoLookUp"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Jméno"), 16},
         {u"PrijmeniLookUp"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Příjmení"),
          22},
         {u"Datum"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Datum"), 18},
         {u"IDstroje"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Evid.č."), 20},
         {u"NazevStrojeLookUp"_s,
          QCoreApplication::translate("people::TfrmEvidUdrPrac", "Název stroje"), 36},
         {u"IDprof"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Druh údržby"), 22},
         {u"ProfPC"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "PC"), 10},
         hours(u"Hodiny"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "ČlovHodin")),
         {u"Minuty"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Minuty"), 12},
         {u"TypPrace"_s, QCoreApplication::translate("people::TfrmEvidUdrPrac", "Typ práce"), 12}},
        QPageLayout::Landscape, {u"Hodiny"_s, {u"NaklStredisko"_s}});
}

} // namespace statistics::workerprints
