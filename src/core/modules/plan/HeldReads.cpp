/*
 * Answers look-ups of kinds and parameter switches, from memory while at least one Hold is alive
 * and from the cursors otherwise. Holds count themselves in m_holds, and kind() and parameter()
 * check that count before they touch the hashes.
 */
#include "core/modules/plan/HeldReads.h"

#include "core/data/TableDataset.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/planitems/PlanItemRules.h"

namespace core::modules::plan {

using core::modules::tdm2::ensureOpen;

HeldReads::Hold::Hold(HeldReads &reads)
    : m_reads(reads)
{
    ++m_reads.m_holds;
}

HeldReads::Hold::~Hold()
{
    // Holds may nest: with two alive, the end of one takes the count from 2 to 1 and keeps the
    // values; the last one clears them, so nothing read under it reaches a later hold.
    if (--m_reads.m_holds > 0)
        return;
    m_reads.m_kinds.clear();
    m_reads.m_parameters.clear();
}

std::optional<QVariantList> HeldReads::kind(data::TableDataset &kinds, const QString &name)
{
    if (m_holds == 0)
        return readKind(kinds, name);
    const auto known = m_kinds.constFind(name);
    if (known != m_kinds.constEnd())
        return *known;
    // A missing kind is stored too, as nullopt, so asking for it again does not search the cursor.
    return *m_kinds.insert(name, readKind(kinds, name));
}

bool HeldReads::parameter(data::TableDataset &parameters, const QString &name)
{
    if (m_holds == 0)
        return readParameter(parameters, name);
    const auto known = m_parameters.constFind(name);
    if (known != m_parameters.constEnd())
        return *known;
    return *m_parameters.insert(name, readParameter(parameters, name));
}

std::optional<QVariantList> HeldReads::readKind(data::TableDataset &kinds, const QString &name)
{
    ensureOpen(kinds);
    if (!kinds.findKey({name}))
        return std::nullopt;
    QVariantList values;
    for (const auto &copy : core::planitems::PlanItemRules::kindCopies())
        values.append(kinds[copy.second].value());
    return values;
}

bool HeldReads::readParameter(data::TableDataset &parameters, const QString &name)
{
    ensureOpen(parameters);
    parameters.refresh(); // settings other workstations change
    return !parameters.isEmpty() && parameters[name].asBool();
}

} // namespace core::modules::plan
