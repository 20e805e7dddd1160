#include "maintenance/entry/forms/WorkerMinutesDelegate.h"

#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "maintenance/entry/workers/WorkerRowEditing.h"
#include "ui/kit/FieldEditorSpec.h"

namespace maintenance::entry {

WorkerMinutesDelegate::WorkerMinutesDelegate(core::data::Field &minutes, core::Prompt &prompt,
                                             QObject *parent)
    : FieldDelegate(ui::kit::FieldEditorSpec::of(minutes), parent)
    , m_rows(minutes.dataset())
    , m_prompt(prompt)
{
}

void WorkerMinutesDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const
{
    if (!isEdited(editor) || !model->setData(index, editedValue(editor)))
        return;
    core::data::runShowingErrors(&m_prompt, [this] { WorkerRowEditing::hoursFromMinutes(m_rows); });
}

} // namespace maintenance::entry
