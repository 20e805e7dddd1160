/*
 * Turns the six numbered countermeasures of an analysis into failure reports and keeps the
 * analysis's state letter in step with them. A click marks the eligible ones, asks once for the
 * whole batch, then creates the reports and stores their numbers in one transaction, and finally
 * recomputes the letter. The caller holds the marks array; this class repaints it and reads
 * exclusions from it. Columns are numbered 1 to 6 while the marks are indexed 0 to 5.
 */
#include "maintenance/entry/followups/CountermeasureReports.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "maintenance/entry/followups/PlainReport.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace maintenance::entry::followups {

namespace {

// Builds the name of a numbered column: OpaPro with 3 gives OpaPro3.
QString field(const char16_t *name, int n)
{
    return QString::fromUtf16(name) + QString::number(n);
}

} // namespace

CountermeasureReports::CountermeasureReports(core::data::DataModules &modules, core::Prompt &prompt,
                                             core::data::TableDataset &analysis,
                                             EntrySteps::ReportsLetter letter)
    : m_modules(modules)
    , m_prompt(prompt)
    , m_analysis(analysis)
    , m_letter(std::move(letter))
{
}

// A stored report number blocks the countermeasure, which is what keeps a second click from
// reporting it again.
bool CountermeasureReports::eligible(int n, Mark mark) const
{
    return mark != Mark::Excluded && !m_analysis[field(u"OpaPro", n)].asString().isEmpty()
        && m_analysis[field(u"PorHlas", n)].asInt() == 0;
}

void CountermeasureReports::btnVytvorHlasClick(Marks &marks)
{
    // Counts and paints before asking, so the user sees in lime what the question is about. After
    // a refusal the lime boxes stay, and they remain eligible for the next click.
    int count = 0;
    for (int n = 1; n <= 6; ++n)
        if (eligible(n, marks[n - 1])) {
            marks[n - 1] = Mark::Lime;
            ++count;
        }
    if (count == 0) {
        m_prompt.message(tr("Nelze vytvořit žádné hlášení."), core::Prompt::Icon::Information);
        return;
    }
    if (!m_prompt.confirm(tr("Chcete opravdu vytvořit nové hlášení?") + u'\n'
                          + tr("Počet hlášení: ") + QString::number(count)))
        return;
    if (m_analysis.isEditing())
        m_analysis.post();
    // The reports and their links are one transaction: a report that cannot
    // be written leaves none of them, and the numbers are told after the commit.
    QString summary;
    {
        core::db::SaveScope scope(m_modules.context().connection,
                                  core::data::rereadCursors({&m_analysis}));
        for (int n = 1; n <= 6; ++n) {
            // Asked again per countermeasure; the lime set above doesn't change the answer, as
            // only Excluded rules one out.
            if (!eligible(n, marks[n - 1]))
                continue;
            const int number = create(n);
            // Leaves without a commit, so reports already made in this loop are undone as well,
            // and no summary is shown.
            if (number <= 0)
                return;
            summary += u'\n' + tr("Vytvořeno nové hlášení č.") + QString::number(number);
        }
        scope.commit();
    }
    if (!summary.trimmed().isEmpty())
        m_prompt.message(summary.trimmed(), core::Prompt::Icon::Information);
    refreshState(marks);
}

int CountermeasureReports::create(int n)
{
    QVariantMap values{{u"Nazev"_s, m_analysis[u"NazevStroje"_s].value()},
                       {u"TypHlas"_s, u"EWO"_s}};
    // A deadline on or before 30 December 1899 counts as not set, and the report then carries no
    // due date.
    const QDateTime deadline = m_analysis[field(u"OpaProKdy", n)].asDateTime();
    if (deadline.isValid() && deadline.date() > QDate(1899, 12, 30))
        values.insert(u"VyresitDo"_s, deadline);
    const int number = PlainReport(m_modules, m_prompt)
                           .create(m_analysis[u"EvidCisloStroje"_s].asString(),
                                   m_analysis[field(u"OpaPro", n)].asString(), values);
    if (number <= 0)
        return 0;
    // The number is written after the report exists and inside the caller's transaction, so this
    // method must not be called outside one.
    m_analysis.edit();
    m_analysis[field(u"PorHlas", n)] = number;
    m_analysis.post();
    return number;
}

void CountermeasureReports::refreshState(Marks &marks)
{
    // Comes before the check of the step, so the boxes turn white even when no letter can be
    // computed.
    marks.fill(Mark::White);
    if (!m_letter)
        return;
    // Position 0 holds PorHlas1, and a countermeasure without a report passes 0.
    std::array<int, 6> reports{};
    for (int n = 1; n <= 6; ++n)
        reports[n - 1] = m_analysis[field(u"PorHlas", n)].asInt();
    const std::optional<QString> changed =
        m_letter(m_modules.context().connection, reports, m_analysis[u"StavHlas"_s].asString());
    // No value means the letter stays as it is; an empty string is a real change and clears the
    // column.
    if (!changed)
        return;
    const QString &letter = *changed;
    m_analysis.edit();
    if (letter.isEmpty())
        m_analysis[u"StavHlas"_s].clear();
    else
        m_analysis[u"StavHlas"_s] = letter;
    m_analysis.post();
    m_prompt.message(tr("EWO formulář - změna Stavu hlášení na ") + u'"' + letter + u'"',
                     core::Prompt::Icon::Information);
}

} // namespace maintenance::entry::followups
