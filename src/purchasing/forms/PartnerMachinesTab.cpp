/*
 * Shows the machine rows that belong to the partner current in the shared TDM2 partner dataset and
 * lets the user add, change or open them. The pair dataset is linked to that partner dataset as
 * its detail, and the grid and the navigator both work on it. A pick goes to the picker as a
 * request, comes back as a string list, and ends either in one posted row or in a bulk assignment
 * written through the connection. Opening a machine goes through the shell and then moves the
 * shared TDM machine dataset.
 */
#include "purchasing/forms/PartnerMachinesTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/requests/MachinePickerRequest.h"
#include "core/schema/TableDef.h"
#include "purchasing/partners/MachineAssignment.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace purchasing {

PartnerMachinesTab::PartnerMachinesTab(core::AppContext &context, shell::Shell &shell,
                                       QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_shell(shell)
{
    setObjectName(u"PartnerMachines"_s);
    auto &modules = ui::forms::dataModules(context);
    auto &dm = modules.get<core::modules::TDM>();
    m_pairs = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"StrojePartneri"_s), u"tblStrojePartneri"_s);
    m_pairs->setIndexName(u"byKod"_s);
    // The name is looked up by the row's machine number, so the code that stores a pick sets the
    // number and never a name.
    m_pairs->addLookupField(u"NazevLookUp"_s, core::schema::FieldType::String, 50,
                            modules.get<core::modules::TDMLookUp>().fftStrojeLU,
                            u"EvidCisloStroje"_s, u"Nazev"_s);
    m_pairs->setMaster(&modules.get<core::modules::TDM2>().fftPartneri, u"Kod"_s);
    m_pairs->setReadOnly(dm.loggedUserReadOnly());

    auto *layout = new QVBoxLayout(this);
    m_grid = new ui::forms::DatasetGrid(*m_pairs, context.prompt, this);
    m_grid->setObjectName(u"SMDBGridStroje"_s);
    m_grid->setDesignReadOnly(true);
    m_grid->setColumns({{u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("TfrmPartneri", "Evid.č."), 15},
                        {u"NazevLookUp"_s, QT_TRANSLATE_NOOP("TfrmPartneri", "Název"), 40}},
                       "TfrmPartneri");
    layout->addWidget(m_grid, 1);
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this,
            &PartnerMachinesTab::openMachine);
    auto *bar = new QHBoxLayout;
    using Button = ui::forms::DatasetNavigator::Button;
    auto *navigator = new ui::forms::DatasetNavigator(*m_pairs, context.prompt, this);
    navigator->setObjectName(u"DBNavigatorStroje"_s);
    navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last,
                                  Button::Insert, Button::Delete, Button::Post, Button::Cancel});
    bar->addWidget(navigator);
    auto *choose = new QPushButton(tr("Evid.č. ..."), this);
    choose->setObjectName(u"btnVyberStroje"_s);
    connect(choose, &QPushButton::clicked, this, &PartnerMachinesTab::chooseMachine);
    bar->addWidget(choose);
    bar->addStretch();
    layout->addLayout(bar);
}

// Defaulted here because the header only forward-declares TableDataset, and unique_ptr needs the
// complete type to delete it.
PartnerMachinesTab::~PartnerMachinesTab() = default;

void PartnerMachinesTab::chooseMachine()
{
    auto &modules = ui::forms::dataModules(m_context);
    core::data::TableDataset &partners = modules.get<core::modules::TDM2>().fftPartneri;
    // Without a current partner there is no Kod to store, so the picker does not even open.
    if (!m_pairs->isActive() || partners.isEmpty())
        return;
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr stroje");
    request.position =
        m_pairs->isEmpty() ? QString() : m_pairs->field(u"EvidCisloStroje"_s).asString();
    QStringList chosen;
    if (!m_shell.screens.open(core::requests::machinePickerName, request.toArgument(), &chosen))
        return;
    const auto answer = core::requests::MachinePickerAnswer::fromList(chosen);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // With a lit filter the user is asked first. Declining does not end the pick: control
        // falls through and the picker's current machine is assigned alone.
        if (answer.filterLit) {
            if (m_context.prompt.confirm(tr("Přiřadit všechny stroje ve filtru? Celkem ")
                                         + QString::number(answer.filtered.size()))) {
                // A half-edited row is dropped before the bulk write, so it is neither posted
                // along with it nor still open when the rows are refreshed.
                if (m_pairs->isEditing())
                    m_pairs->cancel();
                partners::MachineAssignment(m_context.connection)
                    .assignAll(partners.field(u"Kod"_s).asInt(), answer.filtered);
                // The assignment went through the connection and not through this dataset, so the
                // rows have to be read again to show it.
                m_pairs->refresh();
                return;
            }
        }
        // A row already in edit takes the pick, for example one started with the navigator's
        // Insert. Otherwise the current row is changed, so its old machine number is replaced, and
        // a new row is appended only when the partner has none.
        if (!m_pairs->isEditing())
            m_pairs->isEmpty() ? m_pairs->append() : m_pairs->edit();
        m_pairs->field(u"Kod"_s) = partners.field(u"Kod"_s).value();
        m_pairs->field(u"EvidCisloStroje"_s) = answer.current;
        m_pairs->post();
    });
}

void PartnerMachinesTab::openMachine()
{
    if (!m_pairs->isActive() || m_pairs->isEmpty())
        return;
    const QString number = m_pairs->field(u"EvidCisloStroje"_s).asString();
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // The rights are loaded from the database at each call, and last, so an empty number or an
    // unregistered screen costs no query.
    if (number.isEmpty() || !m_shell.screens.contains(u"TfrmStroje"_s)
        || !core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                .right(u"mniStroje"_s))
        return;
    if (!m_shell.screens.openMenuItem(u"Kartastroje1"_s))
        return;
    // The register is opened first and positioned afterwards. When the machine is not among its
    // rows the signal is not sent, so the listener does not close the partner register.
    if (!dm.fftStroje.locate(u"EvidCislo"_s, {number})) {
        m_context.prompt.message(tr("Stroj nenalezen! Na strojích je aplikován filtr."));
        return;
    }
    Q_EMIT machineShown();
}

} // namespace purchasing
