#pragma once

#include "maintenance/entry/detail/EntryTimes.h"
#include "maintenance/entry/workers/WorkerRowEditing.h"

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

namespace maintenance::entry {

class EntryWorkerTools;

// The entry's tab "Pracovníci": every worker row of the record with its
// profession, the row's description and the fills.
class EntryAllWorkersPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryAllWorkersPage(core::AppContext &context, shell::Shell &shell, EntryWorkerTools &tools,
                        QWidget *parent);

    ui::forms::DatasetGrid *grid() const { return m_grid; }
    // The ellipsis of a cell: the worker, work type, surcharge and VAT rate.
    void SMDBGrid8EditButtonClick(const QString &field);

private:
    void buildDescription(QBoxLayout *column);
    void buildButtons(QBoxLayout *column);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    EntryWorkerTools &m_tools;
    EntryTimes m_times;
    WorkerRowEditing m_rowEditing;
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace maintenance::entry
