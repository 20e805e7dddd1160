/*
 * Carries out what follows once a maintenance record is stored: questions about printing and
 * export, work lent by other screens, the login line, the lock, plan marking and sub-machine
 * copies. run() holds the order and sends each piece through step(), which turns an exception into
 * a warning, or through hook(), which also accepts an unset function. The pieces read the current
 * row of TDM::fftUdrzbyAll, so that dataset has to stay on the saved record throughout.
 */
#include "maintenance/entry/save/AfterCommit.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/TDM2.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "maintenance/entry/EntryRows.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/save/MtbfDowntime.h"
#include "maintenance/entry/save/SubMachineCopies.h"
#include "maintenance/planning/NextRowMarking.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

AfterCommit::AfterCommit(core::data::DataModules &modules, core::Prompt &prompt,
                         const EntryState &state, Hooks hooks)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_state(state)
    , m_hooks(std::move(hooks))
{
}

void AfterCommit::writeLog(const QStringList &lines)
{
    // The listing is optional; without one the lines are dropped.
    if (core::log::VypisLog *listing = m_modules.context().listing)
        for (const QString &line : lines)
            listing->append(line);
}

void AfterCommit::step(const QString &name, const std::function<void()> &work)
{
    // The exception is carried out of its handler as a pointer, so the warning below is shown
    // after the handler has ended. A null pointer means the work finished or ended in an Abort,
    // and neither gives a warning.
    const std::exception_ptr failure = [&]() -> std::exception_ptr {
        try {
            work();
            return {};
        } catch (const core::data::Abort &) {
            return {}; // refused, and said so
        } catch (...) {
            return std::current_exception();
        }
    }();
    if (!failure)
        return;
    // Stays empty for an exception not derived from std::exception; the warning then names the
    // step without a reason.
    QString reason;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        reason = QString::fromUtf8(e.what());
        // A database error brings its own text for the user, which is preferred to what().
        if (auto *db = dynamic_cast<const core::db::DbError *>(&e))
            reason = db->userText();
    }
    m_prompt.warning(tr("Údržba je zapsána; %1 se nezdařilo: %2").arg(name, reason));
}

void AfterCommit::hook(const QString &name, const std::function<void()> &work)
{
    // An empty std::function throws when called, and step() would tell that as a failure; it is
    // logged as left out instead.
    if (work)
        step(name, work);
    else
        writeLog({tr("Po zápisu údržby vynecháno: %1").arg(name)});
}

int AfterCommit::userSetting(const QString &field)
{
    return core::modules::tdm2::userSetting(m_modules.get<core::modules::TDM2>(), field).toInt();
}

void AfterCommit::run(bool mtbf, const QStringList &notes, const QStringList &log)
{
    for (const QString &note : notes)
        m_prompt.message(note, core::Prompt::Icon::None);
    writeLog(log);
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    const bool single = !m_state.isBulk();

    if (single) {
        // 2 prints without asking, 1 asks first, any other value skips it. ExpSpotreby below is
        // read the same way, and a bulk entry gets neither.
        const int print = userSetting(u"TiskHotUdr"_s);
        if (print == 2
            || (print == 1
                && m_prompt.confirm(tr("Chcete vytisknout provedenou údržbu?", "IDS_37"))))
            hook(tr("tisk"), m_hooks.print);
        const int exported = userSetting(u"ExpSpotreby"_s);
        if (exported == 2
            || (exported == 1
                && m_prompt.confirm(
                    tr("Chcete vyexportovat spotřebu materiálu do excelu?", "IDS_38"))))
            hook(tr("export spotřeby"), m_hooks.exportConsumption);
    }
    if (m_state.isRepair() && m_state.isDiagnosticsDriven())
        hook(tr("nabídka preventivní údržby"), m_hooks.offerPreventive);
    // The tool follow-up needs all four conditions; a plan row with toolMovement 0 is passed over
    // without a log line.
    if (m_state.isRepair() && m_state.isDiagnosticsDriven() && m_state.planRow().toolMovement != 0
        && core::modules::tdm2::installationRule(dm, u"EntrySaveS23Installation"_s))
        hook(tr("pohyb nástroje"), m_hooks.moveTool);
    // A task may link a report the record does not.
    if (m_hooks.resolveReport)
        step(tr("vyřízení hlášení"), m_hooks.resolveReport);
    else if (record[u"PorHlas"_s].asInt() != 0)
        hook(tr("vyřízení hlášení"), m_hooks.resolveReport);
    // A PorHlas other than 0 means the repair already has its report, so no second one is founded.
    if (m_state.isPersonalRepair() && record[u"PorHlas"_s].asInt() == 0
        && core::modules::tdm2::installationRule(dm, u"EntrySavePersonalRepairInstallation"_s))
        hook(tr("založení hlášení osobní opravy"), m_hooks.personalRepair);
    // Needs both the caller's choice and a downtime above zero.
    if (mtbf && record[u"Prostoj"_s].asFloat() > 0)
        step(tr("zápis do MTBF"),
             [this] { MtbfDowntime(m_modules, m_prompt).ZapisProstojeMTBF(); });
    step(tr("zápis do přihlášení"), [this] { loginLine(); });
    step(tr("zamknutí"), [this] { lock(); });
    hook(tr("návrat do seznamů"), m_hooks.returnToLists);
    const QString machine = record[u"EvidCisloStroje"_s].asString();
    step(tr("označení dalších údržeb k zápisu"), [this, machine] {
        maintenance::planning::NextRowMarking::OznacJeKzapisu(m_modules, machine);
    });
    step(tr("zápis pro podstroje"), [this] { SubMachineCopies(m_modules, m_prompt).run(); });
    // Only a null value is left out; a StavDg of 0 is still written.
    if (!record[u"StavDg"_s].isNull())
        hook(tr("zápis do deníku odečtů"), m_hooks.writeReading);
}

void AfterCommit::loginLine()
{
    // The line is added behind what Pozn already holds, so earlier entries of the same login
    // survive. Machine M1, kind Oprava and ProfPC 7 end it as "M1/Oprava/7" and a line break.
    const core::data::Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    writeCurrentLogin(m_modules, [&](core::data::TableDataset &log) {
        log[u"Pozn"_s] = log[u"Pozn"_s].asString()
            + m_modules.context().now().toString(u"dd.MM.yyyy hh:mm:ss"_s)
            + tr(" Zápis údržby END: ", "IDS_115") + record[u"EvidCisloStroje"_s].asString() + u'/'
            + record[u"DruhUdrzby"_s].asString() + u'/' + record[u"ProfPC"_s].asString() + u'\n';
    });
}

void AfterCommit::lock()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    // An installation-wide value of 1 or more overrides the user's own; below 1, or with no value,
    // the user's setting decides. Global 0 with user 2 asks, global 1 locks without asking
    // whatever the user has, and a result other than 1 or 2 leaves the record unlocked.
    const int global =
        m_modules.context().connection.scalar(u"SELECT UISzamek FROM Param"_s).toInt();
    const int setting = global < 1 ? userSetting(u"UISzamek"_s) : global;
    if (setting != 1
        && !(setting == 2 && m_prompt.confirm(tr("Chcete provedenou údržbu zamknout?"))))
        return;
    // Held in a named variable so that it lives until post() is done; an unnamed temporary would
    // end with its own statement.
    const auto permit = dm.permitLockWrite();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    record.edit();
    record[u"Zamek"_s] = true;
    record[u"UISzamek"_s] = dm.loggedUserCode();
    record.post();
}

} // namespace maintenance::entry
