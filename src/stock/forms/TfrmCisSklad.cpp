/*
 * Lists the local stores on a cursor of the dialog's own, for upkeep from the main menu or as a
 * picker. The factory function makes the cursor, hands it to the dialog and chooses the starting
 * row; the constructor then has the grid guard stored codes and sends deletes through the store
 * rule. The shared store list is touched only on closing, when it is brought up to date and, after
 * OK, moved to the chosen store, where the opener finds it.
 */
#include "stock/forms/TfrmCisSklad.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/TDM.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QKeyEvent>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace stock {

const ui::forms::CodeListDialog::Definition TfrmCisSklad::definition{
    "stock::TfrmCisSklad",
    QT_TRANSLATE_NOOP("stock::TfrmCisSklad", "Číselník místních skladů"),
    u"Cislo"_s,
    {{u"Cislo"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklad", "Číslo"), 10},
     {u"Nazev"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklad", "Název"), 40},
     {u"JeHlidaniMinim"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklad", "Min.limit?"), 9},
     {u"JednaLokaceCisSkl"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklad", "1 lokace"), 8},
     {u"JeHlavni"_s, QT_TRANSLATE_NOOP("stock::TfrmCisSklad", "Je hlavní?"), 9},
     {u"Mail"_s, nullptr, 30}},
};

namespace {

// Refuses typing into the code of a store already stored.
class StoreCodeGuard : public QObject
{
public:
    // As a child of the grid the guard lives exactly as long as the grid, so nobody else has to
    // keep or delete it.
    StoreCodeGuard(ui::forms::DatasetGrid &grid, core::data::Dataset &stores)
        : QObject(&grid)
        , m_grid(grid)
        , m_stores(stores)
        , m_code(grid.columnOf(u"Cislo"_s))
    {
        grid.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The code can be typed only while a new row is being inserted; in any other state the key
        // press is swallowed. Only printable text counts: "7" in the code column of a stored row
        // is stopped, while arrows, Tab and Enter still reach the grid.
        if (event->type() == QEvent::KeyPress && watched == &m_grid
            && m_grid.currentIndex().column() == m_code
            && m_stores.state() != core::data::Dataset::State::Insert) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!key->text().isEmpty() && key->text().at(0).isPrint())
                return true;
        }
        return false;
    }

private:
    ui::forms::DatasetGrid &m_grid;
    core::data::Dataset &m_stores;
    int m_code;
};

} // namespace

TfrmCisSklad *TfrmCisSklad::create(core::AppContext &context, bool fromMenu, bool readOnly,
                                   QWidget *owner)
{
    // Held by the unique_ptr until the dialog becomes its parent, so an exception in the
    // constructor does not leak it.
    auto stores = std::make_unique<core::data::TableDataset>(
        context.connection,
        ui::forms::dataModules(context).get<core::modules::TDMsklad>().context().table(
            u"CisSklad"_s),
        u"tblCisSklad"_s);
    stores->setIndexName(u"byCislo"_s);
    stores->setReadOnly(readOnly);
    auto *list = new TfrmCisSklad(context, *stores, owner);
    // The cursor goes after the grid and the navigator, which are made first.
    stores.release()->setParent(list);
    list->setOpenedFromMenu(fromMenu);
    // A picker stands on the store the opener left current in the shared list.
    core::data::TableDataset &shared =
        ui::forms::dataModules(context).get<core::modules::TDMsklad>().fftCisSklad;
    // With the shared list on store "5", a picker opens on "5". From the menu, or when the shared
    // list is closed or empty, the invalid value names no store to look for.
    list->positionOn(!fromMenu && shared.isActive() && !shared.isEmpty()
                         ? shared[u"Cislo"_s].value()
                         : QVariant());
    return list;
}

TfrmCisSklad::TfrmCisSklad(core::AppContext &context, core::data::TableDataset &stores,
                           QWidget *owner)
    : CodeListDialog(stores, definition, context.prompt, owner)
    , m_context(context)
    , m_stores(stores)
    , m_deletion(context.connection, context.prompt)
{
    const bool byLocation =
        context.connection.scalar(u"SELECT SledSkladLokace FROM Param"_s).toBool();
    // The user's layout first, so that it cannot show the column.
    grid()->restoreUserLayout();
    // Visibility is set both ways: the column is hidden when locations are not tracked, and shown
    // when they are, even if the user's saved layout had hidden it. A negative index means the
    // grid has no such column.
    if (const int index = grid()->columns().indexOfField(u"JednaLokaceCisSkl"_s); index >= 0)
        grid()->columns()[index].visible = byLocation;
    new StoreCodeGuard(*grid(), stores);
    // The delete goes through the store rule, not straight to the cursor.
    QToolButton *remove = navigator()->button(ui::forms::DatasetNavigator::Button::Delete);
    // The navigator's own handler has to be taken off first; otherwise one click would run both
    // its delete and the one connected below.
    disconnect(remove, &QToolButton::clicked, navigator(), nullptr);
    connect(remove, &QToolButton::clicked, this, &TfrmCisSklad::deleteStore);
}

// Drops an unfinished edit while the cursor still exists; as a child of the dialog it is destroyed
// only after this body.
TfrmCisSklad::~TfrmCisSklad()
{
    if (m_stores.isEditing())
        m_stores.cancel();
}

// A pending edit is settled before the row is judged, so the rule sees the store as it stands. The
// early return leaves only the lambda, so the buttons are updated for an empty list or a refusal
// as well.
void TfrmCisSklad::deleteStore()
{
    core::data::runShowingErrors(&prompt(), [this] {
        m_stores.checkBrowseMode();
        if (m_stores.isEmpty())
            return;
        if (m_deletion.mayDelete(m_stores[u"Cislo"_s].asString()))
            m_deletion.remove(m_stores);
    });
    navigator()->updateButtons();
}

// Qt's accept and reject both end here, so the shared list is renewed after a cancel too, as
// stores may have been changed before it.
void TfrmCisSklad::done(int result)
{
    // Taken from the dialog's own cursor; an empty list gives an invalid value, and the shared
    // list is then not moved.
    const QVariant chosen = m_stores.isEmpty() ? QVariant() : m_stores[u"Cislo"_s].value();
    core::data::runShowingErrors(&prompt(), [&] {
        core::data::TableDataset &shared =
            ui::forms::dataModules(m_context).get<core::modules::TDMsklad>().fftCisSklad;
        if (!shared.isActive())
            shared.open();
        else
            shared.refresh();
        // Must follow the refresh: a store "12" added in this window and chosen at once may not be
        // in the shared list's rows until they are read again.
        if (result == QDialog::Accepted && chosen.isValid())
            shared.locate(u"Cislo"_s, {chosen});
    });
    // Comes last, because it closes the dialog and lets the opener go on, which by then expects
    // the shared list on the chosen store.
    CodeListDialog::done(result);
}

} // namespace stock
