/*
 * Builds a read-only grid over a dataset of consumed material that is passed in by reference, and
 * extends that dataset with lookup and calculated fields before the grid names them as columns.
 * The dataset is opened when the tab is shown, not in the constructor. The two jumps and the
 * assignment work from its current row: the jumps pass keys to screens found in the shell's
 * registry, and the assignment hands the row to the parts table and then calls back to the sub-tab
 * that lists it. Opening and assigning run inside runShowingErrors, so a failure reaches the
 * prompt.
 */
#include "machines/forms/ConsumedPartsTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/services/Money.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/history/ConsumedPartToMachine.h"
#include "machines/forms/ConditionFilterButtons.h"
#include "machines/history/ListCondition.h"
#include "machines/history/RecordCall.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TitleSort.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Registry keys of the screens the two jump buttons open. The same key is used for the contains
// test and for the open call, so a changed registration has to be followed here.
const QString maintenanceScreen = u"TfrmUdrzby"_s;
const QString movementsScreen = u"TfrmEvidPolozek"_s;

// The module belongs to the application's data modules. Its tables are borrowed by reference and
// keep their current row between calls.
core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// Field names must be fields of the dataset or ones the constructor adds, such as NazevMatLookUp,
// Dim1LookUp or MatNaklCalc. QT_TRANSLATE_NOOP only marks a heading for extraction and returns it
// untranslated; the lookup needs the same context string, which the constructor passes to
// setColumns.
std::vector<ui::kit::ListColumn> columns()
{
    return {
        {u"KodMat"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Kód mat."), 15},
        {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Název mat."), 30},
        {u"Mnozstvi"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Množství"), 8},
        {u"CenaMJ"_s, nullptr, 10},
        {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Jednotka"), 6},
        {u"Datum"_s, nullptr, 10},
        {u"IDstroje"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Evidenční číslo"), 15},
        {u"NazevStrojeLookUp"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Název stroje"),
         25},
        {u"NaklStredisko"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Nákl.středisko"), 10},
        {u"IDprof"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Druh údržby"), 20},
        {u"ProfPC"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "PC"), 5},
        {u"Dim1LookUp"_s, nullptr, 10},
        {u"Dim2LookUp"_s, nullptr, 10},
        {u"NaklStredLookUp"_s, nullptr, 10},
        {u"Dim4LookUp"_s, nullptr, 10},
        {u"KodModul"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Modul"), 12},
        {u"MatNaklCalc"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Mat.náklady"), 10},
        {u"TypOpr1"_s, nullptr, 10},
        {u"Typ3S"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Typ3 stroje"), 6},
        {u"Typ3SNazevLookUp"_s, nullptr, 20, {}, false},
        {u"NazevModul"_s, QT_TRANSLATE_NOOP("machines::ConsumedPartsTab", "Název Modulu"), 20},
        {u"SAP"_s, nullptr, 4},
        {u"Objednat"_s, nullptr, 4},
        {u"ZbytekNaSkl"_s, nullptr, 8},
        {u"Pozn"_s, nullptr, 20},
        {u"HybridSklad"_s, nullptr, 10},
        {u"DavkaHybrSklad"_s, nullptr, 6},
        {u"SpecifikaceCalc"_s, nullptr, 20},
        {u"CisVyd"_s, nullptr, 8},
        {u"TypOpr1NazevLookUp"_s, nullptr, 20, {}, false},
    };
}

} // namespace

// The order matters here: lookups and the calculated field come first, then the grid whose columns
// name them, then the navigator and filter buttons, which need the dataset, the grid and
// m_condition. The condition gets an empty callback, so it has nothing in this tab to call.
ConsumedPartsTab::ConsumedPartsTab(core::AppContext &context, shell::Shell &shell,
                                   core::data::TableDataset &consumed,
                                   std::function<void()> showSpareParts, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_consumed(consumed)
    , m_showSpareParts(std::move(showSpareParts))
    , m_names(std::make_unique<core::modules::tdm::LookupSources>(
          ui::forms::dataModules(context).context()))
    , m_condition(std::make_unique<history::ListCondition>(consumed, std::function<void()>()))
{
    setObjectName(MachineTabs::ConsumedParts);
    // The names beside the material, read by key; a code without its row
    // leaves them empty.
    m_names->addLookups(
        consumed,
        {{u"NazevMatLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"NazevMat"_s},
         {u"JednotkaLookUp"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Jednotka"_s},
         {u"SpecifikaceCalc"_s, u"MatCis"_s, u"byKodMat"_s, u"KodMat"_s, u"Specifikace"_s},
         {u"NazevStrojeLookUp"_s, u"Stroje"_s, u"byEvidCisloAsc"_s, u"IDstroje"_s, u"Nazev"_s},
         {u"TypOpr1NazevLookUp"_s, u"TypOpr1"_s, u"byTyp"_s, u"TypOpr1"_s, u"Nazev"_s},
         {u"Typ3SNazevLookUp"_s, u"Typ3"_s, u"byTyp"_s, u"Typ3S"_s, u"Nazev"_s}});
    // The dimensions of the issue document's row of the material.
    for (const QString &dimension : {u"Dim1"_s, u"Dim2"_s, u"Dim4"_s, u"NaklStred"_s})
        m_names->addLookup(consumed, dimension + u"LookUp"_s, u"SklDokR"_s, u"byCdokl&KodPol"_s,
                           u"CisVyd;KodMat"_s, dimension);
    // The field has to exist before the handler below writes to it. The cost is computed per row
    // from quantity and unit price, so 2.5 pieces at 40.00 show 100.00. The handler captures
    // nothing and therefore depends on no member of the tab.
    consumed.addCalculatedField(u"MatNaklCalc"_s, core::data::FieldType::Currency);
    consumed.events.onCalcFields += [](core::data::Dataset &row) {
        row[u"MatNaklCalc"_s].setValue(QVariant::fromValue(core::services::Money::product(
            row[u"Mnozstvi"_s].asFloat(), row[u"CenaMJ"_s].asMoney())));
    };

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new ui::forms::DatasetGrid(consumed, context.prompt, this);
    m_grid->setObjectName(u"SMDBGrid17"_s);
    m_grid->setColumns(columns(), "machines::ConsumedPartsTab");
    m_grid->setReadOnly(true);
    // The grid's title clicks sort by these.
    new ui::forms::TitleSort(*m_grid, consumed,
                             ui::kit::ListSort({{u"KodMat"_s, u"byIDstroje&KodMat"_s},
                                                {u"Datum"_s, u"byIDstroje&Datum"_s}}),
                             context.prompt);
    // The popup menu may be null, in which case the assignment has no menu entry and the rest of
    // the tab is built as usual.
    if (ui::forms::GridPopupMenu *popup = m_grid->popupMenu()) {
        QAction *assign = popup->addAction(tr("Přiřadit díl ke stroji"));
        assign->setObjectName(u"Piaditdlkestroji1"_s);
        connect(assign, &QAction::triggered, this, &ConsumedPartsTab::Piaditdlkestroji1Click);
    }
    column->addWidget(m_grid, 1);

    auto *row = new QHBoxLayout;
    auto *navigator = new ui::forms::DatasetNavigator(consumed, context.prompt, this);
    navigator->setObjectName(u"DBNavigator17"_s);
    row->addWidget(navigator);
    // The grid must already exist, and m_condition must live as long as the buttons, since it is
    // handed over by reference. The tab keeps it as a member for that reason.
    m_filter = conditionFilterButtons(m_context, this, u"btnFiltrDily"_s, u"LMDButton62"_s,
                                      consumed, m_grid, *m_condition);
    row->addLayout(m_filter->row());
    auto *find = new QPushButton(tr("Najít"), this);
    find->setObjectName(u"LMDButton63"_s);
    connect(find, &QPushButton::clicked, this,
            [this] { ui::forms::GridFindDialog::run(*m_grid, m_context.prompt, this); });
    row->addWidget(find);
    auto *maintenance = new QPushButton(tr("Údržby"), this);
    maintenance->setObjectName(u"LMDButton64"_s);
    maintenance->setToolTip(tr("Odskok na podrobný zápis provedené údržby"));
    connect(maintenance, &QPushButton::clicked, this, &ConsumedPartsTab::LMDButton64Click);
    // Kept as a plain QWidget pointer because showEvent only switches it on and off. The button
    // itself is a child of the tab, which deletes it.
    m_maintenance = maintenance;
    row->addWidget(maintenance);
    auto *movements = new QPushButton(tr("Výdejky"), this);
    movements->setObjectName(u"LMDButton71"_s);
    connect(movements, &QPushButton::clicked, this, &ConsumedPartsTab::LMDButton71Click);
    m_movements = movements;
    row->addWidget(movements);
    row->addStretch(1);
    column->addLayout(row);
}

// Defined here and not in the header, because the unique_ptr members can delete LookupSources and
// ListCondition only where those types are complete.
ConsumedPartsTab::~ConsumedPartsTab() = default;

void ConsumedPartsTab::showEvent(QShowEvent *event)
{
    // Asked again at every show, so a screen registered after the tab was built still enables its
    // button. The click handlers repeat the test, as they are public and can be called without the
    // button.
    m_maintenance->setEnabled(m_shell.screens.contains(maintenanceScreen));
    m_movements->setEnabled(m_shell.screens.contains(movementsScreen));
    // Opens the dataset only if nobody has opened it yet. A dataset that is already active keeps
    // its current row and is not read again when the user comes back to the tab.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_consumed.isActive())
            m_consumed.open();
    });
    QWidget::showEvent(event);
}

// The tests run from cheap to costly: the state of the dataset, then the registry, and only then
// the rights of the logged user's role, which are loaded through the connection at each click. The
// emptiness test also protects the field reads below, which need a current row.
void ConsumedPartsTab::LMDButton64Click()
{
    const core::modules::TDM &dm = tdm(m_context);
    // Without the right nothing happens and nothing is said.
    if (!m_consumed.isActive() || m_consumed.isEmpty()
        || !m_shell.screens.contains(maintenanceScreen)
        || !core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                .right(u"mniUdrzba"_s))
        return;
    // The maintenance record is addressed by three fields of the consumed row together: machine,
    // kind of maintenance and its ProfPC. recordCall packs them into the argument for the screen.
    m_shell.screens.open(maintenanceScreen,
                         history::recordCall(m_consumed[u"IDstroje"_s].asString(),
                                             m_consumed[u"IDprof"_s].asString(),
                                             m_consumed[u"ProfPC"_s].asString()));
}

// Unlike the maintenance jump, this one works without a consumed row, because the machine comes
// from the register's own current row. Only the document number is then left empty.
void ConsumedPartsTab::LMDButton71Click()
{
    if (!m_shell.screens.contains(movementsScreen))
        return;
    const core::data::TableDataset &machine = tdm(m_context).fftStroje;
    // The register stands on the consumed row's issue document.
    const QString document = m_consumed.isActive() && !m_consumed.isEmpty()
        ? m_consumed[u"CisVyd"_s].asString()
        : QString();
    // The argument is positional: machine number, document, machine name, separated by tabs. An
    // empty document still keeps its place, so machine S10 named Lis gives S10, two tabs in a row,
    // then Lis. Dropping the empty part would shift the name into the document's position.
    m_shell.screens.open(
        movementsScreen,
        QStringList{machine[u"EvidCislo"_s].asString(), document, machine[u"Nazev"_s].asString()}
            .join(u'\t'));
}

// Takes the current consumed row as the source and the shared fftSoucasti table as the target. Two
// results are kept apart: ran says whether the work got through without an error, added whether
// assign reported a new part.
void ConsumedPartsTab::Piaditdlkestroji1Click()
{
    if (!m_consumed.isActive() || m_consumed.isEmpty())
        return;
    core::data::TableDataset &parts = tdm(m_context).fftSoucasti;
    bool added = false;
    const bool ran = core::data::runShowingErrors(&m_context.prompt, [&] {
        // Opened inside the error wrapper, so a failed open is shown to the user and assign is not
        // reached.
        if (!parts.isActive())
            parts.open();
        // The first three values go over as text, while KodModul and SkMod are passed with
        // value(), without being turned into strings first. NazevMatLookUp is a lookup field, so a
        // material without its row in MatCis is assigned with an empty name.
        added = history::ConsumedPartToMachine::assign(
            parts, m_context.connection,
            {m_consumed[u"IDstroje"_s].asString(), m_consumed[u"KodMat"_s].asString(),
             m_consumed[u"NazevMatLookUp"_s].asString(), m_consumed[u"KodModul"_s].value(),
             m_consumed[u"SkMod"_s].value()});
    });
    // The error has already been shown by the wrapper, so the user stays on this tab without an OK
    // and without a jump.
    if (!ran)
        return;
    // The confirmation depends on added, but the switch to the spare parts below does not: it also
    // happens when assign returned false without an error. The callback is optional and is tested
    // before the call.
    if (added)
        m_context.prompt.message(tr("OK"));
    if (m_showSpareParts)
        m_showSpareParts();
}

} // namespace machines
