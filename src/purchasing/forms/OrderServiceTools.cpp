/*
 * Adds service commands to the context menus of the order list and the row grid and runs them. One
 * command imports rows from a DBF file into the current order, two fill header fields for the
 * listed orders, and one jumps to a job through a supplied callback. The import and the fills
 * first store pending edits, then work under a wait cursor with errors shown to the user, and
 * finally call the changed callback so the owner can update itself. Conditions that belong to the
 * form, such as whether rows may be edited, come in through the Actions callbacks.
 */
#include "purchasing/forms/OrderServiceTools.h"

#include "admin/imports/DbfMasterImport.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "core/services/forms/WaitCursor.h"
#include "purchasing/orders/OrderListMenuRules.h"
#include "purchasing/orders/OrderRowsFromDbf.h"
#include "purchasing/orders/OrderServiceFills.h"
#include "shell/ServiceRunPace.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QWidget>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace purchasing {

namespace {

// The orders the list shows, read without moving its current order.
std::vector<qint64> listedOrders(core::data::TableDataset &orders)
{
    // A closed dataset gives an empty list instead of an error.
    std::vector<qint64> listed;
    if (!orders.isActive())
        return listed;
    // The dataset loads its records in portions, so the rest is fetched first; otherwise orders
    // not yet scrolled to would be left out of the fill.
    while (orders.canFetchMore())
        orders.fetchMore();
    // The column index is found once, then each record is read by row number, which leaves the
    // current order where it is.
    const int key = orders[u"CisObj"_s].index();
    listed.reserve(size_t(orders.fetchedCount()));
    for (int row = 0; row < orders.fetchedCount(); ++row)
        listed.push_back(orders.valueAt(row, key).toLongLong());
    return listed;
}

} // namespace

// The actions are children of the grids' menus, while the handlers belong to this object, so the
// connections end when it is deleted.
OrderServiceTools::OrderServiceTools(QWidget &owner, core::AppContext &context, shell::Shell &shell,
                                     ui::forms::DatasetGrid &list, ui::forms::DatasetGrid &rows,
                                     Actions actions)
    : QObject(&owner)
    , m_owner(owner)
    , m_context(context)
    , m_shell(shell)
    , m_actions(std::move(actions))
{
    // Kept as a replaceable function, so the import does not depend on the dialog itself. An empty
    // path means that the user cancelled.
    m_chooseFile = [this] {
        return QFileDialog::getOpenFileName(&m_owner, tr("Otevřít soubor dávky *.dbf"), QString(),
                                            u"dbf (*.dbf)"_s);
    };
    m_dbfImport = rows.popupMenu()->addAction(tr("Naplnění z DBF"));
    m_dbfImport->setObjectName(u"NaplnnzDBF1"_s);
    connect(m_dbfImport, &QAction::triggered, this, &OrderServiceTools::NaplnnzDBF1Click);

    QMenu *menu = list.popupMenu();
    m_rowNames = menu->addAction(tr("Naplnění NazevMat do hlavičky"));
    m_rowNames->setObjectName(u"NaplnnNazevMatdohlaviky1"_s);
    connect(m_rowNames, &QAction::triggered, this, [this] { fillListed(true); });
    m_firstFile = menu->addAction(tr("Naplnění FilePath do hlavičky"));
    m_firstFile->setObjectName(u"NaplnnNazevMatdohlaviky2"_s);
    connect(m_firstFile, &QAction::triggered, this, [this] { fillListed(false); });
    m_job = menu->addAction(tr("Zakázka"));
    m_job->setObjectName(u"Zakazka1"_s);
    m_job->setVisible(false);
    connect(m_job, &QAction::triggered, this, [this] { m_actions.jumpToJob(); });
    // The job item depends on the current order, so it is evaluated each time the menu opens.
    // Until then it stays hidden.
    connect(menu, &QMenu::aboutToShow, this, &OrderServiceTools::prepareListMenu);
}

// Visibility and availability are separate answers, so the item can be shown but greyed out.
void OrderServiceTools::prepareListMenu()
{
    const auto offer = orders::OrderListMenuRules::jobOffer(
        ui::forms::dataModules(m_context).get<core::modules::TDMobj>().fftObjH,
        m_actions.jobLinkInstallation);
    m_job->setVisible(offer.shown);
    m_job->setEnabled(offer.enabled);
}

void OrderServiceTools::NaplnnzDBF1Click()
{
    core::modules::TDMobj &obj = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
    // Has to come before the checks below, since an order still being edited would be refused by
    // them.
    m_actions.storePending();
    // The rows go to a stored order that takes rows now.
    if (!obj.fftObjH.isActive() || obj.fftObjH.isEmpty() || obj.fftObjH.isEditing()
        || !m_actions.rowsEditable())
        return;
    const QString path = m_chooseFile();
    if (path.isEmpty())
        return;
    // The file is read before the confirmation, so an unreadable one is reported without asking
    // the user to agree to anything.
    const std::optional<admin::imports::DbfRecords> records = admin::imports::readDbf(path);
    core::Prompt &prompt = m_context.prompt;
    if (!records) {
        prompt.error(tr("Soubor nelze načíst jako tabulku dBASE: ") + path);
        return;
    }
    if (!prompt.confirm(tr("Opravdu importovat?")))
        return;
    orders::OrderRowsFromDbf::Result result;
    {
        // The inner block ends the wait cursor before a message box appears.
        core::services::WaitCursor wait;
        core::data::runShowingErrors(
            &prompt, [&] { result = orders::OrderRowsFromDbf(obj.fftObjR).run(*records); });
    }
    if (!result.error.isEmpty())
        prompt.error(result.error);
    else
        prompt.message(tr("Import proběhl v pořádku."), core::Prompt::Icon::Information);
    // Also called when the import reported an error, but not after the early returns above, where
    // no rows were touched.
    m_actions.changed();
}

// Both fill commands share this path; the flag selects the kind of fill and with it the procedure
// name checked by the gate.
void OrderServiceTools::fillListed(bool rowNames)
{
    using Fill = orders::OrderServiceFills::Fill;
    const Fill fill = rowNames ? Fill::RowNames : Fill::FirstFile;
    // The gate comes first, so a refusal leaves pending edits unsaved and the list unread.
    if (!m_shell.gates.ServisniProcedura(orders::OrderServiceFills::procedureName(fill)))
        return;
    core::modules::TDMobj &obj = ui::forms::dataModules(m_context).get<core::modules::TDMobj>();
    m_actions.storePending();
    bool finished = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The order numbers are collected before the run, so the fill works from a fixed list that
        // the later refresh cannot disturb.
        const std::vector<qint64> listed = listedOrders(obj.fftObjH);
        shell::ServiceRunPace pace(m_shell.progress);
        core::services::WaitCursor wait;
        const int filled =
            orders::OrderServiceFills(m_context.connection).run(listed, fill, [&pace](int percent) {
                // Passes the progress on and hands the answer back to the fill, which is how a
                // stop reaches it.
                return pace(percent);
            });
        // Compares the returned count with the number of listed orders: 40 of 40 counts as
        // finished, while 25 of 40 does not and leaves out the closing message. An error skips
        // this line, with the same effect.
        finished = filled == int(listed.size());
    });
    // The list shows what was filled, also after an error or a stop.
    core::data::runShowingErrors(&m_context.prompt, [&obj] { obj.fftObjH.refresh(); });
    if (finished)
        m_context.prompt.message(tr("Hotovo."), core::Prompt::Icon::Information);
    m_actions.changed();
}

} // namespace purchasing
