#pragma once

// The weekly overview's pages painted by a bare QPdfWriter and QPainter: the
// floor of the overview's print. A page a machine, with what the program's
// page shows: the frame (title on the first page, the page number of the
// count, the footer's rule and imprint), the machine's number and name, and
// four charts under their titles (white ground, grid lines with their
// numbers, axes, the weeks under them, then a line with its points, or the
// plan's two bars a week with their totals as points and a legend).

#include <QString>

#include <array>
#include <vector>

namespace bench {

struct WeeklyPage
{
    QString machine;
    QString name;
    QString title;
    // Per chart (MTBF, MTTR, failure time, plan) a value a week; the plan's
    // second series (fulfilled) in `fulfilled`.
    std::array<std::array<double, 5>, 4> values{};
    std::array<double, 5> fulfilled{};
    std::array<QString, 4> chartTitles;
};

// Writes the pages to `file`; answers the pages written.
int writeWeeklyPages(const QString &file, const QString &caption, const QString &printDate,
                     const std::array<QString, 5> &weeks, const std::vector<WeeklyPage> &pages);

// The pages of a PDF file, counted from its page objects.
int pdfPageCount(const QString &file);

} // namespace bench
