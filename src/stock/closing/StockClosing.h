#pragma once

#include "admin/users/StockClosingStep.h"
#include "stock/closing/ClosingRun.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace stock::closing {

struct ClosingSettings;

// The closing operations of the stores, without widgets: each runs inside
// the caller's transaction on the current period `Param.AktUcoSkl` and
// throws to fail. A run sets the failure flag when it starts and clears it
// when it completes; the caller that finds it set rolls back.
class StockClosing : public admin::users::StockClosingStep
{
    Q_DECLARE_TR_FUNCTIONS(stock::closing::TfrmUzaverka)

public:
    StockClosing(core::data::DataModules &modules, core::Prompt &prompt,
                 ClosingProgress progress = {});

    // `ChybaUzaverky`: the last run did not complete.
    bool ChybaUzaverky() const { return m_failed; }
    // `KrokUzaverky`: the steps done in the caller's run so far.
    int &KrokUzaverky() { return m_steps; }

    // The FIFO valuation of the period; vLevel: the caller's total of steps.
    void PredbeznaUzaverkaFIFO(int vLevel);

    // The monthly totals and average prices of the period; vLevel: the
    // caller's total of steps.
    void PredbeznaUzaverka(int vLevel);

    // The FIFO consistency check of the current period; true when every
    // difference stays within the tolerance. A raised extra tolerance serves
    // this check only.
    bool KontrolaKonzistenceFIFO();
    // `RozdilyKonzistence`: the last check found differences.
    bool RozdilyKonzistence() const { return m_differences; }

    // The closing header of a period and its account summaries from the
    // monthly totals, the monthly rows taking their material's account.
    void Prepocet1Hlavicka(const QString &period);
    // Every header, each from its own monthly totals; "OK" at the end.
    void PrepocetHlavicka();

    // The start of the accounting stock from the current stock levels.
    void StartUcSklad(const QString &vUCO, const QString &vMinUco) override;

private:
    // A run of the current period with the failure flag: set while it runs,
    // cleared when the work completes (answers true).
    void closingRun(int vLevel,
                    const std::function<bool(const ClosingSettings &, ClosingRun &)> &work);
    // The records whose costs the prices changed, recalculated.
    void recalculateMaintenance(ClosingRun &run);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    ClosingProgress m_progress;
    bool m_failed = false;
    bool m_differences = false;
    int m_steps = 0;
};

} // namespace stock::closing
