/*
 * Builds the grid's popup once, in the constructor, and lets prepare() derive from the grid and
 * its dataset which entries are shown and which are live. Many entries hand m_grid.request a
 * signal of the grid with a default action, or {} where the menu has none of its own. The entries'
 * lambdas do not test the dataset themselves, so prepare() has to run before the menu is shown.
 */
#include "ui/forms/GridPopupMenu.h"

#include "core/data/Dataset.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/grid/TDBGridSaver.h"

namespace ui::forms {

GridPopupMenu::GridPopupMenu(TSMDBGrid &grid)
    : QMenu(&grid)
    , m_grid(grid)
{
    add = addAction(tr("Přidat záznam"), this, [this] { m_grid.appendRow(); });
    // The dataset is looked up when the entry is chosen, not when the menu is built, so a dataset
    // given to the grid later is the one acted on.
    insert = addAction(tr("Vložit záznam"), this, [this] {
        m_grid.request(&TSMDBGrid::insertRequested, [this] { m_grid.dataset()->insert(); });
    });
    edit = addAction(tr("Opravit záznam"), this, [this] {
        m_grid.request(&TSMDBGrid::editRequested, [this] { m_grid.dataset()->edit(); });
    });
    remove = addAction(tr("Smazat záznam"), this, [this] {
        m_grid.request(&TSMDBGrid::deleteRequested, [this] { m_grid.DeleteData(); });
    });
    m_separatorPrint = addSeparator();
    print =
        addAction(tr("Tisk ..."), this, [this] { m_grid.request(&TSMDBGrid::printRequested, {}); });
    exportData = addAction(tr("Exportovat ..."), this,
                           [this] { m_grid.request(&TSMDBGrid::exportRequested, {}); });
    filter = addAction(tr("Filtr ..."), this,
                       [this] { m_grid.request(&TSMDBGrid::filterRequested, {}); });
    // A disabled action ignores its shortcut, so prepare() also decides whether Ctrl+F works.
    filter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    search = addAction(tr("Hledat ..."), this,
                       [this] { m_grid.request(&TSMDBGrid::searchRequested, {}); });
    m_separatorSave = addSeparator();
    post = addAction(tr("Uložit změny"), this, [this] {
        // Committed before the request, so that a handler of postRequested and the default post()
        // both come after it.
        m_grid.commitEditing();
        m_grid.request(&TSMDBGrid::postRequested, [this] { m_grid.dataset()->post(); });
    });
    cancel = addAction(tr("Zrušit změny"), this, [this] {
        m_grid.request(&TSMDBGrid::cancelRequested, [this] { m_grid.dataset()->cancel(); });
    });
    refresh = addAction(tr("Obnovit"), this, [this] {
        m_grid.request(&TSMDBGrid::refreshRequested, [this] { m_grid.RefreshData(); });
    });
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    m_separatorSelection = addSeparator();
    selection = addMenu(tr("Označit/odznačit záznamy"));
    selection->addAction(tr("Označit záznam"), this, [this] { m_grid.SelectOneClick(); });
    selection->addAction(tr("Označit všechny záznamy"), this, [this] { m_grid.SelectAllClick(); });
    selection->addSeparator();
    selection->addAction(tr("Odznačit záznam"), this, [this] { m_grid.UnSelectOneClick(); });
    selection->addAction(tr("Odznačit všechny záznamy"), this,
                         [this] { m_grid.UnSelectAllClick(); });
    m_separatorLayout = addSeparator();
    saveLayout =
        addAction(tr("Uložit rozložení sloupců"), this, [this] { m_grid.SaveLayoutClick(); });
    restoreLayout =
        addAction(tr("Obnovit rozložení sloupců"), this, [this] { m_grid.RestoreLayoutClick(); });
    m_separatorSetup = addSeparator();
    setup = addAction(tr("Nastavení..."), this,
                      [this] { m_grid.request(&TSMDBGrid::setupRequested, {}); });
    gridEditor = addAction(tr("Editor mřížky"), this, [this] { m_grid.DoEditor(); });
}

void GridPopupMenu::prepare()
{
    // The dataset may be null. Each flag below starts from active, so without a dataset they are
    // all false and the record entries, save, discard and refresh go grey.
    core::data::Dataset *dataset = m_grid.dataset();
    const bool active = dataset && dataset->isActive();
    const bool browse = active && dataset->state() == core::data::Dataset::State::Browse;
    const bool editing = active && dataset->isEditing();
    const bool writable = active && m_grid.canModify();
    const bool insertAllowed = !m_grid.hasExOption(TSMDBGrid::eoDisableInsert);
    add->setEnabled(writable && browse && insertAllowed);
    insert->setEnabled(writable && browse && insertAllowed);
    edit->setEnabled(writable && browse);
    remove->setEnabled(writable && browse && !m_grid.hasExOption(TSMDBGrid::eoDisableDelete));
    // Shows an entry only when its signal has a handler. With print handled and a record being
    // edited, browse is false: the entry stays visible but grey. Setup passes false for
    // needsBrowse and so stays usable during an edit.
    const auto handled = [&](QAction *action, void (TSMDBGrid::*request)(), bool needsBrowse) {
        const bool handler = m_grid.isHandled(request);
        action->setVisible(handler);
        action->setEnabled(handler && active && (!needsBrowse || browse));
    };
    handled(print, &TSMDBGrid::printRequested, true);
    handled(exportData, &TSMDBGrid::exportRequested, true);
    if (!m_grid.fileExportOffered())
        exportData->setVisible(false);
    handled(filter, &TSMDBGrid::filterRequested, true);
    handled(search, &TSMDBGrid::searchRequested, true);
    handled(setup, &TSMDBGrid::setupRequested, false);
    // QAction::isVisible() gives the action's own flag even while the menu is closed, so this
    // works before the popup, but only after the flags above are set.
    m_separatorPrint->setVisible(print->isVisible() || exportData->isVisible()
                                 || filter->isVisible() || search->isVisible());
    post->setEnabled(writable && editing);
    // Discarding asks only that the grid is not read-only, where saving needs canModify().
    cancel->setEnabled(active && !m_grid.isReadOnly() && editing);
    refresh->setEnabled(browse);
    const bool selecting = m_grid.multiSelect() && active;
    // The submenu's entry in this menu is its menuAction(); calling setVisible() on the QMenu
    // itself would open or close it as a window.
    selection->menuAction()->setVisible(selecting);
    selection->setEnabled(selecting);
    m_separatorSelection->setVisible(selecting);
    const bool layout = m_grid.hasExOption(TSMDBGrid::eoLayout);
    m_separatorLayout->setVisible(layout);
    saveLayout->setVisible(layout);
    restoreLayout->setVisible(layout);
    saveLayout->setEnabled(layout);
    restoreLayout->setEnabled(layout);
    // The layout saver's own entry.
    gridEditor->setVisible(m_grid.saver() && m_grid.saver()->AutoPopup && m_grid.saver()->Enabled);
    m_separatorSetup->setVisible(setup->isVisible() || gridEditor->isVisible());
}

} // namespace ui::forms
