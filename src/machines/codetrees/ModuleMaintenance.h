#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <optional>

namespace core::db {
class Connection;
}

namespace machines::codetrees {

// The administrator's repairs of the module tree, without widgets: the
// consistency procedure (every group a module names exists, every module of
// a group's subtree carries the group), the auto-increment counter put back
// in step with the highest key, the removal of a stray empty row at the top,
// and the one-off filling of the groups into the rows that name a module by
// its code only.
class ModuleMaintenance
{
    Q_DECLARE_TR_FUNCTIONS(machines::codetrees::ModuleMaintenance)

public:
    // stop() is asked before each row: true ends the run (the Esc key).
    using Stop = std::function<bool()>;
    using Progress = std::function<void(const QString &stage, int percent)>;

    explicit ModuleMaintenance(core::db::Connection &connection);

    // Returns the log lines of the repairs; each repair is stored at once.
    QStringList consistency(const Stop &stop = {}, const Progress &progress = {});
    // The message of "Set AutoInc": the change made, "AutoInc OK", or none
    // when the counter is already beyond the highest key.
    std::optional<QString> setAutoInc();
    // Deletes the row when it stands at the top named just "New"; true when it did.
    bool deleteStray(qint64 id);
    // Writes into every part, kind material and maintenance material row
    // that names a module the group of the first module with that code, then
    // records that it ran; one transaction. Returns how many rows changed.
    int fillGroups(const Progress &progress = {});
    bool groupsFilled() const;
    // How many parts, kind material and maintenance material rows name one
    // of the modules by code and group.
    int rowsNaming(const QList<qint64> &moduleIds) const;

private:
    core::db::Connection &m_connection;
};

} // namespace machines::codetrees
