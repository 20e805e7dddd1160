#pragma once

#include "stock/closing/ClosingMark.h"
#include "stock/closing/ClosingRun.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class DataModules;
}
namespace core::log {
class VypisLog;
}

namespace stock::closing {

// The preliminary closing of the current period (`PredUzaverka`): the FIFO
// valuation and the monthly totals, the store (and location) states rebuilt,
// the header stamped and re-totalled, the FIFO consistency check and the
// re-valuation of the period's ended stock-takings, all in one transaction
// under the closing mark (ClosingMark), taken before it. A refusal or a failure leaves the database as it was. No box is open while
// the transaction is: the minus states, the check's warning and the
// re-valuation's notes are shown once it is committed.
class PreliminaryClosing
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct Services
    {
        // The re-valuation of the period's ended stock-takings inside the
        // transaction; answers the notes to tell afterwards.
        std::function<QStringList(const QString &period)> revalueStockTakings;
        // The shared log listing of the minus states (none: not listed).
        core::log::VypisLog *listing = nullptr;
        ClosingProgress progress;
        ClosingMark::Services mark;
    };

    PreliminaryClosing(core::data::DataModules &modules, core::Prompt &prompt,
                       const core::Clock &clock, Services services);

    // `UzaverkaProInventuru`: run for a stock-taking, silently and inside its
    // transaction when it has one; its periods are not re-valued.
    void setForStockTaking(bool forStockTaking) { m_forStockTaking = forStockTaking; }

    // True when the closing was committed (also after a failed consistency
    // check, which leaves ChybaUzaverky set). `vraceno`: part of an undo, no
    // question and no final box.
    bool PredUzaverka(bool vraceno);
    bool ChybaUzaverky() const { return m_failed; }

private:
    struct Findings
    {
        QStringList minusLocations, minusStores, notes;
        bool inconsistent = false;
        bool totalsFailed = false;
    };

    void run(const QString &period, Findings &findings);
    void tell(const Findings &findings, const QString &period, bool vraceno);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    Services m_services;
    bool m_forStockTaking = false;
    bool m_failed = false;
};

} // namespace stock::closing
