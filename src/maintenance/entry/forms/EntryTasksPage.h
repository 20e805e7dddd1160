#pragma once

#include "maintenance/entry/detail/EntryTasks.h"

#include <QCoreApplication>
#include <QWidget>

class QBoxLayout;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace ui::forms {
class DatasetGrid;
}
namespace maintenance::forms {
class KindTaskPicture;
}

namespace maintenance::entry {

// The entry's tab "Úkony": the record's tasks with their answers in the
// value cell of the task's format, the task and report pickers and the
// task's photo.
class EntryTasksPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryTasksPage(core::AppContext &context, shell::Shell &shell, QWidget *parent);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    QWidget *photo() const;
    // The ellipsis of a task's code or report, a click on its photo.
    void pickTasks();
    void pickTaskReport();
    void showTaskPhoto();

private:
    void buildTaskTools(QBoxLayout *column);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    EntryTasks m_tasks;
    ui::forms::DatasetGrid *m_grid = nullptr;
    forms::KindTaskPicture *m_photo = nullptr;
};

} // namespace maintenance::entry
