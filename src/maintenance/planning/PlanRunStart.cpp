/*
 * Reads a user's planning switches and the plan's horizon from the database, turns them into the
 * request for a run, and words what the dialog says before and after it. The Settings from read
 * feed forAll and forMachine, which both begin with base and then set the mode and the machines
 * themselves. The finished request also tells plannedItems whose items to count. Nothing is kept
 * between calls, but forAll walks the shared machine register and so has to put its cursor back.
 */
#include "maintenance/planning/PlanRunStart.h"

#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

PlanRunStart::Settings PlanRunStart::read(core::data::DataModules &modules)
{
    // A query without a row leaves the defaults of Settings standing, so a user with no UisParam
    // row still sees the log and keeps the dialog.
    Settings s;
    core::db::Connection &connection = modules.context().connection;
    const auto &tdm = modules.get<core::modules::TDM>();
    const auto user = connection.select(
        u"SELECT KontrKonzPlan, ZobrHlaseniPlan, DialogPlan, ZavritDialogPlan, PlanOdstavek,"
        " StrojeRights FROM UisParam WHERE KodUIS = ?"_s,
        {tdm.loggedUserCode()});
    if (user->next()) {
        s.consistencyCheck = user->value(0).toBool();
        // NULL counts as switched on for these two, in line with their defaults; for the other
        // switches toBool turns NULL into false.
        s.showLog = user->value(1).isNull() || user->value(1).toBool();
        s.keepDialog = user->value(2).isNull() || user->value(2).toBool();
        s.closeDialog = user->value(3).toBool();
        s.shutdownsForOne = user->value(4).toBool();
        s.machineRights = user->value(5).toBool();
    }
    const auto param = connection.select(u"SELECT PlanovatDnu, AdrKod FROM Param"_s);
    if (param->next()) {
        // The default of 365 survives only when Param has no row. A NULL here becomes 0, which
        // horizonText reports as a horizon still to be set.
        s.horizon = param->value(0).toInt();
        using core::modules::tdmdiag::DiagnosticsInstallations;
        // The registry pointer may be null; logDuplicates then stays false.
        if (const QSettings *registry = modules.context().registry)
            s.logDuplicates = DiagnosticsInstallations::names(
                DiagnosticsInstallations::codesAt(*registry,
                                                  u"Planning/DuplicateLogInstallations"_s),
                param->value(1).toString());
    }
    return s;
}

namespace {

QString whereHorizonIsSet()
{
    return PlanRunStart::tr("Horizont plánu se nastavuje v Parametrech: „Plánovat na dnů“.");
}

} // namespace

QString PlanRunStart::horizonText(int days)
{
    // 30 gives "Plán na 30 dní" alone; 0 or less adds a second line with the place of the setting.
    // The IDS texts are tr's disambiguation, part of the key a translation is found by.
    const QString text = tr("Plán na ", "IDS_2") + QString::number(days) + tr(" dní", "IDS_3");
    return days > 0 ? text : text + u"\n"_s + whereHorizonIsSet();
}

qint64 PlanRunStart::plannedItems(core::db::Connection &connection,
                                  const PlanningRun::Request &request)
{
    // Only the first machine is counted, which suffices because forMachine puts in exactly one. An
    // empty list falls through to the count of the whole plan.
    if (request.mode == PlanningRun::Mode::One && !request.machines.isEmpty())
        return connection
            .scalar(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ?"_s,
                    {request.machines.front()})
            .toLongLong();
    return connection.scalar(u"SELECT COUNT(*) FROM Plan"_s).toLongLong();
}

QString PlanRunStart::nothingPlannedText(int horizon)
{
    const QString text = tr("Plánování skončilo bez jediné naplánované údržby.");
    if (horizon <= 0)
        return text + u"\n"_s + tr("Plán na 0 dní.") + u' ' + whereHorizonIsSet();
    return text + u"\n"_s
        + tr("Na kartách strojů zadejte druhy údržby s intervalem a datem poslední údržby.");
}

PlanningRun::Request PlanRunStart::base(core::data::DataModules &modules, const Settings &settings)
{
    PlanningRun::Request request;
    auto &tdm = modules.get<core::modules::TDM>();
    // The name is read only from an open dataset standing on a row; otherwise the request keeps
    // its initial user.
    if (tdm.fftUISall.isActive() && !tdm.fftUISall.eof())
        request.user = tdm.fftUISall[u"CELEJMENO"_s].asString();
    request.consistencyCheck = settings.consistencyCheck;
    request.shutdownsForOne = settings.shutdownsForOne;
    request.logDuplicates = settings.logDuplicates;
    return request;
}

PlanningRun::Request PlanRunStart::forAll(core::data::DataModules &modules, core::Prompt &prompt,
                                          const Settings &settings, bool automatic)
{
    PlanningRun::Request request = base(modules, settings);
    request.mode = PlanningRun::Mode::All;
    request.automatic = automatic;
    if (automatic)
        return request;
    auto &tdm = modules.get<core::modules::TDM>();
    core::data::TableDataset &machines = tdm.fftStroje;
    // A filter of blanks alone does not count as one.
    const bool filtered =
        machines.isActive() && machines.isFiltered() && !machines.filterText().trimmed().isEmpty();
    // An administrator without a filter goes straight to all machines. With a filter even an
    // administrator is asked, and a user with machine rights is asked without one.
    if (!filtered && (tdm.loggedUserIsAdministrator() || !settings.machineRights))
        return request;
    // Any answer but Yes leaves the mode at All; it does not cancel the run.
    if (prompt.ask(tr("Chcete spustit plán jen pro nastavený filtr na strojích?", "IDS_80")
                   + u"\n\r"_s + machines.filterText())
        != core::Prompt::Answer::Yes)
        return request;
    request.mode = PlanningRun::Mode::Filtered;
    if (!machines.isActive())
        machines.open();
    // The register's machines as the user sees them: its filter and rights.
    const int at = machines.recNo();
    // A register that shows no machine gives an empty list, still in mode Filtered.
    for (machines.first(); !machines.eof(); machines.next())
        request.machines << machines[u"EvidCislo"_s].asString();
    // The loop ends past the last row, so the user's row is restored; a negative number means
    // there is none to return to.
    if (at >= 0)
        machines.moveTo(at);
    return request;
}

PlanningRun::Request PlanRunStart::forMachine(core::data::DataModules &modules,
                                              const Settings &settings, const QString &machine)
{
    PlanningRun::Request request = base(modules, settings);
    request.mode = PlanningRun::Mode::One;
    request.machines = {machine};
    return request;
}

} // namespace maintenance::planning
