#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::exports {

// "Export LUNODA": the shop floor's maintenance figures in German for one day
// ("Včera") or the seven days of an ISO week ("Týden"): seven rows (stopped
// machines and their hours, the next day's plan, the maintenance done, a
// label-only row, the failure reports made and resolved), machines whose
// number begins with "TN" left out, into
// "YYYYMMDD[_YYYYMMDD]_Vystupy_LUNODA.xlsx".
class DailyFiguresExport
{
public:
    struct Period
    {
        QDate first;
        int days = 1;
        bool week() const { return days > 1; }
    };

    // figures[row][day]; row 4 (the label-only row) holds nothing.
    using Figures = std::vector<std::vector<std::optional<double>>>;

    explicit DailyFiguresExport(const core::db::Connection &connection);

    // "ww/yyyy": the Monday of that ISO week; the reason when it does not
    // convert.
    static std::optional<Period> week(const QString &answer, QString *error);
    static std::optional<Period> day(const QString &answer, QString *error);
    // What the input box proposes: today's ISO week and year, yesterday.
    static QString proposedWeek(const QDate &today);
    static QString proposedDay(const QDate &today);

    static QString fileName(const Period &period);
    static QStringList labels();
    // "Montag\n24.02.2025".
    static QString dayTitle(const QDate &day);

    Figures figures(const Period &period) const;
    // Throws std::runtime_error when the file cannot be written.
    static void write(const QString &path, const Period &period, const Figures &figures);

private:
    const core::db::Connection &m_connection;
};

} // namespace statistics::exports
