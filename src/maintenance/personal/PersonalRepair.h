#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace core {
struct AppContext;
}

namespace maintenance::personal {

// "Osobní oprava" of the main toolbar: a repair of the user's own repair kind
// (UisParam.ImplOsOpr) on a machine he picks, handed to the machine
// register's repair row, which writes it and opens the record's entry.
// Where the installation says so, the worker's running job is closed first
// at the current minute. A read-only user's tables are writable only while
// the repair is written, whatever way the command ends.
class PersonalRepair
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::PersonalRepair)

public:
    struct Hooks
    {
        // The machine picker with its caption; the machine, none when cancelled.
        std::function<std::optional<QString>(const QString &caption)> pickMachine;
        // The machine register's repair row of the kind on the machine
        // written; false when it did not open or the machine is not there.
        // Marked as the personal repair for the write-off and the entry
        // where the installation says so.
        std::function<bool(const QString &machine, const QString &kind, bool marked)> writeRepair;
        // The help page on the personal repair.
        std::function<void()> openHelp;
    };

    PersonalRepair(core::AppContext &context, Hooks hooks);

    // The whole command; true when the repair row was handed over. Without
    // machines nothing is picked.
    bool run();
    // The picked machine and the personal kind checked: out of service, the
    // kind among the kinds (the help page otherwise), the user's right to
    // it. The kind when the repair may be written.
    std::optional<QString> check(const QString &machine);
    // OsobniOpravaCas: the worker's one running job closed at now by the day
    // split, after his word; false when the repair must not go on.
    bool settleTime(quint32 worker);

private:
    core::AppContext &m_context;
    Hooks m_hooks;
};

} // namespace maintenance::personal
