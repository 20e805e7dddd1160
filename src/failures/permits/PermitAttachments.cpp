#include "failures/permits/PermitAttachments.h"

#include "failures/permits/PermitJournal.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace failures::permits {

namespace {

constexpr int remarkSize = 50;

} // namespace

PermitAttachments::PermitAttachments(core::db::Connection &connection, const core::Clock &clock,
                                     QString login)
    : m_connection(connection)
    , m_clock(clock)
    , m_login(std::move(login))
{
}

QString PermitAttachments::withName(const QString &remark, const QString &name)
{
    return (remark.isEmpty() ? name : remark + u',' + name).left(remarkSize);
}

QString PermitAttachments::withoutName(const QString &remark, const QString &name)
{
    if (name.isEmpty())
        return remark;
    QString left = remark;
    return left.remove(name);
}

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
        QSqlQuery changed = m_connection.exec(
            u"UPDATE Hlaseni SET CisPovolenky = ? WHERE PorHlas = ? AND CisPovolenky IS NULL "
            "AND (Vyrizeno IS NULL OR Vyrizeno = ?)"_s,
            {permit, report, false});
        if (changed.numRowsAffected() > 0)
            lines << tr("Přidáno hlášení č.") + QString::number(report);
    }
    PermitJournal(m_connection, m_clock).change(permit, lines);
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
    if (changed.numRowsAffected() <= 0)
        return false;
    PermitJournal(m_connection, m_clock)
        .change(permit, {tr("Odebráno hlášení č.") + QString::number(report)});
    recount(permit);
    scope.commit();
    return true;
}

int PermitAttachments::addWorkers(qint64 permit, const QList<qint64> &workers) const
{
    core::db::SaveScope scope(m_connection);
    refuseFixed(permit);
    QString text = remark(permit);
    QStringList lines;
    for (const qint64 worker : workers) {
        const bool present =
            m_connection
                .scalar(u"SELECT COUNT(*) FROM PovolenkyHlasPrac WHERE CisPovolenky = ? AND "
                        "OsobniCislo = ?"_s,
                        {permit, worker})
                .toInt()
            > 0;
        if (present)
            continue;
        const QString name = workerName(worker);
        m_connection.exec(
            u"INSERT INTO PovolenkyHlasPrac (CisPovolenky, OsobniCislo) VALUES (?, ?)"_s,
            {permit, worker});
        text = withName(text, name);
        lines << tr("Přidán pracovník č.") + QString::number(worker) + u' ' + name;
    }
    if (!lines.isEmpty())
        setRemark(permit, text);
    PermitJournal(m_connection, m_clock).change(permit, lines);
    scope.commit();
    return int(lines.size());
}

bool PermitAttachments::removeWorker(qint64 permit, qint64 worker) const
{
    core::db::SaveScope scope(m_connection);
    refuseFixed(permit);
    QSqlQuery removed = m_connection.exec(
        u"DELETE FROM PovolenkyHlasPrac WHERE CisPovolenky = ? AND OsobniCislo = ?"_s,
        {permit, worker});
    if (removed.numRowsAffected() <= 0)
        return false;
    const QString name = workerName(worker);
    PermitJournal(m_connection, m_clock)
        .change(permit, {tr("Odebrán pracovník č.") + QString::number(worker) + u' ' + name});
    const QString before = remark(permit);
    const QString after = withoutName(before, name);
    if (after != before)
        setRemark(permit, after);
    scope.commit();
    return true;
}

int PermitAttachments::addPartners(qint64 permit, const QList<qint64> &partners) const
{
    core::db::SaveScope scope(m_connection);
    refuseFixed(permit);
    QString text = remark(permit);
    QStringList lines;
    for (const qint64 partner : partners) {
        const bool present =
            m_connection
                .scalar(u"SELECT COUNT(*) FROM PovolenkyHlasPartneri WHERE CisPovolenky = ? "
                        "AND Dodavatel = ?"_s,
                        {permit, partner})
                .toInt()
            > 0;
        if (present)
            continue;
        const QString name = partnerName(partner);
        m_connection.exec(
            u"INSERT INTO PovolenkyHlasPartneri (CisPovolenky, Dodavatel) VALUES (?, ?)"_s,
            {permit, partner});
        text = withName(text, name);
        lines << tr("Přidán partner č.") + QString::number(partner) + u' ' + name;
    }
    if (!lines.isEmpty())
        setRemark(permit, text);
    PermitJournal(m_connection, m_clock).change(permit, lines);
    scope.commit();
    return int(lines.size());
}

bool PermitAttachments::removePartner(qint64 permit, qint64 partner) const
{
    core::db::SaveScope scope(m_connection);
    refuseFixed(permit);
    QSqlQuery removed = m_connection.exec(
        u"DELETE FROM PovolenkyHlasPartneri WHERE CisPovolenky = ? AND Dodavatel = ?"_s,
        {permit, partner});
    if (removed.numRowsAffected() <= 0)
        return false;
    const QString name = partnerName(partner);
    PermitJournal(m_connection, m_clock)
        .change(permit, {tr("Odebrán partner č.") + QString::number(partner) + u' ' + name});
    const QString before = remark(permit);
    const QString after = withoutName(before, name);
    if (after != before)
        setRemark(permit, after);
    scope.commit();
    return true;
}

void PermitAttachments::unfix(qint64 permit) const
{
    core::db::SaveScope scope(m_connection);
    QSqlQuery changed = m_connection.exec(
        u"UPDATE PovolenkyHlas SET JeFix = ?, JeOdfix = ? WHERE CisPovolenky = ? AND JeFix = ?"_s,
        {false, true, permit, true});
    if (changed.numRowsAffected() <= 0)
        throw core::data::DatasetError(tr("Povolenka č. %1 není fixována.").arg(permit));
    PermitJournal(m_connection, m_clock).unfixing(permit, m_login);
    scope.commit();
}

} // namespace failures::permits
