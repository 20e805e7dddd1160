#pragma once

#include "ui/forms/FieldDelegate.h"

#include <functional>

namespace machines::nonstepped {

// The in-place editor of a non-stepped kind's last execution (PoslUdrzba):
// a date and time of day where withTime says so for the row (plans made by
// the hour and a calendar kind), else the date alone, the row's time kept.
class LastDoneDateDelegate : public ui::forms::FieldDelegate
{
    Q_OBJECT

public:
    LastDoneDateDelegate(ui::kit::FieldEditorSpec spec, std::function<bool(int row)> withTime,
                         QObject *parent = nullptr);

    // Plans by the hour (Param.JePlanDleCIP) and a kind driven by the calendar.
    static bool timeOfDay(bool planByHour, const QString &control);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    std::function<bool(int row)> m_withTime;
};

} // namespace machines::nonstepped
