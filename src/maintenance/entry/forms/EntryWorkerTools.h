#pragma once

#include "maintenance/entry/EntryWorkers.h"
#include "maintenance/entry/detail/WorkerPatterns.h"
#include "maintenance/entry/workers/WorkDurationFill.h"
#include "maintenance/entry/workers/WorkerRowEditing.h"

#include "ui/kit/ListColumn.h"

#include <QBoxLayout>
#include <QList>
#include <QPushButton>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace core {
struct AppContext;
}
namespace core::requests {
struct WorkerPickerRequest;
}
namespace shell {
class Shell;
}

namespace maintenance::entry {

// What the entry's two worker tabs and its EWO share: the worker picker with
// the user's input filter, the fill by the work's duration and by the
// pattern, the columns of a worker grid and the tabs' rows of buttons. The
// start date's caption comes from "Hlavní", which the fills name in their
// messages.
class EntryWorkerTools
{
public:
    EntryWorkerTools(core::AppContext &context, shell::Shell &shell,
                     std::function<QString()> startCaption);

    // The worker picker opened with request: the chosen personal numbers,
    // none when it closed otherwise.
    QList<quint32> pick(const core::requests::WorkerPickerRequest &request);
    // The worker picker's request with the user's input filter of the workers.
    core::requests::WorkerPickerRequest inputRequest() const;
    // The owner of a countermeasure: the worker stood on, whatever is ticked.
    std::optional<std::pair<QString, QString>> pickOwner();
    void fillByDuration(WorkDurationFill::Rows rows);
    void fillFromPattern();
    QString startCaption() const { return m_startCaption(); }

    // The columns of a worker grid; the list of all workers names each one's profession.
    static std::vector<ui::kit::ListColumn> columns(bool withProfession);
    // A button at the end of a tab's row of buttons.
    template<typename Receiver, typename Handler>
    static QPushButton *addButton(QBoxLayout &row, QWidget *page, const QString &name,
                                  const QString &caption, Receiver *receiver, Handler handler)
    {
        auto *made = new QPushButton(caption, page);
        made->setObjectName(name);
        QObject::connect(made, &QPushButton::clicked, receiver, handler);
        row.addWidget(made);
        return made;
    }

private:
    core::AppContext &m_context;
    shell::Shell &m_shell;
    std::function<QString()> m_startCaption;
    EntryWorkers m_workers;
    WorkerPatterns m_patterns;
    WorkDurationFill m_durationFill;
    WorkerRowEditing m_rowEditing;
};

} // namespace maintenance::entry
