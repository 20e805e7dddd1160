/*
 * Changes the reports, workers and partners of a work permit straight in the database and journals
 * each change. The attaching, detaching, adding and removing methods share one path: open a
 * SaveScope, refuse a fixed permit, write, journal, commit. A throw or an early return leaves
 * before the commit. Workers and partners run through the same addCrew and removeCrew, steered by
 * a Crew value that supplies the table, key column, texts and name lookup. Only unfix works on a
 * fixed permit, and it has to succeed before the others accept that permit again.
 */
#include "failures/permits/PermitAttachments.h"

#include "failures/permits/PermitJournal.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "shell/TextServices.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace failures::permits {

namespace {

// The limit is applied in withName alone; setRemark writes its text as given, so a new caller has
// to keep to this length itself.
constexpr int remarkSize = 50;

} // namespace

// The connection and clock are held by reference and must outlive this object. The login is needed
// only for the journal row of unfix.
PermitAttachments::PermitAttachments(core::db::Connection &connection, const core::Clock &clock,
                                     QString login)
    : m_connection(connection)
    , m_clock(clock)
    , m_login(std::move(login))
{
}

// The user's filter is put in parentheses because AND binds tighter than OR: "A = 1 OR B = 2"
// without them would let rows with A = 1 past the fixed condition. An empty user filter leaves
// just the fixed condition.
QString PermitAttachments::reportPickerFilter(const QString &userFilter)
{
    const QString free = u"(CisPovolenky IS NULL) AND ((Vyrizeno = false) OR (Vyrizeno IS NULL))"_s;
    const QString own = shell::RemoveWSzFiltru(userFilter);
    return own.isEmpty() ? free : u"("_s + own + u") AND "_s + free;
}

// An empty remark takes the name without a leading comma. The cut falls on the joined text: a
// remark of 48 characters plus the comma leaves room for one character of the name.
QString PermitAttachments::withName(const QString &remark, const QString &name)
{
    return (remark.isEmpty() ? name : remark + u',' + name).left(remarkSize);
}

// The match is exact and case-sensitive, on a copy of the remark. Text that doesn't contain the
// name comes back unchanged, which removeCrew uses to skip the update.
QString PermitAttachments::withoutName(const QString &remark, const QString &name)
{
    if (name.isEmpty())
        return remark;
    QString left = remark;
    return left.remove(name);
}

// Called first inside each scope, before anything is written. An invalid value means that no
// permit has this number, so it is tested before the flag is read and gets its own message.
void PermitAttachments::refuseFixed(qint64 permit) const
{
    const QVariant fixed =
        m_connection.scalar(u"SELECT JeFix FROM PovolenkyHlas WHERE CisPovolenky = ?"_s, {permit});
    if (!fixed.isValid())
        throw core::data::DatasetError(tr("Povolenka č. %1 neexistuje.").arg(permit));
    if (fixed.toBool())
        throw core::data::DatasetError(tr("Povolenka č. %1 je fixována.").arg(permit));
}

void PermitAttachments::recount(qint64 permit) const
{
    // The permit is bound twice: first for the reports counted in the subquery, then for the
    // permit row that is updated.
    m_connection.exec(u"UPDATE PovolenkyHlas SET PocHlas = (SELECT COUNT(*) FROM Hlaseni "
                      "WHERE Hlaseni.CisPovolenky = ?) WHERE CisPovolenky = ?"_s,
                      {permit, permit});
}

QString PermitAttachments::remark(qint64 permit) const
{
    return m_connection
        .scalar(u"SELECT Poznamka FROM PovolenkyHlas WHERE CisPovolenky = ?"_s, {permit})
        .toString();
}

void PermitAttachments::setRemark(qint64 permit, const QString &remark) const
{
    m_connection.exec(u"UPDATE PovolenkyHlas SET Poznamka = ? WHERE CisPovolenky = ?"_s,
                      {remark, permit});
}

// Surname first, both parts trimmed. Adding and removing a worker build the name here, so the text
// put into the remark is the one later searched for. An unknown number gives an empty name.
QString PermitAttachments::workerName(qint64 worker) const
{
    QSqlQuery row = m_connection.exec(
        u"SELECT Prijmeni, Jmeno FROM Pracovnici WHERE OsobniCislo = ?"_s, {worker});
    if (!row.next())
        return {};
    return row.value(0).toString().trimmed() + u' ' + row.value(1).toString().trimmed();
}

QString PermitAttachments::partnerName(qint64 partner) const
{
    return m_connection.scalar(u"SELECT Nazev FROM Partneri WHERE Kod = ?"_s, {partner})
        .toString()
        .trimmed();
}

int PermitAttachments::attachReports(qint64 permit, const QList<qint64> &reports) const
{
    core::db::SaveScope scope(m_connection);
    refuseFixed(permit);
    QStringList lines;
    for (const qint64 report : reports) {
        // The conditions sit in the UPDATE itself, so the affected row count tells whether this
        // report was taken. With reports {5, 5, 7}, all free, the second 5 no longer has a NULL
        // permit and changes nothing: the result is 2.
        QSqlQuery changed = m_connection.exec(
            u"UPDATE Hlaseni SET CisPovolenky = ? WHERE PorHlas = ? AND CisPovolenky IS NULL "
            "AND (Vyrizeno IS NULL OR Vyrizeno = ?)"_s,
            {permit, report, false});
        if (changed.numRowsAffected() > 0)
            lines << tr("Přidáno hlášení č.") + QString::number(report);
    }
    PermitJournal(m_connection, m_clock).change(permit, lines);
    // Has to follow the updates, since it counts the rows as they stand now.
    recount(permit);
    scope.commit();
    return int(lines.size());
}

bool PermitAttachments::detachReport(qint64 permit, qint64 report) const
{
    core::db::SaveScope scope(m_connection);
    refuseFixed(permit);
    QSqlQuery changed = m_connection.exec(
        u"UPDATE Hlaseni SET CisPovolenky = NULL WHERE PorHlas = ? AND CisPovolenky = ?"_s,
        {report, permit});
    // Nothing matched, so the method leaves before the journal, the recount and the commit.
    if (changed.numRowsAffected() <= 0)
        return false;
    PermitJournal(m_connection, m_clock)
        .change(permit, {tr("Odebráno hlášení č.") + QString::number(report)});
    recount(permit);
    scope.commit();
    return true;
}

// The lambda captures this, so a Crew must not outlive the object that made it. Here it lives for
// a single addCrew or removeCrew call.
PermitAttachments::Crew PermitAttachments::workers() const
{
    return {u"PovolenkyHlasPrac"_s, u"OsobniCislo"_s, tr("Přidán pracovník č."),
            tr("Odebrán pracovník č."), [this](qint64 worker) { return workerName(worker); }};
}

PermitAttachments::Crew PermitAttachments::partners() const
{
    return {u"PovolenkyHlasPartneri"_s, u"Dodavatel"_s, tr("Přidán partner č."),
            tr("Odebrán partner č."), [this](qint64 partner) { return partnerName(partner); }};
}

int PermitAttachments::addCrew(const Crew &crew, qint64 permit, const QList<qint64> &members) const
{
    core::db::SaveScope scope(m_connection);
    refuseFixed(permit);
    // Read once; the names gather in text, which is written back after the loop in one update.
    QString text = remark(permit);
    QStringList lines;
    for (const qint64 member : members) {
        // Table and column names cannot be bound as SQL parameters, so they are concatenated from
        // the Crew, while the values stay bound. The check sees rows inserted earlier in this
        // loop, so a member listed twice is added once.
        const bool present =
            m_connection
                .scalar(u"SELECT COUNT(*) FROM "_s + crew.table + u" WHERE CisPovolenky = ? AND "_s
                            + crew.key + u" = ?"_s,
                        {permit, member})
                .toInt()
            > 0;
        if (present)
            continue;
        const QString name = crew.name(member);
        m_connection.exec(u"INSERT INTO "_s + crew.table + u" (CisPovolenky, "_s + crew.key
                              + u") VALUES (?, ?)"_s,
                          {permit, member});
        text = withName(text, name);
        lines << crew.added + QString::number(member) + u' ' + name;
    }
    // When every member was already present the remark stays untouched.
    if (!lines.isEmpty())
        setRemark(permit, text);
    PermitJournal(m_connection, m_clock).change(permit, lines);
    scope.commit();
    return int(lines.size());
}

bool PermitAttachments::removeCrew(const Crew &crew, qint64 permit, qint64 member) const
{
    core::db::SaveScope scope(m_connection);
    refuseFixed(permit);
    QSqlQuery removed = m_connection.exec(
        u"DELETE FROM "_s + crew.table + u" WHERE CisPovolenky = ? AND "_s + crew.key + u" = ?"_s,
        {permit, member});
    if (removed.numRowsAffected() <= 0)
        return false;
    // The name is looked up from the member's own table, not the deleted link row, so it is still
    // available here.
    const QString name = crew.name(member);
    PermitJournal(m_connection, m_clock)
        .change(permit, {crew.removed + QString::number(member) + u' ' + name});
    const QString before = remark(permit);
    const QString after = withoutName(before, name);
    if (after != before)
        setRemark(permit, after);
    scope.commit();
    return true;
}

int PermitAttachments::addWorkers(qint64 permit, const QList<qint64> &members) const
{
    return addCrew(workers(), permit, members);
}

bool PermitAttachments::removeWorker(qint64 permit, qint64 worker) const
{
    return removeCrew(workers(), permit, worker);
}

int PermitAttachments::addPartners(qint64 permit, const QList<qint64> &members) const
{
    return addCrew(partners(), permit, members);
}

bool PermitAttachments::removePartner(qint64 permit, qint64 partner) const
{
    return removeCrew(partners(), permit, partner);
}

void PermitAttachments::unfix(qint64 permit) const
{
    core::db::SaveScope scope(m_connection);
    // The JeFix condition makes a missing permit and one that isn't fixed look alike: no row
    // changes and the same error is thrown.
    QSqlQuery changed = m_connection.exec(
        u"UPDATE PovolenkyHlas SET JeFix = ?, JeOdfix = ? WHERE CisPovolenky = ? AND JeFix = ?"_s,
        {false, true, permit, true});
    if (changed.numRowsAffected() <= 0)
        throw core::data::DatasetError(tr("Povolenka č. %1 není fixována.").arg(permit));
    PermitJournal(m_connection, m_clock).unfixing(permit, m_login);
    scope.commit();
}

} // namespace failures::permits
