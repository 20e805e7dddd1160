/*
 * Adds a menu item to an order's row picker button that turns stock lines into order rows.
 * Choosing it asks for a store, narrows the shared stock lines to that choice, shows them in a
 * list for ticking and hands the ticked materials to DocumentRowPickers. Cancelling the store
 * choice or ticking nothing leaves the order as it is. The filter is set on a dataset shared
 * through TDMsklad, so it is taken off again before the result is looked at.
 */
#include "purchasing/forms/StockRowPicker.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "core/modules/TDMsklad.h"
#include "core/requests/StorePickerRequest.h"
#include "purchasing/forms/DocumentHeaderPickers.h"
#include "purchasing/requests/DocumentRowPickers.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

using requests::DocumentRowPickers;

// The store choice with "všechny" (and the location variants where
// locations are kept); nullopt when it is cancelled.
std::optional<std::pair<DocumentRowPickers::Stores, QString>>
chooseStores(core::AppContext &context, core::ScreenRegistry &screens,
             core::modules::TDMsklad &stock, const DocumentRowPickers &pickers)
{
    core::data::TableDataset &stores = stock.fftCisSklad;
    core::requests::StorePickerRequest request;
    request.allChoices = true;
    // The stores are read afresh at each run, and whether locations are kept is found out before
    // the dialog opens, since the request carries that to it. An error is shown and then counts as
    // a cancelled choice.
    if (!core::data::runShowingErrors(&context.prompt, [&] {
            stores.isActive() ? stores.refresh() : stores.open();
            stores.first();
            request.locations = pickers.storesKeepLocations();
        }))
        return std::nullopt;
    QStringList answer;
    screens.open(u"TfrmVyberSklad"_s, request.toArgument(), &answer);
    using Choice = core::requests::StorePickerRequest::Choice;
    const auto chosen = core::requests::StorePickerRequest::Answer::fromList(answer);
    switch (chosen.choice) {
    case Choice::None: return std::nullopt;
    case Choice::AllStores: return std::pair{DocumentRowPickers::Stores::All, QString()};
    case Choice::OneStore: return std::pair{DocumentRowPickers::Stores::One, chosen.store};
    // Any other answer, such as a location variant, sets no store limit, which differs from the
    // explicit choice of all stores.
    default: return std::pair{DocumentRowPickers::Stores::Unfiltered, QString()};
    }
}

void pickStockRows(core::AppContext &context, core::ScreenRegistry &screens)
{
    auto &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    DocumentRowPickers pickers(ui::forms::dataModules(context).get<core::modules::TDMobj>(),
                               DocumentRowPickers::Document::Order);
    const auto stores = chooseStores(context, screens, stock, pickers);
    if (!stores)
        return;
    core::data::TableDataset &levels = stock.fftSkladStavAll;
    const QString filter = DocumentRowPickers::stockLineFilter(stores->first, stores->second);
    if (!core::data::runShowingErrors(&context.prompt, [&] {
            // The filter is off while its text changes, so the old filter is not applied to the
            // new text halfway. An empty text leaves it off.
            levels.setFiltered(false);
            levels.setFilterText(filter);
            levels.setFiltered(!filter.isEmpty());
        }))
        return;
    // The list leaves the stock lines unfiltered again when it closes.
    const QString title = stores->first == DocumentRowPickers::Stores::All
        ? QCoreApplication::translate("stock::TfrmMain", "Všechny sklady", "IDS_207")
        : QString();
    QStringList ticked;
    screens.open(u"TfrmStavNaSkladech"_s, title, &ticked);
    // Done before the ticks are tested, so the shared lines are unfiltered again on both paths,
    // with or without a choice.
    core::data::runShowingErrors(&context.prompt, [&] { levels.setFiltered(false); });
    if (ticked.isEmpty())
        return;
    std::vector<DocumentRowPickers::Item> items;
    // Every ticked entry becomes one item with 1.0: three ticks give three items, added in a
    // single call.
    for (const QString &material : std::as_const(ticked))
        items.push_back({material, {}, 1.0});
    core::data::runShowingErrors(&context.prompt, [&] { pickers.add(items); });
}

} // namespace

void addStockRowPicker(QPushButton *rowPickers, core::AppContext &context,
                       core::ScreenRegistry &screens)
{
    // The action keeps references to context and screens, so both must live as long as the item
    // can be chosen. The item goes into the menu the button already has; menu() returns null for a
    // button without one.
    addMenuItem(
        rowPickers->menu(), u"Stavynamstnchskladech1"_s,
        // Named as the stock list it opens.
        QCoreApplication::translate("stock::TfrmStavNaSkladech", "Stavy na místních skladech"),
        rowPickers, [&context, &screens] { pickStockRows(context, screens); });
}

} // namespace purchasing
