#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace statistics::reports {

// One period of the failure-report counts (a week, a day or a month).
struct CountRow
{
    QString Tyden; // "2020/53"
    QDate Den;     // daily counts
    QString Mesic; // "2024/03"
    int NovaHlas = 0;
    int VyrizHlas = 0;
    int OdsunHlas = 0;
    int NevyrHlas = 0;
    int VyrizHlasAktMes = 0;
    int VyrizHlasMinMes = 0;
    std::optional<double> ProcVyrizAktMes;
    int PocetHlasCelkem = 0;
    int PocetVyrHlasCelkem = 0;
    std::optional<double> ProcVyrHlasCelkem;
    double ReDoba = 0;
    int Page = 0;

    // Resolved of new in the period; none without new reports.
    std::optional<double> Pomer1() const;
};

// The greatest and smallest count drawn on one chart page.
struct PageMax
{
    int Page = 0;
    int Max = 0;
    int Min = 0;
};

// Which counts of a row a page's extremes cover.
// MonthlyCumulationWithRatio: the cumulation drawn with its "%" series too.
enum class PageCounts {
    Weekly,
    WeeklyPostponed,
    MonthlyCumulation,
    MonthlyCut,
    MonthlyCumulationWithRatio
};

// Numbers the rows' pages (perPage rows a page, from 1) and gives each page
// its extremes; a last page partly filled gets a row when its maximum is
// above 0. The monthly cumulation takes a page's maximum from the cumulative
// count of new reports of its last row, or, drawn with its "%" series, the
// greatest share of the page (rounded) when that is more.
std::vector<PageMax> paginate(std::vector<CountRow> &rows, int perPage, PageCounts counts);

// The greatest and smallest of a few counts.
int Max3(int a, int b, int c);
int Min3(int a, int b, int c);
int Max4(int a, int b, int c, int d);
int Min4(int a, int b, int c, int d);

// Week labels "2025/03" (the year the ISO week belongs to), month labels
// "2024/05"; the empty date gives "1899/00" and "1899/12".
QString weekLabel(QDate day);
QString monthLabel(QDate day);

} // namespace statistics::reports
