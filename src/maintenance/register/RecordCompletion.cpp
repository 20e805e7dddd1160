/*
 * Ends a multi-day maintenance record when its box is unticked, or sets the box back when
 * something refuses. boxClicked() runs the checks and asks for confirmation, then complete()
 * changes the record, its report, the end time, the material issue and the costs in one
 * transaction. The methods share no record argument: they work on the row fftUdrzbyAll stands on,
 * so nothing may move that dataset in between. A refusal before the transaction posts the flag
 * back through refuse(), while a failed transaction is followed by a reread.
 */
#include "maintenance/register/RecordCompletion.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/modules/MaintenanceCosts.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdm/RequiredField.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdmdiag/MachineStopFlags.h"
#include "maintenance/entry/checks/KindRequiredFields.h"
#include "maintenance/entry/save/SeriesUpdate.h"
#include "maintenance/register/MultiStoreIssue.h"
#include "maintenance/workpanel/EndChecks.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

namespace {

const QString recordWhere = u"EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s;
// The detail tables have other names for the record's key columns. The placeholders follow the
// order of keyOf(): machine, kind, ProfPC.
const QString rowsWhere = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
// The two texts of a message are joined by a line feed and a carriage return.
const QString joined = u"\n\r"_s;

QVariantList keyOf(const core::data::Dataset &record)
{
    return {record[u"EvidCisloStroje"_s].value(), record[u"DruhUdrzby"_s].value(),
            record[u"ProfPC"_s].value()};
}

} // namespace

RecordCompletion::RecordCompletion(core::data::DataModules &modules, core::Prompt &prompt,
                                   const core::Clock &clock)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_clock(clock)
{
}

bool RecordCompletion::installation(const QString &setting) const
{
    return core::modules::tdm2::installationRule(m_modules.get<core::modules::TDM>(), setting);
}

// Posts JeNP as true through the dataset. An edit already open is continued, so the other values
// typed in it are saved too, not dropped.
void RecordCompletion::refuse()
{
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!record.isEditing())
        record.edit();
    record[u"JeNP"_s] = true;
    record.post();
}

// The argument is the box's state after the click, and a tick means multi-day (JeNP true). Only an
// untick can therefore reach the checks and complete(). The order of the branches matters: the
// flag-only setting comes before the work-panel setting and wins when both are on.
RecordCompletion::Outcome RecordCompletion::boxClicked(bool ticked)
{
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty())
        return Outcome::Untouched;
    // Here the box is a plain flag: its value is posted whichever way it was clicked, and no
    // check, report, issue or cost step follows.
    if (installation(flagOnlySetting)) {
        if (record.isEditing())
            record.post();
        return Outcome::Untouched;
    }
    if (!ticked && installation(workPanelSetting)) {
        refuse();
        return Outcome::WorkPanel;
    }
    if (ticked) {
        if (record.isEditing())
            record.post();
        return Outcome::Marked;
    }
    core::db::Connection &db = m_modules.context().connection;
    if (db.scalar(u"SELECT PovUkony FROM Param"_s).toBool() && unansweredTask()) {
        m_prompt.warning(tr("Vyplňte úkony!"));
        refuse();
        return Outcome::TasksMissing;
    }
    if (!requiredFieldsFilled() || !KontrolaPovUdajuDruhu()) {
        refuse();
        return Outcome::Refused;
    }
    if (installation(moduleSetting) && record[u"KodModul"_s].asString().isEmpty()) {
        m_prompt.warning(tr("Vyplňte Modul!"));
        refuse();
        return Outcome::Refused;
    }
    // Asked after the checks, so the user confirms only a record that has passed them. A "no"
    // counts as a refusal, because the box is already unticked and JeNP has to be set back.
    if (!m_prompt.confirm(tr("Tímto ukončujete vícedenní (nedokončenou) údržbu!", "IDS_40") + joined
                          + tr("Provést?", "IDS_41"))) {
        refuse();
        return Outcome::Refused;
    }
    // Nothing is posted on this path, unlike the refusals above: an edit left open may hold JeNP
    // as false, so it is cancelled before the reread.
    if (!complete()) {
        // The transaction rolled back: the record is multi-day as stored.
        if (record.isEditing())
            record.cancel();
        record.refresh();
        return Outcome::Refused;
    }
    // Runs after the commit, so a declined summary or a record without work rows is still
    // completed.
    if (installation(durationSetting))
        SumRavellaClick();
    return Outcome::Completed;
}

// Gives the name of the first unanswered task in KodUkon order, or nothing when there is none. The
// answers are read from the table and not from the dataset, which is why an open edit is posted
// first. boxClicked() tests only whether there is a result, so a task with an empty name also
// blocks completion.
std::optional<QString> RecordCompletion::unansweredTask() const
{
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    core::data::TableDataset &tasks = m_modules.get<core::modules::TDM2>().fftUkonyUdrzby;
    // An answer being typed counts.
    if (tasks.isActive() && tasks.isEditing())
        tasks.post();
    QSqlQuery rows = m_modules.context().connection.exec(
        u"SELECT NazevUkon, Format, hNum, hBool, hDate, hStr40, hMemo, Pozn FROM UkonyUdrzby "
        "WHERE "_s
            + rowsWhere + u" ORDER BY KodUkon"_s,
        keyOf(record));
    while (rows.next()) {
        // A note in Pozn stands in for the answer: a task with no value but with a note passes.
        if (!rows.value(7).toString().isEmpty())
            continue;
        if (workpanel::EndChecks::valueMissing(rows.value(1).toString(), rows.value(2),
                                               rows.value(3), rows.value(4), rows.value(5),
                                               rows.value(6)))
            return rows.value(0).toString();
    }
    return std::nullopt;
}

// Checks the record against the fields listed in the PovUdaje table, provided the Param switch of
// the same name is on. It stops at the first missing field, so the user is warned of one field at
// a time.
bool RecordCompletion::requiredFieldsFilled()
{
    core::db::Connection &db = m_modules.context().connection;
    if (!db.scalar(u"SELECT PovUdaje FROM Param"_s).toBool())
        return true;
    const core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    const bool repairTypesOfRepairs = installation(repairTypesSetting);
    const bool zeroDowntime = installation(downtimeSetting);
    // "Table" is an SQL keyword, so this column name has to go through the dialect's identifier().
    QSqlQuery rows =
        db.exec(u"SELECT Field, Caption, DataType FROM PovUdaje WHERE %1 = ? AND Field NOT IN "
                "('EvidCisloStroje', 'NazevStroje') ORDER BY Field"_s.arg(
                    db.dialect().identifier(u"Table"_s)),
                {u"Udrzby"_s});
    while (rows.next()) {
        const QString name = rows.value(0).toString();
        const QString type = rows.value(2).toString();
        // A listed field that the dataset does not have is passed over and does not block
        // completion.
        const core::data::Field *field = record.findField(name);
        if (!field || !core::modules::tdm::requiredFieldMissing(*field, type))
            continue;
        // With this setting TypOpr1 and TypOpr2 are required only of a record whose TypUdr is
        // "Oprava"; for another type they may stay empty.
        if (repairTypesOfRepairs && record[u"TypUdr"_s].asString() != u"Oprava"_s
            && (name.compare(u"TypOpr1"_s, Qt::CaseInsensitive) == 0
                || name.compare(u"TypOpr2"_s, Qt::CaseInsensitive) == 0))
            continue;
        // With this setting a downtime of 0 counts as filled in and only a null one is refused.
        if (zeroDowntime && name.compare(u"Prostoj"_s, Qt::CaseInsensitive) == 0
            && !field->isNull())
            continue;
        if (type == u"BLOB Memo"_s)
            m_prompt.warning(tr("Není vyplněna Poznámka!", "IDS_340") + joined
                             + tr("Zkontrolujte a opravte.", "IDS_341"));
        else
            m_prompt.warning(entry::checks::KindRequiredFields::message(rows.value(1).toString()));
        return false;
    }
    return true;
}

bool RecordCompletion::KontrolaPovUdajuDruhu()
{
    return entry::checks::KindRequiredFields(m_modules, m_prompt).KontrolaPovUdaju();
}

// Returns true only after the commit. The false results come either before the transaction starts
// or from an exception that leaves the scope uncommitted, so the caller can treat them alike and
// reread the record.
bool RecordCompletion::complete()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::data::TableDataset &record = dm.fftUdrzbyAll;
    core::db::Connection &db = m_modules.context().connection;
    if (core::db::SaveScope::refusesRunning(db, m_prompt))
        return false;
    // Read once and used both for the questions here and for the posting below, so a plan is
    // posted only when it was prepared.
    const bool issues = db.scalar(u"SELECT AutoVydej FROM Param"_s).toBool();
    MultiStoreIssue issue(m_modules, m_prompt);
    entry::RecordIssue::Plan plan;
    // The stores' questions come before the transaction.
    if (issues && !issue.prepare(plan)) {
        m_prompt.warning(tr("Výdejku se nepodařilo vystavit!"));
        return false;
    }
    // The hook is called inside the try block, so a standard exception it throws ends the
    // completion just as a failure of the step itself would.
    const auto step = [this](Step at) {
        if (m_stepHook)
            m_stepHook(at);
    };
    auto &material = m_modules.get<core::modules::TDM2>().fftUdrzbyMat;
    try {
        // Both datasets are named here because their rows may show values that a rollback has
        // taken back.
        core::db::SaveScope scope(db, core::data::rereadCursors({&record, &material}));
        step(Step::Record);
        if (!record.isEditing())
            record.edit();
        record[u"JeNP"_s] = false;
        record.post();
        step(Step::Report);
        resolveReport();
        step(Step::EndTime);
        // Only this value of OprDo moves the end to the present moment; otherwise the stored end
        // stays. Day and time go to separate fields and the seconds are dropped: at 14:35:50
        // DatKonec gets the start of today and Konec gets 14:35.
        if (db.scalar(u"SELECT OprDo FROM Param"_s).toString() == u"KonecVicedenni"_s) {
            const QDateTime now = m_clock.now();
            record.edit();
            record[u"DatKonec"_s] = now.date().startOfDay();
            record[u"Konec"_s] = QTime(now.time().hour(), now.time().minute());
            record.post();
        }
        step(Step::Issue);
        if (issues) {
            if (!material.isActive())
                material.open();
            issue.post(plan);
        }
        step(Step::Costs);
        // Posting the issue may write SklDokl by SQL, past this dataset, so the record is reread
        // before the costs are worked out and saved through it.
        record.refresh();
        core::modules::MaintenanceCosts(m_modules).PrepocetNakladuUdrzby();
        step(Step::Commit);
        scope.commit();
    } catch (const entry::SaveAbandoned &abandoned) {
        if (!abandoned.text().isEmpty())
            m_prompt.warning(abandoned.text());
        m_prompt.warning(tr("Výdejku se nepodařilo vystavit!"));
        return false;
    } catch (const core::data::Abort &) {
        // A rule refused and said why.
        return false;
    } catch (const std::exception &) {
        // The data layer's errors with their own texts, anything else as it says.
        const std::exception_ptr failure = std::current_exception();
        try {
            core::data::runShowingErrors(&m_prompt, [failure] { std::rethrow_exception(failure); });
        } catch (const std::exception &other) {
            m_prompt.error(QString::fromUtf8(other.what()));
        }
        return false;
    }
    // The completion is already committed, so an error shown from the mail or from the refresh of
    // the reports does not change the result to false.
    core::data::runShowingErrors(&m_prompt, [&] { issue.mailUnderLimit(); });
    core::data::TableDataset &reports = m_modules.get<core::modules::TDMdiag>().fftHlaseniAll;
    if (reports.isActive())
        core::data::runShowingErrors(&m_prompt, [&] { reports.refresh(); });
    return true;
}

// Marks the report the record belongs to as resolved, inside the transaction of complete(), so a
// later failure takes this back too. PorHlas links the two, and 0 or less means that there is no
// report.
void RecordCompletion::resolveReport()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    const core::data::TableDataset &record = dm.fftUdrzbyAll;
    core::db::Connection &db = m_modules.context().connection;
    const qint64 number = record[u"PorHlas"_s].asInt();
    if (number <= 0 || !db.scalar(u"SELECT OprKonVicedenVyrizeno FROM Param"_s).toBool())
        return;
    QSqlQuery report =
        db.exec(u"SELECT Vyrizeno, Odsunuto, Kdy, Dat1Reakce, DobaStart, Popis, JeStop, "
                "JeVystraha, EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s,
                {number});
    // Only a postponed report not resolved yet.
    if (!report.next() || report.value(0).toBool() || !report.value(1).toBool())
        return;
    const QDateTime created = report.value(2).toDateTime();
    const QDateTime reaction = report.value(3).toDateTime();
    QVariant start = report.value(4);
    QString text = report.value(5).toString();
    const bool stop = report.value(6).toBool();
    const bool warning = report.value(7).toBool();
    const QString machine = report.value(8).toString();
    // The values needed are copied out by now, so the query is closed before further statements
    // use the connection.
    report.finish();
    // The start time is in hours: created at 8:00 with a reaction at 9:30 gives 5400 / 3600 = 1.5.
    // The compared day is day zero of OLE dates, so a reaction on or before it counts as not
    // entered, and the stored DobaStart is written back unchanged.
    if (reaction.isValid() && created.isValid() && reaction.date() > QDate(1899, 12, 30))
        start = created.secsTo(reaction) / 3600.0;
    const QString login = dm.loggedUserName();
    const QString fullName =
        db.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
            .toString();
    const QDateTime now = m_clock.now();
    // Added to the end of the report's text, so what was written earlier stays, and the record's
    // own note closes the entry.
    text += u'\n' + u"------------------- "_s + core::data::formatDateTime(now) + u", "_s + login
        + u'(' + fullName + u") -------------------"_s + u'\n'
        + tr("Hlášení vyřízeno ukončením vícedenní údržby") + u'\n'
        + record[u"Poznamka"_s].asString();
    core::modules::tdmdiag::MachineStopFlags(m_modules.get<core::modules::TDMdiag>())
        .RefreshStavuStroje(machine, stop, warning, false, false);
    db.exec(u"UPDATE Hlaseni SET Vyrizeno = ?, Odsunuto = ?, KdyVyr = ?, KdoVyr = ?, "
            "DobaStart = ?, Popis = ? WHERE PorHlas = ?"_s,
            {true, false, now, login, start, text, number});
}

// Sets Trvani from the record's work rows, after asking. It reads the rows from the table, so
// changes not yet posted are not counted.
void RecordCompletion::SumRavellaClick()
{
    core::data::TableDataset &record = m_modules.get<core::modules::TDM>().fftUdrzbyAll;
    if (!record.isActive() || record.isEmpty()
        || !m_prompt.confirm(tr("Chcete sumarizovat?", "IDS_82")))
        return;
    QSqlQuery rows = m_modules.context().connection.exec(
        u"SELECT Datum, CasOd, CasDo FROM UdrzbyPrac WHERE "_s + rowsWhere, keyOf(record));
    std::vector<core::modules::MaintenanceCosts::WorkInterval> intervals;
    while (rows.next())
        intervals.push_back(
            {rows.value(0).toDateTime(), rows.value(1).toTime(), rows.value(2).toTime()});
    // Without work rows Trvani keeps its value and is not set to 0.
    if (intervals.empty())
        return;
    // Intervals are merged before they are added up, so time worked by two people at once counts
    // once: 8:00 to 10:00 and 9:00 to 11:00 make 3 hours, not 4.
    double hours = 0;
    for (const auto &interval : core::modules::MaintenanceCosts::merged(std::move(intervals)))
        hours += core::modules::MaintenanceCosts::spanHours(interval.from, interval.to);
    record.edit();
    // Rounds to two decimals by way of text: 100 minutes, 1.6667 hours, are stored as 1.67.
    record[u"Trvani"_s] = QString::number(hours, 'f', 2).toDouble();
    record.post();
}

} // namespace maintenance::performed
