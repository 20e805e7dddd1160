/*
 * Adds maintenance service entries to a context menu and carries out the chosen one. The
 * constructor gives its actions object names, and the later steps find them again by those names
 * through item(). Opening the menu calls prepare(), which decides what is visible and enabled. A
 * chosen entry reaches run(), the common frame for confirmation, pace, errors and closing message;
 * the work itself is done by performed::ServiceRuns or performed::MassRecalculation inside the
 * body handed to it. A body that answers no text ends silently, which is how a stopped run gives
 * no message.
 */
#include "maintenance/forms/MaintenanceServiceMenu.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/register/MassRecalculation.h"
#include "shell/ServiceRunPace.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using MachineData = performed::ServiceRuns::MachineData;

// Doubles as the "not counted yet" state: countRecords() compares the label's text with this
// constant, so the label must be reset with exactly this text.
const QString unknownCount = u"( ? )"_s;

// One tick item of the machine back-fill, tying the menu action to the data it stands for.
struct MachineItem
{
    // The action's object name. item() answers the first match, so it must differ from the other
    // names in this menu and its submenus.
    const char *name;
    // Source text only: QT_TRANSLATE_NOOP marks it for translation and the constructor translates
    // it with tr().
    const char *caption;
    MachineData data;
};

// The order here is the order in the submenu and also the order in which ticked data is handed to
// the run: with Riziko and Nazev ticked the list is Name, Risk, whichever was ticked first.
const MachineItem machineItems[] = {
    {"Nazev", QT_TRANSLATE_NOOP("maintenance::MaintenanceServiceMenu", "Název stroje"),
     MachineData::Name},
    {"NS", QT_TRANSLATE_NOOP("maintenance::MaintenanceServiceMenu", "Nákl.středisko"),
     MachineData::CostCentre},
    {"BO", QT_TRANSLATE_NOOP("maintenance::MaintenanceServiceMenu", "Bod odstávky"),
     MachineData::ShutdownPoint},
    {"Umist", QT_TRANSLATE_NOOP("maintenance::MaintenanceServiceMenu", "Umístění"),
     MachineData::Location},
    {"Typ", QT_TRANSLATE_NOOP("maintenance::MaintenanceServiceMenu", "Typ stroje (1..4)"),
     MachineData::Types},
    {"Riziko", QT_TRANSLATE_NOOP("maintenance::MaintenanceServiceMenu", "Riziko stroje"),
     MachineData::Risk},
    {"Utvar", QT_TRANSLATE_NOOP("maintenance::MaintenanceServiceMenu", "Útvar"), MachineData::Unit},
    {"ZodOsobaStroj", QT_TRANSLATE_NOOP("maintenance::MaintenanceServiceMenu", "Zodp.osoba stroj"),
     MachineData::ResponsiblePerson},
};

// The items only an administrator runs.
const QStringList administratorItems = {u"Zptnnaplnndaj1"_s, u"ZptnnaplnnNzvumodulu1"_s,
                                        u"Zptnnaplnn1"_s, u"Hromadnpepoetnklad1"_s,
                                        u"OdstranitCas"_s};

// The installations whose write times may lose their time of day.
const QStringList stripInstallations = {u"Maintenance/WriteTimeStripInstallation"_s,
                                        u"Maintenance/WriteTimeStripInstallation2"_s};

} // namespace

// The menu becomes the parent and so deletes this object. The label belongs to someone else and
// may go earlier, hence the QPointer and the null tests before later uses.
MaintenanceServiceMenu::MaintenanceServiceMenu(core::AppContext &context, shell::Shell &shell,
                                               QMenu &menu, std::function<bool()> administrator,
                                               QLabel &recordCount)
    : QObject(&menu)
    , m_context(context)
    , m_shell(shell)
    , m_menu(menu)
    , m_administrator(std::move(administrator))
    , m_count(&recordCount)
{
    menu.addSeparator();
    QMenu *machines = menu.addMenu(tr("Zpětné naplnění údajů z karty stroje"));
    // The name goes on the submenu's own action, so that item() finds it and disabling it closes
    // the whole submenu.
    machines->menuAction()->setObjectName(u"Zptnnaplnndaj1"_s);
    // Of these entries Types alone starts ticked; the others start clear.
    for (const MachineItem &entry : machineItems)
        add(*machines, QString::fromLatin1(entry.name), tr(entry.caption), true,
            entry.data == MachineData::Types);
    // Not checkable: it starts the run, and the ticks are read at that moment.
    connect(add(*machines, u"SPUSTITprozakrtnut1"_s, tr("SPUSTIT pro zaškrtnuté")),
            &QAction::triggered, this, &MaintenanceServiceMenu::fillFromMachines);

    QMenu *durations = menu.addMenu(tr("Zpětné naplnění"));
    durations->menuAction()->setObjectName(u"Zptnnaplnn1"_s);
    // Both duration items start clear, so starting this run without ticking one does nothing.
    add(*durations, u"Proc1"_s, tr("Trvání údržby dle Od - Do"), true);
    add(*durations, u"Proc2"_s, tr("Trvání prostoje dle Trvání údržby"), true);
    connect(add(*durations, u"SPUSTITprozakrtnut2"_s, tr("SPUSTIT pro zaškrtnuté")),
            &QAction::triggered, this, &MaintenanceServiceMenu::fillDurations);

    connect(add(menu, u"Hromadnpepoetnklad1"_s, tr("Hromadný přepočet nákladů")),
            &QAction::triggered, this, &MaintenanceServiceMenu::recalculateCosts);
    connect(add(menu, u"OdstranitCas"_s, tr("Odstranit čas z datumu zápisu údržby")),
            &QAction::triggered, this, &MaintenanceServiceMenu::stripWriteTimes);
    connect(add(menu, u"ZptnnaplnnNzvumodulu1"_s, tr("Zpětné naplnění 'Název modulu'")),
            &QAction::triggered, this, &MaintenanceServiceMenu::fillModuleNames);
    connect(
        add(menu, u"OdstranitWhiteSpaceszeZkratkyhlen1"_s, tr("Odstranit 'WhiteSpaces' z Popis40")),
        &QAction::triggered, this, &MaintenanceServiceMenu::removeLineBreaks);
    QMenu *copy = menu.addMenu(u"Udrzby x UdrzbyOld"_s);
    copy->menuAction()->setObjectName(u"vv1"_s);
    // The lambdas fix the restore flag. Connected directly, the method would receive the checked
    // state of triggered(), which is false for these uncheckable actions.
    connect(add(*copy, u"jenvpisrozdl1"_s, tr("jen výpis rozdílů")), &QAction::triggered, this,
            [this] { compareWithCopy(false); });
    connect(add(*copy, u"opravarozdl1"_s, tr("oprava rozdílů")), &QAction::triggered, this,
            [this] { compareWithCopy(true); });
    // Rights and settings are asked anew at each opening, so a change since the last one is taken
    // up without rebuilding the menu.
    connect(&menu, &QMenu::aboutToShow, this, &MaintenanceServiceMenu::prepare);

    m_count->setObjectName(u"lVet"_s);
    m_count->setText(unknownCount);
    m_count->setCursor(Qt::PointingHandCursor);
}

// Creates the action as a child of the given menu, where the recursive search of item() reaches
// it.
QAction *MaintenanceServiceMenu::add(QMenu &menu, const QString &name, const QString &caption,
                                     bool checkable, bool checked)
{
    QAction *action = menu.addAction(caption);
    action->setObjectName(name);
    // Comes before setChecked(), since a check state has meaning only on a checkable action.
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

// Searches the menu and its submenus by object name and answers null for an unknown one. Several
// callers use the result untested, relying on the constructor having added that name; renaming an
// action means changing those callers too.
QAction *MaintenanceServiceMenu::item(const QString &name) const
{
    for (QAction *action : m_menu.findChildren<QAction *>())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Visibility and enabling are separate here: the write time entry can be shown by its setting and
// still be greyed out for a user who is no administrator.
void MaintenanceServiceMenu::prepare()
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    bool strip = false;
    // One setting that holds is enough; the || skips the rule lookup for the rest once strip is
    // true.
    for (const QString &setting : stripInstallations)
        strip = strip || core::modules::tdm2::installationRule(dm, setting);
    item(u"OdstranitCas"_s)->setVisible(strip);
    const bool administrator = m_administrator();
    for (const QString &name : administratorItems)
        if (QAction *action = item(name))
            action->setEnabled(administrator);
    // The working copy exists in some databases only.
    item(u"vv1"_s)->setVisible(administrator && performed::ServiceRuns::hasWorkingCopy(dm));
}

// Runs synchronously: the body has finished when this returns, which lets the callers capture
// their locals by reference.
void MaintenanceServiceMenu::run(
    const QString &action,
    const std::function<std::optional<QString>(const performed::RunPace &)> &body)
{
    // A refused confirmation leaves before the wait cursor and the progress are touched. An empty
    // action skips the question.
    if (!action.isEmpty() && !m_shell.gates.ServisniProcedura(action))
        return;
    core::services::WaitCursor wait;
    shell::ServiceRunPace pace(m_shell.progress);
    // Both callbacks refer to the local pace, so a body must not keep them beyond its own call.
    const performed::RunPace runPace{[&pace] { return !pace.poll(); },
                                     [&pace](int percent) { pace(percent); }};
    // Stays empty when the body throws or answers nothing, and then no closing message appears.
    std::optional<QString> done;
    core::data::runShowingErrors(&m_context.prompt, [&] { done = body(runPace); });
    // The normal cursor comes back before the message, which waits for the user.
    wait.restore();
    if (done)
        m_context.prompt.message(*done);
}

// Collects the ticked entries first, then passes the same list to both the confirmation and the
// back-fill, so what is confirmed is what is run.
void MaintenanceServiceMenu::fillFromMachines()
{
    std::vector<MachineData> ticked;
    for (const MachineItem &entry : machineItems)
        if (item(QString::fromLatin1(entry.name))->isChecked())
            ticked.push_back(entry.data);
    // Nothing ticked ends here, before any confirmation is asked.
    if (ticked.empty())
        return;
    run(performed::ServiceRuns::machineDataAction(ticked),
        [&](const performed::RunPace &pace) -> std::optional<QString> {
            auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
            const performed::RunOutcome outcome =
                performed::ServiceRuns(dm).fillFromMachines(ticked, pace);
            if (outcome.stopped)
                return std::nullopt;
            // Back to the placeholder, so that the next countRecords() counts again. A stopped run
            // has already returned and leaves the old count standing.
            if (m_count)
                m_count->setText(unknownCount);
            return tr("Hotovo");
        });
}

void MaintenanceServiceMenu::fillDurations()
{
    // The ticks are read once, so the confirmation and the run work with the same two values.
    const bool fromTimes = item(u"Proc1"_s)->isChecked();
    const bool downtime = item(u"Proc2"_s)->isChecked();
    if (!fromTimes && !downtime)
        return;
    run(performed::ServiceRuns::durationsAction(fromTimes, downtime),
        [&](const performed::RunPace &pace) -> std::optional<QString> {
            auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
            // Both choices go into one call; with only Proc2 ticked it receives false and true.
            if (performed::ServiceRuns(dm).fillDurations(fromTimes, downtime, pace).stopped)
                return std::nullopt;
            return tr("Hotovo");
        });
}

// Takes the whole set of data modules, unlike the ServiceRuns bodies, which work on TDM alone.
void MaintenanceServiceMenu::recalculateCosts()
{
    run(performed::MassRecalculation::action,
        [&](const performed::RunPace &pace) -> std::optional<QString> {
            const performed::MassRecalculation::Outcome outcome =
                performed::MassRecalculation(ui::forms::dataModules(m_context)).run(pace);
            if (outcome.stopped)
                return std::nullopt;
            // With no locked record the message is plain "Hotovo"; with 3 of them a second line
            // ends in "Přeskočeno zamčených údržeb: 3".
            if (outcome.locked == 0)
                return tr("Hotovo");
            return tr("Hotovo") + u"\n"_s + tr("Přeskočeno zamčených údržeb: ")
                + QString::number(outcome.locked);
        });
}

void MaintenanceServiceMenu::stripWriteTimes()
{
    run(u"frmUdrzby.OdstranitCas"_s, [&](const performed::RunPace &pace) -> std::optional<QString> {
        auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
        if (performed::ServiceRuns(dm).stripWriteTimes(pace).stopped)
            return std::nullopt;
        return tr("Hotovo");
    });
}

void MaintenanceServiceMenu::fillModuleNames()
{
    // The action name is fixed because this run has no choices that could change it.
    run(u"frmUdrzby.ZptnnaplnnNzvumodulu1"_s,
        [&](const performed::RunPace &pace) -> std::optional<QString> {
            auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
            if (performed::ServiceRuns(dm).fillModuleNames(pace).stopped)
                return std::nullopt;
            return tr("Hotovo");
        });
}

void MaintenanceServiceMenu::removeLineBreaks()
{
    // This run asks no service confirmation.
    run({}, [&](const performed::RunPace &pace) -> std::optional<QString> {
        auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
        if (performed::ServiceRuns(dm).removeLineBreaks(pace).stopped)
            return std::nullopt;
        return tr("Hotovo");
    });
}

// Lists the differences after the run instead of ending with "Hotovo"; restore is passed through
// to the comparison.
void MaintenanceServiceMenu::compareWithCopy(bool restore)
{
    auto &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // The copy is looked for first, so PrgServis() is not asked where there is nothing to compare.
    // It takes the place of the confirmation in run(), which therefore gets an empty action.
    if (!performed::ServiceRuns::hasWorkingCopy(dm) || !m_shell.gates.PrgServis())
        return;
    // Declared outside the body because the result is needed after run() has put the cursor back.
    std::optional<performed::ServiceRuns::Comparison> found;
    run({}, [&](const performed::RunPace &pace) -> std::optional<QString> {
        found = performed::ServiceRuns(dm).compareWithCopy(restore, pace);
        return std::nullopt;
    });
    core::log::VypisLog *listing = dm.context().listing;
    // An empty result means the comparison failed and its error has been shown. A stopped run
    // lists nothing either.
    if (!found || found->stopped || !listing)
        return;
    for (const QString &line : std::as_const(found->lines))
        listing->append(line);
    listing->showModal();
}

void MaintenanceServiceMenu::countRecords()
{
    // A label that already shows a number is left alone, so repeated calls do not count again.
    if (!m_count || m_count->text() != unknownCount)
        return;
    core::data::TableDataset &list =
        ui::forms::dataModules(m_context).get<core::modules::TDM>().fftUdrzbyAll;
    const core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // A closed list reads "( 0 )", one with 125 records "( 125 )". When counting throws, the
        // placeholder stays and the next call tries again.
        m_count->setText(u"( "_s + QString::number(list.isActive() ? list.recordCount() : 0)
                         + u" )"_s);
    });
}

} // namespace maintenance
