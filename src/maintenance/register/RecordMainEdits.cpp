/*
 * Writes what the user picks for the current maintenance record, handing most rules to short-lived
 * entry helpers built from the same modules and prompt, and posts the record after each choice. A
 * pick runs in order: beginPick puts the record into edit, the caller shows its picker, then
 * either a take method writes and posts, or pickCancelled withdraws an edit left untouched.
 * Between calls the class remembers just one thing, whether the record was already in edit when
 * the pick began. Installation rules vary how the repair types of levels 3 and 5 are offered and
 * noted.
 */
#include "maintenance/register/RecordMainEdits.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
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

// Installations whose levels 3 and 5 offer only the types of the record's
// cost centre.
const QString costCentreLevels = u"MaintenanceRegister/RepairTypeCostCentreInstallation"_s;
// Installations whose level 3 is asked for at once after level 2.
const QString level3AfterLevel2 = u"MaintenanceRegister/RepairTypeLevel3AfterLevel2Installation"_s;
// Installations whose note keeps each change of level 3.
const QString level3InNote = u"MaintenanceRegister/RepairTypeLevel3NoteInstallation"_s;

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
    // Read before the edit starts, since afterwards an edit opened by this pick could not be told
    // from one the user already had open.
    m_wasEditing = record.isEditing();
    // A refusal thrown while going into edit is shown through the prompt and comes back as false,
    // so the caller opens no picker.
    return core::data::runShowingErrors(&m_prompt, [&] { entry::editing(record); });
}

void RecordMainEdits::pickCancelled()
{
    core::data::TableDataset &record = recordOf(m_modules);
    // An edit is dropped only if this pick opened it and nothing was written since. A record that
    // was in edit before, or holds changes, keeps its pending values.
    if (!m_wasEditing && record.isEditing() && !record.isModified())
        record.cancel();
}

void RecordMainEdits::posted()
{
    core::data::TableDataset &record = recordOf(m_modules);
    // The helpers may have posted already or changed nothing; the record is then out of edit and
    // there is nothing left to post.
    if (record.isEditing())
        record.post();
}

core::requests::RepairTypeRequest RecordMainEdits::repairTypeRequest(int level) const
{
    core::requests::RepairTypeRequest request = entry::EntryRepairTypes(m_modules).request(level);
    if ((level == 3 || level == 5)
        && core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(),
                                                 costCentreLevels)) {
        const core::data::TableDataset &record = recordOf(m_modules);
        // The underscore is the LIKE wildcard for exactly one character. With centre "120" and
        // level 2 code "4B", level 3 asks for "120_B%" and level 5 for "120%". A level 2 code
        // shorter than two characters adds nothing, which leaves "120_%".
        const QString centre = record[u"NaklStredisko"_s].asString();
        // Level 3 codes carry the centre, one character and the second of level 2.
        request.codeLike = level == 3
            ? QString(centre + u'_' + record[u"TypOpr2"_s].asString().mid(1, 1) + u'%')
            : QString(centre + u'%');
    }
    return request;
}

bool RecordMainEdits::level3Wanted()
{
    // The empty level is tested first, so the installation rule is looked up only when the answer
    // depends on it.
    return recordOf(m_modules)[u"TypOpr3"_s].asString().isEmpty()
        && core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(),
                                                 level3AfterLevel2);
}

void RecordMainEdits::noteLevel3Change(const QString &code)
{
    // Runs before the new type is taken, because the old code is still read from TypOpr3 here. It
    // does not put the record into edit itself; beginPick has done that.
    auto &dm = m_modules.get<core::modules::TDM>();
    if (!core::modules::tdm2::installationRule(dm, level3InNote))
        return;
    core::data::TableDataset &record = recordOf(m_modules);
    const QString fullName =
        m_modules.context()
            .connection
            .scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    // The application's clock wins when the context has one; the system time is the fallback.
    const QDateTime now =
        m_modules.context().clock ? m_modules.context().clock->now() : QDateTime::currentDateTime();
    const QString note = record[u"Poznamka"_s].asString();
    // The new block goes to the end of the note. An empty note starts with one line break; a
    // filled one gets two, so a blank line separates the blocks. Changing level 3 from "A" to "B"
    // ends the block with "A -> B".
    record[u"Poznamka"_s] = (note.isEmpty() ? QString() : note + u'\n') + u'\n'
        + u"------------------- "_s + fullName + u' ' + core::data::formatDateTime(now)
        + u" -------------------\n"_s + tr("Tip reparaţie 3 : ") + record[u"TypOpr3"_s].asString()
        + u" -> "_s + code;
}

QString RecordMainEdits::machineGroup() const
{
    return entry::EntryRepairTypes(m_modules).machineGroup();
}

bool RecordMainEdits::takeRepairType(int level, const core::data::Dataset &chosen)
{
    // Must stay ahead of take, which replaces the code the note has to quote as the old one.
    if (level == 3)
        noteLevel3Change(chosen[repairtypes::RepairTypePicker::codeField(3)].asString());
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
    // Reached only when the link and the post went through; an exception from either leaves the
    // report's JeOpr as it was.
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
    // The post comes first here, unlike in the other methods: the helper starts from a stored
    // record, and nothing is posted by this class afterwards.
    posted();
    entry::EntryTimes(m_modules, m_prompt).sapClicked(ticked);
}

} // namespace maintenance::performed
