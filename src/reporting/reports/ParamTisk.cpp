/*
 * Turns the click of an OK button into a filter on a report's list and a period in the print
 * state. A click looks up the button's PeriodAction and takes one of two ways by the period
 * choice: applyPeriod for "od-do", applyWhole for "vše". Both end in setFilter, in a record filter
 * callback or in a plain change of the list's filtering. Showing a button comes first: showButton
 * admits only what isAvailable accepts, and the apply methods rely on that when they dereference
 * the list and call the callbacks.
 */
#include "reporting/reports/ParamTisk.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include <QRegularExpression>
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/PeriodAction.h"
#include "reporting/reports/PrintState.h"
#include "reporting/reports/UserPeriod.h"
#include "shell/RightsBoundFilter.h"

namespace reporting {

using namespace Qt::StringLiterals;

namespace {

// Makes a filter literal of the text: inner quotes are doubled, so O'Hara becomes 'O''Hara' and
// can't end the literal early.
QString quoted(QString text)
{
    return u'\'' + text.replace(u'\'', u"''"_s) + u'\'';
}

// Guards the one place where a worker number enters a filter without quotes, in extraOf; an empty
// text fails too.
bool isWorkerNumber(const QString &text)
{
    static const QRegularExpression digits(u"^\\d+$"_s);
    return digits.match(text).hasMatch();
}

} // namespace

ParamTisk::ParamTisk(PrintState &state, const FilterCaptions &captions,
                     core::data::FilterCompiler base, const core::Clock &clock,
                     core::Prompt &prompt)
    : m_state(state)
    , m_captions(captions)
    , m_base(std::move(base))
    , m_clock(clock)
    , m_prompt(prompt)
{
}

ParamTisk::~ParamTisk() = default;

void ParamTisk::registerDataset(const QString &name, core::data::Dataset *dataset)
{
    m_datasets.insert(name, dataset);
}

// Checks what a later click will use without asking again: the list pointer, the record filter of
// the route and the callbacks that extraOf calls unconditionally. A new action with such a need
// must be tested here, as calling an empty std::function throws.
bool ParamTisk::isAvailable(const QString &name) const
{
    const PeriodAction *action = PeriodAction::find(name);
    if (!action)
        return false;
    using Route = PeriodAction::Route;
    // Such an action touches no list, so it needs no registered one.
    if (action->route == Route::None)
        return true;
    if (!m_datasets.value(action->dataset))
        return false;
    if (action->route == Route::Plan && !OnFilterRecPlan)
        return false;
    if (action->route == Route::Udrzby && !OnFilterRecUdrzby)
        return false;
    if (name == u"btnPlan1stroj"_s && !currentMachine)
        return false;
    if (name == u"btnUdrPracBrixom"_s && !panelWorker)
        return false;
    return true;
}

void ParamTisk::clearPeriod()
{
    m_state.DatumTiskOd = {};
    m_state.DatumTiskDo = {};
}

// Starts a new round of the dialog; pressed() then speaks only of clicks made after this call.
void ParamTisk::ParamTiskTlacFalse()
{
    m_visible.clear();
    m_pressed = false;
}

void ParamTisk::showButton(const QString &action)
{
    if (isAvailable(action))
        m_visible.insert(action);
}

// The visible names sit in an unordered set, so the table of actions is walked to give them a
// fixed order.
QStringList ParamTisk::visibleButtons() const
{
    QStringList names;
    for (const PeriodAction &a : PeriodAction::all23())
        if (m_visible.contains(a.name))
            names.append(a.name);
    return names;
}

void ParamTisk::rgVyberObdobiChange(int index)
{
    m_vyberObdobi = index == 1 ? 1 : 0;
}

// The stored row changes with the member, so a caller that sets a date only for a while must set
// the old one back.
void ParamTisk::setDatumOD(const QDateTime &from)
{
    m_from = from;
    if (m_userPeriod)
        m_userPeriod->writeFrom(from);
}

void ParamTisk::setDatumDO(const QDateTime &to)
{
    m_to = to;
    if (m_userPeriod)
        m_userPeriod->writeTo(to);
}

// Dates already set in this object win; the stored period is read only while one of them is
// invalid, and without a stored one both become the start of today.
void ParamTisk::FormShow()
{
    if (m_from.isValid() && m_to.isValid())
        return;
    const auto stored = m_userPeriod ? m_userPeriod->read() : std::nullopt;
    if (stored) {
        m_from = stored->first;
        m_to = stored->second;
    } else {
        m_from = m_to = m_clock.today().startOfDay();
    }
}

void ParamTisk::FormClose()
{
    m_vyberObdobi = 0;
}

// The print state is changed only after the checks, so a refused click leaves both lists and state
// as they were.
bool ParamTisk::click(const QString &name)
{
    const PeriodAction *action = PeriodAction::find(name);
    if (!action || !m_visible.contains(name))
        return false;
    if (m_vyberObdobi == 1) {
        // Without times only the days count: 14:00 to 10:00 on the same day passes, while with
        // times shown it is refused.
        const bool reversed = timesVisible ? m_from > m_to : m_from.date() > m_to.date();
        if (reversed) {
            m_prompt.warning(tr("Začátek období je až po jeho konci. Opravte data."));
            return false;
        }
        applyPeriod(*action);
        // isAvailable looks at the button's main list alone, so a companion is tested here and
        // skipped when its list is not registered.
        for (const PeriodAction &also : PeriodAction::companionsOf(name))
            if (m_datasets.value(also.dataset))
                applyPeriod(also);
        m_state.DatumTiskOd = timesVisible ? m_from : m_from.date().startOfDay();
        m_state.DatumTiskDo = timesVisible ? m_to : m_to.date().startOfDay();
    } else {
        // Cleared before applyWhole, because the Today case writes its own day into the same two
        // fields and must have the last word.
        m_state.DatumTiskOd = {};
        m_state.DatumTiskDo = {};
        applyWhole(*action);
        for (const PeriodAction &also : PeriodAction::companionsOf(name))
            if (m_datasets.value(also.dataset))
                applyWhole(also);
    }
    m_pressed = true;
    return true;
}

// With 3 March 18:00 to 5 March 08:00 a record of 5 March 20:00 still matches, since the casts
// drop the time of day. The period's times therefore never narrow the list.
QString ParamTisk::periodText(const QString &field, QDate from, QDate to) const
{
    // The end first, then the start; both days included whatever the time.
    return u"CAST(%1 AS DATE) <= '%2' AND CAST(%1 AS DATE) >= '%3'"_s.arg(
        field, core::filter::LiteralReader::dayText(to),
        core::filter::LiteralReader::dayText(from));
}

// Builds the condition that goes with the period. The machine number and the workers are read at
// the click, so they follow the registers' present state.
QString ParamTisk::extraOf(const PeriodAction &action) const
{
    // The action's extra must not be empty here, as the AND is written before it regardless.
    if (!action.machineField.isEmpty())
        return action.machineField + u" = "_s + quoted(currentMachine()) + u" AND "_s
            + action.extra;
    if (action.name == u"btnUdrPracBrixom"_s) {
        const QString worker = panelWorker();
        // Number 105 gives OsobniCislo = 105; an empty or non-numeric text asks for records
        // without a worker number instead of dropping the condition.
        return isWorkerNumber(worker) ? u"OsobniCislo = "_s + worker : u"OsobniCislo IS NULL"_s;
    }
    if (action.name == u"btnUdrPrac"_s)
        return workerList();
    return action.extra;
}

// Workers 12 and 34 give OsobniCislo = '12' OR OsobniCislo = '34'. The chain has no brackets, so
// pass it as a condition of its own and don't append it to other text. No workers give an empty
// string, which callers take as no restriction.
QString ParamTisk::workerList() const
{
    // Every worker of the filtered register, however many there are.
    QStringList conditions;
    for (const QString &n : filteredWorkers ? filteredWorkers() : QStringList())
        conditions.append(u"OsobniCislo = "_s + quoted(n));
    return conditions.join(u" OR "_s);
}

// The compiler is exchanged before the text is touched, so both branches below work under the new
// one. An empty required list returns the dataset to the plain base compiler, dropping conditions
// of an earlier click.
void ParamTisk::setFilter(core::data::Dataset &dataset, const QString &text,
                          const QStringList &required)
{
    // The period and the own conditions are compiled apart from the list's
    // current filter, each with bound values, and all must hold.
    dataset.setFilterCompiler(
        required.isEmpty() ? m_base : shell::RightsBoundFilter::compiler(m_base, required));
    if (dataset.filterText() != text)
        dataset.setFilterText(text);
    else
        dataset.setFilterOptions(dataset.filterOptions()); // reads again under the new compiler
    dataset.setFiltered(true);
}

void ParamTisk::applyPeriod(const PeriodAction &action)
{
    using Route = PeriodAction::Route;
    if (action.route == Route::None)
        return;
    core::data::Dataset &dataset = *m_datasets.value(action.dataset);
    const QString period = periodText(action.dateField, m_from.date(), m_to.date());
    const QString extra = extraOf(action);
    // These routes hand one finished text to the callback, so the conditions are joined here and
    // not passed as required ones.
    if (action.route == Route::Plan || action.route == Route::Udrzby) {
        QString text = extra.isEmpty() ? period : period + u" AND "_s + extra;
        // The list's own filter takes the place of extra here. The brackets keep an OR inside it
        // from escaping the period.
        if (action.joinCurrent && !m_captions.AktFiltrPlan.isEmpty()
            && !dataset.filterText().isEmpty())
            text = u'(' + period + u") AND ("_s + dataset.filterText() + u')';
        if (auto *table = dynamic_cast<core::data::TableDataset *>(&dataset);
            table && !action.index.isEmpty())
            table->setIndexName(action.index);
        (action.route == Route::Plan ? OnFilterRecPlan : OnFilterRecUdrzby)(text);
        if (!dataset.isFiltered())
            dataset.setFiltered(true);
        return;
    }
    if (auto *table = dynamic_cast<core::data::TableDataset *>(&dataset);
        table && !action.index.isEmpty())
        table->setIndexName(action.index);
    QStringList required;
    if (!extra.isEmpty())
        required.append(extra);
    // Read before setFilter puts the period in its place; a filter text that is switched off does
    // not count.
    if (action.joinCurrent && dataset.isFiltered() && !dataset.filterText().isEmpty())
        required.append(dataset.filterText());
    setFilter(dataset, period, required);
}

// The counterpart of applyPeriod for "vše": the action's All value decides, and the dialog's dates
// are not used.
void ParamTisk::applyWhole(const PeriodAction &action)
{
    using All = PeriodAction::All;
    using Route = PeriodAction::Route;
    if (action.route == Route::None)
        return;
    core::data::Dataset &dataset = *m_datasets.value(action.dataset);
    if (auto *table = dynamic_cast<core::data::TableDataset *>(&dataset);
        table && !action.index.isEmpty())
        table->setIndexName(action.index);
    switch (action.all) {
    case All::Keep:
        // Even with Keep the chosen workers must restrict this list; with none chosen its present
        // filter stays.
        if (action.name == u"btnUdrPrac"_s && !workerList().isEmpty())
            setFilter(dataset, workerList(), {});
        break;
    case All::Unfilter: dataset.setFiltered(false); break;
    case All::Filter: {
        // A machine action needs the current machine in its text, which the fixed allFilter can't
        // hold.
        const QString text = action.machineField.isEmpty() ? action.allFilter : extraOf(action);
        if (action.route == Route::Plan || action.route == Route::Udrzby) {
            (action.route == Route::Plan ? OnFilterRecPlan : OnFilterRecUdrzby)(text);
            if (!dataset.isFiltered())
                dataset.setFiltered(true);
        } else {
            setFilter(dataset, text, {});
        }
        break;
    }
    case All::Today: {
        const QDate today = m_clock.today();
        setFilter(dataset, periodText(action.dateField, today, today), {extraOf(action)});
        // The print names the day it lists.
        m_state.DatumTiskOd = m_state.DatumTiskDo = today.startOfDay();
        break;
    }
    }
}

} // namespace reporting
