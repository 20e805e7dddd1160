/*
 * Adapts the standard field editor to the row, dropping the time of day from its format where
 * withTime says no.
 */
#include "machines/nonstepped/forms/LastDoneDateDelegate.h"

#include "core/data/DisplayFormat.h"

#include <QDateTimeEdit>

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

LastDoneDateDelegate::LastDoneDateDelegate(ui::kit::FieldEditorSpec spec,
                                           std::function<bool(int row)> withTime, QObject *parent)
    : FieldDelegate(std::move(spec), parent)
    , m_withTime(std::move(withTime))
{
}

// Both conditions must hold, and the control's case is ignored: "kal" with hourly plans gives
// true, without them false.
bool LastDoneDateDelegate::timeOfDay(bool planByHour, const QString &control)
{
    return planByHour && control.compare(u"KAL"_s, Qt::CaseInsensitive) == 0;
}

QWidget *LastDoneDateDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    QWidget *editor = FieldDelegate::createEditor(parent, option, index);
    // Without a withTime callback, or for an editor that is no QDateTimeEdit, the base class's
    // editor is left as it came.
    if (auto *edit = qobject_cast<QDateTimeEdit *>(editor);
        edit && m_withTime && !m_withTime(index.row()))
        edit->setDisplayFormat(core::data::programFormats().shortDate);
    return editor;
}

} // namespace machines::nonstepped
