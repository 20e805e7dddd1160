/*
 * Takes the failures listed by an outside view into the local tables, one save scope per row, so
 * that a refused row does not stop the ones after it. run reads the whole view and the machine
 * register first, then hands each row to take. There, checks settles the machine, codes, workers
 * and profession, buildReport writes the report, and writeRepair finds that report again by its
 * alarm number and writes the repair. The steps depend on this order, and a row counts as taken
 * once its scope is committed. The memory passed in keeps repeated problems from being flagged as
 * new.
 */
#include "failures/sync/ShopFloorImport.h"

#include "core/data/DatasetError.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "failures/sync/OutsideReport.h"
#include "failures/sync/RepairSources.h"
#include "failures/sync/ShopFloorRepairWriter.h"
#include "failures/terminal/FirstRow.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;
using failures::terminal::firstRow;
using failures::terminal::firstValue;

namespace failures::sync {

namespace {

// The widths of the fields the shop-floor values go into.
constexpr int reportTypeWidth = 7;
constexpr int repairTypeWidth = 10;
constexpr int machineWidth = 15;
constexpr int shortTextWidth = 30;
constexpr int personWidth = 15;
constexpr int surnameWidth = 20;
constexpr int nameWidth = 15;

// A personal number: digits only (an unsigned 32-bit number), 0 when empty.
std::optional<qint64> personalNumber(const QString &text)
{
    // Empty text means nobody is named and is no error, while text of blanks alone fails the
    // conversion below and gives nothing.
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // The bound itself is allowed: 4294967295 passes and 4294967296 gives nothing.
    if (!ok || value < 0 || value > 0xFFFFFFFFLL)
        return std::nullopt;
    return value;
}

// The view's own form "dd.mm.yyyy hh24:mi:ss" read by its positions: Qt's
// format parser took a tenth of a run. Nothing when the text has another
// form; an impossible date or time gives an invalid one.
std::optional<QDateTime> viewTime(QStringView text)
{
    constexpr QStringView shape = u"00.00.0000 00:00:00";
    if (text.size() != shape.size())
        return std::nullopt;
    // A '0' in the shape stands for any digit and the other characters must match exactly. isDigit
    // also accepts digits of other scripts, so the comparison with '9' keeps them out of the
    // subtraction in number.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (shape[i] == u'0' ? !text[i].isDigit() || text[i].unicode() > u'9' : text[i] != shape[i])
            return std::nullopt;
    const auto number = [&text](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        return value;
    };
    // For "05.03.2024 14:07:09" this gives year 2024, month 3, day 5 and the time 14:07:09.
    const QDate day(number(6, 4), number(3, 2), number(0, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    // "31.02.2024 10:00:00" has the right shape but no such day. The invalid time returned here,
    // unlike nullopt, tells readTime not to try its other formats.
    if (!day.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(day, time);
}

} // namespace

// One row of the view, copied out so that the outside query can be finished before any saving
// starts. Times stay as they were read and are parsed where they are needed, so an unreadable one
// is reported against its own row.
struct ShopFloorImport::Row
{
    QString id;
    QVariant lastUpdate;
    QString machine;
    QString employee;
    QString employeeName;
    QVariant failedFrom;
    QString repairFrom;
    QString startedBy;
    QString repairTo;
    QString endedBy;
    QString repairType;
    QString repairTypeName;
    QString description;
    QString reportType;
    QString reportTypeName;

    bool started() const { return !repairFrom.isEmpty(); }
    // The end is judged by who ended the repair and not by REPAIR_TO; a row with an end time but
    // no such person still counts as not ended.
    bool ended() const { return !endedBy.isEmpty(); }
};

ShopFloorImport::ShopFloorImport(core::db::Connection &connection, core::data::DataModules &modules,
                                 QSqlDatabase outside, User user, Memory &memory)
    : m_connection(connection)
    , m_modules(modules)
    , m_outside(std::move(outside))
    , m_user(std::move(user))
    , m_memory(memory)
{
}

// Turns the first comma into a point, so "12,5" becomes "12.5". Callers cut the result to the
// field width afterwards, and the same two steps must be used for checking a code and for storing
// it, or the stored code could differ from the one in the list.
QString ShopFloorImport::typeCode(QString text)
{
    if (const qsizetype comma = text.indexOf(u','); comma >= 0)
        text[comma] = u'.';
    return text;
}

// Answers an invalid time for null, empty or unreadable input and does not throw, so callers must
// test isValid wherever the time is required.
QDateTime ShopFloorImport::readTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    if (const std::optional<QDateTime> at = viewTime(text))
        return *at;
    // Reached when the text does not have the fixed 19-character shape; "5.3.2024 7:05:00", for
    // example, is read by the second format.
    QDateTime at = QDateTime::fromString(text, u"dd.MM.yyyy HH:mm:ss"_s);
    if (!at.isValid())
        at = QDateTime::fromString(text, u"d.M.yyyy H:mm:ss"_s);
    return at;
}

// Flags a problem as new when its line differs from the last one kept in the same slot. Since one
// line is kept per slot, the sequence A, A, B raises the flag for the first A and for B. The
// caller adds the line to the outcome itself, repeated or not.
void ShopFloorImport::remember(QString &last, const QString &line, Outcome &outcome) const
{
    if (last == line)
        return;
    last = line;
    outcome.newProblem = true;
}

// Gives an empty name for an empty, zero or unreadable number; otherwise the login or surname, cut
// to the 15 characters of the person fields.
QString ShopFloorImport::personalName(const QString &number) const
{
    const std::optional<qint64> value = personalNumber(number);
    if (!value || *value == 0)
        return {};
    return recordWriter(m_connection, *value).left(personWidth);
}

ShopFloorImport::Outcome ShopFloorImport::run(const QDateTime &now)
{
    Outcome outcome;
    // The repair kind is needed to write and to find repairs, so without it the run ends before
    // the view is read and is marked as not started.
    if (m_user.repairKind.isEmpty()) {
        outcome.started = false;
        outcome.lines.append(tr("Osobní kód opravy není v uživ.parametrech zadán!!!"));
        return outcome;
    }
    QSqlQuery read(m_outside);
    read.setForwardOnly(true);
    if (!read.exec(u"SELECT FAILURE_ID, LAST_UPDATE_DATE, MACHINE_NAME, EMPLOYEE_ID, "
                   u"EMPLOYEE_NAME, FAILED_FROM, REPAIR_FROM, REPAIR_STARTED_BY, REPAIR_TO, "
                   u"REPAIR_ENDED_BY, FAIL_TYPE_ID, FAIL_TYPE, DESCRIPTION, REPORTED_TYPE_ID, "
                   u"REPORTED_TYPE FROM olo_sfc_fails"_s))
        throw core::data::DatasetError(read.lastError().text());
    // All rows are held in memory and the query is finished before the first one is saved, so the
    // outside result is not kept open during the local writes. The description is the one text
    // column left untrimmed.
    QList<Row> rows;
    const auto text = [&read](int column) { return read.value(column).toString().trimmed(); };
    while (read.next())
        rows.append({text(0), read.value(1), text(2), text(3), text(4), read.value(5), text(6),
                     text(7), text(8), text(9), text(10), text(11), read.value(12).toString(),
                     text(13), text(14)});
    read.finish();
    // The register's spelling of each machine, by its number in capitals: the
    // view spells them as it likes.
    m_machines.clear();
    {
        // The block ends the life of the register's result before the rows below open their save
        // scopes.
        const std::unique_ptr<core::db::ResultRows> machines =
            m_connection.select(u"SELECT EvidCislo FROM Stroje"_s);
        while (machines->next()) {
            const QString number = machines->value(0).toString();
            m_machines.insert(number.toUpper(), number);
        }
    }

    for (qsizetype n = 0; n < rows.size(); ++n)
        take(rows[n], int(n + 1), int(rows.size()), now, outcome);
    // Listeners are told once for the whole run instead of once per row. The list names the tables
    // this import writes to, so a newly written table belongs here too.
    for (const QString &table :
         {u"Hlaseni"_s, u"Udrzby"_s, u"TypHlas"_s, u"TypOpr1"_s, u"Pracovnici"_s})
        core::data::TableWrites::of(m_connection, table).announce(nullptr);
    return outcome;
}

void ShopFloorImport::take(const Row &row, int position, int count, const QDateTime &now,
                           Outcome &outcome)
{
    const QString id = row.id;
    bool number = false;
    // The conversion also fails for an empty id, so such a row is refused here, before any table
    // is read or written.
    const qint64 alarm = id.toLongLong(&number);
    if (!number || alarm < 0 || alarm > 0xFFFFFFFFLL) {
        const QString line =
            tr("FAILURE_ID:%1 nebyla přijata! Nemá číselný formát FAILURE_ID!").arg(id);
        outcome.lines.append(line);
        remember(m_memory.report, line, outcome);
        ++outcome.rejected;
        return;
    }
    // A known row is looked at again only when it changed after the report
    // was last resolved or postponed here.
    const QDateTime changed = readTime(row.lastUpdate);
    // buildReport stores the row's LAST_UPDATE_DATE in KdyVyr, so the view's time is compared with
    // an earlier value of its own. With 10:00 stored, a row still at 10:00 is skipped and one at
    // 10:05 is taken again. A report without KdyVyr is not skipped.
    const QVariantList known =
        firstRow(m_connection, u"SELECT KdyVyr FROM Hlaseni WHERE IDalarmu = ?"_s, {alarm}, 1);
    if (!known.isEmpty()) {
        const QDateTime resolved = known[0].toDateTime();
        if (!changed.isValid()) {
            const QString line =
                tr("FAILURE_ID:%1 nebyla přijata! Čas - %2 nemá formát data LAST_UPDATE_DATE!")
                    .arg(id, row.lastUpdate.toString());
            outcome.lines.append(line);
            remember(m_memory.report, line, outcome);
            ++outcome.rejected;
            return;
        }
        if (resolved.isValid() && changed <= resolved)
            return;
    }
    // Skipped rows do not report progress, but they count in the position: row 3 of 8 shows 37.5
    // rounded to 38.
    if (progress)
        progress(int(std::lround(100.0 * double(position) / double(count))));

    if (core::db::SaveScope::runningRefusal(m_connection)) {
        outcome.lines.append(tr("FAILURE_ID:%1. Transakce je již jednou spuštěna!").arg(id));
        ++outcome.rejected;
        return;
    }
    // The scope covers this one row. The early returns below leave it uncommitted, including codes
    // and workers that checks has already added.
    core::db::SaveScope scope(m_connection);
    m_scope = &scope;
    // m_scope points at a local object. The guard is declared after the scope and so runs before
    // its destruction, which leaves no dangling pointer on any way out.
    const auto cleared = qScopeGuard([this] { m_scope = nullptr; });
    QString machine;
    QString profession;
    if (!checks(row, machine, profession, outcome)) {
        ++outcome.rejected;
        return;
    }
    // The report comes first because writeRepair looks it up by its alarm number. An exception
    // becomes a line in the outcome, so the run goes on with the next row.
    try {
        buildReport(row, now);
    } catch (const std::exception &error) {
        const QString line = tr("FAILURE_ID:%1. Chyba založení Hlášení : %2")
                                 .arg(id, QString::fromUtf8(error.what()));
        outcome.lines.append(line);
        remember(m_memory.report, line, outcome);
        ++outcome.rejected;
        return;
    }
    // A failure here also leaves the report just built uncommitted, so a report is not kept
    // without the repair its row asked for.
    try {
        writeRepair(row, machine, profession, now);
    } catch (const std::exception &error) {
        const QString line = tr("FAILURE_ID:%1. Chyba založení Opravy : %2")
                                 .arg(id, QString::fromUtf8(error.what()));
        outcome.lines.append(line);
        remember(m_memory.repair, line, outcome);
        ++outcome.rejected;
        return;
    }
    scope.commit();
    ++outcome.taken;
}

// Goes through the machine, both codes and all three workers even after a refusal, so one pass
// lists every problem of the row. It writes to the tables while checking and therefore needs the
// open scope. Machine and profession are answers for writeRepair.
bool ShopFloorImport::checks(const Row &row, QString &machine, QString &profession,
                             Outcome &outcome)
{
    const QString &id = row.id;
    bool rejected = false;
    machine = m_machines.value(row.machine.toUpper());
    if (machine.isEmpty()) {
        rejected = true;
        // A missing machine is listed once for as long as the memory lasts; later rows naming it
        // are still refused, but without a line.
        if (!m_memory.missingMachines.contains(row.machine.toUpper())) {
            m_memory.missingMachines.append(row.machine.toUpper());
            outcome.lines.append(
                tr("FAILURE_ID:%1 nebyla přijata! Stroj č. - %2 neexistuje v Velmarisu!!!")
                    .arg(id, row.machine));
            outcome.newProblem = true;
        }
    }
    // A code its list lacks is added, named as the view names it (else by
    // the code).
    const auto added = [this](const QString &table, const QString &column, const QString &code,
                              const QString &name) {
        if (code.isEmpty()
            || !firstRow(m_connection, u"SELECT 1 FROM %1 WHERE %2 = ?"_s.arg(table, column),
                         {code}, 1)
                    .isEmpty())
            return false;
        m_connection.exec(u"INSERT INTO %1 (%2, Nazev) VALUES (?, ?)"_s.arg(table, column),
                          {code, name.isEmpty() ? code : name});
        return true;
    };
    const QString reportType = typeCode(row.reportType).left(reportTypeWidth);
    if (added(u"TypHlas"_s, u"Typ"_s, reportType, row.reportTypeName))
        outcome.lines.append(tr("FAILURE ID:%1 přijata s chybou. Přidán nový Typ hlášení - %2 "
                                "neexistoval v Velmarisu! Upravte si na obecnější popis.")
                                 .arg(id, reportType));
    const QString repairType = typeCode(row.repairType).left(repairTypeWidth);
    if (added(u"TypOpr1"_s, u"Typ1"_s, repairType, row.repairTypeName))
        outcome.lines.append(tr("FAILURE ID:%1 přijata s chybou. Přidán nový Typ opravy1 - %2 "
                                "neexistoval v Velmarisu! Upravte si na obecnější popis.")
                                 .arg(id, repairType));
    // The three calls share one profession and their order decides it. Adding a missing worker
    // sets it to the repair kind's profession, if there is one, and the starter's own profession
    // then replaces it. If the ender is also missing, the kind's profession wins again: starter
    // "A" and kind "B" end as "B".
    worker(row, row.employee, u"EMPLOYEE_ID"_s, m_memory.worker, true, profession, outcome,
           rejected);
    const qint64 starter = worker(row, row.startedBy, u"REPAIR_STARTED_BY"_s, m_memory.starter,
                                  false, profession, outcome, rejected);
    if (starter > 0) {
        const QString own =
            firstValue(m_connection, u"SELECT KodProfs FROM Pracovnici WHERE OsobniCislo = ?"_s,
                       {starter})
                .toString();
        if (!own.isEmpty())
            profession = own;
    }
    worker(row, row.endedBy, u"REPAIR_ENDED_BY"_s, m_memory.ender, false, profession, outcome,
           rejected);
    return !rejected;
}

// A worker the row names: refused when the number is no number, added when
// the register lacks it (the reporter with the name the view gives, the
// others to be named by hand). Answers the number, 0 when none.
qint64 ShopFloorImport::worker(const Row &row, const QString &number, const QString &column,
                               QString &memory, bool reporter, QString &profession,
                               Outcome &outcome, bool &rejected)
{
    if (number.isEmpty())
        return 0;
    const std::optional<qint64> value = personalNumber(number);
    if (!value) {
        const QString line =
            tr("FAILURE_ID:%1 nebyla přijata! Pracovník - %2 nemá číselný formát %3!")
                .arg(row.id, number, column);
        outcome.lines.append(line);
        remember(memory, line, outcome);
        rejected = true;
        return 0;
    }
    if (!firstRow(m_connection, u"SELECT 1 FROM Pracovnici WHERE OsobniCislo = ?"_s, {*value}, 1)
             .isEmpty())
        return *value;
    QString surname = u"?Příjmení"_s;
    QString name = u"?Jméno"_s;
    if (reporter) {
        outcome.lines.append(
            tr("FAILURE_ID:%1 přijata s chybou. Přidán nový Pracovník - %2 neexistoval v "
               "Velmarisu!")
                .arg(row.id, number));
        // The name is split at the first blank: "A B C" gives surname "A" and name "B C". A single
        // word becomes the surname, and the first name keeps its placeholder.
        const QString full = row.employeeName.trimmed();
        const qsizetype blank = full.indexOf(u' ');
        if (!full.isEmpty())
            surname = blank < 0 ? full : full.left(blank);
        if (blank >= 0 && !full.mid(blank + 1).trimmed().isEmpty())
            name = full.mid(blank + 1).trimmed();
    } else {
        outcome.lines.append(
            tr("FAILURE_ID:%1 přijata s chybou. Přidán nový Pracovník - %2 neexistoval v "
               "Velmarisu! Přepište si jméno v číselníku Pracovnici.")
                .arg(row.id, number));
    }
    const QString kindProfession =
        firstValue(m_connection, u"SELECT ZodProfese FROM StupneUdrzby WHERE Nazev = ?"_s,
                   {m_user.repairKind})
            .toString();
    // When the kind has no profession, the value left by an earlier worker of the same row stays
    // and is used for this one too. If none was set, null is stored.
    if (!kindProfession.isEmpty())
        profession = kindProfession;
    m_connection.exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, KodProfs) VALUES "
                      u"(?, ?, ?, ?)"_s,
                      {*value, surname.left(surnameWidth), name.left(nameWidth),
                       profession.isEmpty() ? QVariant() : QVariant(profession.left(5))});
    return *value;
}

// Updates the report already stored for this alarm number or inserts a new one. It throws when a
// time it needs cannot be read, and take then gives up the row.
void ShopFloorImport::buildReport(const Row &row, const QDateTime &now) const
{
    const qint64 alarm = row.id.toLongLong();
    const QString type = typeCode(row.reportType).left(reportTypeWidth);
    const QDateTime changed = readTime(row.lastUpdate);
    const QDateTime failed = readTime(row.failedFrom);
    // LAST_UPDATE_DATE serves as the time of reaction and of resolving, so it is required once the
    // repair has started or ended; a failure merely reported can do without it.
    if ((row.started() || row.ended()) && !changed.isValid())
        throw core::data::DatasetError(tr("Čas LAST_UPDATE_DATE chybí."));
    const QVariantList known = firstRow(
        m_connection,
        u"SELECT PorHlas, TypHlas, Vyrizeno, Odsunuto, Kdy FROM Hlaseni WHERE IDalarmu = ?"_s,
        {alarm}, 5);
    if (!known.isEmpty()) {
        const qint64 report = known[0].toLongLong();
        const QString storedType = known[1].toString();
        const bool resolved = known[2].toBool();
        const bool postponed = known[3].toBool();
        const QDateTime reported = known[4].toDateTime();
        if (storedType != type)
            m_connection.exec(u"UPDATE Hlaseni SET TypHlas = ? WHERE PorHlas = ?"_s,
                              {type, report});
        // A started repair marks the report as postponed and records the first reaction. From 8:00
        // reported to 9:30 changed, 5400 seconds give 1.5 hours. A report already postponed is
        // passed over, which keeps its first reaction time on later changes.
        if (!resolved && !postponed && row.started()) {
            const double hours = double(reported.secsTo(changed)) / 3600.0;
            m_connection.exec(
                u"UPDATE Hlaseni SET Vyrizeno = ?, Odsunuto = ?, KdoVyr = ?, KdyVyr = ?, "
                u"Dat1Reakce = ?, ReDoba = ?, DobaStart = ? WHERE PorHlas = ?"_s,
                {false, true, personalName(row.employee), changed, changed, hours, hours, report});
        }
        // Follows the step above without an else: a row both started and ended gets its reaction
        // times there and is then turned from postponed to resolved here. A report already
        // resolved keeps its values.
        if (!resolved && row.ended()) {
            const QString who = personalName(row.endedBy);
            m_connection.exec(u"UPDATE Hlaseni SET Vyrizeno = ?, Odsunuto = ?, KdoVyr = ?, "
                              u"KdyVyr = ?, Prevzato = ?, KdyPrevzal = ?, KdoPrevzal = ? WHERE "
                              u"PorHlas = ?"_s,
                              {true, false, who, changed, true, now, who, report});
        }
        return;
    }
    if (!failed.isValid())
        throw core::data::DatasetError(tr("Čas FAILED_FROM chybí."));
    // The alarm number is put in front, so the text is never empty. The full text goes to Popis,
    // while the short form loses its line breaks before it is cut to 30 characters.
    const QString description = row.description.isEmpty()
        ? QString(u"IDalarmu: "_s + row.id)
        : QString(u"IDalarmu "_s + row.id + u" : "_s + row.description);
    QVariantMap fields{
        {u"IDalarmu"_s, alarm},
        {u"EvidCislo"_s, row.machine.left(machineWidth)},
        {u"Popis"_s, description},
        {u"ZkratkaHlas"_s, QString(description).remove(u'\r').remove(u'\n').left(shortTextWidth)},
        {u"TypHlas"_s, type},
        {u"Kdo"_s, personalName(row.employee)},
        {u"Kdy"_s, failed},
        {u"ProstojOd"_s, failed}};
    // Vyrizeno and Odsunuto are set as opposites: an ended row is resolved, one just started is
    // postponed. A row with neither leaves all these fields out of the insert.
    if (row.ended() || row.started()) {
        const double hours = double(failed.secsTo(changed)) / 3600.0;
        fields.insert(u"KdyVyr"_s, changed);
        fields.insert(u"Dat1Reakce"_s, changed);
        fields.insert(u"ReDoba"_s, hours);
        fields.insert(u"DobaStart"_s, hours);
        fields.insert(u"Vyrizeno"_s, row.ended());
        fields.insert(u"Odsunuto"_s, !row.ended());
        const QString who = personalName(row.ended() ? row.endedBy : row.employee);
        fields.insert(u"KdoVyr"_s, who);
        if (row.ended()) {
            fields.insert(u"Prevzato"_s, true);
            fields.insert(u"KdyPrevzal"_s, now);
            fields.insert(u"KdoPrevzal"_s, who);
        }
    }
    // The register's spelling finds the machine, while the EvidCislo set above keeps the view's
    // spelling in the report.
    insertOutsideReport(m_connection, m_machines.value(row.machine.toUpper()), fields);
}

void ShopFloorImport::writeRepair(const Row &row, const QString &machine, const QString &profession,
                                  const QDateTime &now)
{
    const qint64 report =
        firstValue(m_connection, u"SELECT PorHlas FROM Hlaseni WHERE IDalarmu = ?"_s,
                   {row.id.toLongLong()})
            .toLongLong();
    if (report == 0 || machine.isEmpty())
        return;
    ShopFloorRepairWriter::Repair repair;
    repair.kind = m_user.repairKind;
    repair.machine = machine;
    repair.report = report;
    repair.profession = profession;
    repair.repairFrom = readTime(row.repairFrom);
    repair.repairTo = readTime(row.repairTo);
    repair.failedFrom = readTime(row.failedFrom);
    repair.repairType = typeCode(row.repairType).left(repairTypeWidth);
    repair.description = row.description;
    repair.reporter = row.employee;
    repair.starter = personalNumber(row.startedBy).value_or(0);
    repair.ender = personalNumber(row.endedBy).value_or(0);
    repair.written = now;
    // An unreadable start is refused if the row gives one. If it gives none, an ended repair falls
    // back on the failure's start or on the start already stored.
    if (row.started() && !repair.repairFrom.isValid())
        throw core::data::DatasetError(tr("Čas REPAIR_FROM nelze přečíst."));

    // The repair is identified by report and repair kind together, so a record of another kind on
    // the same report is not touched.
    const QVariantList found = firstRow(
        m_connection,
        u"SELECT "_s + core::schema::sqlnames::rowId
            + u", DatKonec, EvidCisloStroje FROM Udrzby WHERE PorHlas = ? AND DruhUdrzby = ?"_s,
        {report, m_user.repairKind}, 3);
    const ShopFloorRepairWriter writer(*m_scope, m_modules);
    // Without a record, an ended row writes the whole repair at once, a started one opens it, and
    // a row merely reported writes nothing.
    if (found.isEmpty()) {
        if (row.ended()) {
            if (!repair.repairFrom.isValid())
                repair.repairFrom = repair.failedFrom;
            writer.complete(repair);
        } else if (row.started()) {
            writer.start(repair);
        }
        return;
    }
    const QVariant identity = found[0];
    const bool open = found[1].isNull() || !found[1].toDate().isValid();
    const QString repairMachine = found[2].toString();
    // Just an open record on the same machine is finished. A closed one is left as it is, so a
    // later change of the row does not write the repair twice.
    if (row.ended() && open && repairMachine == machine) {
        // The head keeps its start; the end and the resources follow the row.
        const QVariantList started = firstRow(m_connection,
                                              u"SELECT Datum, Zacatek FROM Udrzby WHERE "_s
                                                  + core::schema::sqlnames::rowId + u" = ?"_s,
                                              {identity}, 2);
        // The stored date and time of day are joined to give the writer a start when the row has
        // none.
        if (!started.isEmpty() && !repair.repairFrom.isValid())
            repair.repairFrom = QDateTime(started[0].toDate(), started[1].toTime());
        writer.finish(identity, repair);
    }
}

} // namespace failures::sync
