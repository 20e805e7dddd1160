/*
 * Reads the values a maintenance kind gives to plan rows and remembers them per kind as long as a
 * Hold exists. of() picks the path by m_holds, and read() does the cursor work for both.
 */
#include "core/modules/plan/KindDefaults.h"

#include "core/data/TableDataset.h"
#include "core/planitems/PlanItemRules.h"

namespace core::modules::plan {

KindDefaults::Hold::Hold(KindDefaults &defaults)
    : m_defaults(defaults)
{
    ++m_defaults.m_holds;
}

KindDefaults::Hold::~Hold()
{
    if (--m_defaults.m_holds == 0)
        m_defaults.m_read.clear();
}

std::optional<QVariantList> KindDefaults::of(data::TableDataset &kinds, const QString &kind)
{
    if (m_holds == 0)
        return read(kinds, kind);
    const auto known = m_read.constFind(kind);
    if (known != m_read.constEnd())
        return *known;
    // An unknown kind is remembered as nullopt as well, so one added during the hold stays unseen
    // until it ends.
    return *m_read.insert(kind, read(kinds, kind));
}

std::optional<QVariantList> KindDefaults::read(data::TableDataset &kinds, const QString &kind)
{
    if (!kinds.isActive())
        kinds.open();
    if (!kinds.findKey({kind}))
        return std::nullopt;
    QVariantList values;
    for (const auto &copy : core::planitems::PlanItemRules::kindCopies())
        values.append(kinds[copy.second].value());
    return values;
}

} // namespace core::modules::plan
