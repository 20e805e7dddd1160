/*
 * Tests one value against a filter text stored in the logged user's row: filterOf fetches the
 * text, then allowed opens the filtered table and looks for the key in it. The named checks differ
 * only in filter field, table, key field, macro use and silencing. allowedReports answers for many
 * reports through SQL and shows no message, so its empty optional means undecided rather than
 * refused. The user's row comes from TDM's fftUISall, which must be active and not empty before a
 * check can succeed.
 */
#include "core/modules/tdmdiag/FailureReportRightChecks.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/KeyedSelect.h"
#include "core/db/ResultRows.h"
#include "core/filter/CurrentUserMacro.h"
#include "core/filter/FilterError.h"
#include "core/filter/SqlCondition.h"
#include "core/modules/TDM.h"

using namespace Qt::StringLiterals;

namespace core::modules::tdmdiag {

FailureReportRightChecks::FailureReportRightChecks(data::DataModules &modules)
    : m_modules(modules)
{
}

bool FailureReportRightChecks::KontrolaPravaHlaseni(int vPorHlas)
{
    return allowed({u"FiltrHlas"_s, u"Hlaseni"_s, u"PorHlas"_s, true}, vPorHlas, silenceResolve);
}

std::optional<QSet<int>> FailureReportRightChecks::allowedReports(const QList<int> &reports)
{
    // Has to stay the same check as in KontrolaPravaHlaseni, or the bulk answer and the single one
    // would differ.
    const Check check{u"FiltrHlas"_s, u"Hlaseni"_s, u"PorHlas"_s, true};
    const std::optional<QString> filter = filterOf(check);
    if (!filter)
        return std::nullopt;
    // A blank filter returns the numbers as given, without testing that such reports exist;
    // duplicates collapse in the set.
    if (filter->trimmed().isEmpty())
        return QSet<int>(reports.begin(), reports.end());
    const data::DataContext &context = m_modules.context();
    data::TableDataset rows(context.connection, context.table(check.table));
    rows.setFilterCompiler(context.filterCompiler);
    rows.setFilterText(*filter);
    rows.setFilterOptions({.caseInsensitive = true});
    rows.setFiltered(true);
    std::optional<filter::SqlCondition> shown;
    try {
        rows.open();
        shown = rows.shownCondition();
    } catch (const filter::FilterError &) {
        return std::nullopt;
    }
    if (!shown)
        return std::nullopt;
    QSet<int> allowed;
    // The filter stands in parentheses because AND binds tighter than OR: a filter "A OR B"
    // without them would let through each row matching A, whatever its PorHlas.
    db::selectByKeys(
        context.connection,
        u"SELECT PorHlas FROM Hlaseni WHERE ("_s + shown->sql + u") AND PorHlas IN (%1)"_s,
        shown->values, QVariantList(reports.begin(), reports.end()),
        [&allowed](const db::ResultRows &row) { allowed.insert(row.value(0).toInt()); });
    return allowed;
}

bool FailureReportRightChecks::KontrolaPravaHlaseni2(int vPorHlas)
{
    return allowed({u"FiltrHlas2"_s, u"Hlaseni"_s, u"PorHlas"_s, true}, vPorHlas,
                   silenceTakeOver);
}

// This check and the next two pass false for silenced, so a refusal is told even during a bulk
// action. They also pass false for userMacro, so their filter text is used as stored.
bool FailureReportRightChecks::KontrolaPravaHlaseni4(const QString &vTypHlas)
{
    return allowed({u"FiltrHlas4"_s, u"TypHlas"_s, u"Typ"_s, false}, vTypHlas, false);
}

bool FailureReportRightChecks::KontrolaPravaHlaseni5(const QString &vTypRes)
{
    return allowed({u"FiltrHlas5"_s, u"CisTypRes"_s, u"Typ"_s, false}, vTypRes, false);
}

bool FailureReportRightChecks::KontrolaPravaHlaseni6(const QString &vStroj)
{
    return allowed({u"FiltrHlas6"_s, u"Stroje"_s, u"EvidCislo"_s, false}, vStroj, false);
}

std::optional<QString> FailureReportRightChecks::filterOf(const Check &check) const
{
    const TDM &dm = m_modules.get<TDM>();
    if (!dm.fftUISall.isActive() || dm.fftUISall.isEmpty())
        return std::nullopt;
    const QString filter = dm.fftUISall[check.filterField].asString();
    // A blank text is returned as it is and means no restriction to both callers, whereas the
    // empty optional above means that no filter could be determined.
    if (filter.trimmed().isEmpty() || !check.userMacro)
        return filter;
    return filter::CurrentUserMacro::resolve(filter, dm.loggedUserName());
}

// The silenced flag mutes only refusals: a filter that cannot be read shows its error in either
// case.
bool FailureReportRightChecks::allowed(const Check &check, const QVariant &key, bool silenced)
{
    const data::DataContext &context = m_modules.context();
    // Without the logged user's row nobody knows his filters: nothing is allowed.
    const std::optional<QString> filter = filterOf(check);
    if (!filter) {
        if (!silenced)
            context.prompt.message(tr("Nemáte právo!"), Prompt::Icon::Warning);
        return false;
    }
    if (filter->trimmed().isEmpty())
        return true;

    bool found = false;
    try {
        data::TableDataset rows(context.connection, context.table(check.table));
        rows.setFilterCompiler(context.filterCompiler);
        rows.setFilterText(*filter);
        rows.setFilterOptions({.caseInsensitive = true});
        rows.setFiltered(true);
        rows.open();
        // The key as it is stored: a machine number matches exactly.
        found = rows.locate(check.keyField, {key});
    } catch (const filter::FilterError &error) {
        // A filter that cannot be read allows nothing.
        context.prompt.message(error.userText(), Prompt::Icon::Error);
        return false;
    }
    if (!found && !silenced)
        context.prompt.message(tr("Nemáte právo!"), Prompt::Icon::Warning);
    return found;
}

} // namespace core::modules::tdmdiag
