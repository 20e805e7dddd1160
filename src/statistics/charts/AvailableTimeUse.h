#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::charts {

// A calendar month: from its first day (included) to the first day of the
// next month (excluded), December to 1 January.
struct UseMonth
{
    QDate from;
    QDate to;
};

// A worker or team with its available and worked hours of the month.
struct UseRow
{
    QString key;
    QString name;
    double available = 0;
    double worked = 0;
    // Worked against available in per cent, only with available time.
    std::optional<double> percent() const;
    // "[key] " and the name on the next line.
    QString label() const;
};

// An available-time window ending before it starts: left out of the sums.
struct NegativeWindow
{
    QString key;
    QDate day;
    double hours = 0;
};

struct UseTable
{
    std::vector<UseRow> rows;
    std::vector<NegativeWindow> negative;
};

// One work row of a worker in the month.
struct WorkRow
{
    QString repairType;
    QString repairTypeName;
    double hours = 0;
    QDateTime day;
    QString machine;
    QString kind;
    qint64 number = 0;
};

// A worker's hours of one repair type (level 1) with its colour.
struct RepairTypeHours
{
    QString repairType;
    double hours = 0;
    std::optional<qint32> colour; // the stored colour of the repair type
};

// How much of the available time of a month recorded maintenance work used:
// per worker (PracDispCas against his UdrzbyPrac rows) and per team
// (TeamDispCas against the work rows whose AktTeam is the team). Each list is
// two grouped statements.
class AvailableTimeUse
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmGrafyDispDoby)

public:
    explicit AvailableTimeUse(const core::db::Connection &connection);

    // "Zadejte období" without a year or a month; the month must be 1 to 12
    // and the year a number, else "Zadejte rok a měsíc (1 až 12) číslem!".
    static QString periodRefusal(const QString &year, const QString &month);
    static std::optional<UseMonth> monthOf(const QString &year, const QString &month);
    // The years a list offers: ten before the current one to the next one.
    static QStringList years(QDate today);

    // Workers with available time in the month, by personal number.
    UseTable workers(const UseMonth &month) const;
    // Teams with available time in the month, by team code.
    UseTable teams(const UseMonth &month) const;
    std::vector<WorkRow> workRows(qint64 worker, const UseMonth &month) const;
    std::vector<RepairTypeHours> repairTypes(qint64 worker, const UseMonth &month) const;

private:
    UseTable use(const QString &availableSql, const QString &negativeSql, const QString &workedSql,
                 const QString &namesSql, const UseMonth &month) const;

    const core::db::Connection &m_connection;
};

} // namespace statistics::charts
