/*
 * Runs the preliminary closing of the current stock period under a closing mark. `PredUzaverka`
 * controls the sequence: it asks the user, takes the mark, calls `run` inside a save scope and,
 * once that is committed, calls `tell`. `run` does the calculation and leaves its results in
 * `Findings`, so that they can be shown after the mark is released. When it serves a stock-taking,
 * the confirmation and the final message are left out and the work joins the caller's transaction.
 */
#include "stock/closing/PreliminaryClosing.h"

#include "stock/closing/ClosingMark.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/StockClosing.h"
#include "stock/closing/StockPeriod.h"
#include "stock/closing/StoreStateRebuild.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

const QString lineBreak = u"\n\r"_s;

bool locationsKept(const core::db::Connection &connection)
{
    return connection.scalar(u"SELECT SledSkladLokace FROM Param"_s).toBool();
}

} // namespace

PreliminaryClosing::PreliminaryClosing(core::data::DataModules &modules, core::Prompt &prompt,
                                       const core::Clock &clock, Services services)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_services(std::move(services))
{
}

// True means that the closing was committed, not that it passed every check: a FIFO inconsistency
// also returns true, with `m_failed` set. `vraceno` leaves out the confirmation and the final
// message.
bool PreliminaryClosing::PredUzaverka(bool vraceno)
{
    m_failed = false;
    core::db::Connection &connection = m_modules.context().connection;
    const QString period = ClosingSettings::read(connection).aktUcoSkl;
    if (period.isEmpty())
        return false;
    if (!vraceno && !m_forStockTaking
        && m_prompt.ask(tr("Chcete opravdu spustit předběžnou uzávěrku?") + lineBreak
                            + tr("Zablokuje fixaci dokladů ve skladu."),
                        core::Prompt::Buttons::YesNo, core::Prompt::Icon::Question,
                        StockPeriod::caption(period))
            != core::Prompt::Answer::Yes)
        return false;
    // A stock-taking's end closes inside its own transaction.
    if (!m_forStockTaking && core::db::SaveScope::refusesRunning(connection, m_prompt))
        return false;
    ClosingMark mark(connection, m_prompt, m_clock,
                     m_modules.get<core::modules::TDM>().loggedUserCode(), m_services.mark);
    if (!mark.take())
        return false;
    // Checked under the mark: no document can start being entered meanwhile.
    if (const auto user = userEnteringDocument(connection)) {
        // Released before the warning, so that the mark is not held while the message waits for
        // the user.
        mark.release();
        m_prompt.warning(tr("Nelze spustit, uživatel (") + *user
                         + tr(") právě pořizuje skl.doklad!"));
        return false;
    }

    Findings findings;
    // Tells a saved run from one that returned early without throwing, which leaves `failure`
    // empty as well.
    bool committed = false;
    bool ownTransaction = true; // else the caller tells the failure after its own
    const std::optional<QString> failure = mark.runThenRelease([&] {
        core::db::SaveScope scope(connection);
        // Asked inside the lambda because the scope ends with it, while the answer is needed later
        // to choose who reports a failure.
        ownTransaction = scope.ownsTransaction();
        run(period, findings);
        // An inconsistency is the one failure whose results are still saved; a failed valuation or
        // failed totals leave the scope without a commit.
        if (!m_failed || findings.inconsistent) {
            scope.commit();
            committed = true;
        }
    });
    if (failure) {
        m_failed = true;
        // Inside a stock-taking's end its caller tells the failure once its
        // transaction is over.
        if (ownTransaction) {
            m_prompt.warning(tr("Chyba uzávěrky!"));
            m_prompt.error(*failure);
        }
        return false;
    }
    // Failed totals raise no exception, so they are told here. A failed FIFO valuation is not
    // repeated, as it has already been reported.
    if (findings.totalsFailed && ownTransaction)
        m_prompt.message(tr("Error!"));
    if (!committed)
        return false;
    tell(findings, period, vraceno);
    return true;
}

// The order matters: FIFO valuation comes first, then the totals, the period's header, the store
// states and finally the consistency check. An early return leaves the later steps undone, and
// `m_failed` tells the caller not to commit.
void PreliminaryClosing::run(const QString &period, Findings &findings)
{
    core::db::Connection &connection = m_modules.context().connection;
    const ClosingSettings settings = ClosingSettings::read(connection);
    StockClosing worker(m_modules, m_prompt, m_services.progress);
    worker.KrokUzaverky() = 0;
    // With FIFO both worker calls receive the same total of 13, and the step counter is set to 0
    // only once, before the first of them.
    const int steps = settings.jeFifo ? 13 : 8;
    if (settings.jeFifo) {
        worker.PredbeznaUzaverkaFIFO(steps);
        if (worker.ChybaUzaverky()) {
            m_failed = true; // the valuation has told why
            return;
        }
    }
    worker.PredbeznaUzaverka(steps);
    if (worker.ChybaUzaverky()) {
        m_failed = true;
        findings.totalsFailed = true;
        return;
    }

    // The header must exist before the later UPDATE, which would otherwise match no row and lose
    // the line count, time and user.
    if (connection.scalar(u"SELECT COUNT(*) FROM SkladStavUcoH WHERE UcO = ?"_s, {period}).toInt()
        == 0)
        connection.exec(u"INSERT INTO SkladStavUcoH (UcO, JeMinusStav) VALUES (?, ?)"_s,
                        {period, false});
    StoreStateRebuild rebuild(connection, settings.jeFifo, locationsKept(connection));
    const int lines = rebuild.run(period, settings.minUcoSkl);
    findings.minusLocations = rebuild.minusLocations(period);
    findings.minusStores = rebuild.minusStores(period);
    const int kodUis = m_modules.get<core::modules::TDM>().loggedUserCode();
    // `JeMinusStav` follows the stores alone; locations below zero are listed for the user but do
    // not set it.
    connection.exec(u"UPDATE SkladStavUcoH SET PocDoklR = ?, JeMinusStav = ?, DatCasPredUZ = ?, "
                    u"KdoPredUZ = ? WHERE UcO = ?"_s,
                    {lines, !findings.minusStores.isEmpty(), m_clock.now(), kodUis, period});
    worker.Prepocet1Hlavicka(period);
    // Sets both flags, since `m_failed` alone would keep the caller from committing.
    if (settings.jeFifo && !worker.KontrolaKonzistenceFIFO()) {
        findings.inconsistent = true;
        m_failed = true;
    }
    // The hook is optional and runs inside the same save scope, before the commit; its notes wait
    // in `findings` for `tell`.
    if (!m_forStockTaking && m_services.revalueStockTakings)
        findings.notes = m_services.revalueStockTakings(period);
}

void PreliminaryClosing::tell(const Findings &findings, const QString &period, bool vraceno)
{
    core::log::VypisLog *listing = m_services.listing;
    for (const QStringList *minus : {&findings.minusLocations, &findings.minusStores}) {
        // Without a listing the minus lines are not shown, though the header still records minus
        // stores.
        if (minus->isEmpty() || !listing)
            continue;
        for (const QString &line : *minus)
            listing->append(line);
        // A stock-taking's end may still hold its transaction: its lines wait
        // in the listing.
        if (!m_forStockTaking)
            listing->showModal();
    }
    if (findings.inconsistent)
        m_prompt.warning(tr("Chyba uzávěrky!"));
    for (const QString &note : findings.notes)
        m_prompt.message(note);
    if (!vraceno && !m_forStockTaking)
        m_prompt.message(tr("Předběžná uzávěrka hotova."), core::Prompt::Icon::Information,
                         StockPeriod::caption(period));
}

} // namespace stock::closing
