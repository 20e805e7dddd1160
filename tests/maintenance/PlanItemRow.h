#pragma once

// A plan item as the plan screens' tests store it: a stepped calendar item
// of level 1, not skipped, that may be written off quickly; more overrides.
#include "PlanRowSeed.h"

#include <QDateTime>
#include <QVariantMap>

namespace plantest {

inline QVariantMap planItemRow(const QString &machine, const QString &kind, int pc,
                               const QDateTime &date, const QVariantMap &more = {})
{
    using namespace Qt::StringLiterals;
    QVariantMap row{{u"DatumP"_s, date}, {u"RZapDrUdr"_s, true}};
    row.insert(more);
    return apptest::planRowSeed(machine, kind, pc, row);
}

} // namespace plantest
