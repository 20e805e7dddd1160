/*
 * Writes what the user picks for the header of a maintenance record (report, module, downtime
 * type, partner, note) into the current row of fftUdrzbyAll. The plain picks put the record in
 * edit, set a field and post, with the record edited again afterwards. takeReport() and
 * takeModule() also change the EWO sheet and other tables, so they first post what is pending,
 * then do their writes in one SaveScope and show messages only after the commit.
 * moduleToAnalysis() is the step they share.
 */
#include "maintenance/entry/detail/EntryHeaderLinks.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "maintenance/entry/detail/EntryEdit.h"

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

using core::data::Dataset;

core::data::TableDataset &recordOf(core::data::DataModules &modules)
{
    return modules.get<core::modules::TDM>().fftUdrzbyAll;
}

void refreshIfOpen(core::data::Dataset &rows)
{
    if (rows.isActive())
        rows.refresh();
}

} // namespace

EntryHeaderLinks::EntryHeaderLinks(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

// Opens no scope of its own, so its post belongs to the scope of the caller. The text is returned,
// not shown, because the save may still fail; an empty one means there is no EWO row to change.
QString EntryHeaderLinks::moduleToAnalysis(const QString &code, const QString &name)
{
    core::data::TableDataset &analysis = m_modules.get<core::modules::TDM2>().nxEWO;
    if (!analysis.isActive())
        analysis.open();
    if (analysis.isEmpty())
        return {};
    // Read before the new code overwrites it, as the message names both.
    const QString old = analysis[u"KodModul"_s].asString();
    analysis.edit();
    analysis[u"KodModul"_s] = code;
    analysis[u"NazevModul"_s] = name;
    analysis[u"Ana3"_s] = name;
    analysis.post();
    return tr("EWO - změna modulu z ") + old + tr(" na ") + code;
}

void EntryHeaderLinks::takeReport(quint32 report)
{
    core::db::Connection &connection = m_modules.context().connection;
    core::data::TableDataset &record = recordOf(m_modules);
    auto row = connection.select(
        u"SELECT Kdy, Partner, KodModul, SkMod, NazevModul, TypOpr7 FROM Hlaseni WHERE PorHlas = ?"_s,
        {report});
    // An unknown report number ends here, before the record has been touched.
    if (!row->next())
        return;
    // What the user typed before the pick stays, whatever the pick does.
    postKeepingEdit(record);
    core::data::TableDataset &analysis = m_modules.get<core::modules::TDM2>().nxEWO;
    QString told;
    {
        // The pending edit was posted above, outside this scope, so a failure in here concerns
        // only the writes of the pick. Both cursors are handed over for rereading because both are
        // changed below.
        core::db::SaveScope scope(connection, core::data::rereadCursors({&record, &analysis}));
        record[u"PorHlas"_s] = report;
        const QDateTime reported = row->value(0).toDateTime();
        // ReDoba is the time from the report to the start, in hours: reported at 6:00 and started
        // at 7:30 the same day gives 5,400,000 ms, so 1.5. Without either date the old value
        // stays.
        if (reported.isValid() && !record[u"Datum"_s].isNull()) {
            const QDateTime started = QDateTime(
                record[u"Datum"_s].asDate(),
                record[u"Zacatek"_s].isNull() ? QTime(0, 0) : record[u"Zacatek"_s].asTime());
            record[u"ReDoba"_s] = double(reported.msecsTo(started)) / 3'600'000.0;
        }
        // A report with a null or zero partner leaves the partner of the record as it was.
        if (row->value(1).toUInt() != 0)
            record[u"Partner"_s] = row->value(1);
        const QString module = row->value(2).toString();
        // A report without a module leaves the module of the record and the EWO sheet alone, and
        // TypOpr7 as well.
        if (!module.isEmpty()) {
            record[u"KodModul"_s] = module;
            record[u"SkMod"_s] = row->value(3);
            record[u"NazevModul"_s] = row->value(4);
            told = moduleToAnalysis(module, row->value(4).toString());
            record[u"TypOpr7"_s] = row->value(5);
        }
        record.post();
        // The matching StrSledPro rows get the same report number, found by the record's machine,
        // kind and ProfPC.
        connection.exec(u"UPDATE StrSledPro SET PorHlas = ? WHERE EvidCisStroje = ? AND IDprof = ? "
                        "AND ProfPC = ?"_s,
                        {report, record[u"EvidCisloStroje"_s].value(),
                         record[u"DruhUdrzby"_s].value(), record[u"ProfPC"_s].value()});
        scope.commit();
    }
    // The post inside the scope ended the edit, so it is resumed here. An exception above skips
    // this and the message, so no change is announced that was not committed.
    record.edit();
    if (!told.isEmpty())
        m_prompt.message(told, core::Prompt::Icon::None);
}

void EntryHeaderLinks::clearReport()
{
    core::data::TableDataset &record = recordOf(m_modules);
    editing(record);
    record[u"PorHlas"_s].clear();
    postKeepingEdit(record);
}

void EntryHeaderLinks::takeModule(const Dataset &module)
{
    core::db::Connection &connection = m_modules.context().connection;
    core::data::TableDataset &record = recordOf(m_modules);
    // The values are copied out first, so the writes below do not depend on where the module list
    // stands later.
    const QVariant code = module[u"KodModul"_s].value();
    const QVariant group = module[u"SkMod"_s].value();
    const QVariant name = module[u"NazevModul"_s].value();
    postKeepingEdit(record);
    core::data::TableDataset &analysis = m_modules.get<core::modules::TDM2>().nxEWO;
    QStringList told;
    // A null PorHlas reads as 0, which means no linked report; both report steps below are then
    // skipped.
    const quint32 report = record[u"PorHlas"_s].value().toUInt();
    {
        core::db::SaveScope scope(connection, core::data::rereadCursors({&record, &analysis}));
        record[u"KodModul"_s] = code;
        record[u"SkMod"_s] = group;
        record[u"NazevModul"_s] = name;
        if (const QString text = moduleToAnalysis(code.toString(), name.toString());
            !text.isEmpty())
            told.append(text);
        if (report != 0) {
            // The old code is fetched before the update replaces it, for the message. If the
            // report no longer exists, there is neither an update nor a message for it.
            auto old =
                connection.select(u"SELECT KodModul FROM Hlaseni WHERE PorHlas = ?"_s, {report});
            if (old->next()) {
                const QString oldCode = old->value(0).toString();
                connection.exec(u"UPDATE Hlaseni SET SkMod = ?, KodModul = ?, NazevModul = ? "
                                "WHERE PorHlas = ?"_s,
                                {group, code, name, report});
                told.append(tr("Hlášení č.") + QString::number(report) + tr(" - změna modulu z ")
                            + oldCode + tr(" na ") + code.toString());
            }
        }
        record.post();
        scope.commit();
    }
    record.edit();
    // Refreshed after the commit, so an open list of reports shows the new module.
    if (report != 0)
        refreshIfOpen(m_modules.get<core::modules::TDMdiag>().fftHlaseniAll);
    for (const QString &text : std::as_const(told))
        m_prompt.message(text, core::Prompt::Icon::None);
}

void EntryHeaderLinks::clearModule()
{
    core::data::TableDataset &record = recordOf(m_modules);
    editing(record);
    record[u"KodModul"_s].clear();
    postKeepingEdit(record);
}

bool EntryHeaderLinks::takeDowntimeType(const Dataset &type)
{
    core::data::TableDataset &record = recordOf(m_modules);
    editing(record);
    record[u"TypProstoje"_s] = type[u"Typ"_s].value();
    postKeepingEdit(record);
    // The caller gets the JePorucha of the chosen type, read after the record has been stored.
    return type[u"JePorucha"_s].asBool();
}

void EntryHeaderLinks::clearDowntimeType()
{
    core::data::TableDataset &record = recordOf(m_modules);
    editing(record);
    record[u"TypProstoje"_s].clear();
    postKeepingEdit(record);
}

void EntryHeaderLinks::takePartner(const QVariant &code)
{
    core::data::TableDataset &record = recordOf(m_modules);
    editing(record);
    record[u"Partner"_s] = code;
    postKeepingEdit(record);
}

void EntryHeaderLinks::noteLeft(const QString &plainText)
{
    core::data::TableDataset &record = recordOf(m_modules);
    // A short text that is already there is not replaced by the note.
    if (!record[u"Popis40"_s].asString().isEmpty())
        return;
    QString text = plainText;
    // Line breaks are removed without a space in their place, so "ab", a break and "cd" become
    // "abcd". A note of line breaks only counts as empty.
    text.remove(u'\n').remove(u'\r');
    if (text.isEmpty())
        return;
    editing(record);
    // The first 40 characters are kept. The record is left in edit and not posted here, unlike
    // after the picks above.
    record[u"Popis40"_s] = text.left(40);
}

} // namespace maintenance::entry
