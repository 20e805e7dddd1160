/*
 * Edits an hours cell with one of two editors, chosen from the cell's value when editing starts.
 * The later steps recognise the choice by the editor's type, so a QTimeEdit is handled here and
 * anything else goes by the base class's rules. An untouched editor writes nothing; a successful
 * write is followed by posting the row.
 */
#include "ui/forms/HoursDelegate.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "ui/kit/FieldEditorSpec.h"

#include <QTimeEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ui::forms {

HoursDelegate::HoursDelegate(core::data::Field &hours, core::Prompt &prompt, Minutes minutes,
                             QObject *parent)
    : FieldDelegate(kit::FieldEditorSpec::of(hours), parent)
    , m_rows(hours.dataset())
    , m_prompt(prompt)
    , m_minutes(minutes)
{
}

bool HoursDelegate::byTime(const QVariant &hours)
{
    // Exactly 24 still counts as a time, though QTime wraps it to 00:00.
    return hours.isNull() || hours.toDouble() <= 24.0;
}

QWidget *HoursDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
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

void HoursDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *time = qobject_cast<QTimeEdit *>(editor);
    if (!time) {
        FieldDelegate::setEditorData(editor, index);
        return;
    }
    // Rounded to the nearest second: 0.3333 h is 1199.88 s, which gives 1200 and shows 00:20.
    const int seconds = int(index.data(Qt::EditRole).toDouble() * 3600.0 + 0.5);
    time->setTime(QTime(0, 0).addSecs(seconds));
    // Kept so that setModelData can tell a change from a mere visit. The remainder matches QTime's
    // wrap: 24 h is 86400 s, kept as 0, so leaving the editor untouched does not turn 24 into 0,
    // nor an empty cell into a zero.
    time->setProperty("shownSeconds", seconds % 86400);
}

void HoursDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                 const QModelIndex &index) const
{
    auto *time = qobject_cast<QTimeEdit *>(editor);
    bool written = false;
    if (time) {
        const int seconds = QTime(0, 0).secsTo(time->time());
        if (seconds != time->property("shownSeconds").toInt())
            written = model->setData(index, double(seconds) / 3600.0);
    } else if (isEdited(editor)) {
        written = model->setData(index, editedValue(editor));
    }
    if (!written || !m_rows.isEditing())
        return;
    core::data::runShowingErrors(&m_prompt, [this] {
        // The minutes are taken from the field after the write and rounded to whole ones: 1.51 h
        // is 90.6, stored as 91. They must be set before post() to go with the same row.
        if (m_minutes == Minutes::Written) {
            const core::data::Field &hours = m_rows[u"Hodiny"_s];
            core::data::Field &minutes = m_rows[u"Minuty"_s];
            if (hours.isNull())
                minutes.clear();
            else
                minutes = qint64(std::nearbyint(hours.asFloat() * 60.0));
        }
        m_rows.post();
    });
}

} // namespace ui::forms
