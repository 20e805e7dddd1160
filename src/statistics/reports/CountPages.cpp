/*
 * Splits a series of period counts into chart pages with the extremes of each, and writes the week
 * and month labels. paginate walks the rows in the order given, stamps the page number into each
 * row and asks extremesOf which counts matter for the chart. The counts must therefore be
 * complete, running balances included, before it is called.
 */
#include "statistics/reports/CountPages.h"

#include "core/services/IsoWeek.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics::reports {

namespace {

// A page's minimum starts here and never exceeds it.
constexpr int minimumStart = 1000;

// The number is padded to two digits, so labels with four-digit years sort as text in time order:
// 2024 and 5 give "2024/05", which comes before "2024/10".
QString label(int year, int number)
{
    return QString::number(year) + u'/' + u"%1"_s.arg(number, 2, 10, QChar(u'0'));
}

std::pair<int, int> extremesOf(const CountRow &row, PageCounts counts)
{
    switch (counts) {
    case PageCounts::Weekly:
    case PageCounts::MonthlyCumulation:
    case PageCounts::MonthlyCumulationWithRatio:
        return {Max3(row.NovaHlas, row.VyrizHlas, row.NevyrHlas),
                Min3(row.NovaHlas, row.VyrizHlas, row.NevyrHlas)};
    case PageCounts::WeeklyPostponed:
        return {Max4(row.NovaHlas, row.VyrizHlas, row.NevyrHlas, row.OdsunHlas),
                Min4(row.NovaHlas, row.VyrizHlas, row.NevyrHlas, row.OdsunHlas)};
    case PageCounts::MonthlyCut:
        return {Max3(row.NovaHlas, row.VyrizHlasAktMes, row.VyrizHlasMinMes),
                Min3(row.NovaHlas, row.VyrizHlasAktMes, row.VyrizHlasMinMes)};
    }
    return {0, 0};
}

} // namespace

std::optional<double> CountRow::Pomer1() const
{
    if (NovaHlas == 0)
        return std::nullopt;
    // The share can pass 100, since reports resolved in a period may have come in earlier: 6
    // resolved against 4 new give 150.
    return double(VyrizHlas) / double(NovaHlas) * 100.0;
}

std::vector<PageMax> paginate(std::vector<CountRow> &rows, int perPage, PageCounts counts)
{
    perPage = std::max(1, perPage);
    std::vector<PageMax> pages;
    const bool withRatio = counts == PageCounts::MonthlyCumulationWithRatio;
    PageMax page{1, 0, minimumStart};
    int ratio = 0; // the greatest "%" of the page
    int onPage = 0;
    // For the cumulations the maximum gathered so far is replaced, not raised: a last row with 80
    // reports in total and a greatest share of 120 % give 120. Without the "%" series the ratio
    // stays 0 and the total stands.
    const auto close = [&](const CountRow &last) {
        if (counts == PageCounts::MonthlyCumulation || withRatio)
            page.Max = std::max(last.PocetHlasCelkem, ratio);
        pages.push_back(page);
    };
    for (CountRow &row : rows) {
        row.Page = page.Page;
        const auto [high, low] = extremesOf(row, counts);
        page.Max = std::max(page.Max, high);
        page.Min = std::min(page.Min, low);
        if (withRatio)
            ratio = std::max(ratio, int(std::lround(row.Pomer1().value_or(0))));
        if (++onPage == perPage) {
            close(row);
            page = {page.Page + 1, 0, minimumStart};
            ratio = 0;
            onPage = 0;
        }
    }
    // The test sees the maximum of the period counts, before close puts the cumulative one in its
    // place. The rows of a page dropped here keep their page number.
    if (onPage > 0 && page.Max > 0)
        close(rows.back());
    return pages;
}

int Max3(int a, int b, int c)
{
    return std::max({a, b, c});
}

int Min3(int a, int b, int c)
{
    return std::min({a, b, c});
}

int Max4(int a, int b, int c, int d)
{
    return std::max({a, b, c, d});
}

int Min4(int a, int b, int c, int d)
{
    return std::min({a, b, c, d});
}

QString weekLabel(QDate day)
{
    if (!day.isValid() || day <= QDate(1899, 12, 30))
        return u"1899/00"_s;
    return label(core::services::RokTydneISO(day), core::services::CisloTydneISO(day));
}

QString monthLabel(QDate day)
{
    if (!day.isValid() || day <= QDate(1899, 12, 30))
        return u"1899/12"_s;
    return label(day.year(), day.month());
}

} // namespace statistics::reports
