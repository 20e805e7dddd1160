#pragma once

#include "maintenance/registers/MaintenanceRecordJump.h"

#include <QCoreApplication>
#include <QObject>

class QWidget;

namespace core::data {
class Dataset;
}
namespace shell {
class Shell;
}

namespace statistics::workerprints {

// "Údržby" of the register of worker rows: the row's maintenance record in
// the register of performed maintenance. A user outside his machine rights
// gets nothing. In the installations with an edit window (the workstation
// settings name them: five days, or two) the register then shows the record's
// "Profese/Prac" on the user's own worker row, and a read-only user may
// correct a record written within the window (or a multi-day one): the
// register holds it alone and only it is writable, until the register of
// worker rows is active again. An older record is refused.
class WorkRowRecordJump : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(statistics::workerprints::WorkRowRecordJump)

public:
    static inline const QString fiveDaySetting =
        QStringLiteral("WorkerRows/FiveDayEditInstallations");
    static inline const QString twoDaySetting =
        QStringLiteral("WorkerRows/TwoDayEditInstallations");

    // owner: the register of worker rows, watched for its activation.
    WorkRowRecordJump(core::AppContext &context, shell::Shell &shell, QWidget &owner);
    ~WorkRowRecordJump() override;

    void run(const core::data::Dataset &row);

private:
    bool mayJumpTo(const QString &machine) const;
    int editWindowDays() const;
    void showForEditing(int days);
    // The register of performed maintenance back on the user's list.
    void restoreRegister();
    bool eventFilter(QObject *watched, QEvent *event) override;

    core::AppContext &m_context;
    shell::Shell &m_shell;
    maintenance::registers::MaintenanceRecordJump m_jump;
    bool m_readOnlyEdit = false;
};

} // namespace statistics::workerprints
