#pragma once

#include <QCoreApplication>
#include <QVariant>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry::followups {

// ZapisOdectuDiagnostiky: the diagnostic state typed on the record becomes a
// reading of the machine's diary, unless the machine has a later one. A
// counter read by increments ("Napocet") adds the typed value to the
// machine's state. Machine and diary change in one transaction.
class DiagnosticsReading
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    // RxDBCalcEdit7Enter / Exit: whether the user changed the state at all.
    class Tracking
    {
    public:
        void entered(const QVariant &shown);
        void left(const QVariant &shown);
        bool changed() const { return m_changed; }

    private:
        double m_onEnter = -0.999; // a value no state takes
        bool m_changed = false;
    };

    DiagnosticsReading(core::data::DataModules &modules, core::Prompt &prompt);

    // The save's follow-up: with a state typed and changed and a machine that
    // is read, the question, then the reading.
    void offer(const Tracking &tracking);
    // False when a later reading refused it (with its warning).
    bool ZapisOdectuDiagnostiky();

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry::followups
