#pragma once

#include "core/data/EventListeners.h"
#include "maintenance/entry/EntryWorkers.h"
#include "maintenance/entry/detail/EntryTimes.h"
#include "maintenance/entry/workers/PersonHourSums.h"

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

// The entry's tab "Profese/Prac": the record's professions and the workers
// under the current one, with the fills, the sums and the pattern.
class EntryWorkersPage : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryWorkersPage(core::AppContext &context, shell::Shell &shell, EntryWorkerTools &tools,
                     QWidget *parent);

    ui::forms::DatasetGrid *professionGrid() const { return m_professions; }
    ui::forms::DatasetGrid *workerGrid() const { return m_workers; }

    // "Naplnění délky práce aktuálního pracovníka podle délky trvání údržby".
    void btnNaplPrac1Click();
    // The ellipsis of a worker cell (the profession's workers) and of a
    // profession cell.
    void SMDBGrid1EditButtonClick(const QString &field);
    void SMDBGrid3EditButtonClick();
    // "SUM 1", "SUM 2", "Nastavit vzor", "Kopie do prostoje".
    void btnSum1Click();
    void btnSum2Click();
    void setPattern();
    void copyWorkerToDowntime();

private:
    void buildButtons(QBoxLayout *column);

    core::AppContext &m_context;
    shell::Shell &m_shell;
    EntryWorkerTools &m_tools;
    EntryWorkers m_workerRules;
    EntryTimes m_times;
    PersonHourSums m_sums;
    ui::forms::DatasetGrid *m_professions = nullptr;
    ui::forms::DatasetGrid *m_workers = nullptr;
    // A profession keeps its code while it has workers.
    core::data::Subscription m_codeGuard;
};

} // namespace maintenance::entry
