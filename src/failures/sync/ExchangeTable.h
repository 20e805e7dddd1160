#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace failures::sync {

// The two-way exchange table of a data-acquisition system: a "CREATED" row
// becomes an open failure report (its ETAG_CODE kept in Zdroj, none made
// twice) and is handed back "CHANGED" with the report's number, time and
// "Zalozeno"; a "SAVED" row hears of the report's postponement, resolution
// and acceptance, each handed back "CHANGED"; a "SAVED" row already told
// "Vyrizeno" is deleted. A row that fails stays "CREATED" and is tried again.
class ExchangeTable
{
    Q_DECLARE_TR_FUNCTIONS(failures::sync::ExchangeTable)

public:
    static inline const QString defaultTable = QStringLiteral("ETAG_DAQIS_VELMARIS");

    // The table's name may carry its owner ("OWNER.TABLE"); anything else is
    // refused, since it goes into the statements as it stands.
    ExchangeTable(core::db::Connection &connection, QSqlDatabase outside, QString table);

    // The problems of the run, a line each.
    QStringList run(const QDateTime &now);

    // The report's state as the table is to hear it next, given what it
    // heard last; empty when nothing changed.
    static QString nextState(const QString &told, bool postponed, bool resolved, bool accepted);

private:
    struct Row;
    void created(const Row &row, QStringList &lines);
    void saved(const Row &row);
    void exec(const QString &sql, const QVariantList &values) const;

    core::db::Connection &m_connection;
    QSqlDatabase m_outside;
    QString m_table;
};

} // namespace failures::sync
