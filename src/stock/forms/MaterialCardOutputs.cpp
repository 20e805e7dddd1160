#include "stock/forms/MaterialCardOutputs.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "reporting/forms/ReportingServices.h"
#include "stock/forms/StockPrints.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/ScreenServices.h"

#include <QDir>
#include <QMenu>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Excel proposed, a file in the documents folder, opened after the export.
ui::forms::ExportWizard::Setup exportSetup()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return {.caption = QCoreApplication::translate("stock::TfrmCisMat", "Číselník materiálu"),
            .preset = {.format = ui::grid::GridExport::Format::Xlsx,
                       .path = QDir(folder).filePath(u"MatCis.xlsx"_s)},
            .openAfter = true};
}

} // namespace

MaterialCardOutputs::MaterialCardOutputs(core::AppContext &context, core::data::Dataset &catalogue)
    : m_context(context)
    , m_catalogue(catalogue)
{
}

QString MaterialCardOutputs::exportList(ui::forms::DatasetGrid &list, QWidget *parent)
{
    QString written;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        written = ui::forms::ExportWizard::run(m_catalogue, list.columns(), exportSetup(),
                                               m_context.prompt, parent);
    });
    return written;
}

QString MaterialCardOutputs::exportFields(QWidget *parent)
{
    QString written;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        written = ui::forms::ExportWizard::run(m_catalogue,
                                               ui::grid::GridColumns::forDataset(m_catalogue),
                                               exportSetup(), m_context.prompt, parent);
    });
    return written;
}

void MaterialCardOutputs::printCatalogue(const QString &filter)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        StockPrints(m_context, reporting::printsOf(m_context))
            .materialCatalogue(m_catalogue, filter);
    });
}

void MaterialCardOutputs::printStockCard()
{
    if (!m_catalogue.isActive() || m_catalogue.isEmpty())
        return;
    auto &stock = ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The card's tab opens its rows while shown; from the list they are
        // opened for the print and closed again.
        std::vector<core::data::Dataset *> opened;
        for (core::data::Dataset *rows : std::initializer_list<core::data::Dataset *>{
                 &stock.fftSkladStav, &stock.nxSklDokRsklad})
            if (!rows->isActive()) {
                rows->open();
                opened.push_back(rows);
            }
        const auto close = qScopeGuard([&opened] {
            for (auto it = opened.rbegin(); it != opened.rend(); ++it)
                (*it)->close();
        });
        StockPrints(m_context, reporting::printsOf(m_context))
            .stockCard(m_catalogue[u"KodMat"_s].asString(), m_catalogue[u"NazevMat"_s].asString(),
                       m_catalogue[u"JeDoSpotreby"_s].asBool(), stock.fftSkladStav,
                       stock.nxSklDokRsklad);
    });
}

QToolButton *MaterialCardOutputs::attachExport(ui::forms::DatasetGrid &list, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(u"btnExport"_s);
    button->setText(tr("Export"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    menu->addAction(tr("Seznam"), parent, [this, &list, parent] { exportList(list, parent); })
        ->setObjectName(u"mniExportSeznam"_s);
    menu->addAction(tr("Soubor"), parent, [this, parent] { exportFields(parent); })
        ->setObjectName(u"mniExportSoubor"_s);
    button->setMenu(menu);
    return button;
}

void MaterialCardOutputs::attachPrints(QMenu &menu, std::function<QString()> filter,
                                       QWidget *parent)
{
    const auto printMenu = [&](const QString &caption, const QString &name, const QString &key,
                               std::function<void()> print,
                               std::function<void(StockPrints &)> edit) {
        return StockPrints::addPrintMenu(m_context, menu, caption, name, key, std::move(print),
                                         std::move(edit), parent);
    };
    QAction *first = menu.actions().value(0);
    menu.insertMenu(first,
                    printMenu(
                        tr("Skladová karta"), u"Karta"_s, stockCardKey,
                        [this] { printStockCard(); },
                        [](StockPrints &prints) { prints.editStockCardTemplate(); }));
    menu.insertMenu(first,
                    printMenu(
                        tr("Číselník materiálu"), u"Ciselnik"_s, catalogueKey,
                        [this, filter] { printCatalogue(filter()); },
                        [](StockPrints &prints) { prints.editCatalogueTemplate(); }));
}

} // namespace stock
