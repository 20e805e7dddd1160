#pragma once

#include <QCoreApplication>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}
namespace shell {
class Shell;
}

namespace maintenance {

// The two jumps of a list of performed maintenance, live or archived, from
// the record the list stands on: "Druh údržby" opens the kinds register on
// the record's kind ("Druh údržby nenalezen!" when there is none, the register
// opening all the same); "Karta stroje" shows the machine register on the
// record's machine with its performed maintenance on the same kind and day.
class RecordJumps
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    RecordJumps(core::AppContext &context, shell::Shell &shell);

    void showKind(const core::data::Dataset &list);
    void showMachineCard(const core::data::Dataset &list);

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
};

} // namespace maintenance
