#include "purchasing/forms/StockRowPicker.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/requests/DocumentRowPickers.h"
#include "stock/forms/TfrmStavNaSkladech.h"
#include "stock/forms/TfrmVyberSklad.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TickMarks.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

using requests::DocumentRowPickers;

// The store choice with "všechny" (and the location variants where
// locations are kept); nullopt when it is cancelled.
std::optional<std::pair<DocumentRowPickers::Stores, QString>>
chooseStores(core::AppContext &context, core::modules::TDMsklad &stock,
             const DocumentRowPickers &pickers, QWidget *owner)
{
    core::data::TableDataset &stores = stock.fftCisSklad;
    bool locations = false;
    if (!core::data::runShowingErrors(&context.prompt, [&] {
            stores.isActive() ? stores.refresh() : stores.open();
            stores.first();
            locations = pickers.storesKeepLocations();
        }))
        return std::nullopt;
    const auto choice = std::make_unique<stock::TfrmVyberSklad>(stock, context.prompt, owner);
    choice->showAllChoices(locations);
    choice->positionOn({});
    const int answer = choice->exec();
    if (answer == QDialog::Rejected)
        return std::nullopt;
    if (answer == stock::TfrmVyberSklad::AllStores)
        return std::pair{DocumentRowPickers::Stores::All, QString()};
    if (answer != QDialog::Accepted)
        return std::pair{DocumentRowPickers::Stores::Unfiltered, QString()};
    if (stores.isEmpty())
        return std::nullopt;
    return std::pair{DocumentRowPickers::Stores::One, stores[u"Cislo"_s].asString()};
}

void pickStockRows(core::AppContext &context, core::ScreenRegistry &screens, QWidget *owner)
{
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    DocumentRowPickers pickers(ui::forms::dataModules(context).get<core::modules::TDMobj>(),
                               DocumentRowPickers::Document::Order);
    const auto stores = chooseStores(context, stock, pickers, owner);
    if (!stores)
        return;
    core::data::TableDataset &levels = stock.fftSkladStavAll;
    const QString filter = DocumentRowPickers::stockLineFilter(stores->first, stores->second);
    if (!core::data::runShowingErrors(&context.prompt, [&] {
            levels.setFiltered(false);
            levels.setFilterText(filter);
            levels.setFiltered(!filter.isEmpty());
        }))
        return;
    // The list leaves the stock lines unfiltered again when it closes.
    const auto list = std::make_unique<stock::TfrmStavNaSkladech>(context, screens, false, owner);
    if (stores->first == DocumentRowPickers::Stores::All)
        list->setTitle(QCoreApplication::translate("stock::TfrmMain", "Všechny sklady", "IDS_207"));
    QWidget *page = list->page(stock::StockLevelList::listTab);
    list->list()->setTickable(true);
    if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
        box->insertLayout(0, ui::forms::tickMarks(list->list(), page, u"Label"_s));
    const bool chosen = list->exec() == QDialog::Accepted;
    const QStringList ticked = chosen ? list->list()->tickedValues(u"KodMat"_s) : QStringList();
    core::data::runShowingErrors(&context.prompt, [&] { levels.setFiltered(false); });
    if (ticked.isEmpty())
        return;
    std::vector<DocumentRowPickers::Item> items;
    for (const QString &material : ticked)
        items.push_back({material, {}, 1.0});
    core::data::runShowingErrors(&context.prompt, [&] { pickers.add(items); });
}

} // namespace

void addStockRowPicker(QPushButton *rowPickers, core::AppContext &context,
                       core::ScreenRegistry &screens)
{
    addMenuItem(
        rowPickers->menu(), u"Stavynamstnchskladech1"_s,
        // Named as the stock list it opens.
        QCoreApplication::translate("stock::TfrmStavNaSkladech", "Stavy na místních skladech"),
        rowPickers, [&context, &screens, rowPickers] {
            pickStockRows(context, screens, rowPickers->window());
        });
}

} // namespace purchasing
