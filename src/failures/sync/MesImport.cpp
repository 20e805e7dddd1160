/*
 * Turns the waiting rows of the outside table EXP_FAILURES into resolved reports with their
 * repairs. run reads the rows into memory and passes them one by one to take, which checks the
 * machine, adds unknown report types and workers, then has writeReport make the report and
 * MesRepairWriter the repair, all in one SaveScope. take answers with the STATE that run then
 * writes to the outside row. The outside mark is no part of our transaction, so IDalarmu in the
 * report is what shows that a row was already taken.
 */
#include "failures/sync/MesImport.h"

#include "core/data/DatasetError.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "failures/sync/MesRepairWriter.h"
#include "failures/sync/OutsideReport.h"
#include "failures/sync/RepairSources.h"
#include "failures/terminal/FirstRow.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;
using failures::terminal::firstRow;
using failures::terminal::firstValue;

namespace failures::sync {

namespace {

// The widths of the report's fields the outside values go into.
constexpr int typeWidth = 7;
constexpr int shortTextWidth = 30;

QString withoutLineBreaks(QString text)
{
    return text.remove(u'\r').remove(u'\n');
}

} // namespace

// Filled by position from the SELECT in run, so the fields keep its column order. The description
// and the two times stay QVariant because a NULL in them is tested later.
struct MesImport::Row
{
    qint64 id = 0;
    QString machine;
    QVariant failureType;
    QVariant description;
    QVariant failureTime;
    QVariant createdOn;
    QString persons;

    QString idText() const { return QString::number(id); }
    QString type() const { return failureType.toString().left(typeWidth); }
};

MesImport::MesImport(core::db::Connection &connection, core::data::DataModules &modules,
                     QSqlDatabase outside, User user)
    : m_connection(connection)
    , m_modules(modules)
    , m_outside(std::move(outside))
    , m_user(std::move(user))
{
}

// "7;12;" gives 7 and 12, while "7;;12" stops at the empty middle part. badPart is optional so
// that an empty bad part still differs from none. Numbers listed twice are kept twice, and an
// empty text is a valid list of no workers.
MesImport::Workers MesImport::parseWorkers(const QString &text)
{
    Workers workers;
    if (text.isEmpty())
        return workers;
    QStringList parts = text.split(u';');
    // One semicolon at the end closes the list.
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    for (const QString &part : std::as_const(parts)) {
        bool number = false;
        const qint64 value = part.trimmed().toLongLong(&number);
        if (!number || value <= 0) {
            workers.badPart = part;
            return workers;
        }
        workers.numbers.append(value);
    }
    return workers;
}

MesImport::Outcome MesImport::run(const QDateTime &now)
{
    Outcome outcome;
    // Each repair is written under this kind, so without it no outside row is read and all keep
    // their STATE.
    if (m_user.repairKind.isEmpty()) {
        outcome.started = false;
        outcome.lines.append(tr("Osobní kód opravy není v uživ.parametrech zadán!!!"));
        return outcome;
    }
    QSqlQuery read(m_outside);
    read.setForwardOnly(true);
    read.prepare(u"SELECT ID, MACHINE_ID, FAILURE_ID, FAILURE_DESC, FAILURE_TIME, CREATEDON, "
                 u"PERSON_ID FROM EXP_FAILURES WHERE STATE = ? ORDER BY ID"_s);
    read.addBindValue(1);
    if (!read.exec())
        throw core::data::DatasetError(read.lastError().text());
    // Copied out and finished first, so that no result is open on the outside connection when the
    // marks are written.
    QList<Row> rows;
    while (read.next())
        rows.append({read.value(0).toLongLong(), read.value(1).toString(), read.value(2),
                     read.value(3), read.value(4), read.value(5), read.value(6).toString()});
    read.finish();

    // Prepared once and bound anew for each row; the three values go in the order of the
    // placeholders.
    QSqlQuery mark(m_outside);
    mark.prepare(u"UPDATE EXP_FAILURES SET STATE = ?, MODIFIEDON = ? WHERE ID = ?"_s);
    for (qsizetype n = 0; n < rows.size(); ++n) {
        // Counts the row about to be taken: three rows give 33, 67 and 100.
        if (progress)
            progress(int(std::lround(100.0 * double(n + 1) / double(rows.size()))));
        const Row &row = rows[n];
        // take returns the very value written to STATE: 2 for taken, 3 for refused.
        const int state = take(row, now, outcome.lines);
        (state == 2 ? outcome.taken : outcome.refused)++;
        // Our transaction is committed or rolled back: a mark that fails is
        // told, and the report's IDalarmu keeps the row from being taken twice.
        mark.addBindValue(state);
        mark.addBindValue(now);
        mark.addBindValue(row.id);
        if (!mark.exec()) {
            outcome.lines.append(tr("ID:%1. Stav řádku nelze zapsat : %2")
                                     .arg(row.idText(), mark.lastError().text()));
            // The rows after this one have not been touched and still have STATE 1, so the next
            // run picks them up.
            break;
        }
    }
    for (const QString &table : {u"Hlaseni"_s, u"Udrzby"_s, u"TypHlas"_s, u"Pracovnici"_s})
        core::data::TableWrites::of(m_connection, table).announce(nullptr);
    return outcome;
}

// The row's STATE is returned and its problems are added to lines. Checks and missing master data
// come first, because the report and the repair refer to them.
int MesImport::take(const Row &row, const QDateTime &now, QStringList &lines)
{
    const QString id = row.idText();
    if (core::db::SaveScope::runningRefusal(m_connection)) {
        lines.append(tr("ID:%1. Transakce je již jednou spuštěna!").arg(id));
        return 3;
    }
    // Only the two paths that return 2 commit this scope. A return of 3 leaves it uncommitted, and
    // the types and workers added for the row go with it.
    core::db::SaveScope scope(m_connection);
    bool refused = false;
    if (firstRow(m_connection, u"SELECT 1 FROM Stroje WHERE EvidCislo = ?"_s, {row.machine}, 1)
            .isEmpty()) {
        lines.append(tr("ID:%1 nebyla přijata! Stroj č. - %2 neexistuje v Velmarisu!!!")
                         .arg(id, row.machine));
        // Not returned at once: the checks below still run, so one pass tells the row's further
        // problems too.
        refused = true;
    }
    // Cut to seven characters once, so the lookup, the new TypHlas row and the report agree:
    // "PUMPFAIL1" is "PUMPFAI" in all three. The message shows the uncut value.
    const QString type = row.type();
    if (firstRow(m_connection, u"SELECT 1 FROM TypHlas WHERE Typ = ?"_s, {type}, 1).isEmpty()) {
        lines.append(tr("ID:%1 přijata s chybou. Přidán nový Typ hlášení - %2 neexistoval v "
                        "Velmarisu! Upravte si na obecnější popis.")
                         .arg(id, row.failureType.toString()));
        if (!type.isEmpty())
            m_connection.exec(u"INSERT INTO TypHlas (Typ, Nazev) VALUES (?, ?)"_s,
                              {type, u"Automat"_s});
    }
    // A part that is no positive number refuses the whole row, even when the numbers before it are
    // good.
    const Workers workers = parseWorkers(row.persons);
    if (workers.badPart) {
        lines.append(tr("ID:%1 nebyla přijata! Pracovník - %2 nemá číselný formát PERSON_ID!")
                         .arg(id, QString()));
        return 3;
    }
    // A new number listed twice is inserted once, since the second pass finds the row just added
    // on this connection.
    for (qint64 number : workers.numbers) {
        if (!firstRow(m_connection, u"SELECT 1 FROM Pracovnici WHERE OsobniCislo = ?"_s, {number},
                      1)
                 .isEmpty())
            continue;
        lines.append(tr("ID:%1 přijata s chybou. Přidán nový Pracovník - %2 neexistoval v "
                        "Velmarisu! Přepište si jméno v číselníku Pracovnici.")
                         .arg(id)
                         .arg(number));
        // The new worker gets the profession of the import's repair kind. MesRepairWriter reads it
        // back from Pracovnici when it books the worker's hours.
        const QVariant profession =
            firstValue(m_connection, u"SELECT ZodProfese FROM StupneUdrzby WHERE Nazev = ?"_s,
                       {m_user.repairKind});
        m_connection.exec(u"INSERT INTO Pracovnici (OsobniCislo, Jmeno, Prijmeni, KodProfs) "
                          u"VALUES (?, ?, ?, ?)"_s,
                          {number, u"Automat"_s, u"Doplňte jméno!"_s, profession});
    }
    if (refused)
        return 3;
    // A report of this row exists: it was taken before (its mark was lost).
    if (!firstRow(m_connection, u"SELECT 1 FROM Hlaseni WHERE IDalarmu = ?"_s, {row.id}, 1)
             .isEmpty()) {
        // Committed to keep the types and workers added above. Returning 2 lets run write the mark
        // again.
        scope.commit();
        return 2;
    }
    qint64 report = 0;
    try {
        report = writeReport(row, workers.numbers);
    } catch (const std::exception &error) {
        lines.append(
            tr("ID:%1. Chyba založení Hlášení : %2").arg(id, QString::fromUtf8(error.what())));
        return 3;
    }
    // The report is still uncommitted here, so a repair that fails takes its report with it and
    // neither stays without the other.
    try {
        MesRepairWriter(scope, m_modules)
            .write({m_user.repairKind, row.machine, report, row.failureTime.toDateTime(),
                    row.createdOn.toDateTime(), workers.numbers,
                    row.description.isNull() ? QVariant() : row.description, type, now});
    } catch (const std::exception &error) {
        lines.append(
            tr("ID:%1. Chyba založení Opravy : %2").arg(id, QString::fromUtf8(error.what())));
        return 3;
    }
    scope.commit();
    return 2;
}

// The report goes under the last worker listed, whereas MesRepairWriter signs the repair with the
// first: for "7;12" that is 12 here and 7 there. With no workers it is the login of the user
// running the import.
QString MesImport::author(const QList<qint64> &workers) const
{
    if (workers.isEmpty())
        return m_user.login;
    return recordWriter(m_connection, workers.last()).left(15);
}

qint64 MesImport::writeReport(const Row &row, const QList<qint64> &workers) const
{
    const QDateTime failed = row.failureTime.toDateTime();
    const QDateTime created = row.createdOn.toDateTime();
    // A value that is present but cannot be read as a date-time is invalid and refused like a
    // NULL. The exception becomes a line in take.
    if (row.failureTime.isNull() || row.createdOn.isNull() || !failed.isValid()
        || !created.isValid())
        throw core::data::DatasetError(tr("Čas poruchy nebo opravy chybí."));
    // Row 15 with "Leak" gives "IDalarmu 15 : Leak", without a description "IDalarmu: 15". The
    // short text is cut from this, so the prefix uses 14 of its 30 characters in the first case.
    const QString description = row.description.isNull()
        ? QString(u"IDalarmu: "_s + row.idText())
        : QString(u"IDalarmu "_s + row.idText() + u" : "_s + row.description.toString());
    const QString who = author(workers);
    // From 08:00 to 09:30 is 5400 seconds, so 1.5 hours. An end in an earlier minute than the
    // start is refused later by MesRepairWriter::write, and this report is dropped with it.
    const double repairHours = double(failed.secsTo(created)) / 3600.0;
    return insertOutsideReport(
        m_connection, row.machine,
        {{u"IDalarmu"_s, row.id},
         {u"Popis"_s, description},
         {u"ZkratkaHlas"_s,
          withoutLineBreaks(description.left(shortTextWidth)).left(shortTextWidth)},
         {u"TypHlas"_s, row.type()},
         {u"Kdo"_s, who},
         {u"Kdy"_s, failed},
         {u"ProstojOd"_s, failed},
         {u"Vyrizeno"_s, true},
         {u"Odsunuto"_s, false},
         {u"KdoVyr"_s, who},
         {u"KdyVyr"_s, created},
         {u"Dat1Reakce"_s, created},
         {u"ReDoba"_s, repairHours},
         {u"DobaStart"_s, repairHours}});
}

} // namespace failures::sync
