#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace failures::permits {

// What the register of work permits does to a permit by hand: failure
// reports attached and detached, workers and partners added and removed
// with their names kept in Poznamka, unfixing. Every change is one
// transaction with its journal row and the recounted PocHlas, so PocHlas is
// always the number of the permit's reports. A fixed permit is refused.
class PermitAttachments
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmPovolenky)

public:
    PermitAttachments(core::db::Connection &connection, const core::Clock &clock, QString login);

    // Reports on no permit and unresolved are attached; the others are left
    // alone. How many were attached.
    int attachReports(qint64 permit, const QList<qint64> &reports) const;
    // False when the report is not on the permit.
    bool detachReport(qint64 permit, qint64 report) const;
    // Workers (personal numbers) not yet on the permit; how many were added.
    int addWorkers(qint64 permit, const QList<qint64> &workers) const;
    bool removeWorker(qint64 permit, qint64 worker) const;
    // Partners (codes) not yet on the permit; how many were added.
    int addPartners(qint64 permit, const QList<qint64> &partners) const;
    bool removePartner(qint64 permit, qint64 partner) const;
    // "Odfixace": unfixed, and journalled from now on.
    void unfix(qint64 permit) const;
    // PocHlas set to the number of the permit's reports.
    void recount(qint64 permit) const;

    // Poznamka with a name appended (cut to the column's 50 characters) and
    // with every occurrence of a name removed.
    static QString withName(const QString &remark, const QString &name);
    static QString withoutName(const QString &remark, const QString &name);
    // The report picker's filter: the user's own (line breaks as blanks)
    // narrowed to the reports on no permit and not resolved.
    static QString reportPickerFilter(const QString &userFilter);

private:
    // Workers or partners of a permit: their table and key (names from the
    // schema only), the journal texts and how a member is named.
    struct Crew
    {
        QString table;
        QString key;
        QString added;
        QString removed;
        std::function<QString(qint64)> name;
    };
    Crew workers() const;
    Crew partners() const;
    int addCrew(const Crew &crew, qint64 permit, const QList<qint64> &members) const;
    bool removeCrew(const Crew &crew, qint64 permit, qint64 member) const;

    void refuseFixed(qint64 permit) const;
    QString remark(qint64 permit) const;
    void setRemark(qint64 permit, const QString &remark) const;
    QString workerName(qint64 worker) const;
    QString partnerName(qint64 partner) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    QString m_login;
};

} // namespace failures::permits
