/*
 * Provides the extra commands of the machine list and tree: copying by a template, mass changes of
 * machines, the change journal and the schemes. The actions are created once and put into menus by
 * the owner, and prepare sets their state when the list menu opens. Long changes run through walk,
 * which brackets them with the wait cursor, the progress panel and the flag that lets Escape stop
 * them. The stop works by cooperation: progress calls let events in, the event filter notes the
 * key, and the running procedure asks for the flag.
 */
#include "machines/forms/MachineListTools.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "machines/card/MachineWalks.h"
#include "machines/card/OutOfService.h"
#include "machines/card/TemplateCopy.h"
#include "machines/forms/MachineDetailTab.h"
#include "core/requests/MachinePickerRequest.h"
#include "shell/Shell.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridContext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

// The owner is this object's parent, and the actions belong to this object, so they disappear from
// the menus when the register goes.
MachineListTools::MachineListTools(ui::forms::RegisterWindow &owner, core::AppContext &context,
                                   shell::Shell &shell, MachineDetailTab &detail, Services services)
    : QObject(&owner)
    , m_owner(owner)
    , m_context(context)
    , m_shell(shell)
    , m_detail(detail)
    , m_services(std::move(services))
{
    m_copy = item(u"Kopie1"_s, tr("Kopie stroje podle vzoru"), &MachineListTools::Kopie1Click);
    m_fillIn = item(u"Kopie2"_s, tr("Doplnění stroje podle vzoru"), &MachineListTools::Kopie2Click);
    m_out = item(u"HromadneJeMimoProvozCheck"_s, tr("Hromadné \"Je mimo provoz\" - zaškrtnutí"),
                 &MachineListTools::HromadneJeMimoProvozCheckClick);
    m_back = item(u"HromadneJeMimoProvozUncheck"_s, tr("Hromadné \"Je mimo provoz\" - odškrtnutí"),
                  &MachineListTools::HromadneJeMimoProvozUncheckClick);
    QAction *names = item(u"OdstranitWhiteSpaces"_s, tr("Odstranit 'WhiteSpaces' "),
                          &MachineListTools::OdstranitWhiteSpacesClick);
    // The order counts: addToList takes the last entry as the white space action, so a new
    // administrator item must go before it.
    m_adminItems = {m_copy, m_fillIn, m_out, m_back, names};
    m_journal = new QAction(tr("Žurnál změn"), this);
    m_journal->setObjectName(u"urnlzmn1"_s);
    connect(m_journal, &QAction::triggered, this, [this] {
        // The machine is read at the moment of the click, and just from an open dataset that has a
        // record.
        core::data::TableDataset &machines = tdm(m_context).fftStroje;
        if (machines.isActive() && !machines.isEmpty())
            showJournal(machines.field(u"EvidCislo"_s).asString());
    });
    m_treeJournal = new QAction(tr("Žurnál změn"), this);
    m_treeJournal->setObjectName(u"V1"_s);
    connect(m_treeJournal, &QAction::triggered, this, [this] {
        // The callback is optional; without it the tree's journal command does nothing. An empty
        // number from it is turned away by showJournal.
        if (m_services.treeMachine)
            showJournal(m_services.treeMachine());
    });
    m_schemes = item(u"Schmata1"_s, tr("Schémata"), &MachineListTools::Schmata1Click);
    m_external = item(u"Upozorovacexte1"_s, tr("Upozorňovací externí údaje"),
                      &MachineListTools::Upozorovacexte1Click);
    m_taskor = item(u"TaskorProcDate01"_s, tr("Naplnit datum konce záruky do Date01"),
                    &MachineListTools::TaskorProcDate01Click);
    m_meralt = item(u"Meraltprocedura1"_s, tr("Meralt procedura"),
                    &MachineListTools::Meraltprocedura1Click);
    // Filtering at the application level sees Escape whichever widget has the focus. Qt drops the
    // filter by itself when this object is destroyed.
    qApp->installEventFilter(this);
}

// The name becomes the object name, by which the action can be found, and the slot must be a
// member without parameters.
QAction *MachineListTools::item(const QString &name, const QString &caption,
                                void (MachineListTools::*slot)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void MachineListTools::addToList(QMenu &menu)
{
    menu.addSeparator();
    menu.addActions({m_copy, m_fillIn, m_out, m_back, m_adminItems.last(), m_journal, m_schemes,
                     m_external, m_taskor});
    // The state is worked out at each opening, because the filter, the user's role and the
    // registered screens can change in between.
    connect(&menu, &QMenu::aboutToShow, this, &MachineListTools::prepare);
}

void MachineListTools::addToTree(QWidget &tree)
{
    tree.addActions({m_treeJournal, m_meralt});
}

bool MachineListTools::administrator() const
{
    return tdm(m_context).loggedUserIsAdministrator();
}

void MachineListTools::prepare()
{
    const bool admin = administrator();
    for (QAction *action : std::as_const(m_adminItems))
        action->setVisible(admin);
    // The mass commands change the listed machines, so they are enabled just while the register
    // has a filter and it is lit.
    const bool lit = m_owner.filter() && m_owner.filter()->lit();
    m_out->setEnabled(lit);
    m_back->setEnabled(lit);
    const core::ScreenRegistry &screens = m_shell.screens;
    m_copy->setEnabled(screens.contains(core::requests::machinePickerName));
    // Filling in chooses its template in the same picker as copying, so the two are enabled
    // together.
    m_fillIn->setEnabled(m_copy->isEnabled());
    m_journal->setEnabled(screens.contains(u"TfrmJournal"_s));
    m_treeJournal->setEnabled(m_journal->isEnabled());
    m_schemes->setEnabled(screens.contains(u"TMainForm"_s));
    core::modules::TDM &dm = tdm(m_context);
    // This item depends on the installation's setting alone. The one below needs an administrator
    // as well, and for other users the && skips reading the setting.
    m_taskor->setVisible(
        core::modules::tdm2::installationRule(dm, u"MachineCard/WarrantyEndInstallation"_s));
    m_meralt->setVisible(
        admin && core::modules::tdm2::installationRule(dm, u"MachineCard/SharedIdInstallation"_s));
}

// Needs an administrator and a current machine. With a subtree shown it copies at once without
// asking; otherwise the user picks a template, and fillIn decides whether the machine is copied
// from it or completed by it.
void MachineListTools::copyByTemplate(bool fillIn)
{
    core::modules::TDM &dm = tdm(m_context);
    if (!administrator() || !dm.fftStroje.isActive() || dm.fftStroje.isEmpty())
        return;
    card::TemplateCopy copy(ui::forms::dataModules(m_context), m_context.prompt);
    // The callback may be unset, which counts as no subtree shown.
    const bool subtree = m_services.subtreeShown && m_services.subtreeShown();
    if (subtree) {
        copy.run(card::TemplateCopy::Mode::Copy, u"-"_s, true);
        return;
    }
    core::requests::MachinePickerRequest request;
    request.caption = tr("Výběr vzoru", "IDS_405");
    // Offers just machines marked as templates, starting from the current machine's number. A
    // false result from open ends the command with nothing changed.
    request.condition = u"JeVzor = true"_s;
    request.position = dm.fftStroje.field(u"EvidCislo"_s).asString();
    if (!m_shell.screens.open(core::requests::machinePickerName, request.toArgument()))
        return;
    // The picker leaves its choice as the current record of fftStrojeAll, so the number is read
    // from there once it has closed.
    core::data::TableDataset &chosen =
        ui::forms::dataModules(m_context).get<core::modules::TDMrep>().fftStrojeAll;
    if (!chosen.isActive() || chosen.isEmpty())
        return;
    const QString pattern = chosen.field(u"EvidCislo"_s).asString();
    // Created after the picker is done, so the wait cursor does not cover the time in which the
    // user is choosing.
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        copy.run(fillIn ? card::TemplateCopy::Mode::FillIn : card::TemplateCopy::Mode::Copy,
                 pattern, false);
    });
}

void MachineListTools::Kopie1Click()
{
    copyByTemplate(false);
}

void MachineListTools::Kopie2Click()
{
    copyByTemplate(true);
}

void MachineListTools::walkProgress(int percent)
{
    // The first report of a walk shows the panel and sets its position at once. Later ones pass
    // just when m_pace says they are due, so a long walk does not spend its time on repainting. A
    // skipped report also skips the event processing below.
    if (!m_shell.progress.isShown())
        m_shell.progress.ProgressPanelShow();
    else if (!m_pace.due())
        return;
    m_shell.progress.setPosition(percent);
    // The walk stores each machine by itself, so the user may stop it.
    QCoreApplication::processEvents();
}

void MachineListTools::walk(const std::function<void()> &work)
{
    // Cleared first, since a stop left over from an earlier walk would end this one immediately.
    // The flag m_walking then limits the Escape key to the time when work is running.
    m_stop = false;
    m_walking = true;
    core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, work);
    m_walking = false;
    // The cursor is given back before the panel is hidden and the detail is redrawn, without
    // waiting for the end of the scope. The flags are shown again because the walk may have
    // changed the current machine.
    wait.restore();
    m_shell.progress.ProgressPanelHide();
    m_detail.showFlags();
}

void MachineListTools::HromadneJeMimoProvozCheckClick()
{
    // The menu state is set just when the menu opens, so the conditions are tested again at the
    // click. Without a lit filter the command would reach the unfiltered list.
    if (!administrator() || !m_owner.filter() || !m_owner.filter()->lit())
        return;
    walk([this] {
        m_detail.outOfService().takeOutListed(tdm(m_context).fftStroje,
                                              m_detail.outOfServiceBox()->text());
    });
}

void MachineListTools::HromadneJeMimoProvozUncheckClick()
{
    if (!administrator() || !m_owner.filter() || !m_owner.filter()->lit())
        return;
    walk([this] { m_detail.outOfService().putBackListed(tdm(m_context).fftStroje); });
}

std::optional<card::MachineWalks::Outcome>
MachineListTools::walkMachines(card::MachineWalks::Outcome (card::MachineWalks::*procedure)())
{
    // The progress and stop callbacks capture this object and are used while procedure runs. The
    // stop callback reads m_stop anew each time, so a key pressed in the middle of the walk is
    // noticed at the next question.
    card::MachineWalks walks(tdm(m_context).context());
    walks.progress = [this](int percent) { walkProgress(percent); };
    walks.stop = [this] { return m_stop; };
    std::optional<card::MachineWalks::Outcome> outcome;
    // The outcome is assigned just when procedure returns. If it throws, the optional stays empty,
    // and callers treat that like a stopped walk: no result to report.
    walk([&] { outcome = (walks.*procedure)(); });
    // Refreshed in any case, because a stopped or failed walk may already have stored some
    // machines.
    core::data::runShowingErrors(&m_context.prompt, [this] { tdm(m_context).fftStroje.refresh(); });
    if (outcome && outcome->stopped)
        return std::nullopt;
    return outcome;
}

void MachineListTools::OdstranitWhiteSpacesClick()
{
    if (!administrator())
        return;
    if (const auto outcome = walkMachines(&card::MachineWalks::cleanNames))
        m_context.prompt.message(tr("Celkem opraveno položek : ", "IDS_101")
                                 + QString::number(outcome->changed));
}

// Returns true when the machine has journal rows and the screen was asked to open, false for an
// empty number, an unregistered screen or no rows.
bool MachineListTools::showJournal(const QString &machine)
{
    if (machine.isEmpty() || !m_shell.screens.contains(u"TfrmJournal"_s))
        return false;
    const int rows = m_context.connection
                         .scalar(u"SELECT COUNT(*) FROM JouStroje WHERE EvidCislo = ?"_s, {machine})
                         .toInt();
    if (rows == 0)
        return false;
    // The argument is the table name and the machine number separated by a tab, so machine A-12
    // gives "JouStroje", a tab and "A-12".
    m_shell.screens.open(u"TfrmJournal"_s, u"JouStroje\t"_s + machine);
    return true;
}

// Prefers the location's own scheme and falls back to the general one; an empty result means that
// neither exists. For location H1 in folder Gridy it tries Gridy/QVX_H1.sgp, then Gridy/QVX.sgp.
// Location a/b would give Gridy/QVX_a/b.sgp, whose folder is Gridy/QVX_a, so it is passed over for
// the general file.
QString MachineListTools::schemeFile(const QString &gridFolder, const QString &location)
{
    const QDir folder(gridFolder);
    const QString own = folder.filePath(u"QVX_"_s + location + u".sgp"_s);
    // A location code naming another folder is no scheme of it.
    if (!location.isEmpty()
        && QFileInfo(own).absolutePath() == QFileInfo(folder.path()).absoluteFilePath()
        && QFileInfo::exists(own))
        return own;
    const QString general = folder.filePath(u"QVX.sgp"_s);
    return QFileInfo::exists(general) ? general : QString();
}

void MachineListTools::Schmata1Click()
{
    core::data::TableDataset &machines = tdm(m_context).fftStroje;
    if (!m_shell.screens.contains(u"TMainForm"_s) || !machines.isActive() || machines.isEmpty())
        return;
    // The folder name is appended directly, so baseFolder has to end with a separator: "data/"
    // gives "data/Gridy".
    const ui::grid::GridContext grid = ui::forms::gridContext(m_context);
    const QString file =
        schemeFile(grid.baseFolder + u"Gridy"_s, machines.field(u"Umisteni"_s).asString());
    if (!file.isEmpty())
        m_shell.screens.open(u"TMainForm"_s, file);
}

void MachineListTools::Upozorovacexte1Click()
{
    m_shell.screens.open(u"TfrmExtUdaje"_s);
}

void MachineListTools::TaskorProcDate01Click()
{
    // The message needs an outcome, so a walk that was stopped or failed ends without the OK.
    if (walkMachines(&card::MachineWalks::fillWarrantyEnd))
        m_context.prompt.message(u"OK"_s);
}

void MachineListTools::Meraltprocedura1Click()
{
    if (!administrator() || !m_context.prompt.confirm(tr("Chcete opravdu spustit?")))
        return;
    walkMachines(&card::MachineWalks::renumberSharedIds);
    // Called whatever the outcome was, since renumbering that stopped halfway can still leave the
    // tree showing old data. The callback is optional.
    if (m_services.treeChanged)
        m_services.treeChanged();
    m_context.prompt.message(u"OK"_s);
}

bool MachineListTools::eventFilter(QObject *watched, QEvent *event)
{
    // Escape held down during a walk stops it; what is done stays.
    if (m_walking && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        m_stop = true;
    // The base class returns false, so the event also continues to its receiver; the filter just
    // takes note of Escape. Outside a walk the first test fails and the key has no effect here.
    return QObject::eventFilter(watched, event);
}

} // namespace machines
