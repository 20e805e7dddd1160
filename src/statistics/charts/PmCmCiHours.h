#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <array>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::charts {

// The three categories of maintenance hours, in the charts' order.
enum class HoursCategory { PM, CM, CI };

// A worker's counted hours of one profession and category in the period.
struct CategoryHours
{
    qint64 worker = 0;
    QString name;              // the worker's full name
    QString profession;        // the name of the row's profession
    QString currentProfession; // the worker's profession in the register
    HoursCategory category = HoursCategory::PM;
    double hours = 0;
};

// A worker or a profession with its PM, CM and CI hours.
struct CategoryRow
{
    qint64 worker = 0;
    QString name;
    QString profession;
    QString currentProfession;
    std::array<double, 3> hours{};

    double total() const { return hours[0] + hours[1] + hours[2]; }
    // The category's share of PM + CM + CI in per cent; 0 without hours.
    double share(HoursCategory category) const;
};

// A slice of the department's pie: the category's hours and share of all.
struct CategorySlice
{
    HoursCategory category = HoursCategory::PM;
    double hours = 0;
    double share = 0;
};

// A repair type whose empty category the fill set.
struct CategoryFill
{
    QString code;
    QString category;
};

// How the maintenance workers' hours split into preventive (PM), corrective
// (CM) and improvement (CI) work: an hour's category is the category (Druh)
// of the level-1 repair type of the record it was written on; hours of other
// or no category are not counted. One grouped statement a period.
class PmCmCiHours
{
    Q_DECLARE_TR_FUNCTIONS(statistics::TfrmGrafTavrin)

public:
    explicit PmCmCiHours(const core::db::Connection &connection);

    static QString categoryText(HoursCategory category);

    // The rows of the days from the from-date to the to-date, both whole;
    // none for a missing or reversed period.
    std::vector<CategoryHours> read(QDate from, QDate to) const;

    // One row a worker, by personal number.
    static std::vector<CategoryRow> perWorker(const std::vector<CategoryHours> &hours);
    // One row a profession of the time rows, by its name.
    static std::vector<CategoryRow> perProfession(const std::vector<CategoryHours> &hours);
    // Per worker in the order of the worker's current profession, then number.
    static std::vector<CategoryRow> allWorkers(const std::vector<CategoryHours> &hours);
    // The categories with hours, their shares of all hours.
    static std::vector<CategorySlice> department(const std::vector<CategoryHours> &hours);

    // The category a code gets where the repair types carry none: "02" PM;
    // "01", "05", "06", "07" CM; "03" CI; "10" PM, "20" CM, "30" CI; others
    // none.
    static QString categoryOfCode(const QString &code);
    // Fills the empty categories when the first repair type has none, in one
    // transaction; a set category is never changed. What it set.
    static std::vector<CategoryFill> fillEmptyCategories(core::db::Connection &connection);

private:
    const core::db::Connection &m_connection;
};

} // namespace statistics::charts
