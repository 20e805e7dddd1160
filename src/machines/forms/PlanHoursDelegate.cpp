/*
 * Edits an hours cell either as a time of day or as a plain number, and stores the row as soon as
 * a changed value is written. The choice is made once, in createEditor; the later steps recognise
 * it by the editor's type, so both always agree. The time editor remembers the seconds it was
 * given, which lets setModelData tell a real change from a mere visit.
 */
#include "machines/forms/PlanHoursDelegate.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "ui/kit/FieldEditorSpec.h"

#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace machines {

PlanHoursDelegate::PlanHoursDelegate(core::data::Field &hours, core::Prompt &prompt,
                                     QObject *parent)
    : FieldDelegate(ui::kit::FieldEditorSpec::of(hours), parent)
    , m_rows(hours.dataset())
    , m_prompt(prompt)
{
}

bool PlanHoursDelegate::byTime(const QVariant &hours)
{
    return hours.isNull() || hours.toDouble() <= 24.0;
}

QWidget *PlanHoursDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    if (!byTime(index.data(Qt::EditRole)))
        return FieldDelegate::createEditor(parent, option, index);
    auto *time = new QTimeEdit(parent);
    time->setObjectName(u"cxTimeEdit"_s);
    time->setDisplayFormat(u"HH:mm"_s);
    time->setFrame(false);
    return time;
}

void PlanHoursDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *time = qobject_cast<QTimeEdit *>(editor);
    if (!time) {
        FieldDelegate::setEditorData(editor, index);
        return;
    }
    // Adding 0.5 rounds to the nearest second: 1.5 hours give 5400 and show 01:30. Exactly 24
    // hours give 86400, which QTime wraps to 00:00, so the remembered value is wrapped to 0 as
    // well.
    const int seconds = int(index.data(Qt::EditRole).toDouble() * 3600.0 + 0.5);
    time->setTime(QTime(0, 0).addSecs(seconds));
    time->setProperty("shownSeconds", seconds % 86400);
}

void PlanHoursDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    auto *time = qobject_cast<QTimeEdit *>(editor);
    bool written = false;
    if (time) {
        const int seconds = QTime(0, 0).secsTo(time->time());
        // Writing only on a difference keeps an untouched empty cell empty and an untouched 24
        // from becoming 0.
        if (seconds != time->property("shownSeconds").toInt())
            written = model->setData(index, double(seconds) / 3600.0);
    } else if (isEdited(editor)) {
        written = model->setData(index, editedValue(editor));
    }
    // Posts only after an accepted write that left the row in editing; a failed post is shown
    // through the prompt.
    if (written && m_rows.isEditing())
        core::data::runShowingErrors(&m_prompt, [this] { m_rows.post(); });
}

} // namespace machines
