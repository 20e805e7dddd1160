#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}
namespace core::data {
class TableWriter;
}

namespace failures::permits {

// "Nový příkaz": a permit for existing failure reports. The pickers collect
// the choices first; only a complete set is written, in one transaction, so
// a picker left without OK leaves no permit, no attached report and no
// dialog waits on an open transaction.
class NewPermit
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmPovolenky)

public:
    struct Choices
    {
        QList<qint64> reports;
        QString type1, type2, type3;
        QList<qint64> workers;  // own workers (personal numbers)
        QList<qint64> partners; // outside partners (codes), for a type of kind "EX"
    };

    NewPermit(core::db::Connection &connection, const core::Clock &clock, QString login);

    // A level-1 repair type of kind "EX" sends partners, any other own workers.
    bool needsPartners(const QString &type1) const;
    // The installation's choice of level-3 types for the first report's cost
    // centre and the type 2: "centre_c%", c the second character of type 2.
    QString level3Pattern(const QList<qint64> &reports, const QString &type2) const;
    static QString level3Pattern(const QString &costCentre, const QString &type2);
    // Writes the permit with its reports (those on no permit and unresolved),
    // crew and repair types; answers its number.
    qint64 save(const Choices &choices) const;
    // The permit's head alone, inside the caller's transaction; its number.
    qint64 insertHead(const QString &type1, const QString &type2, const QString &type3) const;

    // A column of the row a TableWriter stored (the identity, then the
    // table's columns).
    static QVariant stored(const core::data::TableWriter &writer, const QVariantList &row,
                           const QString &field);

private:
    core::db::Connection &m_connection;
    const core::Clock &m_clock;
    QString m_login;
};

} // namespace failures::permits
