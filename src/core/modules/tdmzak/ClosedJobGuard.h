#pragma once

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QVariant>

namespace core::modules {
class TDMzak;
}

namespace core::modules::tdmzak {

// The freeze of finished jobs in closed periods, the shared delete question
// of the job records and the mark of a running delete cascade.
class ClosedJobGuard
{
    Q_DECLARE_TR_FUNCTIONS(TDMzak)

public:
    explicit ClosedJobGuard(TDMzak &dm);

    // The job is finished and its end period is not later than the last
    // closed period (Param.ZakUco).
    bool frozen(const QVariant &job) const;
    // Refuses a change of a frozen job, unless a roll-up or a jobs screen
    // writes itself (PrepocetZakBezi).
    void check(const QVariant &job) const;
    // The shared question with Yes, No and Cancel; only Yes goes on.
    void confirmDelete() const;
    // The same question with Yes and No.
    void confirmDeleteYesNo() const;

    // The job fftZakH stands on.
    QVariant currentJob() const;

    // Raised while a delete cascade removes a job's or a row's records: the
    // records about to go are not rolled up.
    [[nodiscard]] QScopedValueRollback<bool> cascade()
    {
        return QScopedValueRollback<bool>(m_cascading, true);
    }
    bool cascading() const { return m_cascading; }

private:
    TDMzak &m_dm;
    bool m_cascading = false;
};

} // namespace core::modules::tdmzak
