#include "statistics/workerprints/WorkerPrints.h"

#include "core/app/AppContext.h"
#include "core/app/TabRegistry.h"
#include "people/forms/TfrmEvidUdrPrac.h"
#include "reporting/forms/FilteredListPrint.h"
#include "statistics/workerprints/CostCentrePrint.h"
#include "statistics/workerprints/CostCentreStatistic.h"
#include "statistics/workerprints/ProductivityPrint.h"
#include "core/services/forms/DesktopServicesOpener.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <functional>

using namespace Qt::StringLiterals;

namespace statistics::workerprints {

namespace {

// A sub-menu of one print: the print, then its layout items.
void addPrintWithLayouts(QMenu &parent, core::AppContext &context, const QString &objectName,
                         const QString &title, const QString &key, std::function<void()> print)
{
    auto *menu = new QMenu(title, &parent);
    menu->setObjectName(objectName);
    menu->addAction(title, menu, std::move(print))->setObjectName(objectName + u"Tisk"_s);
    menu->addSeparator();
    reporting::addLayoutItems(*menu, context, key);
    parent.addMenu(menu);
}

} // namespace

void registerWorkerPrints(core::AppContext &context)
{
    core::TabRegistry *contributed = core::contributedTabsOf(context);
    if (!contributed)
        return;
    using people::TfrmEvidUdrPrac;
    contributed->add<TfrmEvidUdrPrac>(
        u"TfrmEvidUdrPrac"_s, TfrmEvidUdrPrac::contributedPrints,
        [&context](QWidget &parent, TfrmEvidUdrPrac &workers) -> QWidget * {
            auto *prints = new QMenu(&parent);
            QPointer<TfrmEvidUdrPrac> alive(&workers);
            prints
                ->addAction(QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                                        "Produktivita práce"),
                            prints,
                            [&context, alive] {
                                if (alive)
                                    printProductivity(context, *alive);
                            })
                ->setObjectName(u"Produktivitaprce1"_s);
            addPrintWithLayouts(
                *prints, context, u"Nkladovstediska1"_s,
                QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                            "Nákladová střediska"),
                costCentrePrintKey, [&context, alive] {
                    if (alive)
                        printCostCentres(context, alive->rows());
                });
            QAction *matrix = prints->addAction(
                QCoreApplication::translate("statistics::workerprints::WorkerPrints",
                                            "Statistika dle střediska a pracovníka (xlsx)"),
                prints, [&context, alive] {
                    if (!alive)
                        return;
                    // The desktop opens the file unless the program filed an opener of its own.
                    core::services::DesktopServicesOpener desktop;
                    core::services::DesktopOpener *opener =
                        context.services.get<core::services::DesktopOpener>();
                    exportCostCentreMatrix(context, alive->rows(), opener ? *opener : desktop);
                });
            matrix->setObjectName(u"Glendor"_s);
            return prints;
        });
}

} // namespace statistics::workerprints
