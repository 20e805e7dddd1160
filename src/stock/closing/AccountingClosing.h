#pragma once

#include "stock/closing/PreliminaryClosing.h"

#include <QCoreApplication>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class DataModules;
}

namespace stock::closing {

// The accounting closing of the current period (`UcUzaverka`): the period
// rebuilt once more as the preliminary closing does, its header stamped, the
// FIFO consistency checked, the period's ended stock-takings re-valued, the
// company-wide closing state carried into the next period as its opening and
// the next period made current, all in one transaction. The questions come
// before it, the messages after it.
class AccountingClosing
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    using Services = PreliminaryClosing::Services;

    AccountingClosing(core::data::DataModules &modules, core::Prompt &prompt,
                      const core::Clock &clock, Services services);

    // False when refused for a missing turnover closing or minus states, or
    // when an error rolled the work back; true otherwise, also after No, a
    // refusal to start, a missing header or a failed consistency check
    // (rolled back; RozdilKonzistenceFIFO tells it). `vraceno`: part of a
    // re-run, no question and no final box.
    bool UcUzaverka(bool vraceno);
    // The last run's FIFO consistency check found differences.
    bool RozdilKonzistenceFIFO() const { return m_differences; }

private:
    enum class Outcome { Closed, NoHeader, Inconsistent };

    bool asked(const QString &period);
    Outcome run(const QString &period, QStringList &notes);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    Services m_services;
    bool m_differences = false;
    bool m_roundedCarry = false;
};

} // namespace stock::closing
