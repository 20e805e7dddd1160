/*
 * Lists the movements of a tool and opens the diary form on them. The page shows fftPohNastr for
 * browsing, while new records and details go through fftPohNastrAll, so the shown list has to be
 * refreshed after a new entry. newMovement() asks the reading entry whether a movement may be
 * made, has it prepare the record and passes the opening to the diary openers. movementDetail()
 * opens the current row, and updateButtons() ties both buttons to the registration of the form.
 */
#include "machines/forms/ToolMovementsPage.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/diagnostics/ReadingEntry.h"
#include "machines/forms/DiagnosticsPageParts.h"
#include "machines/forms/DiaryOpeners.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ListFilterButtons.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

using Column = ui::kit::ListColumn;

// Columns in their order on screen. An entry with a field name alone, such as Trvani, is given no
// title here. The marked titles belong to the MachineDiagnosticsTab context and are only
// translated when they are used.
const std::vector<Column> movementColumns{
    {u"DatPoh"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Datum")},
    {u"PorPoh"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Poř.")},
    {u"CasPoh"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Čas")},
    {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Zapsáno")},
    {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Zapsal")},
    {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "StavDiag.")},
    {u"KodStav"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "KódStav")},
    {u"Stav"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Stav")},
    {u"MinKodStav"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Minul.KódStav")},
    {u"MinStav"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Minul.Stav")},
    {u"PripojenK"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "PřipojenK")},
    {u"MinPripojenK"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Minul.PřipojenK")},
    {u"KdoPoh"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "KdoPohyb")},
    {u"CDoklPoh"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Č.dokladu")},
    {u"DruhOpravy"_s},
    {u"PorHlas"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Hlášení")},
    {u"TypStroje1"_s},
    {u"TypStroje2"_s},
    {u"TypStroje3"_s},
    {u"TypStroje4"_s},
    {u"MinDatCasPoh"_s},
    {u"Trvani"_s}};

} // namespace

// The tab switch is passed in as a function, so the page needs no knowledge of the window around
// it. It may be empty; newMovement() tests it before the call.
ToolMovementsPage::ToolMovementsPage(core::AppContext &context, const DiaryOpeners &openers,
                                     diagnostics::ReadingEntry &entry,
                                     std::function<void(const QString &tab)> showTab,
                                     QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_openers(openers)
    , m_entry(entry)
    , m_showTab(std::move(showTab))
{
    core::modules::TDMdiag &dm = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
    setObjectName(MachineTabs::ToolMovements);
    auto *column = new QVBoxLayout(this);
    // The list is made read-only because movements are written through the diary form and not in
    // the grid.
    m_movements = DiagnosticsPageParts::readOnlyList(dm.fftPohNastr, u"SMDBGrid8"_s,
                                                     movementColumns, context.prompt, this);
    column->addWidget(m_movements, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(
        DiagnosticsPageParts::browsingNavigator(dm.fftPohNastr, context.prompt, this));
    // The filter works on the dataset and the grid together, so it is attached after the grid has
    // been created. Its two buttons are placed in this page's own row.
    m_filter = new ui::forms::ListFilterButtons(context, this);
    m_filter->filterButton()->setObjectName(u"btnFiltrPohNastr"_s);
    m_filter->storedButton()->setObjectName(u"LMDButton66"_s);
    m_filter->setList(dm.fftPohNastr, m_movements);
    buttons->addWidget(m_filter->filterButton());
    buttons->addWidget(m_filter->storedButton());
    auto *exportButton = DiagnosticsPageParts::button(u"BitBtn5"_s, tr("export"), this);
    exportButton->setToolTip(tr("Export řádků objednávek do excelu"));
    // The click is forwarded straight to the grid's own export signal, so the button does the same
    // as an export asked for from the grid.
    connect(exportButton, &QPushButton::clicked, m_movements,
            &ui::forms::DatasetGrid::exportRequested);
    buttons->addWidget(exportButton);
    m_movementDetail = DiagnosticsPageParts::button(u"LMDButton30"_s, tr("Detail pohybu"), this);
    connect(m_movementDetail, &QPushButton::clicked, this, &ToolMovementsPage::movementDetail);
    buttons->addWidget(m_movementDetail);
    m_newMovement = DiagnosticsPageParts::button(u"btnNovyPohyb"_s, tr("Zapsat nový pohyb"), this);
    m_newMovement->setStyleSheet(u"color: green;"_s);
    connect(m_newMovement, &QPushButton::clicked, this, &ToolMovementsPage::newMovement);
    buttons->addWidget(m_newMovement);
    column->addLayout(buttons);
}

// The order matters: permission first, then the lifting of read-only mode, then the new record,
// the form and the refresh. An error in any of these steps is handled by the surrounding
// runShowingErrors, and the steps after it are skipped.
void ToolMovementsPage::newMovement()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::DataModules &modules = ui::forms::dataModules(m_context);
        core::modules::TDMdiag &dm = modules.get<core::modules::TDMdiag>();
        // When a movement may not be made, the user is taken to the reports tab and no record is
        // started. Calling an empty std::function would throw, hence the inner test.
        if (!m_entry.mayMove()) {
            if (m_showTab)
                m_showTab(MachineTabs::Reports);
            return;
        }
        // A local object whose lifetime is its purpose: it lasts to the end of the lambda, so it
        // covers the preparing of the record as well as the time the form is open. As a nameless
        // temporary it would be gone before the next statement.
        const core::data::ReadOnlyLift writable(m_context.readOnly);
        const diagnostics::DiaryOpening opening = m_entry.newMovement(
            dm.fftPohNastrAll, modules.get<core::modules::TDM>().loggedUserName());
        m_openers.open(form, opening.toArgument());
        // The record was made through fftPohNastrAll, so the list on the page would not show it
        // without this refresh.
        DiaryOpeners::refreshAfter({&dm.fftPohNastr});
    });
}

// PorPoh is the field that identifies the movement, so the row current in the shown list can be
// matched in fftPohNastrAll. Read-only mode is not lifted here, unlike for a new movement.
void ToolMovementsPage::movementDetail()
{
    core::modules::TDMdiag &dm = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    m_openers.openDetail(dm.fftPohNastr, dm.fftPohNastrAll, u"PorPoh"_s, form);
}

// Both buttons open the same form, so a single registration check decides for both. The
// constructor does not call this, so the owner of the page has to do so for the state to be right.
void ToolMovementsPage::updateButtons()
{
    const bool registered = m_openers.registered(form);
    m_newMovement->setEnabled(registered);
    m_movementDetail->setEnabled(registered);
}

} // namespace machines
