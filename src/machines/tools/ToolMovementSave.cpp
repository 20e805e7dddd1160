/*
 * Saves the tool movement held by an inserting cursor. run() refuses, asks and checks before it
 * changes anything, then stamps the cursor and hands it to write(), which makes the database
 * changes in one SaveScope. write() also fills the stored movement, which run() uses after the
 * commit for the store-return rules in a second scope. Errors leave write() as exceptions and
 * become a Result in run(). Messages about the planning and the refresh of the lists wait until
 * the commit is done.
 */
#include "machines/tools/ToolMovementSave.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMrep.h"
#include "core/modules/tdm2/InstallationRule.h"
#include "core/modules/tdmdiag/ToolMovementFields.h"
#include "core/schema/tables/IndexKeys.h"
#include "machines/tools/ToolMovementLog.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines::tools {

namespace {

const QString lineBreak = u"\n\r"_s;

QString toolKey()
{
    return core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0);
}

} // namespace

ToolMovementSave::ToolMovementSave(core::data::DataModules &modules, core::Prompt &prompt,
                                   const ToolMovementLog &log)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_log(log)
{
}

// Rounded to hundredths of an hour: from 22:00 to 6:20 the next day is 8.3333 hours and gives
// 8.33. A movement dated before the previous one gives a negative number.
std::optional<double> ToolMovementSave::hoursSince(const QDateTime &previous, const QDate &day,
                                                   const QTime &time)
{
    // 30 December 1899 is day zero of OLE dates, so a date stored as zero counts as no previous
    // movement.
    if (!previous.isValid() || previous.date() <= QDate(1899, 12, 30))
        return std::nullopt;
    // A missing time means midnight. write() builds the tool's DatCasPoh by the same rule, and
    // that value is the previous moment of the next movement.
    const QDateTime moved(day, time.isValid() ? time : QTime(0, 0));
    const double hours = double(previous.secsTo(moved)) / 3600.0;
    return std::round(hours * 100.0) / 100.0;
}

void ToolMovementSave::enter(Step step) const
{
    if (m_stepHook)
        m_stepHook(step);
}

// An unknown number gives a Tool with found false and an empty state; the caller decides what that
// means.
ToolMovementSave::Tool ToolMovementSave::readTool(const QString &number) const
{
    const auto row = m_modules.context().connection.select(
        u"SELECT Stav, DatCasPoh FROM Stroje WHERE "_s + toolKey(), {number});
    Tool tool;
    if (row->next()) {
        tool.found = true;
        tool.state = row->value(0).toString();
        tool.lastMove = row->value(1).toDateTime();
    }
    return tool;
}

// Compares the new state with the one the tool has before this save. It runs before the test for a
// missing tool, whose empty state matches neither comparison, so such a tool can still be stopped
// here for a repair without a kind.
bool ToolMovementSave::passesChecks(const core::data::TableDataset &movement, const Tool &tool)
{
    const QString state = movement[u"Stav"_s].asString();
    if (state == u"Udrzba"_s && tool.state == u"Udrzba"_s) {
        m_prompt.warning(
            tr("Aktuální Stav nástroje ÚDRŽBA je shodný se zapisovaným pohybem.", "IDS_20")
            + lineBreak + tr("Pohyb ÚDRŽBA nelze zapsat!", "IDS_21"));
        return false;
    }
    // A repair of a tool that is already in repair is accepted.
    m_log.write(u"2.Kontrola 1 OK"_s);
    m_log.write(u"3.Kontrola 2 OK"_s);
    if (state == u"Po oprave"_s && tool.state == u"Po oprave"_s) {
        m_prompt.warning(
            tr("Aktuální Stav nástroje PO OPRAVĚ je shodný se zapisovaným pohybem.", "IDS_28")
            + lineBreak + tr("Pohyb PO OPRAVĚ nelze zapsat!", "IDS_29"));
        return false;
    }
    m_log.write(u"4.Kontrola 3 OK"_s);
    // Without a kind assignAndPlan() would plan nothing, and the repair would be stored without a
    // plan item.
    if (state == u"Oprava"_s && movement[u"DruhOpravy"_s].asString().isEmpty()) {
        m_prompt.warning(tr("Není vyplněn Druh opravy! Vyplňte a uložte znovu.", "IDS_31"));
        return false;
    }
    m_log.write(u"5.Kontrola 4 OK"_s);
    return true;
}

ToolMovementSave::Result ToolMovementSave::run(core::data::TableDataset &movement)
{
    auto &dm = m_modules.get<core::modules::TDM>();
    core::db::Connection &db = m_modules.context().connection;
    // A cursor that is browsing or editing an existing row is refused without a message.
    if (movement.state() != core::data::Dataset::State::Insert)
        return Result::Refused;
    if (core::db::SaveScope::refusesRunning(db, m_prompt))
        return Result::Refused;
    if (!m_prompt.confirm(tr("Chcete opravdu uložit daný pohyb nástroje?", "IDS_15")))
        return Result::Declined;
    const QString state = movement[u"Stav"_s].asString();
    // The number is checked only where the installation rule applies, and before the step log is
    // started, so this refusal leaves no trace in the log.
    if (core::modules::tdm2::installationRule(dm, documentNumberInstallation)
        && !core::modules::tdmdiag::ToolMovementFields::documentNumberAllowed(
            state, movement[u"CDoklPoh"_s].asString())) {
        m_prompt.warning(tr("Nelze!") + u"\r\n"_s + tr("Zadejte hodnotu 1-12"));
        return Result::DocumentNumber;
    }
    const QString number = movement[u"EvidCislo"_s].asString();
    // Taken once, so the log's opening line and the Kdy stamp show the same moment.
    const QDateTime now = m_modules.context().now();
    const QString login = dm.loggedUserName();
    m_log.write(u"--------- začátek OK ---------- "_s + number + u' '
                + QLocale().toString(now.date(), QLocale::ShortFormat) + u' '
                + QLocale().toString(now.time(), QLocale::LongFormat) + u' ' + login);
    const Tool tool = readTool(number);
    if (!passesChecks(movement, tool))
        return Result::Refused;
    // Set on the cursor before write(), so the stamps are stored by its post and are also among
    // the values put back after a rollback.
    movement[u"Kdy"_s] = now;
    movement[u"Kdo"_s] = login;
    if (!tool.found) {
        m_log.write(u"xxx.Karta nenalezena, ukončení zápisu - "_s + number);
        m_prompt.message(tr("Karta nenalezena! ") + number, core::Prompt::Icon::None);
        return Result::Refused;
    }
    const QDate day = movement[u"DatPoh"_s].asDateTime().date();
    const QTime time = movement[u"CasPoh"_s].asTime();
    // Without a previous movement MinDatCasPoh and Trvani are left as they are, not set to zero.
    if (const std::optional<double> hours = hoursSince(tool.lastMove, day, time)) {
        movement[u"MinDatCasPoh"_s] = tool.lastMove;
        movement[u"Trvani"_s] = *hours;
    }
    m_log.write(u"6.Karta stroje nalezena - "_s + number);

    RepairFromMovement planning(m_modules, m_log);
    RepairFromMovement::Movement stored;
    RepairFromMovement::Outcome planned = RepairFromMovement::Outcome::Nothing;
    try {
        planned = write(movement, planning, stored);
    } catch (const core::data::Abort &) {
        // An Abort ends the save without a message here; other exceptions are shown below.
        return Result::Failed;
    } catch (const std::exception &) {
        // Held as a pointer so that runShowingErrors() can meet the original exception with its
        // own type. Whatever still comes out of it is shown as plain text with the tool number.
        const std::exception_ptr failure = std::current_exception();
        try {
            core::data::runShowingErrors(&m_prompt, [failure] { std::rethrow_exception(failure); });
        } catch (const std::exception &other) {
            m_prompt.error(QString::fromUtf8(other.what()) + u' ' + number);
        }
        return Result::Failed;
    }
    planning.tell(planned, m_prompt);
    m_log.write(u"konec a OK"_s);
    m_log.write(u"konec b OK"_s);
    refreshLists();
    m_log.write(u"konec c OK"_s);
    m_log.write(u"--------- KONEC OK ----------"_s);
    m_log.write(u" "_s);

    // Runs in a scope of its own after the movement is committed, so a failure here cannot take
    // the movement back.
    if (core::modules::tdm2::installationRule(dm, documentNumberInstallation)
        && stored.state == u"Sklad"_s) {
        core::data::runShowingErrors(&m_prompt, [&] {
            core::db::SaveScope scope(
                db, core::data::rereadCursors({&m_modules.get<core::modules::TDM>().fftPlan}));
            RepairFromMovement::Outcome returned = RepairFromMovement::Outcome::Nothing;
            const std::optional<QString> notice = planning.storeReturn(stored, &returned);
            // Committed before the messages, so no transaction stays open while the user reads
            // them.
            scope.commit();
            planning.tell(returned, m_prompt);
            if (notice)
                m_prompt.message(*notice, core::Prompt::Icon::Information);
        });
    }
    return Result::Saved;
}

RepairFromMovement::Outcome ToolMovementSave::write(core::data::TableDataset &movement,
                                                    RepairFromMovement &planning,
                                                    RepairFromMovement::Movement &stored)
{
    core::db::Connection &db = m_modules.context().connection;
    const QString number = movement[u"EvidCislo"_s].asString();
    // What the user typed, to start the entry again should the writes fail.
    QVariantMap typed;
    // Calculated fields are derived and PorPoh comes from the database, so neither is put back.
    // Nulls need no restoring in a fresh entry.
    for (int i = 0; i < movement.fieldCount(); ++i) {
        const core::data::Field &field = movement.fieldAt(i);
        if (!field.isCalculated() && field.name() != u"PorPoh"_s && !field.isNull())
            typed.insert(field.name(), field.value());
    }
    core::data::TableDataset &plan = m_modules.get<core::modules::TDM>().fftPlan;
    // The undo handler keeps its own copy of the typed values but refers to both cursors, which
    // must outlive the scope.
    core::db::SaveScope scope(db, [&movement, &plan, typed] {
        core::data::rereadAfterRollback({&plan});
        try {
            // If the post itself failed, the entry is still being edited and has to be cancelled.
            // If a later step failed, the cursor already shows a posted row that no longer exists,
            // and the refresh drops it before the new entry starts.
            if (movement.isEditing())
                movement.cancel();
            movement.refresh();
            movement.append();
            for (auto it = typed.begin(); it != typed.end(); ++it)
                movement[it.key()].setValue(it.value());
        } catch (const std::exception &) {
            // The failure that brought us here is the one to tell.
        }
    });
    enter(ToolState);
    const QDate day = movement[u"DatPoh"_s].asDateTime().date();
    const QTime time = movement[u"CasPoh"_s].asTime();
    const QDateTime moved(day, time.isValid() ? time : QTime(0, 0));
    db.exec(u"UPDATE Stroje SET DatCasPoh = ?, Stav = ?, KodStav = ?, PripojenK = ? WHERE "_s
                + toolKey(),
            {moved, movement[u"Stav"_s].value(), movement[u"KodStav"_s].value(),
             movement[u"PripojenK"_s].value(), number});
    enter(Movement);
    movement.post();
    m_log.write(u"7.zápis PohNastrAll OK - "_s + number);
    enter(MovementNumber);
    // The number the database gave the row just stored.
    const QVariant porPoh = movement[u"PorPoh"_s].value();
    // A second update of the tool, because the number exists only after the post.
    db.exec(u"UPDATE Stroje SET PorPohybu = ? WHERE "_s + toolKey(), {porPoh, number});
    m_log.write(u"8.zápis PorPoh do Stroje OK - "_s + number);
    enter(Repair);
    // The values follow the order of the fields in RepairFromMovement::Movement. The date goes to
    // the planning at midnight, while DatCasPoh above keeps the time.
    stored = {number,
              QDateTime(day, QTime(0, 0)),
              movement[u"StavDg"_s].value(),
              movement[u"DruhOpravy"_s].asString(),
              porPoh,
              movement[u"PorHlas"_s].value(),
              movement[u"Stav"_s].asString(),
              movement[u"MinStav"_s].asString()};
    // Joins this scope: an exception from the planning also undoes the tool's state and the
    // movement.
    const RepairFromMovement::Outcome planned = planning.assignAndPlan(stored);
    enter(Commit);
    scope.commit();
    return planned;
}

void ToolMovementSave::refreshLists() const
{
    auto &dm = m_modules.get<core::modules::TDM>();
    auto &diag = m_modules.get<core::modules::TDMdiag>();
    // Closed lists stay closed, and a list being edited is skipped so that its unsaved input is
    // kept.
    for (core::data::TableDataset *list :
         {&dm.fftStroje, &m_modules.get<core::modules::TDMrep>().fftStrojeAll, &dm.fftPlan,
          &dm.fftPlanDetail, &diag.fftPohNastr})
        if (list->isActive() && !list->isEditing())
            list->refresh();
    if (diag.fftPohNastr.isActive())
        diag.fftPohNastr.last();
}

} // namespace machines::tools
