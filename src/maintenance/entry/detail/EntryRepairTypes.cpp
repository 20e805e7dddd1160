/*
 * Writes the chosen repair-type codes into the record's fields TypOpr1 to TypOpr7 and clears the
 * lower levels that depended on the old code. A choice and a Delete key follow the same order: put
 * the record in edit, clean the levels below, change the level itself, then post and stay in edit.
 * The cleaning reads the old codes from the record, so it has to come before the level is changed.
 * Level 7 stands apart: it takes no part in the cleaning.
 */
#include "maintenance/entry/detail/EntryRepairTypes.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/entry/detail/EntryEdit.h"
#include "maintenance/repairtypes/RepairTypeCleaning.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using core::data::Dataset;
using repairtypes::RepairTypePicker;

// The level number completes the field name: level 3 gives TypOpr3.
QString levelField(int level)
{
    return u"TypOpr%1"_s.arg(level);
}

} // namespace

EntryRepairTypes::EntryRepairTypes(core::data::DataModules &modules)
    : m_modules(modules)
{
}

core::requests::RepairTypeRequest EntryRepairTypes::request(int level) const
{
    const Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    core::requests::RepairTypeRequest request;
    request.level = level;
    // Levels count from 1 and the array from 0, so level 6 lands in codes[5].
    for (int each = 1; each <= 6; ++each)
        request.codes[size_t(each - 1)] = record[levelField(each)].value();
    return request;
}

QString EntryRepairTypes::machineGroup() const
{
    const Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    return m_modules.context()
        .connection
        .scalar(u"SELECT SkupinaOprav FROM Stroje WHERE EvidCislo = ?"_s,
                {record[u"EvidCisloStroje"_s].value()})
        .toString();
}

void EntryRepairTypes::cleanBelow(int level, const repairtypes::RepairTypeSettings &settings)
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    // With neither setting on, the levels are independent and a change leaves the lower ones
    // alone.
    if (!settings.links && !settings.hierarchy)
        return;
    repairtypes::RepairTypeCleaning::Codes codes;
    for (int each = 1; each <= 6; ++each)
        codes[size_t(each - 1)] = record[levelField(each)].asString();
    const auto clear = repairtypes::RepairTypeCleaning::fromTables(m_modules.context().connection)
                           .levelsGoingWith(level, codes, settings);
    // Only levels under the changed one are touched; for level 6 the loop does not run.
    for (int each = level + 1; each <= 6; ++each)
        if (clear[size_t(each - 1)])
            record[levelField(each)].clear();
}

// The cheap answers from the settings come first and the database is asked last. With hierarchy
// alone and level 5, the record's TypOpr4 is read and the rows of table TypOpr5 carrying that code
// are counted: one or more means narrowed, none or an empty TypOpr4 means the full list.
bool EntryRepairTypes::narrowed(int level, const repairtypes::RepairTypeSettings &settings) const
{
    if (level == 1)
        return settings.hierarchy || settings.links;
    if (settings.links && level <= 3)
        return true;
    if (!settings.hierarchy)
        return false;
    const QString above =
        m_modules.get<core::modules::TDM>().fftUdrzbyAll[levelField(level - 1)].asString();
    return !above.isEmpty()
        && m_modules.context()
               .connection
               .scalar(
                   u"SELECT COUNT(*) FROM TypOpr%1 WHERE TypOpr%2 = ?"_s.arg(level).arg(level - 1),
                   {above})
               .toInt()
        > 0;
}

EntryRepairTypes::Outcome EntryRepairTypes::take(int level, const Dataset &chosen,
                                                 bool withDowntimeType)
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const repairtypes::RepairTypeSettings settings =
        RepairTypePicker::settings(m_modules.get<core::modules::TDM2>());
    Outcome outcome;
    outcome.narrowed = narrowed(level, settings);
    editing(record);
    // In the other cases mtbf stays unset, which a caller can tell apart from a flag that was set
    // to false.
    if (level == 1 && withDowntimeType) {
        record[u"TypProstoje"_s] = chosen[u"TypProstoje"_s].value();
        outcome.mtbf = chosen[u"NaplnitMTBF"_s].asBool();
    }
    cleanBelow(level, settings);
    record[levelField(level)] = chosen[RepairTypePicker::codeField(level)].value();
    postKeepingEdit(record);
    return outcome;
}

void EntryRepairTypes::takeGroup(const QString &code)
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    editing(record);
    record[u"TypOpr7"_s] = code;
    postKeepingEdit(record);
}

EntryRepairTypes::Outcome EntryRepairTypes::clear(int level)
{
    Dataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    Outcome outcome;
    editing(record);
    if (level == 1) {
        record[u"TypProstoje"_s].clear();
        outcome.mtbf = false;
    }
    // Level 7 has nothing below it, and the cleaning holds codes for six levels only.
    if (level < 7)
        cleanBelow(level, RepairTypePicker::settings(m_modules.get<core::modules::TDM2>()));
    record[levelField(level)].clear();
    postKeepingEdit(record);
    return outcome;
}

} // namespace maintenance::entry
