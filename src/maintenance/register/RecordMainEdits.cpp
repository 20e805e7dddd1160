#include "maintenance/register/RecordMainEdits.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "maintenance/entry/detail/EntryEdit.h"
#include "maintenance/entry/detail/EntryHeaderLinks.h"
#include "maintenance/entry/detail/EntryRepairTypes.h"
#include "maintenance/entry/detail/EntryTimes.h"

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

core::data::TableDataset &recordOf(core::data::DataModules &modules)
{
    return modules.get<core::modules::TDM>().fftUdrzbyAll;
}

} // namespace

RecordMainEdits::RecordMainEdits(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

bool RecordMainEdits::beginPick()
{
    core::data::TableDataset &record = recordOf(m_modules);
    if (!record.isActive() || record.isEmpty())
        return false;
    m_wasEditing = record.isEditing();
    return core::data::runShowingErrors(&m_prompt, [&] { entry::editing(record); });
}

void RecordMainEdits::pickCancelled()
{
    core::data::TableDataset &record = recordOf(m_modules);
    if (!m_wasEditing && record.isEditing() && !record.isModified())
        record.cancel();
}

void RecordMainEdits::posted()
{
    core::data::TableDataset &record = recordOf(m_modules);
    if (record.isEditing())
        record.post();
}

core::requests::RepairTypeRequest RecordMainEdits::repairTypeRequest(int level) const
{
    return entry::EntryRepairTypes(m_modules).request(level);
}

QString RecordMainEdits::machineGroup() const
{
    return entry::EntryRepairTypes(m_modules).machineGroup();
}

bool RecordMainEdits::takeRepairType(int level, const core::data::Dataset &chosen)
{
    // The register's level 1 leaves the downtime type as it is.
    const bool narrowed = entry::EntryRepairTypes(m_modules).take(level, chosen, false).narrowed;
    posted();
    return narrowed;
}

void RecordMainEdits::takeRepairGroup(const QString &code)
{
    entry::EntryRepairTypes(m_modules).takeGroup(code);
    posted();
}

void RecordMainEdits::clearRepairType(int level)
{
    entry::EntryRepairTypes(m_modules).clear(level);
    posted();
}

void RecordMainEdits::takeReport(quint32 report)
{
    entry::EntryHeaderLinks(m_modules, m_prompt).takeReport(report);
    posted();
    core::data::TableDataset &record = recordOf(m_modules);
    // A repair marks the report repaired (after the link's own commit, whose
    // message has been shown).
    if (record[u"TypUdr"_s].asString() == u"Oprava"_s)
        m_modules.context().connection.exec(u"UPDATE Hlaseni SET JeOpr = ? WHERE PorHlas = ?"_s,
                                            {true, report});
}

void RecordMainEdits::clearReport()
{
    entry::EntryHeaderLinks(m_modules, m_prompt).clearReport();
    posted();
}

void RecordMainEdits::takeModule(const core::data::Dataset &module)
{
    entry::EntryHeaderLinks(m_modules, m_prompt).takeModule(module);
    posted();
}

bool RecordMainEdits::takeDowntimeType(const core::data::Dataset &type)
{
    const bool failure = entry::EntryHeaderLinks(m_modules, m_prompt).takeDowntimeType(type);
    posted();
    return failure;
}

void RecordMainEdits::clearDowntimeType()
{
    entry::EntryHeaderLinks(m_modules, m_prompt).clearDowntimeType();
    posted();
}

void RecordMainEdits::noteLeft(const QString &plainText)
{
    entry::EntryHeaderLinks(m_modules, m_prompt).noteLeft(plainText);
    posted();
}

void RecordMainEdits::sapClicked(bool ticked)
{
    posted();
    entry::EntryTimes(m_modules, m_prompt).sapClicked(ticked);
}

} // namespace maintenance::performed
