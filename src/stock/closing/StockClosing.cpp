/*
 * Runs the closing work by handing the current settings, the connection and a step counter to the
 * class that does each part. The two preliminary closings go through closingRun(), which keeps the
 * failure flag and shares m_steps between them, so that one caller's progress continues across
 * both. The other operations count their steps locally and leave that flag alone. Whichever
 * closing settles the prices last also recalculates the marked maintenance records: the FIFO run
 * when FIFO is on, otherwise the monthly totals.
 */
#include "stock/closing/StockClosing.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/MaintenanceCostRun.h"
#include "core/modules/TDM.h"
#include "core/services/BusyIndicator.h"
#include "stock/closing/AccountingStart.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/ConsistencyCheck.h"
#include "stock/closing/HeaderRecalculation.h"
#include "stock/closing/FifoValuation.h"
#include "stock/closing/MonthlyTotals.h"

#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace stock::closing {

namespace {

// The busy look of a run, given back on every way out.
class Busy
{
public:
    explicit Busy(const ClosingProgress &progress)
        : m_progress(progress)
    {
        if (m_progress.busy)
            m_progress.busy(true);
    }
    ~Busy()
    {
        if (m_progress.busy)
            m_progress.busy(false);
    }
    // A copy would switch the busy look off a second time, possibly while the original is still
    // running.
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    // Held by reference, so the progress object must outlive the guard.
    const ClosingProgress &m_progress;
};

} // namespace

// Without an indicator the callback stays unset, which Busy takes as nothing to show. The lambda
// keeps the bare pointer, so the indicator must live as long as the progress and its copies.
ClosingProgress busyProgress(core::services::BusyIndicator *indicator)
{
    ClosingProgress progress;
    if (indicator)
        progress.busy = [indicator](bool busy) { indicator->setBusy(busy); };
    return progress;
}

StockClosing::StockClosing(core::data::DataModules &modules, core::Prompt &prompt,
                           ClosingProgress progress)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_progress(std::move(progress))
{
}

void StockClosing::closingRun(
    int vLevel, const std::function<bool(const ClosingSettings &, ClosingRun &)> &work)
{
    // With no current period the work is not called, and the failure flag keeps the value it had.
    const ClosingSettings settings = ClosingSettings::read(m_modules.context().connection);
    if (settings.aktUcoSkl.isEmpty())
        return;
    // Set before the work starts, so an exception passing through leaves it set, just as an answer
    // of false does.
    m_failed = true;
    Busy busy(m_progress);
    ClosingRun run(m_progress, m_steps, vLevel);
    if (work(settings, run))
        m_failed = false;
}

void StockClosing::PredbeznaUzaverka(int vLevel)
{
    closingRun(vLevel, [this](const ClosingSettings &settings, ClosingRun &run) {
        MonthlyTotals(m_modules.context().connection).run(settings, run);
        if (!settings.jeFifo)
            recalculateMaintenance(run);
        return true;
    });
}

void StockClosing::PredbeznaUzaverkaFIFO(int vLevel)
{
    closingRun(vLevel, [this](const ClosingSettings &settings, ClosingRun &run) {
        // A valuation that answers false leaves the flag set and skips the maintenance costs,
        // which would otherwise be computed from unfinished prices.
        if (!FifoValuation(m_modules.context().connection, m_prompt).run(settings, run))
            return false;
        recalculateMaintenance(run);
        return true;
    });
}

void StockClosing::recalculateMaintenance(ClosingRun &run)
{
    // The step is counted before the records are looked up, so the total of steps comes out the
    // same when none is marked.
    run.beginStep(0);
    run.full();
    const core::db::Connection &connection = m_modules.context().connection;
    const auto marked =
        connection.select(u"SELECT "_s + core::modules::MaintenanceCostRun::listedColumns
                              + u" FROM Udrzby WHERE Prepocti = ?"_s,
                          {true});
    const QList<QVariantList> records = core::modules::MaintenanceCostRun::listed(*marked);
    if (records.isEmpty())
        return;
    // The costs are recalculated before the marks are cleared; if this throws, the UPDATE is not
    // reached and the records stay marked.
    core::modules::MaintenanceCostRun(m_modules).run(records);
    connection.exec(u"UPDATE Udrzby SET Prepocti = ? WHERE Prepocti = ?"_s, {false, true});
    m_modules.get<core::modules::TDM>().fftUdrzbyAll.refresh();
}

bool StockClosing::KontrolaKonzistenceFIFO()
{
    const core::db::Connection &connection = m_modules.context().connection;
    const ClosingSettings settings = ClosingSettings::read(connection);
    m_differences = false;
    Busy busy(m_progress);
    // The raised tolerance is spent whatever the outcome.
    const auto spend = qScopeGuard([&] {
        // The guard is set up before the tolerance is read but acts on leaving, so this check
        // still uses the raised value and the next one starts from the ordinary one, even after an
        // exception.
        connection.exec(u"UPDATE Param SET ExtraTolerMezFIFOkonzist = BeznaTolerMezFIFOkonzist"_s);
    });
    const double tolerance =
        connection.scalar(u"SELECT ExtraTolerMezFIFOkonzist FROM Param"_s).toDouble();
    int steps = 0;
    ClosingRun run(m_progress, steps, 4);
    if (ConsistencyCheck(connection).run(settings.aktUcoSkl, tolerance, run))
        return true;
    m_prompt.warning(tr("Kontrola konzistence účetní uzávěrky zjistila rozdíly!"));
    m_differences = true;
    return false;
}

void StockClosing::Prepocet1Hlavicka(const QString &period)
{
    const core::db::Connection &connection = m_modules.context().connection;
    Busy busy(m_progress);
    HeaderRecalculation(connection, ClosingSettings::read(connection).jeFifo).run(period, true);
}

void StockClosing::PrepocetHlavicka()
{
    const core::db::Connection &connection = m_modules.context().connection;
    Busy busy(m_progress);
    HeaderRecalculation headers(connection, ClosingSettings::read(connection).jeFifo);
    // The periods are read to the end before any header is recalculated, which also gives the
    // progress its total.
    QStringList periods;
    const auto rows = connection.select(u"SELECT DISTINCT UcO FROM SkladStavUcoH ORDER BY UcO"_s);
    while (rows->next())
        periods.append(rows->value(0).toString());
    int steps = 0;
    ClosingRun run(m_progress, steps, 1);
    run.beginStep(int(periods.size()));
    for (const QString &period : std::as_const(periods)) {
        headers.run(period, false);
        run.row();
    }
    m_prompt.message(u"OK"_s);
}

void StockClosing::StartUcSklad(const QString &vUCO, const QString &vMinUco)
{
    const core::db::Connection &connection = m_modules.context().connection;
    const ClosingSettings settings = ClosingSettings::read(connection);
    Busy busy(m_progress);
    int steps = 0;
    ClosingRun run(m_progress, steps, 2);
    AccountingStart(connection, settings.jeFifo)
        .run(vUCO, vMinUco, m_modules.context().now(),
             m_modules.get<core::modules::TDM>().loggedUserCode(), run);
    // Only a start that completed says so; a failure goes to the caller.
    m_prompt.message(u"OK"_s);
}

} // namespace stock::closing
