#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace core {
struct AppContext;
}

namespace failures::takeover {

// "Delete" of the report DMdiag.fftHlaseniAll stands on: its attached
// document rows and EWO sheets go with it, the machine's STOP and warning
// are cleared when it was the last report carrying them, all in one
// transaction. Maintenance records, orders and jobs that name the report
// keep it unless they are unlinked. Asks nothing.
class ReportDeletion
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    explicit ReportDeletion(core::AppContext &context);

    // One line per kind of row naming the report, with their numbers; empty
    // when nothing does.
    QStringList links(int porHlas) const;
    // Deletes it; with unlink the rows naming it lose the report's number,
    // without it one such row refuses the deletion (thrown). Throws what
    // failed: then nothing is deleted.
    void remove(bool unlink);

private:
    core::AppContext &m_context;
};

} // namespace failures::takeover
