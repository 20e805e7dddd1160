#pragma once

#include <QSet>
#include <QString>

namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
}

namespace machines {

// Repair kinds a user assigns to a machine in the register and never puts into
// the plan are removed again when he leaves the repairs or closes the register.
// Only his own rows (KodUIS) that did not exist when the register opened and
// still have no plan row go; other users' rows and rows of other machines stay.
class RepairKindCleanup
{
public:
    // kinds: the machine's kinds (DM2.fftStrojeProf); mayPlan: the role's
    // Rights.OpravaDoPlan, which keeps every row.
    RepairKindCleanup(core::data::Dataset &kinds, int user, bool mayPlan);

    // Remembers the repair rows that exist now (at the register's opening).
    void start(core::db::Connection &connection);
    // A pending insert is cancelled, an edit posted; then the user's new
    // unplanned repair rows are deleted.
    void run();

private:
    static QString key(const QString &machine, const QString &kind);

    core::data::Dataset &m_kinds;
    int m_user;
    bool m_mayPlan;
    QSet<QString> m_existing;
};

} // namespace machines
