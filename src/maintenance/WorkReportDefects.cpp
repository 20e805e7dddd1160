/*
 * Reads a repair-type level from a text and uses it to decide whether a defect row takes a chosen
 * code.
 */
#include "maintenance/WorkReportDefects.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace maintenance {

int WorkReportDefects::repairTypeLevel(const QString &kamDoTypOpr)
{
    const QString prefix = u"TypOpr"_s;
    // The exact length keeps out longer numbers: "typopr3" gives 3, while "TypOpr12" and "TypOpr7"
    // give 0.
    if (!kamDoTypOpr.startsWith(prefix, Qt::CaseInsensitive)
        || kamDoTypOpr.size() != prefix.size() + 1)
        return 0;
    const int level = kamDoTypOpr.back().digitValue();
    return level >= 1 && level <= 6 ? level : 0;
}

void WorkReportDefects::takeRepairType(core::data::Dataset &defects, const QVariant &code)
{
    // A row without a level still ends up in edit.
    if (!defects.isEditing())
        defects.edit();
    if (repairTypeLevel(defects.field(u"KamDoTypOpr"_s).asString()) > 0)
        defects.field(u"TypOpr"_s).setValue(code);
}

} // namespace maintenance
