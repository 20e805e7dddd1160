#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <functional>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace failures::permits {

// "Fixace": the permit issued. Every partner gets its open external-cost
// invoice head (ICF = its code) when it has none; every report of the permit
// without a maintenance record gets a placeholder repair record of the
// user's default repair kind (UisParam.ImplOsOpr) with the kind's
// professions, the permit's workers and one zero line on each partner's
// invoice, and is postponed with the stamp line. Checked first, then written
// in one transaction that stands or falls whole; a permit fixed meanwhile by
// another workstation is refused.
class PermitFixing
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmPovolenky)

public:
    struct User
    {
        int code = 0;
        QString login;
        QString fullName;
    };

    PermitFixing(core::db::Connection &connection, const core::Clock &clock, User user);

    // Throws DatasetError with the reason when the permit cannot be fixed;
    // nothing is written then. Answers how many records were written.
    int fix(qint64 permit) const;

    // The sequence number of a new record of the kind on the machine: one
    // above the highest of its non-skipped plan rows and of its records, 1
    // when there are none.
    int nextSequence(const QString &machine, const QString &kind) const;

    // Runs after each record is written (a test's fault).
    std::function<void(int written)> afterRecord;

private:
    void writeRecord(qint64 permit, qint64 report, const QString &kind) const;
    void PrepocetNakladuOpravy(const QVariantList &key) const;
    void postpone(qint64 report) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    User m_user;
};

} // namespace failures::permits
