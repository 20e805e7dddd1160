/*
 * Shows the rows of Soucasti that belong to the current row of the shared material catalogue, and
 * turns picks made in other screens into changes of those rows. The constructor ties m_parts to
 * the catalogue as its detail, so moving in the catalogue changes what the grid lists. Picks reach
 * the table by two ways: a single one is edited into the current row and posted, while several are
 * written by MachineUsage over the connection and then reread. The recount works on the catalogue
 * instead of on m_parts. Database work started by the buttons runs inside runShowingErrors.
 */
#include "stock/cardtabs/forms/MaterialMachinesTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/data/ViewHold.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/services/forms/WaitCursor.h"
#include "shell/ServiceRunPace.h"
#include "shell/Shell.h"
#include "stock/cardtabs/MachineUsage.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

namespace {

// Returns the shared dataset itself, not a copy. Moving its cursor also moves the master of
// m_parts, so code that walks it must return to the row it started from.
core::data::TableDataset &catalogueOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>().fftMatCis;
}

// NazevLookUp exists only because the constructor adds it to m_parts as a lookup field; the two
// names must stay equal. The translation context of the captions must also match the one passed to
// setColumns.
const std::vector<ui::kit::ListColumn> columns = {
    {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Evid.č."), 12},
    {u"KodModul"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Modul"), 12},
    {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Název"), 30},
    {u"Potreba"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Potřeba"), 8},
    {u"Poznamka"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Poznámka"), 25},
    {u"JeKriticky"_s, QT_TRANSLATE_NOOP("stock::TfrmCisMat", "Kritický?"), 0},
};

} // namespace

MaterialMachinesTab::MaterialMachinesTab(core::AppContext &context, shell::Shell &shell,
                                         bool editable, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
    , m_editable(editable)
{
    setObjectName(u"MaterialMachines"_s);
    auto &modules = ui::forms::dataModules(context);
    m_parts = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"Soucasti"_s), u"tblSoucastiMat"_s);
    m_parts->setIndexName(u"byKodMat"_s);
    core::data::TableDataset &machines = modules.get<core::modules::TDMLookUp>().fftStrojeLU;
    // Both lookups find the machine by EvidCisloStroje. SkModLookUp is not a grid column:
    // chooseModule falls back on it when the row has no SkMod of its own.
    m_parts->addLookupField(u"NazevLookUp"_s, core::data::FieldType::String, 100, machines,
                            u"EvidCisloStroje"_s, u"Nazev"_s);
    m_parts->addLookupField(u"SkModLookUp"_s, core::data::FieldType::String, 15, machines,
                            u"EvidCisloStroje"_s, u"SkMod"_s);
    core::data::TableDataset &catalogue = catalogueOf(context);
    m_parts->setMaster(&catalogue, u"KodMat"_s);
    // Read-only is set on the dataset as well as on the grid, because the navigator works on the
    // dataset directly and shows Insert, Delete and Post in either case.
    m_parts->setReadOnly(!editable);

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(*m_parts, context.prompt, this);
    m_grid->setObjectName(u"SMDBGridStroje"_s);
    m_grid->setColumns(columns, "stock::TfrmCisMat");
    m_grid->setReadOnly(!editable);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &MaterialMachinesTab::openMachine);
    layout->addWidget(m_grid, 1);

    auto *bar = new QHBoxLayout;
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(*m_parts, context.prompt, this);
    navigator->setObjectName(u"DBNavigatorStroje"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Insert, Button::Delete, Button::Post, Button::Cancel});
    bar->addWidget(navigator);
    // Connects a slot without arguments, so the bool of clicked is dropped. The button is returned
    // so that the caller can go on setting it up, as the recount does with its tooltip.
    const auto button = [this, bar](const QString &name, const QString &caption,
                                    void (MaterialMachinesTab::*run)(), bool enabled) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setEnabled(enabled);
        connect(b, &QPushButton::clicked, this, run);
        bar->addWidget(b);
        return b;
    };
    button(u"btnVyberStroje"_s, tr("Evid.č. ..."), &MaterialMachinesTab::chooseMachines, editable);
    button(u"btnModul"_s, tr("Modul ..."), &MaterialMachinesTab::chooseModule, editable);
    bar->addStretch();
    // The totals are fields of the catalogue, not sums over the grid, so they show what is stored
    // for the material until a recount rewrites it. The object names come from the fields:
    // PocStroj gives edPocStroj.
    for (const auto &[field, caption] : {std::pair{u"PocStroj"_s, tr("Počet strojů :")},
                                         std::pair{u"PocKritStroj"_s, tr("Kritický díl u :")}}) {
        bar->addWidget(new QLabel(caption, this));
        auto *total = new ui::forms::FieldEditor(catalogue.field(field), context.prompt, this);
        total->setObjectName(u"ed"_s + field);
        total->setEnabled(false);
        bar->addWidget(total);
    }
    button(u"btnPrepocet"_s, tr("Přepočet "), &MaterialMachinesTab::recount, editable)
        ->setToolTip(tr("Přepočet počtu strojů a kritických dílů"));
    layout->addLayout(bar);
}

// Defined here because the header only forward-declares TableDataset, and unique_ptr needs the
// full type to delete it.
MaterialMachinesTab::~MaterialMachinesTab() = default;

// Being public, this can be called without its button, so it checks m_editable again. An empty
// catalogue means there is no material to assign machines to.
void MaterialMachinesTab::chooseMachines()
{
    core::data::TableDataset &catalogue = catalogueOf(m_context);
    if (!m_editable || !m_parts->isActive() || catalogue.isEmpty())
        return;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr stroje");
    request.several = true;
    request.position =
        m_parts->isEmpty() ? QString() : m_parts->field(u"EvidCisloStroje"_s).asString();
    QStringList chosen;
    if (!m_shell.screens.open(core::requests::machinePickerName, request.toArgument(), &chosen))
        return;
    const auto answer = core::requests::MachinePickerAnswer::fromList(chosen);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // With the filter lit, ticks are not looked at. For 40 filtered machines the question ends
        // in "Celkem 40": yes adds all 40, no takes just the picker's current machine into the
        // current row.
        if (answer.filterLit) {
            if (m_context.prompt.confirm(tr("Přiřadit všechny stroje ve filtru? Celkem ")
                                         + QString::number(answer.filtered.size()))) {
                addMachines(answer.filtered);
                return;
            }
            takeIntoCurrent(answer.current);
            return;
        }
        // Without a filter, three ticked machines are passed on as three to add, while no tick at
        // all changes the machine of the current row.
        if (answer.ticked.isEmpty())
            takeIntoCurrent(answer.current);
        else
            addMachines(answer.ticked);
    });
}

// A row already being edited stays in edit, so the values typed so far are posted together with
// the machine.
void MaterialMachinesTab::takeIntoCurrent(const QString &machine)
{
    if (!m_parts->isEditing())
        m_parts->isEmpty() ? m_parts->append() : m_parts->edit();
    m_parts->field(u"EvidCisloStroje"_s) = machine;
    // Nazev gets the name of the material, not of the machine; the grid takes the machine's name
    // from NazevLookUp.
    m_parts->field(u"Nazev"_s) = catalogueOf(m_context)[u"NazevMat"_s].value();
    m_parts->post();
}

void MaterialMachinesTab::addMachines(const QStringList &machines)
{
    // A half-typed row is dropped, not posted, before the list is written and reread.
    if (m_parts->isEditing())
        m_parts->cancel();
    core::data::TableDataset &catalogue = catalogueOf(m_context);
    {
        core::services::WaitCursor wait;
        MachineUsage(m_context.connection)
            .addMachines(catalogue[u"KodMat"_s].asString(), catalogue[u"NazevMat"_s].asString(),
                         machines);
    }
    // MachineUsage writes past m_parts, so the new rows show only after this refresh.
    m_parts->refresh();
}

// The module screen gets the group to open at and returns only yes or no. The chosen module is
// then read from the current row of the shared nxModuly dataset.
void MaterialMachinesTab::chooseModule()
{
    if (!m_editable || !m_parts->isActive() || m_parts->isEmpty())
        return;
    QString group = m_parts->field(u"SkMod"_s).asString();
    if (group.isEmpty())
        group = m_parts->field(u"SkModLookUp"_s).asString();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_shell.screens.open(u"TfrmModuly"_s, group))
            return;
        core::data::Dataset &modules =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().nxModuly;
        if (!modules.isActive() || modules.isEmpty())
            return;
        // Edit starts only after the choice, so leaving the module screen without one does not
        // touch the row.
        if (!m_parts->isEditing())
            m_parts->edit();
        m_parts->field(u"KodModul"_s) = modules[u"KodModul"_s].value();
        m_parts->field(u"SkMod"_s) = modules[u"SkMod"_s].value();
        m_parts->post();
    });
}

// There is no check of m_editable, since the jump changes no data and works in a read-only tab
// too.
void MaterialMachinesTab::openMachine()
{
    if (!m_parts->isActive() || m_parts->isEmpty())
        return;
    const QString number = m_parts->field(u"EvidCisloStroje"_s).asString();
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // The rights come last because they are loaded over the connection; an empty number or an
    // unregistered screen ends the test before that.
    if (number.isEmpty() || !m_shell.screens.contains(u"TfrmStroje"_s)
        || !core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                .right(u"mniStroje"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_shell.screens.openMenuItem(u"Kartastroje1"_s))
            return;
        // The register is opened first and searched afterwards. If its filter hides the machine,
        // the register stays open, but machineShown is not emitted.
        if (!dm.fftStroje.locate(u"EvidCislo"_s, {number})) {
            m_context.prompt.message(tr("Stroj nenalezen! Na strojích je aplikován filtr."));
            return;
        }
        Q_EMIT machineShown();
    });
}

void MaterialMachinesTab::recount()
{
    core::data::TableDataset &catalogue = catalogueOf(m_context);
    if (!m_editable || !catalogue.isActive()
        || !m_context.prompt.confirm(
            tr("Chcete opravdu spustit přepočet pro všechny karty materiálu?", "IDS_123")))
        return;
    // Stays false when an error is shown or the recount returns a negative number. A result of 0
    // still counts as done.
    bool done = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        catalogue.checkBrowseMode();
        core::services::WaitCursor wait;
        // A condition is empty when the filter cannot be put into SQL. The codes are then
        // collected row by row, and the bookmark brings the shared cursor back to the user's
        // material.
        std::optional<core::filter::SqlCondition> shown = catalogue.shownCondition();
        if (!shown) {
            // A filter decided in memory: the codes the list shows.
            QStringList codes;
            const core::data::ViewHold hold({&catalogue});
            const core::data::Bookmark current = catalogue.bookmark();
            for (catalogue.first(); !catalogue.eof(); catalogue.next())
                codes << catalogue[u"KodMat"_s].asString();
            catalogue.gotoBookmark(current);
            shown = MachineUsage::codesCondition(codes);
        }
        shell::ServiceRunPace pace(m_shell.progress);
        done = MachineUsage(m_context.connection).recount(*shown, [&pace](int percent) {
            return pace(percent);
        }) >= 0;
    });
    if (!done)
        return;
    // The recount goes over the connection, so the catalogue is reread to bring new numbers into
    // the two totals.
    core::data::runShowingErrors(&m_context.prompt, [&] { catalogue.refresh(); });
    m_context.prompt.message(tr("OK"));
}

} // namespace stock::cardtabs
