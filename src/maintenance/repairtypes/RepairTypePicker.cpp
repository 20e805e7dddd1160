/*
 * Borrows the six shared level datasets for one choice and hands them back afterwards. start()
 * ends a run still going, stores the request with its level brought into 1 to 6, reads the
 * switches and then either just opens and positions the level, or notes the state of each dataset,
 * locks it and narrows the wanted one. The links switch wins over the hierarchy switch, and a code
 * pattern is laid on top of either. release() works from the noted state and acts only after a
 * full start.
 */
#include "maintenance/repairtypes/RepairTypePicker.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/data/CodeCondition.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::repairtypes {

RepairTypePicker::RepairTypePicker(core::modules::TDM2 &dm2)
    : m_dm2(dm2)
{
}

RepairTypePicker::~RepairTypePicker()
{
    release();
}

RepairTypeSettings RepairTypePicker::settings(core::modules::TDM2 &dm2)
{
    core::data::TableDataset &param = dm2.modules().get<core::modules::TDM>().fftParam;
    if (!param.isActive())
        param.open();
    // Refreshed on each call, so switches changed since the dataset was opened count. Without a
    // row both stay off.
    param.refresh();
    if (param.isEmpty())
        return {};
    return {param[u"JeHierTypOpr"_s].asBool(), param[u"JeTypOprVazby"_s].asBool()};
}

core::data::TableDataset &RepairTypePicker::levelList(core::modules::TDM2 &dm2, int level)
{
    core::data::TableDataset *levels[] = {&dm2.fftTypOpr1, &dm2.fftTypOpr2, &dm2.fftTypOpr3,
                                          &dm2.fftTypOpr4, &dm2.fftTypOpr5, &dm2.fftTypOpr6};
    // A level outside the range lands on the nearest list: 0 gives level 1, 9 gives level 6.
    return *levels[size_t(std::clamp(level, 1, 6) - 1)];
}

void RepairTypePicker::start(const core::requests::RepairTypeRequest &request)
{
    // Without this a second start would note the read-only state set by the first as the datasets'
    // own, and the later release would keep them locked.
    release();
    m_request = request;
    m_request.level = std::clamp(request.level, 1, 6);
    m_settings = settings(m_dm2);
    core::data::TableDataset &wanted = list();
    if (!m_request.onLevelOnly) {
        if (!wanted.isActive())
            wanted.open();
        wanted.locate(codeField(m_request.level), {m_request.code(m_request.level)});
        return;
    }
    m_started = true;
    // A picker never writes the lists: all six read-only, the wanted one open.
    for (int level = 1; level <= 6; ++level) {
        core::data::TableDataset &each = levelList(m_dm2, level);
        // Both flags have to be read before the close and the lock below, which change them.
        m_wasReadOnly[size_t(level - 1)] = each.isReadOnly();
        m_wasOpen[size_t(level - 1)] = each.isActive();
        each.close();
        each.setReadOnly(true);
    }
    wanted.open();
    if (m_settings.links)
        narrowByLinks();
    else if (m_settings.hierarchy)
        narrowByParent();
    if (!m_request.codeLike.isEmpty()) {
        // Released with the other narrowing: nothing stays on the shared list.
        wanted.setRequiredCondition(std::make_shared<core::data::CodePattern>(
            m_dm2.context().connection.dialect(), codeField(m_request.level), m_request.codeLike,
            wanted.isFiltered() ? wanted.requiredCondition() : nullptr));
        wanted.setFiltered(true);
        m_narrowed = true;
    }
    const QVariant &code = m_request.code(m_request.level);
    if (code.isNull() || code.toString().isEmpty()
        || !wanted.locate(codeField(m_request.level), {code}))
        wanted.first();
}

void RepairTypePicker::narrowByLinks()
{
    core::data::TableDataset &wanted = list();
    switch (m_request.level) {
    // Level 1 has no code above it, so only the flag is set. Levels 4 to 6 reach the default: with
    // links on they are neither narrowed nor flagged here, whatever the hierarchy switch says.
    case 1: m_narrowed = true; break;
    case 2:
        m_dm2.narrowLevel2(m_request.code(1));
        wanted.setFiltered(true);
        m_narrowed = true;
        break;
    case 3:
        m_dm2.narrowLevel3(m_request.code(1), m_request.code(2));
        wanted.setFiltered(true);
        m_narrowed = true;
        break;
    default: break;
    }
}

void RepairTypePicker::narrowByParent()
{
    const int level = m_request.level;
    if (level < 2)
        return;
    core::data::TableDataset &wanted = list();
    // The link rules of levels 2 and 3 read the switch (off here) again, so
    // their record filter lets every row through.
    if (level == 2)
        m_dm2.narrowLevel2(m_request.code(1));
    else if (level == 3)
        m_dm2.narrowLevel3(m_request.code(1), m_request.code(2));
    // For level 3 this compares TypOpr2 with the request's level 2 code. It has to be in force
    // before the emptiness test below, which looks at the narrowed rows.
    wanted.setRequiredCondition(std::make_shared<core::data::CodeCondition>(
        m_dm2.context().connection.dialect(), parentField(level), m_request.code(level - 1)));
    wanted.setFiltered(true);
    if (wanted.isEmpty()) {
        // No child of the code above: every row is offered.
        wanted.setRequiredCondition(nullptr);
        wanted.setFiltered(false);
        return;
    }
    m_narrowed = true;
}

void RepairTypePicker::release()
{
    if (!m_started)
        return;
    // Cleared first, so the destructor finds nothing to do after an explicit release.
    m_started = false;
    m_narrowed = false;
    for (int level = 1; level <= 6; ++level) {
        core::data::TableDataset &each = levelList(m_dm2, level);
        // The wanted list stays open even if it was closed before the start, so the choice can
        // still be read from it.
        const bool open = each.isActive() || m_wasOpen[size_t(level - 1)];
        // The caller reads its choice after the list has gone: the row stays current.
        QVariant current;
        if (each.isActive()) {
            each.checkBrowseMode();
            if (!each.isEmpty())
                current = each[codeField(level)].value();
        }
        // The narrowing goes before the reopening, so the code is looked up in the list without
        // it. The read-only state is put back while the dataset is closed.
        each.setRequiredCondition(nullptr);
        each.setFiltered(false);
        each.close();
        each.setReadOnly(m_wasReadOnly[size_t(level - 1)]);
        if (open) {
            each.open();
            if (!current.isNull())
                each.locate(codeField(level), {current});
        }
    }
}

QVariant RepairTypePicker::chosenCode() const
{
    core::data::TableDataset &wanted = list();
    if (!wanted.isActive() || wanted.isEmpty())
        return {};
    return wanted[codeField(m_request.level)].value();
}

QVariant RepairTypePicker::chosenName() const
{
    core::data::TableDataset &wanted = list();
    if (!wanted.isActive() || wanted.isEmpty())
        return {};
    return wanted[u"Nazev"_s].value();
}

} // namespace maintenance::repairtypes
