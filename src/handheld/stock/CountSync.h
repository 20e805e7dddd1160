#pragma once

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace handheld::remote {
class RemoteDatabase;
}

namespace handheld::stock {

class LocalCountTable;

// "SYNCHRONIZOVAT": the device's counts go into the rows of the newest
// stock-taking while it is open, all in one request that the server writes
// row by row; a count leaves the device only after its row was written.
class CountSync
{
    Q_DECLARE_TR_FUNCTIONS(CountSync)

public:
    CountSync(remote::RemoteDatabase &database, core::Prompt &prompt, LocalCountTable &counts)
        : m_database(database)
        , m_prompt(prompt)
        , m_counts(counts)
    {
    }

    // Local rows done and their number.
    std::function<void(int value, int maximum)> progress;
    // Shown before the rows are written (the wait panel).
    std::function<void()> started;

    // True when the synchronisation ran (whatever it achieved).
    bool synchronise(const QString &invSklad);

private:
    remote::RemoteDatabase &m_database;
    core::Prompt &m_prompt;
    LocalCountTable &m_counts;
};

} // namespace handheld::stock
