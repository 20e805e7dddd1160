/*
 * Carries a permit's workers and partners over to maintenance records and invoices. openInvoices
 * has to run before addInvoiceLines, which finds its invoice heads by a join and passes over a
 * partner without one. addWorkers fills both the worker rows and the profession rows they hang
 * under, keeping the head count of each profession in step. No method opens a transaction, so a
 * group of calls is only as atomic as the caller makes it.
 */
#include "failures/permits/PermitCrew.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::permits {

namespace {

// The leading blank lets this follow a table name directly. The placeholders fix the order of
// Record::key: machine, kind, sequence.
const QString recordRows = u" WHERE IDstroje = ? AND IDprof = ? AND ProfPC = ?"_s;

} // namespace

PermitCrew::PermitCrew(core::db::Connection &connection, const core::Clock &clock, qint64 permit)
    : m_connection(connection)
    , m_clock(clock)
    , m_permit(permit)
{
}

// MIN makes the choice repeatable: of partners 30 and 12 it is 12, whatever order they were added
// in.
QVariant PermitCrew::firstPartner() const
{
    return m_connection.scalar(
        u"SELECT MIN(Dodavatel) FROM PovolenkyHlasPartneri WHERE CisPovolenky = ?"_s, {m_permit});
}

void PermitCrew::openInvoices() const
{
    QSqlQuery partners = m_connection.exec(
        u"SELECT Dodavatel FROM PovolenkyHlasPartneri WHERE CisPovolenky = ? ORDER BY Dodavatel"_s,
        {m_permit});
    // The result is read out in full before the loop runs further statements on the same
    // connection.
    QVariantList all;
    while (partners.next())
        all << partners.value(0);
    for (const QVariant &partner : std::as_const(all)) {
        // The partner's number as text is the key of its head: partner 1204 gets ICF "1204", and
        // the same text as VS. A head that already exists is kept, so a repeated call adds nothing
        // for that partner.
        const QString code = QString::number(partner.toLongLong());
        if (m_connection.scalar(u"SELECT COUNT(*) FROM FEXTNH WHERE ICF = ?"_s, {code}).toInt() > 0)
            continue;
        m_connection.exec(u"INSERT INTO FEXTNH (ICF, VS, Dodavatel, Datum, Castka, CelkCastka) "
                          "VALUES (?, ?, ?, ?, 0, 0)"_s,
                          {code, code, partner, m_clock.today()});
    }
}

QStringList PermitCrew::professions(const Record &record) const
{
    QSqlQuery rows = m_connection.exec(
        u"SELECT KodProfs FROM UdrzbyProfs"_s + recordRows + u" ORDER BY KodProfs"_s, record.key);
    QStringList codes;
    while (rows.next())
        codes << rows.value(0).toString();
    return codes;
}

void PermitCrew::addWorkers(const Record &record, const QString &fallbackProfession) const
{
    QStringList codes = professions(record);
    // The LEFT JOIN keeps a worker who has no row in Pracovnici; profession and rate are then
    // NULL. NOT EXISTS leaves out those already on the record, which makes a second call harmless
    // to the counts.
    QSqlQuery workers = m_connection.exec(
        u"SELECT w.OsobniCislo, p.KodProfs, p.HodSazba FROM PovolenkyHlasPrac w LEFT JOIN "
        "Pracovnici p ON p.OsobniCislo = w.OsobniCislo WHERE w.CisPovolenky = ? AND NOT EXISTS "
        "(SELECT 1 FROM UdrzbyPrac r WHERE r.IDstroje = ? AND r.IDprof = ? AND r.ProfPC = ? AND "
        "r.OsobniCislo = w.OsobniCislo) ORDER BY w.OsobniCislo"_s,
        QVariantList{m_permit} + record.key);
    QList<QVariantList> rows;
    while (workers.next())
        rows << QVariantList{workers.value(0), workers.value(1), workers.value(2)};
    for (const QVariantList &worker : std::as_const(rows)) {
        QString profession = worker.value(1).toString().trimmed();
        // With codes A and B on the record a worker without a profession goes under A. With none,
        // the fallback is used and joins the list below, so the next such worker finds it as the
        // first code.
        if (profession.isEmpty())
            profession = codes.isEmpty() ? fallbackProfession : codes.first();
        // The new code goes into the list as well as the table; otherwise a second worker of the
        // same profession would insert its row again.
        if (!codes.contains(profession)) {
            codes << profession;
            m_connection.exec(u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, "
                              "Hodiny, PocPrac, Datum) VALUES (?, ?, ?, ?, 0, 0, ?)"_s,
                              record.key + QVariantList{profession, record.date});
        }
        m_connection.exec(u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, "
                          "OsobniCislo, Datum, HodSazba, NaklStredisko, Hodiny) VALUES (?, ?, ?, "
                          "?, ?, ?, ?, ?, 0)"_s,
                          record.key
                              + QVariantList{profession, worker.value(0), record.date,
                                             worker.value(2), record.costCentre});
        // Raised by one for each worker inserted, starting from the 0 that a new profession row is
        // given.
        m_connection.exec(u"UPDATE UdrzbyProfs SET PocPrac = PocPrac + 1"_s + recordRows
                              + u" AND KodProfs = ?"_s,
                          record.key + QVariantList{profession});
    }
}

void PermitCrew::addInvoiceLines(const Record &record) const
{
    QSqlQuery heads = m_connection.exec(
        u"SELECT h.ICF, h.Dodavatel FROM PovolenkyHlasPartneri p JOIN FEXTNH h ON h.ICF = "
        "CAST(p.Dodavatel AS VARCHAR(20)) WHERE p.CisPovolenky = ? ORDER BY p.Dodavatel"_s,
        {m_permit});
    QList<QVariantList> all;
    while (heads.next())
        all << QVariantList{heads.value(0), heads.value(1)};
    for (const QVariantList &head : std::as_const(all)) {
        // Lines are numbered within each invoice: a head with 3 lines gets its new one as Por 4,
        // an empty head gets 1.
        const int lines =
            m_connection.scalar(u"SELECT COUNT(*) FROM FEXTNR WHERE ICF = ?"_s, {head.value(0)})
                .toInt();
        m_connection.exec(u"INSERT INTO FEXTNR (ICF, IDstroje, IDprof, ProfPC, Dodavatel, Datum, "
                          "Castka, Por) VALUES (?, ?, ?, ?, ?, ?, 0, ?)"_s,
                          QVariantList{head.value(0)} + record.key
                              + QVariantList{head.value(1), m_clock.today(), lines + 1});
    }
}

} // namespace failures::permits
