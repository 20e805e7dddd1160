/*
 * Puts filters on the record lists by joining the caller's filter with the logged user's rights
 * filter. Each OnFilterRec method picks its list and a rule and hands them to apply, which decides
 * the filter text and the extra parts the compiler must add. bind then changes the list only where
 * something differs, and m_bindings remembers what was last bound to each list.
 */
#include "shell/RecordFilters.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/filter/FilterError.h"
#include "shell/RightsBoundFilter.h"
#include "shell/TextServices.h"

using namespace Qt::StringLiterals;

namespace shell {

RecordFilters::RecordFilters(core::Prompt &prompt, core::data::FilterCompiler base)
    : m_prompt(prompt)
    , m_base(std::move(base))
{
}

// The flag for machines out of operation matters only for a restricted user with a non-empty
// rights filter, since apply returns earlier for the others.
RecordFilters::Rule RecordFilters::machineRule(bool hideOutOfOperation) const
{
    return {m_rights.strojeRights, m_rights.Filtr, hideOutOfOperation};
}

void RecordFilters::OnFilterRecStroje(const QString &vFiltrStroj)
{
    const Rule rule = machineRule(m_rights.autoMimoProvoz);
    apply(lists.stroje, vFiltrStroj, rule);
    apply(lists.strojeHier, vFiltrStroj, rule);
}

void RecordFilters::OnFilterRecStrojeVyber(const QString &vFiltrStrojVyber)
{
    // The pickers never offer a restricted user a machine out of operation.
    apply(lists.strojeVyber, vFiltrStrojVyber, machineRule(true));
}

void RecordFilters::OnFilterRecHlaseni(const QString &vFiltrHlas)
{
    apply(lists.hlaseni, vFiltrHlas, machineRule(false));
}

void RecordFilters::OnFilterRecHlaseniTimer(const QString &vFiltrHlas)
{
    apply(lists.hlaseniTimer, vFiltrHlas, machineRule(false));
}

void RecordFilters::OnFilterRecUdrzby(const QString &vFiltrUdrzby)
{
    // Shares the restriction flag with the machine lists but has its own filter text.
    apply(lists.udrzby, vFiltrUdrzby, {m_rights.strojeRights, m_rights.FiltrUdr, false});
}

void RecordFilters::OnFilterRecUdrzbyA(const QString &vFiltrUdrzby)
{
    apply(lists.udrzbyA, vFiltrUdrzby, {m_rights.strojeRights, m_rights.FiltrUdr, false});
}

void RecordFilters::OnFilterRecPlan(const QString &vFiltrPlan)
{
    apply(lists.plan, vFiltrPlan, {m_rights.strojeRights, m_rights.FiltrPlan, false});
}

void RecordFilters::OnFilterRecPrac(const QString &vFiltrPrac)
{
    apply(lists.prac, vFiltrPrac, {m_rights.jeFiltrPrac, m_rights.FiltrPrac, false});
}

void RecordFilters::apply(core::data::Dataset *list, const QString &callerFilter, const Rule &rule)
{
    if (!list)
        return;
    const QString caller = RemoveWSzFiltru(callerFilter);
    const QString rights = RemoveWSzFiltru(rule.rightsFilter);
    // Administrators, unrestricted users and those with an empty rights filter get the caller's
    // filter alone; the empty binding text marks this plain state.
    if (m_rights.administrator || !rule.restricted || rights.isEmpty()) {
        bind(*list, caller, m_base, list->filterOptions(), {});
        return;
    }

    core::data::FilterOptions options = list->filterOptions();
    options.caseInsensitive = true;
    QStringList required{rights};
    if (rule.hideOutOfOperation)
        required.append(outOfOperation);

    // The list's text is the caller's filter, or the rights filter when the
    // caller gives none; the compiler adds the rest.
    const auto attempt = [&](const QString &text, QStringList parts) {
        const auto compiler = RightsBoundFilter::compiler(m_base, parts);
        // Compiled once as a trial with the result dropped, so that a bad part throws before bind
        // has touched the list.
        compiler(text, *list, options); // throws when a part is no valid filter
        bind(*list, text, compiler, options, parts.join(u'\n'));
    };
    // With caller filter A and rights R, A is the text and R a required part. With no caller
    // filter, R becomes the text, and only the out-of-operation condition, if asked for, remains
    // as a part.
    const QString firstText = caller.isEmpty() ? required.first() : caller;
    const QStringList firstParts = caller.isEmpty() ? required.mid(1) : required;
    try {
        attempt(firstText, firstParts);
        return;
    } catch (const core::filter::FilterError &error) {
        QStringList shown;
        for (const QString &part : (caller.isEmpty() ? required : QStringList{caller} + required))
            shown.append(u'(' + part + u')');
        m_prompt.message(tr("Filter error:") + u"\r\n"_s + error.userText() + u"\r\n["_s
                             + shown.join(u" AND "_s) + u']',
                         core::Prompt::Icon::Error);
    }
    try {
        // Drops the caller's filter and tries the rights alone, so a mistake in the caller's text
        // still leaves the list restricted.
        attempt(required.first(), required.mid(1));
    } catch (const core::filter::FilterError &) {
        // A rights filter that cannot be read lets the user see nothing rather
        // than everything.
        bind(*list, rights, RightsBoundFilter::nothing(), options, u"\n-"_s);
    }
}

void RecordFilters::bind(core::data::Dataset &list, const QString &text,
                         const core::data::FilterCompiler &compiler,
                         const core::data::FilterOptions &options, const QString &binding)
{
    // The contains check is needed because value gives an empty string for an unknown list, which
    // would equal the empty binding of an unrestricted one and could leave the compiler
    // uninstalled.
    const bool sameBinding = m_bindings.contains(&list) && m_bindings.value(&list) == binding;
    const bool sameOptions = list.filterOptions().caseInsensitive == options.caseInsensitive
        && list.filterOptions().noPartialCompare == options.noPartialCompare
        && list.filterOptions().sqlWhere == options.sqlWhere;
    if (sameBinding && sameOptions && list.filterText() == text)
        return;
    m_bindings.insert(&list, binding);
    // The compiler goes in before the text, so the new text is never paired with the old compiler.
    list.setFilterCompiler(compiler);
    const bool textChanged = list.filterText() != text;
    if (textChanged)
        list.setFilterText(text);
    if (!sameOptions || !textChanged)
        list.setFilterOptions(options); // also reads again when only the compiler changed
}

} // namespace shell
