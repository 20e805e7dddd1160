#pragma once

#include "admin/renumbering/RenumberRun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace admin::renumbering {

// One machine to become a module of another: the old machine, the target
// machine (blanks around it removed) and the module code of the target's
// module group.
struct ModuleMove
{
    QString oldKey;
    QString target;
    QString moduleCode;
};

// Merges machines into other machines as their modules: the old machine's
// maintenance records (numbered after the target's highest of each kind where
// the target has the number already, their rows following them), failure
// reports, archived failure reports, their analyses and the machine's parts
// move to the target, tagged with the module group, code and name. The old
// machine stays, out of operation, with its plan and its archive, and gets
// the note. One transaction for the whole list.
class MachinesIntoModules
{
    Q_DECLARE_TR_FUNCTIONS(admin::renumbering::MachinesIntoModules)

public:
    explicit MachinesIntoModules(core::db::Connection &connection);

    struct Check
    {
        bool incomplete = false; // a row without its old key, target or code
        QStringList log;         // the numbered findings
    };
    // Reads the list before anything is written (its log lines are fixed
    // Czech texts, as the note is); firstLine numbers the log
    // lines on from the lines already in the log window.
    Check check(const std::vector<ModuleMove> &moves, int firstLine = 1) const;

    std::function<void(const RunProgress &)> onProgress;

    // Moves every row of the list; throws after rolling back, also when the
    // target or the module (by its exact code) is not found.
    void run(const std::vector<ModuleMove> &moves, const QDateTime &now);

private:
    struct Module
    {
        QString group;
        QString code;
        QString name;
    };
    std::optional<QString> groupOf(const QString &target) const;
    void moveMachine(const ModuleMove &move, const Module &module, const QDateTime &now);
    void moveMaintenance(const ModuleMove &move, const Module &module);

    core::db::Connection &m_connection;
};

} // namespace admin::renumbering
