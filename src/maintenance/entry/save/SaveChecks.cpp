/*
 * Takes a maintenance record through the checks, questions and automatic fill-ins that come before
 * its save and answers whether the save may go on. run() drives the private steps in a fixed order
 * over the single record in TDM::fftUdrzbyAll and stops at the first that returns false. Several
 * steps write to that record, so the order matters: later checks judge what earlier ones posted,
 * and a mark such as JeNP or JeNeprov switches some of them off. Checks refuse through refuse(),
 * which leaves the tab and editor for the caller in m_page and m_focus. The caption, open page and
 * callbacks have to be set before run().
 */
#include "maintenance/entry/save/SaveChecks.h"

#include "maintenance/entry/EntryTabs.h"
#include "maintenance/entry/checks/StartDateCheck.h"
#include "admin/users/RequiredFields.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "maintenance/entry/EntrySession.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/EntryWorkers.h"
#include "maintenance/entry/checks/KindRequiredFields.h"
#include "maintenance/entry/checks/PmCardCheck.h"
#include "maintenance/entry/followups/ReportEwoCheck.h"
#include "maintenance/entry/detail/WorkerPatterns.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {

// LF CR between the parts of a message, as the program's messages join them.
const QString lineBreak = u"\n\r"_s;

// The interval from (day, time) to (endDay, endTime) runs forward: the end
// day not before the start's, and on one day a set end time not before the
// start time.
bool intervalRunsForward(const core::data::Dataset &record, const QString &day,
                         const QString &endDay, const QString &time, const QString &endTime)
{
    // Just the calendar days are taken here; the clock times come from fields of their own.
    const QDate from = record[day].asDateTime().date();
    const QDate to = record[endDay].asDateTime().date();
    // With either day missing there is nothing to compare, and the interval passes.
    if (!record[endDay].isNull() && from.isValid() && to.isValid()) {
        if (from > to)
            return false;
        // Times count within a single day: 08:00 to 07:00 fails, equal times pass, and 22:00 to
        // 06:00 on the next day passes because the days already run forward.
        if (from == to && !record[endTime].isNull() && !record[time].isNull()
            && record[endTime].asTime() < record[time].asTime())
            return false;
    }
    return true;
}

// A switch of the settings row as stored now.
bool param(core::modules::TDM &dm, const QString &name)
{
    // A column name cannot be bound as a query value, so it goes into the text quoted by the
    // dialect.
    return dm.context()
        .connection
        .scalar(u"SELECT "_s + dm.context().connection.dialect().identifier(name)
                + u" FROM Param"_s)
        .toBool();
}

// The placeholders are positional: callers bind the machine, the kind and ProfPC in this order,
// before the values of any condition they append.
QString recordKey()
{
    return u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
}

} // namespace

// The modules, the prompt and the state are held by reference and must outlive this object. The
// caption given here serves until setStartCaption() replaces it.
SaveChecks::SaveChecks(core::data::DataModules &modules, core::Prompt &prompt,
                       const EntryState &state)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_state(state)
    , m_startCaption(tr("Začátek"))
{
}

// The result is false in every case, so a check can refuse and return in one statement. An empty
// text shows no message, for refusals where the prompt was already in other hands. Page and focus
// are both overwritten, and an empty one means that nothing is to be turned to or marked.
bool SaveChecks::refuse(const QString &text, const QString &page, const QString &focus)
{
    if (!text.isEmpty())
        m_prompt.warning(text);
    m_page = page;
    m_focus = focus;
    return false;
}

bool SaveChecks::run()
{
    // Clears what an earlier run left, so a second attempt cannot send the form to the tab of a
    // refusal already dealt with.
    m_page.clear();
    m_focus.clear();
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    // An edit the user left open is posted first; the steps then start from a posted record and
    // open edits of their own where they write.
    if (record.isEditing())
        record.post();
    // The start date is checked before endsNow() calculates a duration from it.
    if (!startDate() || !repairType4())
        return false;
    // These three return nothing and cannot stop the run. endsNow() has to precede times() and
    // workAgainstDuration(), which then judge the end and the duration it wrote.
    workerSums();
    approvedReports();
    endsNow();
    // The PM card is numbered and checked once S3 and S4 have written theirs.
    if (!personalRepairNote() || !pmCard() || !repairNote())
        return false;
    // Comes before workAgainstDuration() and workTimes(), because both query the worker rows that
    // this step may add to.
    fillSignedInUser();
    // Asked ahead of tasks() and requiredFields(): a yes sets JeNP, and both of them let an
    // unfinished record pass.
    multiDayOffer();
    if (!tasks() || !repairType() || !requiredFields())
        return false;
    // Read once here, after the steps that may have edited the record, and used for both decisions
    // below.
    const bool notPerformed = record[u"JeNeprov"_s].asBool();
    // Not performed: times, durations, downtime and costs are cleared again.
    if (!m_state.isBulk() && notPerformed)
        NotPerformed::run(m_modules);
    // A record not performed has no times to judge, also in a bulk entry, where the clearing above
    // is skipped.
    if (!notPerformed && !times())
        return false;
    // The first refusal ends the chain, so the question about spare parts in material() is not
    // asked while the downtime or the duration is still wrong.
    if (!downtime() || !ewoForm() || !workAgainstDuration() || !material() || !workTimes())
        return false;
    // Placed after the last check that can refuse, so the costs are worked out from values that
    // have passed.
    recalculateCosts();
    return confirmed();
}

void SaveChecks::fillSignedInUser()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::db::Connection &connection = m_modules.context().connection;
    // The switch belongs to the signed-in user's row in UisParam, so the fill-in can be on for one
    // user and off for another.
    if (!connection
             .scalar(u"SELECT NaplnitMnePrac FROM UisParam WHERE KodUIS = ?"_s,
                     {dm.loggedUserCode()})
             .toBool())
        return;
    // An inactive or empty user dataset gives an invalid variant, which converts to the number 0
    // below.
    const QVariant person = dm.fftUISall.isActive() && !dm.fftUISall.isEmpty()
        ? dm.fftUISall[u"OsCis"_s].value()
        : QVariant();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    // A person already among the record's workers is not added twice. With the number 0 the query
    // is skipped and the call goes on to fillMe().
    if (person.toUInt() != 0
        && connection
                .scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDstroje = ? AND IDprof = ? "
                        "AND ProfPC = ? AND OsobniCislo = ?"_s,
                        {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                         record[u"ProfPC"_s].value(), person})
                .toInt()
            > 0)
        return;
    EntryWorkers workers(m_modules, m_prompt);
    WorkerPatterns(m_modules, m_prompt, workers).fillMe(m_state, m_startCaption);
    // Ends an edit that may still be open after the fill-in, so the following checks read a posted
    // record.
    if (record.isEditing())
        record.post();
}

bool SaveChecks::startDate()
{
    // The check receives the prompt and the caption of the date, so the refusal below adds no text
    // of its own.
    if (checks::KontrolaDatumu(m_modules.get<core::modules::TDM>().fftUdrzbyAll[u"Datum"_s],
                               m_prompt, m_startCaption))
        return true;
    return refuse({});
}

bool SaveChecks::installation(const QString &label)
{
    // The setting's name is put together from the label: "S3" asks for "EntrySaveS3Installation",
    // "Vennor" for "EntrySaveVennorInstallation". Renaming a label therefore switches its step to
    // another setting.
    return core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(),
                                                 u"EntrySave"_s + label + u"Installation"_s);
}

// S1: a record under the overdue lock names its fourth repair type.
bool SaveChecks::repairType4()
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    // A record outside the lock passes whatever TypOpr4 holds.
    if (!EntrySetup::overdueLocked(m_modules, m_state)
        || !record[u"TypOpr4"_s].asString().isEmpty())
        return true;
    return refuse(tr("Není vyplněn Typ opravy 4 !"));
}

// Vennor: a planned record's machine with an open mechanical or electrical
// report shows the approved ones before the save goes on.
void SaveChecks::approvedReports()
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    // Without a callback there is no list to show, so the settings and the database are not asked
    // at all.
    if (!m_approvedReports || !installation(u"Vennor"_s) || record[u"JeNeprov"_s].asBool()
        || record[u"TypUdr"_s].asString() == u"Oprava"_s)
        return;
    const QString machine = record[u"EvidCisloStroje"_s].asString();
    // The count just decides whether the list opens. This is no check: run() goes on whatever the
    // list shows.
    if (m_modules.context()
            .connection
            .scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE EvidCislo = ? AND TypHlas IN "
                    "('Mechan.', 'Elektro') AND Vyrizeno = ?"_s,
                    {machine, false})
            .toInt()
        > 0)
        m_approvedReports(machine);
}

// S3: a planned record without an end time ends now.
void SaveChecks::endsNow()
{
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    // An end time already entered is never replaced, and repairs are left alone.
    if (!installation(u"S3"_s) || m_state.isRepair() || !record[u"Konec"_s].isNull())
        return;
    // The clock is read once, so the end day, the end time and the duration agree even when
    // midnight passes during the step.
    const QDateTime now = m_modules.context().now();
    // Seconds are dropped, which makes the duration match the hours and minutes stored as the end.
    const QTime end(now.time().hour(), now.time().minute());
    record.edit();
    // The day is stored with midnight as its time; the clock time goes to Konec.
    record[u"DatKonec"_s] = QDateTime(now.date(), QTime(0, 0));
    record[u"Konec"_s] = end;
    const QDate from = record[u"Datum"_s].asDateTime().date();
    // The difference of the clock times can be negative, and the whole days between the dates make
    // up for it. A start at 22:30 yesterday and an end at 01:15 today give -21.25 + 24 = 2.75
    // hours.
    const double hours = record[u"Zacatek"_s].asTime().secsTo(end) / 3600.0
        + (from < now.date() ? from.daysTo(now.date()) * 24.0 : 0.0);
    // Rounded to hundredths of an hour: 20 minutes become 0.33.
    record[u"Trvani"_s] = std::round(hours * 100.0) / 100.0;
    // With a downtime type set, the downtime takes over the interval and length of the
    // maintenance, replacing what was there. Without a type its fields stay untouched, since
    // downtime() refuses hours that have no type.
    if (!record[u"TypProstoje"_s].asString().isEmpty()) {
        record[u"DatZacatekP"_s] = record[u"Datum"_s].value();
        record[u"DatKonecP"_s] = record[u"DatKonec"_s].value();
        record[u"ZacatekP"_s] = record[u"Zacatek"_s].value();
        record[u"KonecP"_s] = end;
        record[u"Prostoj"_s] = record[u"Trvani"_s].value();
    }
    record.post();
}

// S2: on the workers' tabs an ERP record sums its person-hours first.
void SaveChecks::workerSums()
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    // The callback is tested first, since calling an empty std::function throws. The sums run when
    // one of the two worker tabs is the page given to setOpenPage().
    if (m_workerSums && installation(u"S2"_s) && record[u"BoolSAP"_s].asBool()
        && (m_openPage == EntryTabs::Workers || m_openPage == EntryTabs::AllWorkers))
        m_workerSums();
}

bool SaveChecks::personalRepairNote()
{
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!installation(u"S4"_s) || !m_state.isPersonalRepair())
        return true;
    // The mark is posted before the note is tested, so it stays even when the note is then
    // refused. With JeNP set, multiDayOffer(), tasks() and requiredFields() have nothing more to
    // ask.
    if (record[u"Konec"_s].isNull()) {
        record.edit();
        record[u"JeNP"_s] = true;
        record.post();
    }
    // Trimmed, so a note of spaces counts as empty.
    if (record[u"Poznamka"_s].asString().trimmed().isEmpty())
        return refuse(tr("Není vyplněna Poznámka!") + lineBreak
                      + tr("Zkontrolujte a opravte.", "IDS_95"));
    return true;
}

// S6: a repair's note.
bool SaveChecks::repairNote()
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    // The state is asked before the setting, so other kinds of record pass without a lookup. A
    // note of blanks is refused like a missing one.
    if (m_state.isRepair() && installation(u"S6"_s)
        && record[u"Poznamka"_s].asString().trimmed().isEmpty())
        return refuse(tr("Není vyplněna Poznámka!") + lineBreak
                      + tr("Zkontrolujte a opravte.", "IDS_95"));
    return true;
}

// S13: a repair's second repair type.
bool SaveChecks::repairType()
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    // JeNP is not consulted here: a repair marked as unfinished still has to name its second type.
    if (m_state.isRepair() && installation(u"S13"_s) && record[u"TypOpr2"_s].asString().isEmpty())
        return refuse(tr("Zadejte Typ2 opravy!"));
    return true;
}

// S7, S8, S9: a task left unticked offers the record as unfinished.
void SaveChecks::multiDayOffer()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    // A record already marked as unfinished needs no offer; otherwise any one of the three
    // settings is enough to make it.
    if (record[u"JeNP"_s].asBool()
        || !(installation(u"S7"_s) || installation(u"S8"_s) || installation(u"S9"_s)))
        return;
    // A tick never touched is NULL and has to be asked for separately, because in SQL a comparison
    // with NULL is not true and hBool = false alone would miss it.
    const bool unticked =
        dm.context()
            .connection
            .scalar(u"SELECT COUNT(*) FROM UkonyUdrzby WHERE "_s + recordKey()
                        + u" AND Format = 'Boolean' AND (hBool IS NULL OR hBool = ?)"_s,
                    {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                     record[u"ProfPC"_s].value(), false})
            .toInt()
        > 0;
    // The question appears only when a tick is missing. A no changes nothing, and tasks() may then
    // refuse the same unticked row.
    if (unticked
        && m_prompt.confirm(
            tr("Chcete údržbu označit jako vícedenní (nedokončenou)?", "IDS_397"))) {
        record.edit();
        record[u"JeNP"_s] = true;
        record.post();
    }
}

bool SaveChecks::tasks()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    // The check applies to finished, performed records, and any one of the three switches turns it
    // on.
    if (record[u"JeNP"_s].asBool() || record[u"JeNeprov"_s].asBool()
        || !(param(dm, u"PovUkony"_s) || installation(u"S10"_s) || installation(u"S1"_s)))
        return true;
    QSqlQuery rows = dm.context().connection.exec(
        u"SELECT Format, hNum, hBool, hDate, hStr40, hMemo, Pozn FROM UkonyUdrzby WHERE "_s
            + recordKey(),
        {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
         record[u"ProfPC"_s].value()});
    // The column numbers below follow the SELECT list, from Format as 0 to Pozn as 6; a change to
    // the list has to be carried through here. A record without task rows passes.
    while (rows.next()) {
        const QString format = rows.value(0).toString();
        const auto text = [&](int column) { return !rows.value(column).toString().isEmpty(); };
        bool hasValue = false;
        // The format decides which column must hold the value. A number 0 counts as filled because
        // just NULL is missing, while a Boolean must be true. A format not named here needs no
        // value.
        if (format == u"Num"_s)
            hasValue = !rows.value(1).isNull();
        else if (format == u"Boolean"_s)
            hasValue = rows.value(2).toBool();
        else if (format == u"Date"_s)
            hasValue = !rows.value(3).isNull();
        else if (format == u"String40"_s)
            hasValue = text(4);
        else if (format == u"Memo"_s)
            hasValue = text(5);
        else
            hasValue = true;
        // A remark in Pozn stands in for the value: an unticked task with a remark passes, one
        // without it stops the save and turns to the tasks tab.
        if (!hasValue && !text(6))
            return refuse(tr("Vyplňte úkony!"), EntryTabs::Tasks);
    }
    return true;
}

bool SaveChecks::requiredFields()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    // Records not performed or not finished may be saved with gaps.
    if (record[u"JeNeprov"_s].asBool() || record[u"JeNP"_s].asBool())
        return true;
    const admin::users::RequiredFields required(dm.context().connection);
    // PovUdaje governs just the general list of fields; the check by kind at the end does not
    // depend on it.
    if (param(dm, u"PovUdaje"_s)) {
        if (const auto missing = required.missingInRecord(record)) {
            // The note has a message of its own; other fields are named in the text by their
            // caption.
            if (missing->field == u"Poznamka"_s)
                return refuse(tr("Není vyplněna Poznámka!") + lineBreak
                              + tr("Zkontrolujte a opravte.", "IDS_95"));
            return refuse(tr("Zadejte ", "IDS_269") + u'\'' + missing->caption + u"' !"_s);
        }
    }
    // A personal repair of the installation gets its report after the save.
    if (m_state.isPersonalRepair() && installation(u"PersonalRepair"_s))
        return true;
    // The check has the prompt itself, so a failure becomes a refusal without further text.
    return checks::KindRequiredFields(m_modules, m_prompt).KontrolaPovUdaju() || refuse({});
}

// The card of the open PM-card tab, posted and complete.
bool SaveChecks::pmCard()
{
    core::data::TableDataset &card = m_modules.get<core::modules::TDMdiag>().nxPMcard;
    // The card is checked when its tab is in front. isActive() is asked before isEmpty(), so a
    // dataset not opened is not examined further.
    if (m_openPage != checks::PmCardCheck::page || !card.isActive() || card.isEmpty())
        return true;
    checks::PmCardCheck check(card, m_prompt);
    // Treats the save like leaving the tab, and the verdict names the editor to mark. The page
    // stays empty in the refusal because the card's tab is already open.
    const checks::PageLeaveGuard::Verdict verdict = check.leaving(m_openPage);
    return verdict.allowed || refuse({}, {}, verdict.control);
}

bool SaveChecks::times()
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const QString impossible = tr("Nelze!", "IDS_47");
    // A duration of 0 passes here. The mark goes to Trvani also when the days or times are what
    // runs backwards.
    if (record[u"Trvani"_s].asFloat() < 0
        || !intervalRunsForward(record, u"Datum"_s, u"DatKonec"_s, u"Zacatek"_s, u"Konec"_s))
        return refuse(impossible, {}, u"Trvani"_s);
    // The same rule for the downtime, with its own four fields and its own editor to mark.
    if (record[u"Prostoj"_s].asFloat() < 0
        || !intervalRunsForward(record, u"DatZacatekP"_s, u"DatKonecP"_s, u"ZacatekP"_s,
                                u"KonecP"_s))
        return refuse(impossible, {}, u"Prostoj"_s);
    return true;
}

bool SaveChecks::ewoForm()
{
    followups::ReportEwoCheck check(m_modules, m_prompt);
    if (check.run())
        return true;
    // The tab is turned to when the check asks for it; otherwise the form stays where it is.
    return refuse({}, check.showEwoPage() ? EntryTabs::Ewo : QString());
}

bool SaveChecks::downtime()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    const bool typed = !record[u"TypProstoje"_s].asString().isEmpty();
    const double hours = record[u"Prostoj"_s].asFloat();
    // Hours without a type are refused under any setting.
    if (!typed && hours > 0)
        return refuse(tr("Není vyplněn Typ prostoje!", "IDS_27") + lineBreak
                      + tr("Zkontrolujte a opravte.", "IDS_28"));
    // The opposite case, a type with 0 hours, is refused only where JeKontrProstoj is on; the
    // message therefore also offers removing the type.
    if (typed && hours == 0 && param(dm, u"JeKontrProstoj"_s))
        return refuse(tr("Není vyplněn prostoj!", "IDS_94") + lineBreak
                      + tr("Zkontrolujte a opravte.", "IDS_95") + lineBreak
                      + tr("(pokud nebyl prostoj, odstraňte zadaný Typ prostoje)", "IDS_49"));
    return true;
}

bool SaveChecks::workAgainstDuration()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    // The longest single entry counts, not the sum: two workers with 2 hours each fit a
    // maintenance of 2 hours. Against 2.0 hours of work a duration of 1.8 is refused. Without
    // worker rows MAX gives NULL, which reads as 0.
    const double longest =
        dm.context()
            .connection
            .scalar(u"SELECT MAX(Hodiny) FROM UdrzbyPrac WHERE "_s + recordKey(),
                    {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                     record[u"ProfPC"_s].value()})
            .toDouble();
    // A tenth of an hour is tolerated; the small margin keeps 2.0 on 1.9 in.
    if (record[u"Trvani"_s].asFloat() < longest - 0.1 - 1e-9)
        return refuse(tr("Trvání údržby je kratší než práce některého z pracovníků!", "IDS_29")
                      + lineBreak + tr("Zkontrolujte a opravte.", "IDS_28"));
    return true;
}

bool SaveChecks::material()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    if (record[u"JeNeprov"_s].asBool())
        return true;
    const QVariantList key{record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                           record[u"ProfPC"_s].value()};
    core::db::Connection &connection = dm.context().connection;
    // Counts the record's material lines; the condition is appended to the key and may be empty,
    // which counts them all.
    const auto lines = [&](const QString &condition) {
        return connection
            .scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE "_s + recordKey() + condition, key)
            .toInt();
    };
    // Asked when the record has no material line. A yes means that lines are still to be entered,
    // so it refuses and opens the material tab; a no lets the save go on. Bulk entries are not
    // asked.
    if (!m_state.isBulk() && core::modules::tdm2::userSetting(dm2, u"DotazUdrMat"_s).toBool()
        && lines({}) == 0 && m_prompt.confirm(tr("Použil jste náhradní díl?", "IDS_98")))
        return refuse({}, EntryTabs::Material);
    // One line with a NULL quantity is enough to refuse; a quantity of 0 counts as filled in.
    if (core::modules::tdm2::userSetting(dm2, u"NullUdrMat"_s).toBool()
        && lines(u" AND Mnozstvi IS NULL"_s) > 0)
        return refuse(tr("Nevyplnil jste množství použitého materiálu! Doplňte.", "IDS_99"),
                      EntryTabs::Material);
    return true;
}

bool SaveChecks::workTimes()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &dm2 = m_modules.get<core::modules::TDM2>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    if (record[u"JeNeprov"_s].asBool())
        return true;
    core::db::Connection &connection = dm.context().connection;
    const QVariantList key{record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
                           record[u"ProfPC"_s].value()};
    // Three user settings switch the three tests of this method independently. This one wants a
    // start, an end and a duration above 0, where times() accepts 0 and missing times.
    if (core::modules::tdm2::userSetting(dm2, u"JeUpozorCasUdr"_s).toBool()
        && (record[u"Zacatek"_s].isNull() || record[u"Konec"_s].isNull()
            || record[u"Trvani"_s].asFloat() <= 0))
        return refuse(tr("Není vyplněn čas od-do údržby!", "IDS_100"), EntryTabs::Main);
    if (core::modules::tdm2::userSetting(dm2, u"JeUpozorProfsPracUdr"_s).toBool()) {
        const int professions =
            connection.scalar(u"SELECT COUNT(*) FROM UdrzbyProfs WHERE "_s + recordKey(), key)
                .toInt();
        // Counts the professions for which no worker row of the same record carries their code.
        // The key is written out with the alias p because both tables have these columns.
        const int empty =
            connection
                .scalar(u"SELECT COUNT(*) FROM UdrzbyProfs p WHERE p.IDstroje = ? AND "
                        "p.IDprof = ? AND p.ProfPC = ? AND NOT EXISTS (SELECT 1 FROM UdrzbyPrac w "
                        "WHERE w.IDstroje = p.IDstroje AND w.IDprof = p.IDprof AND "
                        "w.ProfPC = p.ProfPC AND w.KodProfs = p.KodProfs)"_s,
                        key)
                .toInt();
        // Both counts are needed: without any profession the second is 0 as well and would pass.
        // With two professions and a worker for one of them it is 1, and the save is refused.
        if (professions == 0 || empty > 0)
            return refuse(tr("Není zadaná profese nebo pracovník!", "IDS_101"), EntryTabs::Workers);
    }
    // One incomplete worker row is enough to refuse; a record without worker rows passes this
    // test.
    if (core::modules::tdm2::userSetting(dm2, u"JeUpozorCasPracUdr"_s).toBool()
        && connection
                .scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE "_s + recordKey()
                            + u" AND (CasOd IS NULL OR CasDo IS NULL OR Hodiny IS NULL "
                              "OR Hodiny <= 0)"_s,
                        key)
                .toInt()
            > 0)
        return refuse(tr("Není vyplněn čas pracovníka!", "IDS_103"), EntryTabs::Workers);
    return true;
}

void SaveChecks::recalculateCosts()
{
    const int setting =
        core::modules::tdm2::userSetting(m_modules.get<core::modules::TDM2>(), u"PrepocetNakl"_s)
            .toInt();
    // The value 2 recalculates without asking. The value 1 asks, except for a bulk entry, which
    // recalculates at once. Any other value leaves the costs as they are.
    const bool recalculate = setting == 2 || (setting == 1 && m_state.isBulk())
        || (setting == 1 && m_prompt.confirm(tr("Chcete přepočítat náklady?", "IDS_30")));
    if (recalculate)
        core::modules::MaintenanceCosts(m_modules).PrepocetNakladuUdrzby();
}

bool SaveChecks::confirmed()
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    QString question = tr("Chcete opravdu uložit tuto údržbu jako provedenou?", "IDS_31");
    // The hint about the machine card is added for a performed, planned record outside bulk entry,
    // and just when the user setting is on.
    if (core::modules::tdm2::userSetting(m_modules.get<core::modules::TDM2>(), u"FixHotUdr"_s)
            .toBool()
        && !m_state.isBulk() && !record[u"JeNeprov"_s].asBool() && !m_state.isRepair())
        question += lineBreak + tr("(Změní se datum poslední údržby na kartě stroje)", "IDS_32");
    // A no returns false without refuse(), so page and focus stay empty and the form has nowhere
    // to turn.
    return m_prompt.confirm(question);
}

} // namespace maintenance::entry
