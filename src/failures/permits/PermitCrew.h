#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace failures::permits {

// A permit's crew on a maintenance record: its workers under the rows of
// their professions and a zero line on each partner's open invoice of
// outside costs (the head whose ICF is the partner's code). Written on the
// caller's connection inside the caller's transaction.
class PermitCrew
{
public:
    // The record's key (EvidCisloStroje, DruhUdrzby, ProfPC), its date and
    // cost centre.
    struct Record
    {
        QVariantList key;
        QDate date;
        QVariant costCentre;
    };

    PermitCrew(core::db::Connection &connection, const core::Clock &clock, qint64 permit);

    // A head for every partner without its open invoice.
    void openInvoices() const;
    // Every worker not on the record yet, under the row of its profession
    // (one added when missing); a worker without a profession code goes
    // under the record's first row, else under the fallback profession.
    void addWorkers(const Record &record, const QString &fallbackProfession) const;
    // One zero line on each partner's open invoice.
    void addInvoiceLines(const Record &record) const;
    // The permit's first partner, null without one.
    QVariant firstPartner() const;

private:
    QStringList professions(const Record &record) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    qint64 m_permit;
};

} // namespace failures::permits
