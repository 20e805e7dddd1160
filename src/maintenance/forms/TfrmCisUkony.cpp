/*
 * Sets up the task list window over the shared nxCisUkony dataset: access by the logged user's
 * rights, a grid that highlights the cell matching each row's format, and a popup item for the
 * name restore. The restore works on the database connection and not on the dataset, so the list
 * is read again afterwards, and its changes are then reported in the log window or a message.
 */
#include "maintenance/forms/TfrmCisUkony.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "maintenance/kinds/KindTasks.h"
#include "maintenance/register/TaskNameRepair.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QApplication>
#include <QColor>

using namespace Qt::StringLiterals;

namespace maintenance {

const ui::forms::CodeListDialog::Definition TfrmCisUkony::definition{
    "maintenance::TfrmCisUkony",
    QT_TRANSLATE_NOOP("maintenance::TfrmCisUkony", "Číselník úkonů"),
    u"KodUkon"_s,
    {{u"KodUkon"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisUkony", "Úkon"), 14},
     {u"NazevUkon"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisUkony", "Název"), 40},
     {u"Format"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisUkony", "Formát"), 8},
     {u"hNum"_s, nullptr, 0},
     {u"hBool"_s, nullptr, 0},
     {u"hDate"_s, nullptr, 0},
     {u"hStr40"_s, nullptr, 20},
     {u"hMemo"_s, nullptr, 20},
     {u"PlanMin"_s, QT_TRANSLATE_NOOP("maintenance::TfrmCisUkony", "Plán.trvání (min)"), 0}},
};

namespace {

// A free function because the constructor needs the dataset as an argument for its base class,
// before m_context is set.
core::modules::TDM &tdmOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

TfrmCisUkony::TfrmCisUkony(core::AppContext &context, QWidget *owner)
    : CodeListDialog(tdmOf(context).nxCisUkony, definition, context.prompt, owner)
    , m_context(context)
{
    core::modules::TDM &dm = tdmOf(context);
    core::data::TableDataset &tasks = dm.nxCisUkony;
    // A read-only user looks at the list; everybody else edits it, also after
    // a read-only user's look.
    const bool readOnly = dm.loggedUserReadOnly();
    // The dataset is shared and keeps its state between windows. An edit left over is cancelled
    // before the mode changes, and the mode is set in both directions, since false has to undo an
    // earlier true.
    core::data::runShowingErrors(&context.prompt, [&] {
        if (tasks.isEditing())
            tasks.cancel();
        tasks.setReadOnly(readOnly);
    });
    // The user's layout goes to his own folder of the program's.
    grid()->setContext(ui::forms::gridContext(context));
    grid()->setLayoutName(u"TfrmCisUkony"_s, u"SMDBGrid14"_s);
    // The value cell of the task's format in yellow.
    const int format = tasks.field(u"Format"_s).index();
    // The callback runs after the constructor has returned: it holds the dataset by reference and
    // the field's index by value. It reads the format of the row being painted, not of the current
    // row, so each row is judged by its own format. An invalid QVariant leaves the grid's normal
    // look.
    grid()->setCellStyle([&tasks, format](int row, int cell, int role) -> QVariant {
        if (role != Qt::BackgroundRole)
            return {};
        // A format without an answer field gives an empty name and no cell of the row is coloured.
        const QString wanted = kinds::KindTasks::answerField(tasks.valueAt(row, format).toString());
        if (!wanted.isEmpty()
            && tasks.fieldAt(cell).name().compare(wanted, Qt::CaseInsensitive) == 0)
            return QColor(Qt::yellow);
        return {};
    });
    // The administrator's restore, offered only where both backups can be read.
    m_procedure = grid()->popupMenu()->addAction(tr("Procedure"));
    m_procedure->setObjectName(u"Procedure1"_s);
    bool offered = false;
    // The check of the backup tables goes to the database, so it is made for administrators only;
    // for others the item stays hidden without it.
    if (dm.loggedUserIsAdministrator())
        offered = performed::TaskNameRepair(context.connection).available();
    m_procedure->setVisible(offered);
    m_procedure->setEnabled(offered);
    connect(m_procedure, &QAction::triggered, this, &TfrmCisUkony::Procedure1Click);
}

void TfrmCisUkony::Procedure1Click()
{
    QStringList lines;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto show = [this](const QString &percent) {
        if (m_progress)
            m_progress(percent);
    };
    // runShowingErrors() returns false after a failure, so control comes back here either way and
    // the progress text and the wait cursor are cleared in both cases.
    const bool done = core::data::runShowingErrors(&m_context.prompt, [&] {
        lines = performed::TaskNameRepair(m_context.connection).run([&](int percent) {
            show(QString::number(percent));
        });
    });
    show(QString());
    QApplication::restoreOverrideCursor();
    // After a failure lines is still empty; without this return the user would be told "OK" right
    // after the error.
    if (!done)
        return;
    // The repair was given just the connection, so this dataset still holds the names read before
    // it.
    core::data::runShowingErrors(&m_context.prompt,
                                 [this] { tdmOf(m_context).nxCisUkony.refresh(); });
    core::log::VypisLog *log = ui::forms::dataModules(m_context).context().listing;
    // No lines means nothing was changed. With changes but no log window, the lines go into one
    // message, one per row, so they are not lost.
    if (lines.isEmpty()) {
        m_context.prompt.message(tr("OK"));
        return;
    }
    if (!log) {
        m_context.prompt.message(lines.join(u'\n'));
        return;
    }
    for (const QString &line : lines)
        log->append(line);
    log->showModal();
}

} // namespace maintenance
