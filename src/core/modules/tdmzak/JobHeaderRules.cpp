/*
 * Hooks the rules of job headers onto fftZakH. The constructor ties field changes and edit or
 * delete checks to the dataset's events, while beforePost and afterPost go to JobSave, which runs
 * them around a save. A new job first shows a provisional number; the final one is assigned in
 * beforePost, and afterPost completes what needs the stored record. Two members carry a value
 * between steps: m_shownNumber from newJob to beforePost, and m_checkBefore from the validation of
 * DatKontr to its change.
 */
#include "core/modules/tdmzak/JobHeaderRules.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetError.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/modules/tdm2/WeekDayField.h"
#include "core/modules/tdmzak/ClosedJobGuard.h"
#include "core/modules/tdmzak/JobNumbering.h"
#include "core/modules/tdmzak/JobRecords.h"
#include "core/modules/tdmzak/JobRollUps.h"
#include "core/modules/tdmzak/JobSave.h"
#include "core/modules/tdmzak/JobScreens.h"

#include <QLocale>
#include <QSqlQuery>

namespace core::modules::tdmzak {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

JobHeaderRules::JobHeaderRules(TDMzak &dm, JobNumbering &numbering, tdm::LookupSources &lookUps)
    : m_dm(dm)
    , m_numbering(numbering)
{
    data::TableDataset &jobs = dm.fftZakH;
    jobs.setIdentificationFields(u"PCisZak;NazevZak"_s);
    addFields(lookUps);
    jobs.events.onNewRecord += [this](Dataset &job) { newJob(job); };
    jobs.events.beforeEdit += [this](Dataset &job) {
        m_dm.guard().check(job[u"CisZak"_s].value());
    };
    jobs.events.beforeDelete += [this](Dataset &job) { beforeDelete(job); };
    m_save = std::make_unique<JobSave>(
        jobs, dm.context().connection, &dm.context().prompt,
        [this](Dataset &job) { beforePost(job); }, [this](Dataset &job) { afterPost(job); },
        std::vector<Dataset *>{&dm.fftZakH, &dm.fftZakR, &dm.fftZakOp, &dm.fftZakVyk,
                               &dm.fftRadyZak});
    // The drawing number follows the job number only while a deadline is set. newJob therefore
    // fills AktTermin before PCisZak; the other way round, a new job would start without its
    // CisVykres.
    jobs[u"PCisZak"_s].onChange += [](Field &number) {
        Dataset &job = number.dataset();
        if (!job[u"AktTermin"_s].isNull())
            job[u"CisVykres"_s] = number.value();
    };
    // Validation comes before the change, so the field still holds the old date here.
    // checkDateChanged needs it for its text and could no longer read it from the field.
    jobs[u"DatKontr"_s].onValidate += [this](Field &date, const QVariant &) {
        m_checkBefore = date.asDate();
    };
    jobs[u"DatKontr"_s].onChange += [this](Field &date) { checkDateChanged(date); };
    // The same pair as for DatKontr: the old piece count is remembered at validation, because
    // rescale runs when the field already holds the new one.
    jobs[u"PocetKs"_s].onValidate += [this](Field &count, const QVariant &) {
        m_dm.rollUps().rememberPieceCount(count);
    };
    jobs[u"PocetKs"_s].onChange += [this](Field &count) { m_dm.rollUps().rescale(count); };
    // 1.5 hours per piece and 4 pieces give a PlanHodinSum of 6. This handler answers only to
    // PlanHodinKs; a changed piece count goes through rescale.
    jobs[u"PlanHodinKs"_s].onChange += [](Field &perPiece) {
        Dataset &job = perPiece.dataset();
        job[u"PlanHodinSum"_s] = perPiece.asFloat() * job[u"PocetKs"_s].asFloat();
    };
}

JobHeaderRules::~JobHeaderRules() = default;

void JobHeaderRules::addFields(tdm::LookupSources &lookUps)
{
    data::TableDataset &jobs = m_dm.fftZakH;
    for (const QString &name :
         {u"calcDenPuv"_s, u"calcDenAkt"_s, u"calcDenKon"_s, u"calcDenKontr"_s})
        jobs.addCalculatedField(name, data::FieldType::String, 10);
    jobs.addCalculatedField(u"calcMesic"_s, data::FieldType::String, 20);
    jobs.addCalculatedField(u"RealHodinKsCalc"_s, data::FieldType::Float);
    jobs.addCalculatedField(u"ProcPlneniCalc"_s, data::FieldType::Float);
    // Each entry names the new field, the table searched, its index, the job's key field and the
    // column shown.
    lookUps.addLookups(
        jobs,
        {{u"ZkratkaHlasLookUp"_s, u"Hlaseni"_s, u"byPorHlas"_s, u"PorHlas"_s, u"ZkratkaHlas"_s},
         {u"VyrizenoHlasCalc"_s, u"Hlaseni"_s, u"byPorHlas"_s, u"PorHlas"_s, u"Vyrizeno"_s},
         {u"TypResHlasCalc"_s, u"Hlaseni"_s, u"byPorHlas"_s, u"PorHlas"_s, u"TypRes"_s},
         {u"NazevRadyZakLookUp"_s, u"RadyZak"_s, u"byDefault"_s, u"IDradyZak"_s, u"Nazev"_s},
         {u"NazevTypZakLookUp"_s, u"TypyZak"_s, u"byDefault"_s, u"TypZak"_s, u"NazevTypZak"_s},
         {u"RozbTyp1LookUp"_s, u"RozbTypZak1"_s, u"byTyp"_s, u"RozbTyp1"_s, u"Nazev"_s},
         {u"RozbTyp2LookUp"_s, u"RozbTypZak2"_s, u"byTyp"_s, u"RozbTyp2"_s, u"Nazev"_s}});
    jobs.events.onCalcFields += [](Dataset &job) {
        job[u"calcDenPuv"_s] = tdm2::weekDayName(job[u"PuvTermin"_s].asDate());
        job[u"calcDenAkt"_s] = tdm2::weekDayName(job[u"AktTermin"_s].asDate());
        job[u"calcDenKon"_s] = tdm2::weekDayName(job[u"DatKon"_s].asDate());
        job[u"calcDenKontr"_s] = tdm2::weekDayName(job[u"DatKontr"_s].asDate());
        const QDate deadline = job[u"AktTermin"_s].asDate();
        // The month name comes from the default locale and the year follows without a space: a
        // deadline in March 2024 gives "March24" in an English locale. Without a deadline the text
        // is empty.
        job[u"calcMesic"_s] = deadline.isValid()
                                  ? QLocale().toString(deadline, u"MMMM"_s)
                                        + deadline.toString(u"yy"_s)
                                  : QString();
        const double pieces = job[u"PocetKs"_s].asFloat();
        const double planned = job[u"PlanHodinSum"_s].asFloat();
        const double real = job[u"RealHodinSum"_s].asFloat();
        // With 3 pieces, 8 planned and 6 real hours this gives 2 hours per piece and 75 percent. A
        // zero divisor leaves the field null, so "not known" stays apart from a real 0.
        job[u"RealHodinKsCalc"_s] = pieces > 0 ? QVariant(real / pieces) : QVariant();
        job[u"ProcPlneniCalc"_s] = planned > 0 ? QVariant(real / planned * 100) : QVariant();
    };
}

void JobHeaderRules::newJob(Dataset &job)
{
    const QDateTime today(m_dm.context().now().date(), QTime(0, 0));
    job[u"DatVyst"_s] = today;
    job[u"AktTermin"_s] = today;
    const TDM &main = m_dm.modules().get<TDM>();
    QString issuer;
    // The issuer is the full name from fftUISall; when that dataset is closed or empty, or the
    // name is blank, the login name stands in.
    if (main.fftUISall.isActive() && !main.fftUISall.isEmpty())
        issuer = main.fftUISall[u"CELEJMENO"_s].asString();
    job[u"KdoVyst"_s] = issuer.isEmpty() ? main.loggedUserName() : issuer;
    const int series = m_dm.AktRadaZak();
    job[u"IDradyZak"_s] = series;
    // Only a preview: composing doesn't advance the counter, so another workstation may be shown
    // the same number. It is kept so that beforePost can tell an untouched number from one typed
    // by the user.
    m_shownNumber = m_numbering.PriradIntCisZak(series);
    job[u"PCisZak"_s] = m_shownNumber;
}

void JobHeaderRules::beforePost(Dataset &job)
{
    if (job.state() == Dataset::State::Insert) {
        // Comes before the numbering, so a refused job never reaches the counter.
        refuseSecondForReport(job);
        // The number is composed again and the counter advanced in the job's
        // own insert transaction: a job another workstation stored meanwhile
        // is seen, and a failed save leaves the counter as it was.
        const QString number = m_numbering.assign(job[u"IDradyZak"_s].asInt());
        const QString shown = job[u"PCisZak"_s].asString();
        // Only a number the user left as shown is replaced. If "15" was shown and another job took
        // it meanwhile, this job gets "16" and the user is told; a number typed over the preview
        // stays, though the counter has advanced. An empty preview is replaced without a message.
        if (shown == m_shownNumber && number != shown) {
            job[u"PCisZak"_s] = number;
            if (!shown.isEmpty())
                m_dm.context().prompt.message(
                    tr("Číslo zakázky %1 mezitím dostala jiná zakázka. Zakázka dostane číslo %2.")
                        .arg(shown, number));
        }
        return;
    }
    // A deadline entered for the first time moves nothing; the rows follow only when one set
    // deadline replaces another.
    if (changedInEdit(job, u"AktTermin"_s) && !job[u"AktTermin"_s].oldValue().isNull())
        moveRows(job);
}

void JobHeaderRules::refuseSecondForReport(const Dataset &job)
{
    // Null, zero and negative values all mean a job without a report, and any number of such jobs
    // may exist.
    const QVariant report = job[u"PorHlas"_s].value();
    if (report.isNull() || report.toLongLong() <= 0)
        return;
    core::db::Connection &connection = m_dm.context().connection;
    // Under the report's row lock, so two workstations never both issue a
    // job for one report; the save's transaction rolls back.
    connection.exec(u"SELECT PorHlas FROM Hlaseni WHERE PorHlas = ?"_s
                        + connection.dialect().lockRowsSql(),
                    {report});
    QSqlQuery other =
        connection.exec(u"SELECT PCisZak FROM ZakH WHERE PorHlas = ? ORDER BY CisZak"_s, {report});
    if (other.next())
        throw core::data::DatasetError(tr("Toto Hlášení už je napojeno na Zakázku č. ")
                                       + other.value(0).toString() + u'\n'
                                       + tr("Nelze pokračovat!"));
}

// The unfinished rows take the new deadline less their lead, in the job's save.
void JobHeaderRules::moveRows(Dataset &job)
{
    // The original deadline is filled only while it is empty. Moves from 10 May to 20 May and then
    // to 30 May leave 10 May in PuvTermin.
    if (job[u"PuvTermin"_s].isNull())
        job[u"PuvTermin"_s] = job[u"AktTermin"_s].oldValue();
    const QDateTime deadline = job[u"AktTermin"_s].asDateTime();
    data::TableDataset &rows = m_dm.fftZakR;
    tdm2::ensureOpen(rows);
    // The walk moves the cursor of the dataset, so the current row is remembered and restored
    // afterwards. An empty dataset has no row to mark.
    const data::Bookmark at = rows.isEmpty() ? data::Bookmark() : rows.bookmark();
    for (rows.first(); !rows.eof(); rows.next()) {
        if (!rows[u"DatKon"_s].isNull())
            continue;
        rows.edit();
        // A deadline of 20 May and a lead of 3 days put the row on 17 May. A row with DatKon set
        // was skipped above and keeps its date.
        rows[u"AktTermin"_s] = deadline.addDays(-rows[u"RelPredstih"_s].asInt());
        rows.post();
    }
    if (!at.isNull())
        rows.gotoBookmark(at);
}

void JobHeaderRules::afterPost(Dataset &job)
{
    // A job left without a visible number takes its internal key. The record is stored by now, so
    // this second post is an edit and doesn't draw on the series counter again.
    if (job[u"PCisZak"_s].asString().isEmpty()) {
        job.edit();
        job[u"PCisZak"_s] = QString::number(job[u"CisZak"_s].asLargeInt());
        job.post();
    }
    if (!job[u"TypZak"_s].asString().isEmpty())
        return;
    db::Connection &connection = m_dm.context().connection;
    // The count is taken from the database, not from fftZakR. As this runs after later saves too,
    // it keeps a job that has rows from getting another one; a job whose rows were all deleted
    // gets a new first row at its next save.
    if (storedValue(connection, u"SELECT COUNT(*) FROM {ZakR} WHERE {CisZak} = ?"_s,
                    {job[u"CisZak"_s].value()})
            .toInt()
        > 0)
        return;
    data::TableDataset &rows = m_dm.fftZakR;
    tdm2::ensureOpen(rows);
    rows.append();
    rows[u"AktTermin"_s] = job[u"AktTermin"_s].value();
    rows[u"PlanHodin"_s] = job[u"PlanHodinSum"_s].value();
    rows[u"PocetKs"_s] = job[u"PocetKs"_s].value();
    rows[u"NazevR"_s] = job[u"NazevZak"_s].value();
    rows[u"Zadavatel"_s] = job[u"Zadavatel"_s].value();
    rows.post();
}

void JobHeaderRules::checkDateChanged(const Field &date)
{
    // The remembered date is taken and cleared in one step, before the early return, so it can't
    // leak into the text of a later change.
    const QDate before = std::exchange(m_checkBefore, QDate());
    if (date.isNull())
        return;
    const QString shown = core::data::formatDate(date.asDate());
    const QString first = before.isValid()
        ? QString(tr("Změna kontroly zakázky ze dne ") + core::data::formatDate(before) + tr(" na ")
                  + shown)
        : QString(tr("Kontrola zakázky dne ") + shown);
    // The note view may be absent; the user is then still asked to say what is to be checked.
    if (tdmzak::JobNoteView *note = m_dm.noteView())
        note->showCheckNote({first, tr("Kontrolovat : ")});
    m_dm.context().prompt.message(tr("Doplňte co se má kontrolovat.") + u"\n\r"_s
                                  + tr("Tlačítkem přidejte text do poznámky zakázky"));
}

// The job goes with all its rows, their operations, reports and material in
// one transaction; a No or a guard on the way keeps every record.
void JobHeaderRules::beforeDelete(Dataset &job)
{
    // While a roll-up or a jobs screen writes itself, the delete passes without check, question or
    // cascade.
    if (m_dm.PrepocetZakBezi)
        return;
    m_dm.guard().check(job[u"CisZak"_s].value());
    m_dm.guard().confirmDelete();
    // The mark has to be a named variable: it is dropped at the end of its scope, so a temporary
    // would end before the first row is removed. While it stands, handlers such as the one for
    // deleted material skip their roll-up.
    const auto cascade = m_dm.guard().cascade();
    JobSave::together(m_dm.context().connection,
                      {&m_dm.fftZakH, &m_dm.fftZakR, &m_dm.fftZakOp, &m_dm.fftZakVyk,
                       &m_dm.nxZakMat},
                      [&] {
                          data::TableDataset &rows = m_dm.fftZakR;
                          tdm2::ensureOpen(rows);
                          rows.refresh();
                          // Each removal shortens the set, so the loop starts from the first row
                          // again instead of stepping on. A row that can't be removed must leave
                          // by an exception, or the loop would not end.
                          while (!rows.isEmpty()) {
                              rows.first();
                              rows.remove();
                          }
                          removeStored(m_dm.tblZakHall, job);
                      });
}

} // namespace core::modules::tdmzak
