#pragma once

#include "ui/kit/QuickPeriods.h"

#include <QString>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}

namespace ui::kit {

class RegisterFilter;

// A quick period chosen on a register's list: the period's days replace the
// list's filter as a compiled condition with bound values on the date field,
// which the register's filter joins to the user's rights, and the lamp
// lights. The list comes back to the row it stood on when the row is still
// listed. A period that cannot be applied is told once and the list then
// shows all its rows, still lit, as a dropped period would not.
class QuickPeriodFilter
{
public:
    QuickPeriodFilter(RegisterFilter &filter, core::data::TableDataset &list, QString dateField,
                      core::Prompt &prompt);

    void apply(const QuickPeriods &periods, QuickPeriods::Item item, const QString &dateFormat);
    // What reports print as the filter of a period: the field between its
    // first and last day, in the workstation's date format.
    QString caption(QDate first, QDate last, const QString &dateFormat) const;

private:
    RegisterFilter &m_filter;
    core::data::TableDataset &m_list;
    QString m_field;
    core::Prompt &m_prompt;
};

} // namespace ui::kit
