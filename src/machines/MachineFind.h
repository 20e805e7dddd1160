#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::data {
class Dataset;
}

namespace machines {

// "Najít" of the machine list: a text found anywhere in the number, name,
// shutdown point or cost centre (case aside) of a machine the list shows.
// The database searches, in the order of machine numbers, so a find over a
// million machines reads one row; the list then moves to the machine found.
class MachineFind
{
    Q_DECLARE_TR_FUNCTIONS(machines::MachineFind)

public:
    MachineFind(core::data::Dataset &machines, const core::Clock &clock, core::Prompt &prompt);

    // Asks for a text and finds it from the first machine; then asks again and
    // goes on after the machine found, until the user cancels or nothing more
    // is found.
    void run();
    // From the first machine or after the current one; not found: a message,
    // and the list stays.
    bool find(const QString &text, bool fromStart);

private:
    core::data::Dataset &m_machines;
    const core::Clock &m_clock;
    core::Prompt &m_prompt;
};

} // namespace machines
