/*
 * Offers a drop-down button on the machine register whose entries open related screens or set a
 * group on the current machine. The two group choosers pass their result to writeMachine(), which
 * changes the record in TDM.fftStroje and leaves it in edit mode without posting. The other
 * entries only open a screen, with a little preparation before or a refresh after it.
 */
#include "machines/forms/MachineExtrasMenu.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/forms/TfrmDoc.h"
#include "machines/forms/TfrmStrExCiSkup.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

MachineExtrasMenu::MachineExtrasMenu(ui::forms::RegisterWindow &machineRegister,
                                     core::ScreenRegistry &screens, core::AppContext &context,
                                     QWidget *parent)
    : QToolButton(parent)
    , m_register(machineRegister)
    , m_screens(screens)
    , m_context(context)
{
    setObjectName(u"btnDalsi"_s);
    setText(tr("Další"));
    setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(this);
    // Adds one entry and gives its action an object name by which it can be found. The menu is
    // captured by reference, so this helper is usable only within the constructor.
    const auto item = [&](const QString &name, const QString &text, auto slot) {
        QAction *action = menu->addAction(text, this, slot);
        action->setObjectName(name);
        return action;
    };
    item(u"DleroziujcchdajStrExUd1"_s, tr("Filtr dle rozšiřujících údajů  StrExUd"),
         &MachineExtrasMenu::filterByExtendedData);
    item(u"Upozorovacexte1"_s, tr("Upozorňovací externí údaje"),
         &MachineExtrasMenu::showWarningValues);
    item(u"btnSpravceDok"_s, tr("Dokumenty - správce"), &MachineExtrasMenu::showDocuments);
    item(u"LMDButton34"_s, tr("Definice názvu volných údajů"), &MachineExtrasMenu::defineFreeFields);
    item(u"SkupUdaju1"_s, tr("Skupina údajů stroje"), &MachineExtrasMenu::chooseDataGroup);
    item(u"CountGrp1"_s, tr("Číslovací skupina stroje"), &MachineExtrasMenu::chooseNumberingGroup);
    setMenu(menu);
}

void MachineExtrasMenu::filterByExtendedData()
{
    // The column filter of the list would narrow what the combination shows.
    if (auto *list = m_register.findChild<ui::forms::DatasetGrid *>(u"SMDBGrid3"_s))
        list->ClearFilter();
    m_screens.open(u"TfrmFiltExtStr"_s);
}

void MachineExtrasMenu::showWarningValues()
{
    m_screens.open(u"TfrmExtUdaje"_s);
}

void MachineExtrasMenu::showDocuments()
{
    // By default the document screen opens as a general overview. Only when the Documents tab is
    // the current page is the request replaced by one built from the machine and its documents.
    TfrmDoc::Request request;
    request.overview = true;
    core::modules::TDM &dm = tdm(m_context);
    if (m_register.tabs()->currentWidget() == m_register.page(MachineTabs::Documents))
        request = TfrmDoc::Request::machineOverview(dm.fftStroje, dm.fftDokumenty);
    m_screens.open(u"TfrmDoc"_s, request.toArgument());
}

void MachineExtrasMenu::defineFreeFields()
{
    m_screens.open(u"TfrmDefVolUdaje"_s, u"Stroje"_s);
    // The labels of the free fields are read again.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        core::data::Dataset &machines = tdm(m_context).fftStroje;
        // A record being edited is left alone, so a refresh cannot disturb input that is not saved
        // yet.
        if (machines.isActive() && !machines.isEditing())
            machines.refresh();
    });
}

// Sets one field of the current machine as part of an edit. Saving is left to whoever posts the
// record, so the value can still be cancelled with the other changes.
void MachineExtrasMenu::writeMachine(const QString &field, const QVariant &value)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::Dataset &machines = tdm(m_context).fftStroje;
        // An empty list is accepted while editing, because a first machine just being entered has
        // no stored row yet.
        if (!machines.isActive() || (machines.isEmpty() && !machines.isEditing()))
            return;
        // An edit or insert already under way is continued, so earlier input in the same record is
        // kept.
        if (!machines.isEditing())
            machines.edit();
        machines.field(field) = value;
    });
}

void MachineExtrasMenu::chooseDataGroup()
{
    core::data::Dataset &machines = tdm(m_context).fftStroje;
    if (!machines.isActive() || machines.isEmpty())
        return;
    // No value means nothing was picked and the machine stays as it is. A returned empty string
    // does count as a choice and is written.
    if (const std::optional<QString> group = TfrmStrExCiSkup::pick(
            m_context, machines.field(u"SkupUdaju"_s).asString(), &m_register))
        writeMachine(u"SkupUdaju"_s, *group);
}

void MachineExtrasMenu::chooseNumberingGroup()
{
    core::modules::TDM &dm = tdm(m_context);
    if (!dm.fftStroje.isActive() || (dm.fftStroje.isEmpty() && !dm.fftStroje.isEditing())) {
        // No machine to give a group yet: the groups can be set up meanwhile.
        m_screens.open(u"TfrmCisSkupStroj"_s);
        return;
    }
    // The machine's present group is passed to the screen as its argument. The chosen one is not
    // returned but read from the current row of nxCisSkupStroj, so that dataset must not be empty.
    if (!m_screens.open(u"TfrmCisSkupStroj"_s, dm.fftStroje.field(u"CountGrp"_s).asString())
        || dm.nxCisSkupStroj.isEmpty())
        return;
    writeMachine(u"CountGrp"_s, dm.nxCisSkupStroj.field(u"Skupina"_s).value());
}

} // namespace machines
