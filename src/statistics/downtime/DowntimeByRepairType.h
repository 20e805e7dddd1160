#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::downtime {

// The downtime of one repair-type code on one machine in a period.
struct TypeDowntime
{
    QString code; // "Empty" for the records without a code
    QString name;
    std::optional<qint32> colour; // as the code list stores it; none: no colour
    double hours = 0;
    qint64 actions = 0;
    QString label; // "[code]" and the name, on two lines at level 1
};

// What one bar chart of downtime by repair type shows: a level of the codes
// for the machine, or level 2 or 3 below the codes chosen above.
struct RepairTypeQuery
{
    QString machine;
    QDate from;
    QDate to;
    int level = 1;           // 1 to 6
    bool drilled = false;    // level 2 or 3 below parentCodes
    QStringList parentCodes; // the codes of levels 1 … level - 1 when drilled
};

// Downtime by repair type: one grouped read of the machine's maintenance
// records in the period, by the code of the level, with each code's name and
// colour from its code list. The bars come from the largest downtime down;
// the records without a code are summed into one bar "Empty".
class DowntimeByRepairType
{
    Q_DECLARE_TR_FUNCTIONS(statistics::DowntimeByRepairType)

public:
    static constexpr int levels = 6;
    static constexpr int drillLevels = 3;
    static QString emptyCode();

    explicit DowntimeByRepairType(core::db::Connection &connection);

    std::vector<TypeDowntime> read(const RepairTypeQuery &query) const;

    // "Prostoje TypOpr1", or after drilling "Prostoje TypOpr1 [c1] -> TypOpr2".
    static QString titleOf(const RepairTypeQuery &query);
    // The code of a bar's label: the text between its first "[" and "]".
    static QString codeOfLabel(const QString &label);
    // A bar's legend entry: its label up to the first "]", the code alone.
    static QString legendOfLabel(const QString &label);

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::downtime
