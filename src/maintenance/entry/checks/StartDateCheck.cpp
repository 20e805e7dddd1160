/*
 * Accepts a start date that is present and valid, and otherwise warns with the caption and the
 * field's text.
 */
#include "maintenance/entry/checks/StartDateCheck.h"

#include "core/app/Prompt.h"
#include "core/data/Field.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace maintenance::entry::checks {

bool KontrolaDatumu(const core::data::Field &start, core::Prompt &prompt, const QString &caption)
{
    const QDateTime day = start.isNull() ? QDateTime() : start.asDateTime();
    // Only the day counts, whatever the time: 30.12.1899 is still refused, 31.12.1899 is accepted.
    if (day.isValid() && day.date() > QDate(1899, 12, 30))
        return true;
    prompt.warning(caption + u" = "_s + start.displayText() + u" !!!"_s);
    return false;
}

} // namespace maintenance::entry::checks
