/*
 * Offers the jumps from the current report to other registers and the creation of orders, jobs and
 * permits from it. A click usually passes through ReportNavigation, which gets the kind of jump
 * and a callback that opens the target screen; the ways to the maintenance register, from the menu
 * and from a grid row, meet in openRegister(). Availability is taken from the screen registry each
 * time the menu opens. The one state kept between calls is m_completion, a lift of read-only mode
 * that openRegister() may start and finishCompletion() ends.
 */
#include "failures/forms/ReportNavigationMenu.h"

#include "failures/register/ReportRegisterDeclaration.h"
#include "machines/MachineRegisterDeclaration.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/data/DataModules.h"
#include "failures/actions/IssueFromReport.h"
#include "failures/actions/RecordSheetFromReport.h"
#include "failures/actions/ReportEwo.h"
#include "failures/actions/ReportNavigation.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/takeover/JournalBlock.h"
#include "shell/Shell.h"

#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

using Jump = actions::ReportNavigation::Jump;

const QString planScreen = u"TfrmPlan"_s;
const QString maintenanceScreen = u"TfrmUdrzby"_s;
const QString orderScreen = u"TfrmObjednavky"_s;
const QString jobScreen = u"TfrmZakazky"_s;
const QString &machineScreen = machines::machineRegisterName;
// The work permits (argument: the report's permit number, empty without one).
const QString permitScreen = u"TfrmPovolenky"_s;
// The work permits shown, starting a new permit ("Nový příkaz") at once.
const QString newPermitScreen = u"TfrmPovolenkyStart"_s;

} // namespace

// The form owns this object, while the button belongs to the bar and the menu to the button.
ReportNavigationMenu::ReportNavigationMenu(TfrmHlaseni &form, QWidget *bar)
    : QObject(&form)
    , m_form(form)
    , m_button(new QToolButton(bar))
    , m_menu(new QMenu(m_button))
{
    m_button->setObjectName(u"LMDButton10"_s);
    m_button->setText(tr("Navigace"));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_menu->setObjectName(u"PopupMenuNav"_s);
    // The object name is the key by which menuShown() finds the action again, so a name changed
    // here must be changed there too.
    const auto item = [this](const QString &name, const QString &caption,
                             void (ReportNavigationMenu::*run)()) {
        QAction *action = m_menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
    };
    item(u"Odskoknakartustrojehlen1"_s, tr("do Stroje - hlášení"),
         &ReportNavigationMenu::Odskoknakartustrojehlen1Click);
    item(u"doPlnu1"_s, tr("do Plánu"), &ReportNavigationMenu::doPlnu1Click);
    item(u"doHotovchdreb1"_s, tr("do Provedených údržeb"),
         &ReportNavigationMenu::doHotovchdreb1Click);
    m_menu->addSeparator();
    item(u"doObjednvek1"_s, tr("do Objednávek"), &ReportNavigationMenu::doObjednvek1Click);
    item(u"VystavenObjednvkydleHlen1"_s, tr("Vystavení Objednávky dle Hlášení"),
         &ReportNavigationMenu::VystavenObjednvkydleHlen1Click);
    m_menu->addSeparator();
    item(u"doZakzek1"_s, tr("do Zakázek"), &ReportNavigationMenu::doZakzek1Click);
    item(u"VystavenObjednvkydleHlen2"_s, tr("Vystavení Zakázky dle Hlášení"),
         &ReportNavigationMenu::VystavenObjednvkydleHlen2Click);
    m_menu->addSeparator();
    item(u"Vystavenpovolenky1"_s, tr("Vystavení povolenky"),
         &ReportNavigationMenu::Vystavenpovolenky1Click);
    connect(m_menu, &QMenu::aboutToShow, this, &ReportNavigationMenu::menuShown);
    m_button->setMenu(m_menu);
    // Run once at once, so the items have the right state even before the menu is first opened.
    menuShown();
}

void ReportNavigationMenu::menuShown()
{
    // A jump is enabled when its target screen is registered. The two items that create an order
    // or a job ask the action class instead, as its own conditions decide. A name with no matching
    // action is skipped.
    const core::ScreenRegistry &screens = m_form.shell().screens;
    const auto enable = [this](const QString &name, bool on) {
        if (QAction *action = m_menu->findChild<QAction *>(name))
            action->setEnabled(on);
    };
    enable(u"Odskoknakartustrojehlen1"_s, screens.contains(machineScreen));
    enable(u"doPlnu1"_s, screens.contains(planScreen));
    enable(u"doHotovchdreb1"_s, screens.contains(maintenanceScreen));
    enable(u"doObjednvek1"_s, screens.contains(orderScreen));
    enable(u"VystavenObjednvkydleHlen1"_s,
           actions::OrderFromReport(m_form.appContext(), m_form.shell().screens).available());
    enable(u"doZakzek1"_s, screens.contains(jobScreen));
    enable(u"VystavenObjednvkydleHlen2"_s,
           actions::JobFromReport(m_form.appContext(), m_form.shell().screens).available());
    enable(u"Vystavenpovolenky1"_s, screens.contains(permitScreen));
}

void ReportNavigationMenu::Vystavenpovolenky1Click()
{
    // The menu state may be older than the click, so the screen is checked again along with the
    // report.
    const core::data::TableDataset &r = takeover::currentReport(m_form.appContext());
    if (r.isEmpty() || !m_form.shell().screens.contains(permitScreen))
        return;
    // Both values are copied out before the form closes, as they are needed for the screen opened
    // afterwards.
    const int permit = r[u"CisPovolenky"_s].asInt();
    const QString number = r[u"PorHlas"_s].asString();
    // Stays false unless the check completes, so the fallback is the ordinary permit screen.
    bool startNew = false;
    core::data::runShowingErrors(&m_form.appContext().prompt, [&] {
        startNew =
            actions::ReportEwo(m_form.appContext(), m_form.details().tblEWOhlas).startsNewPermit()
            && m_form.shell().screens.contains(newPermitScreen);
    });
    // The form closes before the permit screen opens. A new permit gets the report number;
    // otherwise the permit number is passed, so 57 gives "57" and 0 gives an empty argument.
    m_form.close();
    if (startNew)
        m_form.shell().screens.open(newPermitScreen, number);
    else
        m_form.shell().screens.open(permitScreen,
                                    permit >= 1 ? QString::number(permit) : QString());
}

// Gives 0 for an empty list, which the order and job handlers test as false to do nothing.
int ReportNavigationMenu::report() const
{
    const core::data::TableDataset &r = takeover::currentReport(m_form.appContext());
    return r.isEmpty() ? 0 : r[u"PorHlas"_s].asInt();
}

void ReportNavigationMenu::Odskoknakartustrojehlen1Click()
{
    toMachine(machines::MachineTabs::Reports);
}

void ReportNavigationMenu::machineDocuments()
{
    toMachine(machines::MachineTabs::Documents);
}

// Shared by both machine jumps, which differ just in the tab. The jump kind is MachineReports for
// the documents too.
void ReportNavigationMenu::toMachine(const QString &tab)
{
    core::AppContext &context = m_form.appContext();
    core::data::runShowingErrors(&context.prompt, [&] {
        actions::ReportNavigation(context).go(Jump::MachineReports, [&] {
            // The report's machine, located before the card opens.
            const core::data::TableDataset &machines =
                context.modules->get<core::modules::TDM>().fftStroje;
            // The key is read inside the callback; read before go() it could belong to the machine
            // that was current earlier.
            return m_form.shell().screens.jump(
                machineScreen,
                {.key = machines[u"EvidCislo"_s].value(), .tab = tab, .asMenuItem = true});
        });
    });
}

void ReportNavigationMenu::doPlnu1Click()
{
    core::AppContext &context = m_form.appContext();
    core::data::runShowingErrors(&context.prompt, [&] {
        // The form is closed inside the callback, so it stays open if go() does not get as far as
        // calling it. The order and job jumps leave the form open.
        actions::ReportNavigation(context).go(Jump::Plan, [this] {
            m_form.close();
            return m_form.shell().screens.open(planScreen);
        });
    });
}

void ReportNavigationMenu::doHotovchdreb1Click()
{
    core::AppContext &context = m_form.appContext();
    core::data::runShowingErrors(&context.prompt, [&] {
        actions::ReportNavigation(context).go(Jump::Maintenance, [this] { return openRegister(); });
    });
}

// Defined here, where ReadOnlyLift is a complete type, as the unique_ptr needs that to delete it.
// A lift still held ends with this object.
ReportNavigationMenu::~ReportNavigationMenu() = default;

// Runs as the callback of go() or goTo(), so it relies on fftUdrzbyAll already standing on the
// wanted record. The result of open() goes back to ReportNavigation.
bool ReportNavigationMenu::openRegister()
{
    // The register opens on the located record's detail, its list filtered
    // to the report's records.
    core::AppContext &context = m_form.appContext();
    const core::data::TableDataset &records =
        context.modules->get<core::modules::TDM>().fftUdrzbyAll;
    // With no record located the key stays empty and the register is opened with an empty
    // argument.
    QStringList key;
    bool complete = false;
    if (!records.isEmpty()) {
        actions::RecordSheetFromReport(context).offer(records);
        // The parts are joined by tabs in a fixed order: machine, kind, ProfPC, report. Machine
        // A12, kind 3, ProfPC 7 and report 45 give "A12", "3", "7", "45", with "complete" as a
        // fifth part where it applies.
        key = QStringList{records[u"EvidCisloStroje"_s].asString(),
                          records[u"DruhUdrzby"_s].asString(), records[u"ProfPC"_s].asString(),
                          QString::number(report())};
        // Needs both a user in read-only mode and a record still marked JeNP. The pointer is
        // tested first, since a context may have no read-only mode.
        complete =
            context.readOnly && context.readOnly->userReadOnly() && records[u"JeNP"_s].asBool();
        if (complete)
            key << u"complete"_s;
    }
    m_form.showTab(ReportTabs::Maintenance);
    // The lift must exist before the register opens and must outlast this call, so it is held in a
    // member; a local one would end at the return.
    if (complete)
        m_completion = std::make_unique<core::data::ReadOnlyLift>(context.readOnly);
    return m_form.shell().screens.open(maintenanceScreen, key.join(u'\t'));
}

void ReportNavigationMenu::finishCompletion()
{
    // Ends the lift, so read-only mode applies again. Calling it with no lift held does nothing.
    m_completion.reset();
}

void ReportNavigationMenu::SMDBGrid4DblClick()
{
    const core::data::TableDataset &records = m_form.details().tblUdrzby;
    if (!records.isActive() || records.isEmpty())
        return;
    // The three values identify the clicked record in the same order as the first parts of the key
    // in openRegister(). They are copied into the list, so the jump does not depend on the grid's
    // row staying current.
    openRecord({records[u"EvidCisloStroje"_s].value(), records[u"DruhUdrzby"_s].value(),
                records[u"ProfPC"_s].value()});
}

void ReportNavigationMenu::openRecord(const QVariantList &record)
{
    // This way in does not pass through the menu, so its disabled item cannot stop the jump and
    // the screen must be checked here.
    if (!m_form.shell().screens.contains(maintenanceScreen))
        return;
    core::AppContext &context = m_form.appContext();
    core::data::runShowingErrors(&context.prompt, [&] {
        // goTo() is given the record to locate, where go() in the menu's jump gets none; from
        // there both continue in openRegister().
        actions::ReportNavigation(context).goTo(Jump::Maintenance, record,
                                                [this] { return openRegister(); });
    });
}

void ReportNavigationMenu::doObjednvek1Click()
{
    core::AppContext &context = m_form.appContext();
    core::data::runShowingErrors(&context.prompt, [&] {
        actions::ReportNavigation(context).go(
            Jump::Orders, [this] { return m_form.shell().screens.open(orderScreen); });
    });
}

void ReportNavigationMenu::VystavenObjednvkydleHlen1Click()
{
    core::AppContext &context = m_form.appContext();
    // The number is read once and passed on, so the order is started for the report current at the
    // click. 0 means no report and nothing starts.
    if (const int number = report())
        core::data::runShowingErrors(&context.prompt, [&] {
            actions::OrderFromReport(context, m_form.shell().screens).start(number);
        });
}

void ReportNavigationMenu::doZakzek1Click()
{
    core::AppContext &context = m_form.appContext();
    core::data::runShowingErrors(&context.prompt, [&] {
        // The job screen is opened without an argument, so nothing about the report is passed by
        // this callback.
        actions::ReportNavigation(context).go(
            Jump::Jobs, [this] { return m_form.shell().screens.open(jobScreen); });
    });
}

void ReportNavigationMenu::VystavenObjednvkydleHlen2Click()
{
    core::AppContext &context = m_form.appContext();
    // Works as the order handler does, with JobFromReport in place of OrderFromReport; the same
    // class decides in menuShown() whether the item is enabled.
    if (const int number = report())
        core::data::runShowingErrors(&context.prompt, [&] {
            actions::JobFromReport(context, m_form.shell().screens).start(number);
        });
}

} // namespace failures
