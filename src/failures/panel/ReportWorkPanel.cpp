/*
 * Starts, interrupts and ends work on the repair of one failure report. start asks its questions
 * first, then joins the worker to the report's unfinished repair, makes a new one through
 * createRepair, or hands several planned repairs back as a choice that recordPlanned later writes.
 * interrupt closes the worker's own open rows, and end hands the repair to MultiDayEnd with checks
 * and follow-up steps picked by installation. The writes of a start or an interrupt share one
 * SaveScope inside runShowingErrors, so a failing step shows its error, gives false and leaves
 * nothing half written.
 */
#include "failures/panel/ReportWorkPanel.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/ReadOnlyMode.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdmzak/MaintenanceFilterOff.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "maintenance/entry/save/MtbfDowntime.h"
#include "maintenance/workpanel/EndChecks.h"
#include "maintenance/workpanel/WorkerIdentity.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using maintenance::workpanel::RecordKey;
using maintenance::workpanel::WorkerIdentity;
using maintenance::workpanel::WorkRows;

namespace failures::panel {

namespace {

const QString lineBreak = u"\r\n"_s;
// The TypRes value of a report whose work has begun. markWorkStarted also compares against it,
// which keeps a repeated start from adding the same change to the text again.
const QString workStarted = u"ZahPra"_s;
// The placeholders take RecordKey::values() in the order machine, kind, number. When a statement
// has other parameters, as in completeFailure, the key values must follow those of the SET part.
const QString recordWhere = u"EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s;

core::modules::TDM &tdm(core::AppContext &context)
{
    return context.modules->get<core::modules::TDM>();
}

} // namespace

// The two rules are read independently, so both flags can be true. end tests a before b, and a
// then decides which checks run.
PanelInstallations PanelInstallations::of(core::AppContext &context)
{
    using core::modules::tdm2::installationRule;
    return {installationRule(tdm(context), u"WorkPanel/InstallationA"_s),
            installationRule(tdm(context), u"WorkPanel/InstallationB"_s)};
}

ReportWorkPanel::ReportWorkPanel(core::AppContext &context, PanelInstallations installations)
    : m_context(context)
    , m_installations(installations)
    , m_repair(*context.modules, installations.a)
    , m_rows(context.connection, context.clock)
{
}

QString ReportWorkPanel::noRepairText(qint64 report)
{
    return tr("Žádná nedokončená oprava k hlášení č.") + QString::number(report);
}

QString ReportWorkPanel::missingPersonalKindText()
{
    return tr("Osobní kód opravy není v uživ.parametrech zadán!!!");
}

QString ReportWorkPanel::unsavedReportText()
{
    return tr("Nejprve uložte rozpracované hlášení!");
}

// Only asks and never writes. With no open row it answers true and leaves close empty; with one
// row the user decides, and a yes puts that row into close for the later transaction to end; with
// two or more it refuses and names the first record in started.elsewhere.
bool ReportWorkPanel::settleOthers(quint32 worker, std::optional<WorkRows::OpenRow> &close,
                                   Started &started)
{
    const std::vector<WorkRows::OpenRow> open = m_rows.openRows(worker);
    if (open.empty())
        return true;
    const WorkRows::OpenRow &first = open.front();
    const QString row = tr("Oprava:") + u' ' + first.record.machine + u'/' + first.record.kind
        + u'/' + QString::number(first.record.pc) + lineBreak + tr("Čas od:") + u' '
        + first.from.toString(u"hh:mm"_s);
    // The caller can carry just one row to close, so two or more open rows are refused without a
    // question. The message shows the first of them.
    if (open.size() >= 2) {
        m_context.prompt.message(tr("Máte započaté jiné nedokončené práce. Nelze.") + lineBreak
                                     + row,
                                 core::Prompt::Icon::Information);
        started.elsewhere = first.record;
        return false;
    }
    if (!m_context.prompt.confirm(tr("Máte započatou jinou nedokončenou práci.") + lineBreak + row
                                  + lineBreak
                                  + tr("Chcete přerušit tuto vaší předchozí práci a začít novou?")))
        return false;
    // The row is copied out here because first refers into the local vector, which is gone once
    // the method returns.
    close = first;
    return true;
}

// Must run inside the caller's transaction, as it opens none. A report neither resolved nor
// postponed gets a signed entry and the new state; one already resolved or postponed gets only a
// change of type, and only if the type differs. A second start on the same report finds Odsunuto
// true and TypRes "ZahPra" and so writes nothing.
void ReportWorkPanel::markWorkStarted(qint64 report)
{
    core::db::Connection &db = m_context.connection;
    QSqlQuery row = db.exec(
        u"SELECT Vyrizeno, Odsunuto, TypRes, Popis FROM Hlaseni WHERE PorHlas = ?"_s, {report});
    if (!row.next())
        return;
    const bool resolved = row.value(0).toBool();
    const bool postponed = row.value(1).toBool();
    const QString type = row.value(2).toString();
    QString text = row.value(3).toString();
    // The four values are copied out before this, since the query can no longer be read after
    // finish. It also frees the result before more statements run on the same connection.
    row.finish();
    auto &dm = tdm(m_context);
    if (!resolved && !postponed) {
        const QDateTime now = m_context.clock.now();
        const QString fullName =
            db.scalar(u"SELECT CELEJMENO FROM Uis WHERE KODUIS = ?"_s, {dm.loggedUserCode()})
                .toString();
        text += u"\n\r"_s + u"------------------- "_s + core::data::formatDateTime(now) + u", "_s
            + dm.loggedUserName() + u'(' + fullName + u") "_s + tr("[Zahájení práce]")
            + u" -------------------"_s;
        // Odsunuto becomes true here, so a later call takes the other branch and does not add the
        // signed entry twice. Popis is written whole, with the earlier text in front of the new
        // entry.
        db.exec(u"UPDATE Hlaseni SET Odsunuto = ?, KdyVyr = ?, KdoVyr = ?, Popis = ?, TypRes = ? "
                "WHERE PorHlas = ?"_s,
                {true, now, dm.loggedUserName(), text, workStarted, report});
    } else if (type != workStarted) {
        // The old type goes into the text before TypRes is overwritten, because nothing else in
        // this update keeps it.
        text += u"\n\r"_s + tr("Změna Typu řešení z : ") + type + tr(" na : ") + workStarted;
        db.exec(u"UPDATE Hlaseni SET Popis = ?, TypRes = ? WHERE PorHlas = ?"_s,
                {text, workStarted, report});
    }
}

// Called after the commit, so the answer cannot undo the recorded work. Installation a just shows
// the lines; elsewhere a Yes logs the worker off and returns true, and any other answer leaves him
// logged on.
bool ReportWorkPanel::confirmAndMaybeLogOff(const QString &lines, WorkerIdentity &worker)
{
    if (m_installations.a) {
        m_context.prompt.message(lines, core::Prompt::Icon::Information);
        return false;
    }
    if (m_context.prompt.ask(lines + lineBreak
                                 + tr("Chcete se odhlásit pro možnost přihlášení dalšího "
                                      "pracovníka?"),
                             core::Prompt::Buttons::YesNo, core::Prompt::Icon::Information)
        != core::Prompt::Answer::Yes)
        return false;
    worker.logOff();
    return true;
}

// Makes the report's repair or joins one that appeared in the meantime, all in one transaction.
// The answer is false when a step threw; the error has then already been shown.
bool ReportWorkPanel::createRepair(qint64 report, const QString &kind,
                                   const std::optional<PlannedRepair> &plan, WorkerIdentity &worker,
                                   const std::optional<WorkRows::OpenRow> &close, bool markStarted)
{
    // One moment serves the whole action: the stretch being closed ends at the same time as the
    // new one begins, without a gap or an overlap.
    const QDateTime now = m_rows.now();
    // The new repair is opened in the maintenance register, whose filter
    // could hide it.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // This runs in a runShowingErrors of its own and its result is dropped, so a failure to
        // switch the filter off is shown but does not stop the repair from being made.
        core::modules::tdmzak::switchOffMaintenanceFilter(*m_context.modules);
    });
    return core::data::runShowingErrors(&m_context.prompt, [&] {
        // Declared before the scope and therefore destroyed after it: the tables stay writable
        // until the transaction has ended, also when an exception leaves the block.
        const core::data::ReadOnlyLift lift(m_context.readOnly);
        core::db::SaveScope scope(m_context.connection);
        const QString machine =
            m_context.connection
                .scalar(u"SELECT EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s, {report})
                .toString();
        // Two workstations making the report's first repair at once: the
        // second waits here and then works on the repair the first made.
        core::services::MaintenanceRecordNumber(scope).lock(machine);
        m_rows.lockWorker(worker.worker());
        if (close)
            m_rows.close(*close, now, WorkRows::Closing::Start);
        // Looked up again under the lock, because start's own look was made before the user
        // answered the questions. A repair found now is joined and no second one is made.
        if (const std::optional<RecordKey> made = m_repair.unfinishedRepair(report)) {
            const QString profession = m_repair.professionFor(*made, worker.profession(), now);
            // A worker who already has a row at this time gets no duplicate. Unlike start, this
            // path gives no message about it and carries on to the commit.
            if (!m_rows.hasRowAt(*made, worker.worker(), now))
                m_rows.open(*made, worker.worker(), profession, now);
        } else {
            // create opens the worker's row itself, so this branch has no call of m_rows.open.
            m_repair.create(report, kind, plan, {worker.worker(), worker.profession()}, now);
            // The plan row goes in the same transaction as the new record, so a failure in either
            // leaves the repair still planned.
            if (plan)
                m_repair.removeFromPlan(*plan);
        }
        if (m_afterWorkerRow)
            m_afterWorkerRow();
        if (markStarted)
            markWorkStarted(report);
        scope.commit();
    });
}

// Tries the cases in a fixed order: an unfinished repair, then no planned repair, then exactly
// one, then several. written becomes true only after a commit that recorded the worker or the
// repair; each refusal returns with it false.
ReportWorkPanel::Started ReportWorkPanel::start(qint64 report, WorkerIdentity &worker)
{
    Started started;
    core::Prompt &prompt = m_context.prompt;
    const std::optional<RecordKey> unfinished = m_repair.unfinishedRepair(report);
    // The question comes only when the report has records and none of them is unfinished. An
    // unfinished repair is joined without asking.
    if (!unfinished && m_repair.hasRecords(report)
        && !prompt.confirm(tr("Na toto hlášení je již zapsaná a ukončená oprava.") + lineBreak
                           + tr("Opravdu chcete zapsat další opravu?")))
        return started;
    std::optional<WorkRows::OpenRow> close;
    // From here on close may hold a row the user agreed to interrupt. It is not closed until a
    // transaction below does so.
    if (!settleOthers(worker.worker(), close, started))
        return started;
    const QString machine =
        m_context.connection.scalar(u"SELECT EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s, {report})
            .toString();
    const QString newWorker = tr("Jste nově veden jako pracovník opravy u hlášení č. ")
        + QString::number(report) + u' ' + tr("na stroji evid.č.") + u' ' + machine;

    if (unfinished) {
        const QDateTime now = m_rows.now();
        // Kept outside the lambda so that the message about it can wait until the transaction is
        // over; no dialog is shown while the worker is locked.
        bool sameMinute = false;
        const bool ran = core::data::runShowingErrors(&prompt, [&] {
            const core::data::ReadOnlyLift lift(m_context.readOnly);
            core::db::SaveScope scope(m_context.connection);
            m_rows.lockWorker(worker.worker());
            if (close)
                m_rows.close(*close, now, WorkRows::Closing::Start);
            sameMinute = m_rows.hasRowAt(*unfinished, worker.worker(), now);
            if (!sameMinute) {
                // professionFor may add a missing profession to the record, so it belongs inside
                // the transaction and before the row that is entered under that profession.
                const QString profession =
                    m_repair.professionFor(*unfinished, worker.profession(), now);
                m_rows.open(*unfinished, worker.worker(), profession, now);
                if (m_afterWorkerRow)
                    m_afterWorkerRow();
                markWorkStarted(report);
            }
            scope.commit();
        });
        if (!ran)
            return started;
        if (sameMinute) {
            prompt.message(tr("Nelze, v tento čas již máte zapsanou práci!"),
                           core::Prompt::Icon::Information);
            return started;
        }
        started.written = true;
        confirmAndMaybeLogOff(newWorker, worker);
        return started;
    }

    const std::vector<PlannedRepair> planned = m_repair.plannedRepairs(report);
    if (planned.empty()) {
        // Installation a skips the question and goes straight to the repair. Elsewhere any answer
        // but Yes makes no repair, yet the report is still marked as work started in a small
        // transaction of its own, and written stays false.
        if (!m_installations.a
            && prompt.ask(tr("Chcete zapsat novou nedokončenou opravu k hlášení č.")
                          + QString::number(report) + u" ?"_s)
                != core::Prompt::Answer::Yes) {
            core::data::runShowingErrors(&prompt, [&] {
                const core::data::ReadOnlyLift lift(m_context.readOnly);
                core::db::SaveScope scope(m_context.connection);
                markWorkStarted(report);
                scope.commit();
            });
            return started;
        }
        const QString kind = m_repair.personalKind();
        // The new repair needs a kind, so an empty personal kind stops the start before anything
        // is written.
        if (kind.isEmpty()) {
            prompt.warning(missingPersonalKindText());
            return started;
        }
        if (!createRepair(report, kind, std::nullopt, worker, close, true))
            return started;
        started.written = true;
        confirmAndMaybeLogOff(tr("Oprava zapsána.") + lineBreak + newWorker, worker);
        return started;
    }
    if (planned.size() == 1) {
        if (prompt.ask(tr("V plánu již existuje oprava [") + planned.front().kind
                       + tr("] s daným hlášením č.") + QString::number(report) + lineBreak
                       + tr("Chcete nyní provést zápis této opravy?"))
            == core::Prompt::Answer::No)
            return started;
        // close is not handed over: recordPlanned reads the worker's open rows again, because it
        // can also be called later, after the user has picked from a list.
        started.written = recordPlanned(report, planned.front(), worker);
        return started;
    }
    prompt.message(tr("V plánu již existují opravy [") + QString::number(planned.size())
                       + tr("] s daným hlášením č.") + QString::number(report) + lineBreak
                       + tr("Vyberte požadovanou opravu ze seznamu."),
                   core::Prompt::Icon::Information);
    // Nothing has been written at this point. The caller lets the user pick one entry and passes
    // it to recordPlanned.
    started.choice = planned;
    return started;
}

bool ReportWorkPanel::recordPlanned(qint64 report, const PlannedRepair &plan,
                                    WorkerIdentity &worker)
{
    core::Prompt &prompt = m_context.prompt;
    // The start asked about the one stretch running elsewhere already.
    std::optional<WorkRows::OpenRow> close;
    const std::vector<WorkRows::OpenRow> open = m_rows.openRows(worker.worker());
    // More rows may have been opened since start asked. settleOthers is called here for its
    // refusal message; with two or more rows it asks nothing, and the filled refused is dropped.
    if (open.size() >= 2) {
        Started refused;
        settleOthers(worker.worker(), close, refused);
        return false;
    }
    if (open.size() == 1)
        close = open.front();
    // The last argument is false, so this path does not call markWorkStarted. On failure the user
    // sees the error itself first and then the warning below.
    if (!createRepair(report, plan.kind, plan, worker, close, false)) {
        prompt.warning(tr("Opravu z plánu se nepodařilo zapsat!"));
        return false;
    }
    const QString machine =
        m_context.connection.scalar(u"SELECT EvidCislo FROM Hlaseni WHERE PorHlas = ?"_s, {report})
            .toString();
    confirmAndMaybeLogOff(tr("Oprava byla zapsána a vymazána z plánu i ze záložky oprav stroje.")
                              + lineBreak + tr("Jste nově veden jako pracovník opravy [")
                              + plan.kind + tr("] u hlášení č.") + u' ' + QString::number(report)
                              + u' ' + tr("na stroji evid.č.") + u' ' + machine,
                          worker);
    return true;
}

// Ends the worker's own stretches on the repair and leaves the repair unfinished and the rows of
// other workers open. Without a repair, or without an open row of his, it gives a message and
// writes nothing.
void ReportWorkPanel::interrupt(qint64 report, quint32 worker)
{
    core::Prompt &prompt = m_context.prompt;
    const std::optional<RecordKey> repair = m_repair.unfinishedRepair(report);
    if (!repair) {
        prompt.message(noRepairText(report), core::Prompt::Icon::Information);
        return;
    }
    std::vector<WorkRows::OpenRow> mine;
    // openRowsOn covers all workers on the repair, hence the filter by number. One worker can have
    // several open rows, and they all get the same end time.
    for (const WorkRows::OpenRow &row : m_rows.openRowsOn(*repair))
        if (row.worker == worker)
            mine.push_back(row);
    if (mine.empty()) {
        prompt.message(tr("Na této opravě nemáte žádnou započatou práci k přerušení"),
                       core::Prompt::Icon::Information);
        return;
    }
    const QDateTime now = m_rows.now();
    const bool ran = core::data::runShowingErrors(&prompt, [&] {
        const core::data::ReadOnlyLift lift(m_context.readOnly);
        core::db::SaveScope scope(m_context.connection);
        for (const WorkRows::OpenRow &row : mine)
            m_rows.close(row, now, WorkRows::Closing::Interrupt);
        // Must follow the closing of the rows, since the hours are taken from the work rows and
        // the costs from those hours. A failure here also takes back the closings.
        m_repair.recompute(*repair);
        scope.commit();
    });
    if (!ran)
        return;
    // One message is shown for each closed row, so two rows give two messages.
    for (size_t i = 0; i < mine.size(); ++i)
        prompt.message(tr("Na této opravě bylo zapsáno přerušení vaší započaté práce"),
                       core::Prompt::Icon::Information);
}

// Asks in order and stops at the first result; an empty answer lets the end go on. A type holding
// only spaces counts as missing, and one blank among the five is enough.
std::optional<ReportWorkPanel::Outcome> ReportWorkPanel::checksB(const RecordKey &repair)
{
    core::db::Connection &db = m_context.connection;
    core::Prompt &prompt = m_context.prompt;
    QSqlQuery types = db.exec(u"SELECT TypOpr1, TypOpr2, TypOpr3, TypOpr4, TypOpr5 FROM Udrzby "
                              "WHERE "_s
                                  + recordWhere,
                              repair.values());
    if (types.next())
        for (int i = 0; i < 5; ++i)
            if (types.value(i).toString().trimmed().isEmpty()) {
                prompt.message(tr("Vyplňte Typ opravy 1-5"), core::Prompt::Icon::Information);
                return Outcome::FieldsMissing;
            }
    types.finish();
    // UdrzbyMat names the key columns differently, so recordWhere does not fit, though the values
    // keep their order. The question is asked only when the repair has no material row; a no moves
    // on to the note.
    if (!db.exec(u"SELECT 1 FROM UdrzbyMat WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s,
                 repair.values())
             .next()
        && prompt.confirm(tr("Použil jste náhradní díl?")))
        return Outcome::MaterialWanted;
    if (prompt.confirm(tr("Přidat poznámku?")))
        return Outcome::NoteWanted;
    return std::nullopt;
}

// The machine stood from the report's time to the repair's end.
void ReportWorkPanel::completeFailure(const RecordKey &repair, qint64 report)
{
    core::db::Connection &db = m_context.connection;
    const QDateTime reported =
        db.scalar(u"SELECT Kdy FROM Hlaseni WHERE PorHlas = ?"_s, {report}).toDateTime();
    QSqlQuery end =
        db.exec(u"SELECT DatKonec, Konec FROM Udrzby WHERE "_s + recordWhere, repair.values());
    // Without a valid report time or without the record there is no span to compute, and the
    // downtime columns stay as they are.
    if (!reported.isValid() || !end.next())
        return;
    const QDate endDay = end.value(0).toDateTime().date();
    // A missing end time counts as midnight at the start of the end day. A report from 22:15 with
    // an end on the next day then gives 1.75 hours; with an end time of 06:45 it gives 8.5.
    const QTime endTime = end.value(1).isNull() ? QTime(0, 0) : end.value(1).toTime();
    end.finish();
    // Rebuilt from hour, minute and second to drop the milliseconds, so the stored start and the
    // computed hours rest on the same whole seconds.
    const QTime from(reported.time().hour(), reported.time().minute(), reported.time().second());
    // Rounded to two decimals by way of text: 20 minutes are 1200 seconds, or 0.333... hours, and
    // are stored as 0.33.
    const double hours =
        QString::number(
            QDateTime(reported.date(), from).secsTo(QDateTime(endDay, endTime)) / 3600.0, 'f', 2)
            .toDouble();
    db.exec(u"UPDATE Udrzby SET TypProstoje = ?, DatZacatekP = ?, ZacatekP = ?, DatKonecP = ?, "
            "KonecP = ?, Prostoj = ? WHERE "_s
                + recordWhere,
            QVariantList{u"POR"_s, reported.date().startOfDay(), from, endDay.startOfDay(), endTime,
                         hours}
                + repair.values());
}

// Finds the unfinished repair and leaves the ending to MultiDayEnd, which gets the texts and the
// steps that differ here. Without such a repair the result is Stopped and nothing is written.
ReportWorkPanel::Outcome ReportWorkPanel::end(qint64 report, quint32 worker)
{
    const std::optional<RecordKey> repair = m_repair.unfinishedRepair(report);
    if (!repair) {
        m_context.prompt.message(noRepairText(report), core::Prompt::Icon::Information);
        return Outcome::Stopped;
    }
    using maintenance::workpanel::MultiDayEnd;
    MultiDayEnd::Variant variant;
    variant.notFound = tr("Oprava nenalezena!");
    variant.notWorker = tr("Na opravě nejste přihlášen jako pracovník!") + lineBreak
        + tr("Opravdu chcete ukončit tuto opravu?");
    variant.endQuestion = tr("Opravdu chcete ukončit opravu?");
    variant.othersLine = tr("Na opravu jsou přihlášeni další pracovníci:");
    variant.finished = tr("Oprava ukončena a hlášení vyřízeno");
    variant.refreshesMachine = false;
    if (m_installations.a) {
        variant.checks = [this](const RecordKey &) -> std::optional<Outcome> {
            maintenance::workpanel::EndChecks checks(*m_context.modules, m_context.prompt,
                                                     m_context.clock);
            // Missing fields give an outcome that halts the end; an empty optional lets it
            // continue.
            if (!checks.requiredFields())
                return Outcome::FieldsMissing;
            return std::nullopt;
        };
        const QString type =
            m_context.connection
                .scalar(u"SELECT TypHlas FROM Hlaseni WHERE PorHlas = ?"_s, {report})
                .toString();
        // Case and surrounding spaces do not matter, so " Porucha" matches. Reports of any other
        // type get neither the downtime columns nor the step after the commit.
        if (type.trimmed().toUpper() == u"PORUCHA"_s) {
            variant.completing = [this, report](const RecordKey &key) {
                completeFailure(key, report);
            };
            variant.afterCommit = [this](const RecordKey &key) {
                core::data::runShowingErrors(&m_context.prompt, [&] {
                    core::data::TableDataset &records = tdm(m_context).fftUdrzbyAll;
                    // The repair was changed by direct SQL, so the dataset is reloaded before the
                    // search. ZapisProstojeMTBF is given no key; the dataset is placed on the
                    // finished repair first, and the call is left out when the record is not
                    // found.
                    records.refresh();
                    if (records.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s, key.values()))
                        maintenance::entry::MtbfDowntime(*m_context.modules, m_context.prompt)
                            .ZapisProstojeMTBF();
                });
            };
        }
    } else if (m_installations.b) {
        variant.checks = [this](const RecordKey &key) { return checksB(key); };
    } else {
        // Neither installation applies: the check lets every repair through, and variant.checks
        // still holds something that can be called.
        variant.checks = [](const RecordKey &) -> std::optional<Outcome> { return std::nullopt; };
    }
    return MultiDayEnd(m_context, m_installations.a, std::move(variant)).run(*repair, worker);
}

} // namespace failures::panel
