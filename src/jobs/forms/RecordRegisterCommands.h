#pragma once

#include "reporting/engine/ReportLayout.h"
#include "reporting/reports/ReportOutput.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QPushButton;
class QToolButton;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class Dataset;
}
namespace reporting {
class StoredReport;
}
namespace ui::forms {
class RegisterWindow;
}

namespace jobs::forms {

// The commands the registers of operations and work reports put on their
// list bar: "Zakázka" (the job register on the job of the current row),
// "export" (the grid's export wizard) and the print button with the list's
// print, the designer of the user's layout and the way back to the built-in
// one, through the print services running at the time.
class RecordRegisterCommands
{
    Q_DECLARE_TR_FUNCTIONS(jobs::forms::RecordRegisterCommands)

public:
    struct Print
    {
        QString item; // the print's menu item
        QString key;
        std::function<reporting::ReportLayout()> builtIn;
        std::function<void(reporting::StoredReport &)> run;
        reporting::DesignerStart designer = reporting::DesignerStart::ChosenTemplate;
    };

    // rows: the register's list, its job in CisZak.
    RecordRegisterCommands(ui::forms::RegisterWindow &window, core::AppContext &context,
                           const core::ScreenRegistry &screens, core::data::Dataset &rows,
                           Print print);

    QPushButton *jobButton() const { return m_job; }
    QToolButton *printButton() const { return m_print; }
    // The job register shown on the current row's job; it opens on its own
    // current job when that one cannot be found.
    void openJob();
    // What "Zakázka" hands the job register (the row's job without one).
    void setJobArgument(std::function<QString()> argument) { m_jobArgument = std::move(argument); }

private:
    const core::ScreenRegistry &m_screens;
    core::data::Dataset &m_rows;
    QPushButton *m_job = nullptr;
    QToolButton *m_print = nullptr;
    std::function<QString()> m_jobArgument;
};

} // namespace jobs::forms
