#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::modules {
class TDMzak;
}

namespace jobs {

// The job an approved purchase order gets where the installation links
// orders to jobs: numbered as the order, in the first job series the user
// may issue in, entered by the user with today's deadline, and the jobs
// writable and filtered to it for the register to show.
class JobFromOrderStart
{
    Q_DECLARE_TR_FUNCTIONS(jobs::forms::TfrmZakazky)

public:
    JobFromOrderStart(core::modules::TDMzak &dm, QString orderNumber);

    // The user's first job series; false without one (no job is made).
    bool takeSeries();
    // The job already numbered as the order, if any (its number shown).
    QString linkedJob() const;
    // Stores the new job and leaves the register's jobs on it.
    void create();
    // "Tato Objednávka už je napojena na Zakázku č. " and the job's number.
    static QString linkedText(const QString &job);

private:
    core::modules::TDMzak &m_dm;
    QString m_orderNumber;
    int m_series = 0;
};

} // namespace jobs
