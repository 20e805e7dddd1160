/*
 * Fixes a permit and writes a maintenance record for each of its reports that has none. fix checks
 * the permit and the user's repair kind, then opens one scope, marks the permit, journals it and
 * opens the partners' invoices. For each report it then calls writeRecord, which inserts the
 * record with its professions, crew and costs, and postpone, which stamps the report. The order
 * matters: later steps read rows that earlier ones wrote, and the single commit comes last.
 */
#include "failures/permits/PermitFixing.h"

#include "failures/entry/SavedReportChange.h"
#include "failures/permits/PermitCrew.h"
#include "failures/permits/PermitJournal.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/services/Money.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"
#include "core/services/MaintenanceRecordNumber.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace failures::permits {

namespace {

// Reads the whole result into memory before returning, so a loop over it can write on the same
// connection, even to the tables the query read, without disturbing the iteration.
QList<QVariantList> rows(const core::db::Connection &connection, const QString &sql,
                         const QVariantList &values)
{
    QSqlQuery query = connection.exec(sql, values);
    QList<QVariantList> all;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        all << row;
    }
    return all;
}

} // namespace

PermitFixing::PermitFixing(core::db::Connection &connection, const core::Clock &clock, User user)
    : m_connection(connection)
    , m_clock(clock)
    , m_user(std::move(user))
{
}

int PermitFixing::nextSequence(const QString &machine, const QString &kind) const
{
    // Inside the fixing's transaction the machine stays locked until it ends.
    core::db::SaveScope scope(m_connection);
    // MaintenanceRecordNumber works on a SaveScope, so one is opened here for a direct call too,
    // not just within fix.
    const auto next = core::services::MaintenanceRecordNumber(scope).next(machine, kind);
    scope.commit();
    return int(next);
}

int PermitFixing::fix(qint64 permit) const
{
    QSqlQuery head = m_connection.exec(
        u"SELECT TypOpr1, TypOpr2, JeFix FROM PovolenkyHlas WHERE CisPovolenky = ?"_s, {permit});
    if (!head.next())
        throw core::data::DatasetError(tr("Povolenka č. %1 neexistuje.").arg(permit));
    if (head.value(0).toString().trimmed().isEmpty())
        throw core::data::DatasetError(tr("Vyplňte TypOpr1"));
    if (head.value(1).toString().trimmed().isEmpty())
        throw core::data::DatasetError(tr("Vyplňte TypOpr2"));
    // The kind is looked up by the user's code. A missing row and a blank value both end as an
    // empty string and are refused with the same message.
    const QString kind =
        m_connection.scalar(u"SELECT ImplOsOpr FROM UisParam WHERE KodUIS = ?"_s, {m_user.code})
            .toString()
            .trimmed();
    if (kind.isEmpty())
        throw core::data::DatasetError(tr("Osobní kód opravy není v uživ.parametrech zadán!!!"));
    // writeRecord reads the kind's row without testing that it is there; this check is what it
    // relies on.
    if (m_connection.scalar(u"SELECT COUNT(*) FROM StupneUdrzby WHERE Nazev = ?"_s, {kind}).toInt()
        == 0)
        throw core::data::DatasetError(
            tr("Osobní kód opravy %1 není mezi druhy údržby.").arg(kind));

    core::db::SaveScope scope(m_connection);
    // The first write takes the permit: a second workstation waits here and
    // then finds it fixed.
    QSqlQuery taken = m_connection.exec(
        u"UPDATE PovolenkyHlas SET JeFix = ?, KdoFix = ?, KdyFix = ? WHERE CisPovolenky = ? "
        "AND (JeFix IS NULL OR JeFix = ?)"_s,
        {true, m_user.login, m_clock.now(), permit, false});
    if (taken.numRowsAffected() <= 0)
        throw core::data::DatasetError(tr("Povolenka č. %1 je již fixována.").arg(permit));
    PermitJournal(m_connection, m_clock).fixing(permit, m_user.login);

    // Done once, ahead of the loop, because addInvoiceLines joins to these heads for each record.
    PermitCrew(m_connection, m_clock, permit).openInvoices();

    int written = 0;
    // A report that already has a record is left out, so fixing again after an unfix writes only
    // for reports without one, and the others get no second stamp. A permit with no such report is
    // still fixed, and the answer is 0.
    for (const QVariantList &report :
         rows(m_connection,
              u"SELECT PorHlas FROM Hlaseni h WHERE CisPovolenky = ? AND NOT EXISTS "
              "(SELECT 1 FROM Udrzby u WHERE u.PorHlas = h.PorHlas) ORDER BY PorHlas"_s,
              {permit})) {
        const qint64 number = report.value(0).toLongLong();
        writeRecord(permit, number, kind);
        // Follows writeRecord on purpose: the record copies the report's description into its
        // Poznamka, and postpone then adds the stamp to the report's text. The other way round the
        // stamp would land in the record too.
        postpone(number);
        ++written;
        // Runs before the commit, so an exception thrown from it leaves the whole fixing
        // uncommitted.
        if (afterRecord)
            afterRecord(written);
    }
    scope.commit();
    return written;
}

void PermitFixing::writeRecord(qint64 permit, qint64 report, const QString &kind) const
{
    QSqlQuery r = m_connection.exec(
        u"SELECT Kdy, EvidCislo, Nazev, NaklStredisko, BodOdstavky, Umisteni, Utvar, JeNastroj, "
        "Riziko, Typ1, Typ2, Typ3, Typ4, ZodOsobaStroj, SkMod, KodModul, NazevModul, Popis "
        "FROM Hlaseni WHERE PorHlas = ?"_s,
        {report});
    if (!r.next())
        return;
    // TO is a reserved word in SQL, so the column name is written the way the current backend
    // quotes identifiers.
    const QString to = core::db::Dialect::of(m_connection.backend()).identifier(u"To"_s);
    QSqlQuery k = m_connection.exec(u"SELECT TypUdr, Interval, Te, "_s + to
                                        + u", ZodOsoba, ZodProfese, RidU, ImplHodin FROM "
                                          "StupneUdrzby WHERE Nazev = ?"_s,
                                    {kind});
    k.next();
    QSqlQuery p = m_connection.exec(
        u"SELECT TypOpr1, TypOpr2, TypOpr3 FROM PovolenkyHlas WHERE CisPovolenky = ?"_s, {permit});
    p.next();
    const PermitCrew crew(m_connection, m_clock, permit);
    const QVariant partner = crew.firstPartner();

    const QString machine = r.value(1).toString();
    // A report without a name takes its machine's, so the record can be written.
    QString machineName = r.value(2).toString().trimmed();
    if (machineName.isEmpty())
        machineName =
            m_connection.scalar(u"SELECT Nazev FROM Stroje WHERE EvidCislo = ?"_s, {machine})
                .toString()
                .trimmed();
    if (machineName.isEmpty())
        machineName = machine;
    // Asked for right before the insert. Two reports of one machine in the same run get different
    // numbers, say 5 and 6, because the first record is already in Udrzby when the second number
    // is sought.
    const int sequence = nextSequence(machine, kind);
    const QDateTime when = r.value(0).toDateTime();
    const QDate date = when.date();
    // Seconds are dropped: a report of 14:37:52 starts the record at 14:37:00.
    const QTime start(when.time().hour(), when.time().minute());
    // The code decides for the pair: when it is blank both module columns are stored as NULL, even
    // if the report has a module name.
    const bool withModule = !r.value(15).toString().trimmed().isEmpty();
    // An owner of 0, or a value that doesn't read as a number, is stored as NULL.
    const QVariant machineOwner = r.value(13).toInt() != 0 ? r.value(13) : QVariant();
    // Values are bound by position, so the list must keep the order of the columns. Stupen is the
    // exception: it takes the literal 0 after the tenth placeholder, which is why machineName is
    // followed directly by the kind's ZodOsoba. CisPracPri is put together from the key: machine
    // M1, kind OPR and sequence 4 give "M1/OPR/4".
    m_connection.exec(
        u"INSERT INTO Udrzby (Datum, Zacatek, DruhUdrzby, TypUdr, Interval, Te, "_s + to
            + u", ProfPC, EvidCisloStroje, NazevStroje, Stupen, ZodOsoba, ZodProfese, RidU, "
              u"NaklStredisko, "
              "BodOdstavky, Umisteni, Utvar, PorHlas, JeNastroj, RizikoS, Typ1S, Typ2S, Typ3S, "
              "Typ4S, "
              "Zapsal, ZodOsobaStroj, CisPracPri, SkMod, DatumZapisu, TypOpr1, TypOpr2, TypOpr3, "
              "Partner, JeNP, Poznamka, KodModul, NazevModul, Trvani) VALUES (?, ?, ?, ?, ?, ?, ?, "
              "?, "
              "?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?, "
              "?, ?)"_s,
        QVariantList{date,
                     start,
                     kind,
                     k.value(0),
                     k.value(1),
                     k.value(2),
                     k.value(3),
                     sequence,
                     machine,
                     machineName,
                     k.value(4),
                     k.value(5),
                     k.value(6),
                     r.value(3),
                     r.value(4),
                     r.value(5),
                     r.value(6),
                     report,
                     r.value(7),
                     r.value(8),
                     r.value(9),
                     r.value(10),
                     r.value(11),
                     r.value(12),
                     m_user.login,
                     machineOwner,
                     QString(machine + u'/' + kind + u'/' + QString::number(sequence)),
                     r.value(14),
                     m_clock.now(),
                     p.value(0),
                     p.value(1),
                     p.value(2),
                     partner,
                     true,
                     r.value(17),
                     withModule ? r.value(15) : QVariant(),
                     withModule ? r.value(16) : QVariant(),
                     k.value(7)});

    // The order machine, kind, sequence is shared by the IDstroje, IDprof, ProfPC conditions and
    // by those on Udrzby; each statement below binds the key as a block.
    const QVariantList key = {machine, kind, sequence};
    // The kind's professions, then the permit's crew.
    for (
        const QVariantList &profession : rows(
            m_connection,
            u"SELECT KodProfs, PocPrac FROM StupneUdrzbyProfs WHERE IDprof = ? ORDER BY KodProfs"_s,
            {kind}))
        m_connection.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, "
                          "PocPrac, Datum) VALUES (?, ?, ?, ?, 0, 0, ?)"_s,
                          key + QVariantList{profession.value(0), date});
    // A worker without a profession code on a kind without professions goes
    // under the kind's own profession, else its code: none is dropped.
    QString fallback = k.value(5).toString().trimmed();
    // For a kind named OPRAVA without a profession of its own, the code becomes OPRAV.
    if (fallback.isEmpty())
        fallback = kind.left(5);
    const PermitCrew::Record record{key, date, r.value(3)};
    // Comes after the kind's professions are inserted, since addWorkers reads them back: a worker
    // without a code goes under the first of them, and the fallback is used only when there are
    // none.
    crew.addWorkers(record, fallback);
    crew.addInvoiceLines(record);
    // Last, because it totals the worker rows just written.
    PrepocetNakladuOpravy(key);
}

// The record's professions sum their workers and its costs are counted, so
// a placeholder carries 0 where nothing was spent rather than no value.
void PermitFixing::PrepocetNakladuOpravy(const QVariantList &key) const
{
    const QString ofRecord = u"IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;
    // The totals are taken from the worker rows and overwrite what stood in the profession row, so
    // the method can be repeated. A profession without workers ends with 0 hours and 0 people, as
    // COALESCE turns the empty sum into 0.
    for (const QVariantList &profession :
         rows(m_connection, u"SELECT KodProfs FROM UdrzbyProfs WHERE "_s + ofRecord, key)) {
        const QVariantList workers = key + QVariantList{profession.value(0)};
        QSqlQuery sums =
            m_connection.exec(u"SELECT COALESCE(SUM(Hodiny), 0), COUNT(*) FROM UdrzbyPrac WHERE "_s
                                  + ofRecord + u" AND KodProfs = ?"_s,
                              workers);
        sums.next();
        // The two new values come first and the key with the profession after them, matching SET
        // before WHERE.
        m_connection.exec(u"UPDATE UdrzbyProfs SET Hodiny = ?, PocPrac = ? WHERE "_s + ofRecord
                              + u" AND KodProfs = ?"_s,
                          QVariantList{sums.value(0).toDouble(), sums.value(1).toInt()} + workers);
    }
    // Internal cost is the sum of rate times hours over the workers: 1.5 hours at 200 add 300.
    // Workers placed by addWorkers have 0 hours, so a new record comes to 0.
    core::services::Money internal;
    for (const QVariantList &worker :
         rows(m_connection, u"SELECT HodSazba, Hodiny FROM UdrzbyPrac WHERE "_s + ofRecord, key))
        internal +=
            worker.value(1).toDouble() * core::services::Money::fromSqlValue(worker.value(0));
    QSqlQuery downtime = m_connection.exec(
        u"SELECT Prostoj, CenaProstoje FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
        "AND ProfPC = ?"_s,
        key);
    const core::services::Money downtimeCost = downtime.next()
        ? downtime.value(0).toDouble() * core::services::Money::fromSqlValue(downtime.value(1))
        : core::services::Money();
    // Closes the SELECT on this Udrzby row before the same row is updated.
    downtime.finish();
    m_connection.exec(u"UPDATE Udrzby SET IntNaklady = ?, ProstojNaklady = ? WHERE "
                      "EvidCisloStroje = ? AND DruhUdrzby = ? AND ProfPC = ?"_s,
                      QVariantList{internal.toSqlValue(), downtimeCost.toSqlValue()} + key);
}

void PermitFixing::postpone(qint64 report) const
{
    // One reading of the clock serves both the stamp and KdyVyr, so the two cannot differ.
    const QDateTime now = m_clock.now();
    const QString stamp = u"\n\r------------------- "_s
        + entry::SavedReportChange::dateTimeText(now) + u", "_s + m_user.login + u'('
        + m_user.fullName + u") [Odsunuto] -------------------"_s;
    // The current text is read first so that the stamp is added at its end and the reporter's own
    // words are kept.
    const QString description =
        m_connection.scalar(u"SELECT Popis FROM Hlaseni WHERE PorHlas = ?"_s, {report}).toString();
    m_connection.exec(
        u"UPDATE Hlaseni SET Odsunuto = ?, KdyVyr = ?, KdoVyr = ?, Popis = ? WHERE PorHlas = ?"_s,
        {true, now, m_user.login, QString(description + stamp), report});
}

} // namespace failures::permits
