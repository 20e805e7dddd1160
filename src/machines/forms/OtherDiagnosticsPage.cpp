/*
 * Stacks two grids over datasets of the TDMdiag module: an editable list of diagnostic states
 * above a read-only list of readings, each with a navigator. The page itself writes just one
 * value, the diagnostic code fetched from a picker screen; writing, opening, exporting and
 * deleting readings are passed to the callbacks handed over at construction. Prints go through a
 * DiagnosticPrints object made for each request. The datasets belong to the shared data module, so
 * their current rows are common to whatever else uses that module.
 */
#include "machines/forms/OtherDiagnosticsPage.h"
#include "machines/forms/DiagnosticPrints.h"
#include "machines/forms/DiagnosticsPageParts.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "machines/MachineRegisterDeclaration.h"
#include "reporting/forms/ReportingServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

using Column = ui::kit::ListColumn;

// The registry name of the code list screen. Its open() answer decides whether pickDiagnosticCode
// goes on to write anything.
const QString codePicker = u"TfrmCisDG"_s;

// Captions are only marked for translation here, because namespace constants are normally built
// before main has installed a translator. The context matches the one the class declares for tr(),
// so both kinds of text are looked up under the same name.
const std::vector<Column> stateColumns{
    {u"Diagnostika"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Diagnostika")},
    {u"TypOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Typ odečtu")},
    {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Stav")},
    {u"DatCasOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Odečet")}};

// Handed to readOnlyList, so unlike the state columns above these get no edit button handler. The
// field names must exist in nxDGoOdectyS, while the captions can change freely together with their
// translations.
const std::vector<Column> otherReadingColumns{
    {u"PorOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Poř.odečtu")},
    {u"Diagnostika"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Diagnostika")},
    {u"DatOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "DatumOdečtu")},
    {u"CasOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "ČasOdečtu")},
    {u"TypOdectu"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "TypOdečtu")},
    {u"StavDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "StavDiag.")},
    {u"MinStavDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Minul.stavDiag.")},
    {u"DavkaDg"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "DávkaDiag.")},
    {u"CisDavky"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Č.dávky"), 0, {}, false},
    {u"Kdo"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Zapsal")},
    {u"Kdy"_s, QT_TRANSLATE_NOOP("machines::MachineDiagnosticsTab", "Zapsáno")}};

} // namespace

// The callbacks are moved in and later called through m_actions. newReading, readingDetail,
// advancedExport and deleteLast are called without a test, and an empty std::function throws when
// called, so a caller must fill these four; listedMachines may stay empty. The widgets created
// here are children of the page and are deleted with it.
OtherDiagnosticsPage::OtherDiagnosticsPage(core::AppContext &context,
                                           const core::ScreenRegistry &screens, Actions actions,
                                           QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_actions(std::move(actions))
{
    core::modules::TDMdiag &dm = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    QWidget *page = this;
    setObjectName(MachineTabs::OtherDiagnostics);
    auto *column = new QVBoxLayout(page);
    column->addWidget(new QLabel(tr(" Diagnostika"), page));
    m_states = new ui::forms::DatasetGrid(dm.nxDGoStavy, m_context.prompt, page);
    m_states->setObjectName(u"SMDBGrid21"_s);
    m_states->setColumns(stateColumns, DiagnosticsPageParts::context);
    // The column is looked up by field name at each click, not remembered as a number, so the test
    // follows the grid's present column order. Buttons in other columns are ignored.
    connect(m_states, &ui::forms::TSMDBGrid::editButtonClicked, this, [this](int clicked) {
        if (clicked == m_states->columnOf(u"Diagnostika"_s))
            pickDiagnosticCode();
    });
    column->addWidget(m_states, 1);
    column->addWidget(new ui::forms::DatasetNavigator(dm.nxDGoStavy, m_context.prompt, page));
    column->addWidget(new QLabel(tr(" Odečet"), page));
    // Must be created before buildMenu runs, since that method extends this grid's own popup menu.
    m_readings = DiagnosticsPageParts::readOnlyList(dm.nxDGoOdectyS, u"SMDBGrid20"_s,
                                                    otherReadingColumns, m_context.prompt, page);
    column->addWidget(m_readings, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(
        DiagnosticsPageParts::browsingNavigator(dm.nxDGoOdectyS, m_context.prompt, page));
    m_readingDetail = DiagnosticsPageParts::button(u"LMDButton73"_s, tr("Detail odečtu"), page);
    // The callback is read from m_actions at the click, through this, so the lambda holds no copy
    // of its own.
    connect(m_readingDetail, &QPushButton::clicked, this, [this] { m_actions.readingDetail(); });
    buttons->addWidget(m_readingDetail);
    m_newReading = DiagnosticsPageParts::button(u"LMDButton74"_s, tr("Zapsat nový odečet"), page);
    m_newReading->setStyleSheet(u"color: green;"_s);
    connect(m_newReading, &QPushButton::clicked, this, [this] { m_actions.newReading(); });
    buttons->addWidget(m_newReading);
    // The row joins the column before the print button exists. The button added below still lands
    // at its right end, as a layout goes on accepting widgets after it has been nested.
    column->addLayout(buttons);
    auto *print = DiagnosticsPageParts::button(u"LMDButton75"_s, tr("Tisk"), page);
    buildPrints(print);
    buttons->addWidget(print);
    buildMenu();
}

// Gives the print button a drop-down menu. setMenu takes no ownership, so the menu is made a child
// of the button to be deleted with it. The two print entries share printOtherReadings and differ
// only in its flag; the two template entries talk to DiagnosticPrints directly.
void OtherDiagnosticsPage::buildPrints(QPushButton *print)
{
    auto *prints = new QMenu(print);
    prints->setObjectName(u"pmTiskDGo"_s);
    // Adds an entry and names it in one step. Entries appear in the order of these calls, which is
    // why the separator is added between the second and the third.
    const auto item = [prints](const QString &name, const QString &caption) {
        QAction *a = prints->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    connect(item(u"MenuItem12"_s, tr("Tisk")), &QAction::triggered, this,
            [this] { printOtherReadings(false); });
    connect(item(u"iskgraf1"_s, tr("Tisk + graf")), &QAction::triggered, this,
            [this] { printOtherReadings(true); });
    prints->addSeparator();
    connect(item(u"MenuItem14"_s, tr("Editace vlastní šablony")), &QAction::triggered, this,
            [this] {
                // The print services are looked up when the entry is chosen, not when the menu is
                // built. Without them the entry stays in the menu and does nothing; the test has
                // to come first because the result is dereferenced.
                if (reporting::printsOf(m_context))
                    DiagnosticPrints(*reporting::printsOf(m_context), m_context.connection,
                                     m_context.registry)
                        .editTemplate();
            });
    // Guarded like the template editing above: no print services, no action.
    connect(item(u"MenuItem15"_s, tr("Nastavit zpět původní šablonu")), &QAction::triggered, this,
            [this] {
                if (reporting::printsOf(m_context))
                    DiagnosticPrints(*reporting::printsOf(m_context), m_context.connection,
                                     m_context.registry)
                        .resetTemplate();
            });
    print->setMenu(prints);
}

// Appends to the popup menu the readings grid already carries, so the grid's own entries stay and
// come first. Each of the two additions stands behind its own separator, which keeps the deletion
// apart from the export.
void OtherDiagnosticsPage::buildMenu()
{
    ui::forms::GridPopupMenu *menu = m_readings->popupMenu();
    menu->addSeparator();
    QAction *advanced = menu->addAction(tr("Rozšířený export dat"));
    advanced->setObjectName(u"Advanceddataexport1"_s);
    connect(advanced, &QAction::triggered, this, [this] { m_actions.advancedExport(); });
    menu->addSeparator();
    QAction *last = menu->addAction(tr("Smazat poslední"));
    last->setObjectName(u"Deletelast2"_s);
    connect(last, &QAction::triggered, this, [this] { m_actions.deleteLast(); });
}

// Lets the user choose a code on the picker screen and puts it into the current state row. The
// code table's cursor carries the choice in both directions: it is set on the present code before
// the screen opens and read back afterwards. An error on the way ends the pick and is shown
// through the prompt.
void OtherDiagnosticsPage::pickDiagnosticCode()
{
    core::modules::TDMdiag &dm = ui::forms::dataModules(m_context).get<core::modules::TDMdiag>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &states = dm.nxDGoStavy;
        // With no state rows there is no field value to read, so an empty text stands for "no code
        // yet".
        const QString current = states.isEmpty() ? QString() : states[u"Diagnostika"_s].asString();
        core::data::TableDataset &codes = dm.fftCisDG;
        if (!codes.isActive())
            codes.open();
        // With no present code the locate is skipped and the list starts on its first row. The
        // same happens when the code is not found: a row holding "X1" that the code table lacks
        // also starts at the top.
        if (current.isEmpty() || !codes.locate(u"Diagnostika"_s, {current}))
            codes.first();
        // A declined screen leaves the state row as it was. The emptiness test matters even after
        // a confirmed choice, because the code is read from the current row next.
        if (!m_screens.open(codePicker) || codes.isEmpty())
            return;
        // Copied out before the state row is touched, so the value no longer depends on where the
        // code table stands.
        const QString chosen = codes[u"Diagnostika"_s].asString();
        // A row already being edited is kept, so its other pending values survive. Otherwise an
        // empty table gets a new row and a filled one has its current row opened.
        if (!states.isEditing())
            states.isEmpty() ? states.append() : states.edit();
        // Only sets the field. Nothing is posted here, so the row stays in editing until it is
        // stored or cancelled elsewhere.
        states[u"Diagnostika"_s] = chosen;
    });
}

// Prints the readings of the machines listed at this moment; withSums is handed on unchanged, true
// from the "Tisk + graf" entry. Without print services it returns silently.
void OtherDiagnosticsPage::printOtherReadings(bool withSums)
{
    if (!reporting::printsOf(m_context))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // An unset callback gives an empty list, which is still passed to printReadings instead of
        // stopping the print.
        const QStringList machines =
            m_actions.listedMachines ? m_actions.listedMachines() : QStringList();
        DiagnosticPrints(*reporting::printsOf(m_context), m_context.connection, m_context.registry)
            .printReadings(machines, withSums);
    });
}

} // namespace machines
