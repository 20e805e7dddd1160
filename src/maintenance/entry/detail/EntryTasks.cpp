/*
 * Fills the record's tasks from the task catalogue and keeps each answer in the field its format
 * names. The constructor attaches a validator to the five answer fields, which aborts a changed
 * value in any field but the right one. While take() copies catalogue entries it raises m_taking,
 * so the same validators let its writes through.
 */
#include "maintenance/entry/detail/EntryTasks.h"

#include "core/app/AppContext.h"
#include "core/data/Abort.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/detail/EntryEdit.h"
#include "maintenance/kinds/KindTasks.h"

#include <QScopedValueRollback>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

const QString answers[] = {u"hNum"_s, u"hBool"_s, u"hDate"_s, u"hStr40"_s, u"hMemo"_s};

} // namespace

EntryTasks::EntryTasks(core::data::DataModules &modules)
    : m_modules(modules)
{
    core::data::TableDataset &tasks = modules.get<core::modules::TDM2>().fftUkonyUdrzby;
    // The name is captured by value because the validator runs long after this loop; it also
    // captures this, to read m_taking at that moment.
    for (const QString &name : answers)
        m_guards.push_back(tasks[name].onValidate.attach(
            [this, name](core::data::Field &field, const QVariant &value) {
                // An unchanged value passes even in a wrong cell, so merely leaving such a cell
                // raises nothing.
                if (!m_taking && value != field.value() && !isValueCell(field.dataset(), name))
                    throw core::data::Abort();
            }));
}

bool EntryTasks::isValueCell(const core::data::Dataset &task, const QString &field)
{
    // A format without an answer field gives an empty name, and then no cell accepts a value.
    const QString wanted = kinds::KindTasks::answerField(task[u"Format"_s].asString());
    return !wanted.isEmpty() && wanted.compare(field, Qt::CaseInsensitive) == 0;
}

void EntryTasks::take(const QStringList &ticked)
{
    core::data::TableDataset &catalogue = m_modules.get<core::modules::TDM>().nxCisUkony;
    core::data::TableDataset &tasks = m_modules.get<core::modules::TDM2>().fftUkonyUdrzby;
    // Restored on every way out, exceptions included; left raised, it would switch the validators
    // off for later typing.
    const QScopedValueRollback taking(m_taking, true);
    core::db::SaveScope scope(m_modules.context().connection, core::data::rereadCursors({&tasks}));
    if (!ticked.isEmpty()) {
        kinds::KindTasks::addEntries(catalogue, ticked, tasks);
    } else {
        editing(tasks);
        kinds::KindTasks::copyEntry(catalogue, tasks);
        tasks.post();
    }
    scope.commit();
}

void EntryTasks::takeReport(const QVariant &report)
{
    core::data::TableDataset &tasks = m_modules.get<core::modules::TDM2>().fftUkonyUdrzby;
    // An empty dataset that is in edit holds a first task still being inserted, and that one may
    // take the report.
    if (tasks.isEmpty() && !tasks.isEditing())
        return;
    editing(tasks);
    tasks[u"PorHlas"_s] = report;
    tasks.post();
}

QByteArray EntryTasks::photo() const
{
    const core::data::Dataset &tasks = m_modules.get<core::modules::TDM2>().fftUkonyUdrzby;
    if (!tasks.isActive() || tasks.isEmpty())
        return {};
    return kinds::KindTasks(m_modules.get<core::modules::TDM>())
        .picture(tasks[u"KodUkon"_s].asString());
}

} // namespace maintenance::entry
