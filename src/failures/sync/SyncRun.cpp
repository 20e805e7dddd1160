/*
 * Carries out one synchronisation with the outside database and turns its outcome into history
 * lines, an internal message and a Report. run() raises the running flag, reads the user, settings
 * and mode once, writes the header, opens the outside database and branches by mode. The MES and
 * exchange modes pass their problems to tell(); the shop-floor import and a failed connection
 * write the history and decide on the message themselves. A run that does not connect, or whose
 * import does not start, returns before countRun().
 */
#include "failures/sync/SyncRun.h"

#include "core/app/Clock.h"
#include "failures/sync/ExchangeTable.h"
#include "failures/sync/ExternalDatabase.h"
#include "failures/sync/SyncMessage.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace failures::sync {

namespace {

const QString rule = u" ==========================================="_s;

} // namespace

SyncRun::SyncRun(core::db::Connection &connection, Modules modules, const core::Clock &clock,
                 SyncSettingsStore settings, SyncHistory history)
    : m_connection(connection)
    , m_modules(std::move(modules))
    , m_clock(clock)
    , m_settings(std::move(settings))
    , m_history(std::move(history))
{
}

QString SyncRun::timeText(const QDateTime &at)
{
    return at.toString(u"dd.MM.yyyy hh:mm:ss"_s);
}

// The automatic wording follows the flag the caller passes, which run() takes from
// settings.autoStart; outside the shop-floor mode neither the flag nor the address is used.
QString SyncRun::header(Mode mode, bool automatic, const User &user) const
{
    const QString at = timeText(m_clock.now());
    if (mode != Mode::ShopFloor)
        return u"=== Import "_s + at + u" ("_s + user.login + u")"_s + rule;
    return (automatic ? tr("=== Auto Import ") : tr("=== Ruční Import ")) + at + u" ("_s
        + user.login + u") "_s + (workstationAddress ? workstationAddress() : QString()) + rule;
}

void SyncRun::setRunning(bool running)
{
    // The flag changes before the callback, so a callback that asks running() gets the new state.
    m_running = running;
    if (runningChanged)
        runningChanged(running);
}

// Changes only the flag and tells runningChanged; a run still under way is not stopped by it.
void SyncRun::release()
{
    setRunning(false);
}

void SyncRun::tell(const SyncSettings &settings, const User &user, Mode mode,
                   const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // The history comes first, so its lines are already appended if sending the message throws.
    m_history.append(lines);
    const bool exchange = mode == Mode::ExchangeTable;
    SyncMessage(m_connection, user.code)
        .send(settings.recipients,
              {exchange ? tr("Chyba Importu DAQIS!!!") : tr("Chyba Importu Kalmer!!!"),
               lines.join(u"\r\n"_s), exchange ? u"DAQIS"_s : u"KALMER"_s},
              m_clock.now());
}

SyncRun::Report SyncRun::run()
{
    Report report;
    // The default result is Ignored, so the untouched report is the answer.
    if (m_running)
        return report;
    setRunning(true);
    // Clears the flag on each return and on exceptions, also on those from loading the settings or
    // writing the header, which happen outside the try and reach the caller.
    const auto cleared = qScopeGuard([this] { setRunning(false); });

    const User who = user ? user() : User{};
    const SyncSettings settings = m_settings.load();
    const Mode chosen = mode ? mode() : Mode::Mes;
    m_history.append({header(chosen, settings.autoStart, who)});
    try {
        // Declared before the imports that work on its database(), so it is destroyed after them.
        ExternalDatabase outside(settings);
        if (!outside.open()) {
            report.result = Result::ConnectFailed;
            report.error = outside.error();
            // The time is kept out of this text because it is compared with the last one told:
            // with the time in it, the same failure would look new on every run.
            const QString failed = u"Connecting fail ...! ["_s + outside.error() + u"]"_s;
            m_history.append({u"!!! "_s + timeText(m_clock.now()) + u' ' + failed});
            if (chosen == Mode::ShopFloor && failed != m_toldConnection) {
                // Only the last told text is kept: the failures A, A, B send two messages, and A
                // coming back after B sends a third.
                m_toldConnection = failed;
                SyncMessage(m_connection, who.code)
                    .send(settings.recipients,
                          {tr("Chyba Importu Tamsen!!! [%1]").arg(timeText(m_clock.now())), failed,
                           u"TAMSEN"_s},
                          m_clock.now());
            }
            return report;
        }
        if (chosen == Mode::ExchangeTable) {
            ExchangeTable table(m_connection, outside.database(),
                                exchangeTable ? exchangeTable() : QString());
            // Only the lines are filled in; the other fields of the outcome keep their defaults.
            report.outcome.lines = table.run(m_clock.now());
            report.result = Result::Done;
            tell(settings, who, chosen, report.outcome.lines);
            m_history.countRun();
            return report;
        }
        if (chosen == Mode::ShopFloor) {
            ShopFloorImport import(m_connection, m_modules(), outside.database(),
                                   {who.code, who.login, who.repairKind}, m_shopFloor);
            import.progress = progress;
            const ShopFloorImport::Outcome outcome = import.run(m_clock.now());
            report.outcome.taken = outcome.taken;
            report.outcome.refused = outcome.rejected;
            report.outcome.lines = outcome.lines;
            report.outcome.started = outcome.started;
            report.result = Result::Done;
            // An import that did not start still answers Done, so the caller has to look at
            // outcome.started. Such a run sends no message and is not counted.
            if (!outcome.started) {
                QStringList lines = outcome.lines;
                lines.first().prepend(timeText(m_clock.now()) + u' ');
                m_history.append(lines);
                return report;
            }
            // A problem that stays is told in the history on every run, in a
            // message only the first time.
            if (!outcome.lines.isEmpty())
                m_history.append(outcome.lines);
            // Sent directly, since tell() would append the same lines to the history again.
            if (outcome.newProblem)
                SyncMessage(m_connection, who.code)
                    .send(settings.recipients,
                          {tr("Chyba Importu Tamsen!!! [%1]").arg(timeText(m_clock.now())),
                           outcome.lines.join(u"\r\n"_s), u"TAMSEN"_s},
                          m_clock.now());
            m_history.countRun();
            return report;
        }
        MesImport import(m_connection, m_modules(), outside.database(),
                         {who.code, who.login, who.repairKind});
        import.progress = progress;
        report.outcome = import.run(m_clock.now());
        report.result = Result::Done;
        if (!report.outcome.started) {
            // The time goes into a copy; the lines in the report stay without it.
            QStringList lines = report.outcome.lines;
            if (!lines.isEmpty())
                lines.first().prepend(timeText(m_clock.now()) + u' ');
            m_history.append(lines);
            return report;
        }
        tell(settings, who, chosen, report.outcome.lines);
    } catch (const std::exception &error) {
        // Replaces a Done set earlier, for example when telling the lines throws after the import
        // has finished; those lines are then told together with the error.
        report.result = Result::Failed;
        report.error = QString::fromUtf8(error.what());
        const QStringList lines{u"!!! "_s + timeText(m_clock.now()) + u" "_s
                                + tr("Synchronizace skončila chybou: %1").arg(report.error)};
        try {
            tell(settings, who, chosen, report.outcome.lines + lines);
        } catch (const std::exception &) {
            // The history is in our own database: when that fails too,
            // the caller shows the error.
        }
    }
    // Reached by a finished MES run and by an error in any mode; the other two modes count before
    // their own return.
    m_history.countRun();
    return report;
}

} // namespace failures::sync
