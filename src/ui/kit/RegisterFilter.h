#pragma once

#include "ui/kit/ListFilter.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace core::data {
class Dataset;
class FilterExpression;
}

namespace ui::kit {

// The one user filter of a register and its lamp, shown by every "Filtr"
// button of the register. The filter is on the master and on every table that
// shows the same rows (a tree); the register's record-filter service puts it
// there, joined to the user's rights filter as compiled conditions, so no text
// widens the rights. Lamp on means a user filter is applied; the lamp's own
// rule is that of every list (ListFilter).
class RegisterFilter : public ListFilter
{
    Q_OBJECT

public:
    // tables: the master first. onFilterRec sets the combined filter text on
    // every table (RecordFilters::OnFilterRecStroje); filtering is switched here.
    RegisterFilter(std::vector<core::data::Dataset *> tables,
                   std::function<void(const QString &)> onFilterRec, QObject *parent = nullptr);

    // A table opened by the register itself that shows the same rows (a tree).
    void addTable(core::data::Dataset &table) { m_tables.push_back(&table); }

    // The filter as reports print it beside the list; empty without a user filter.
    const QString &text() const { return m_text; }
    // The user's own part, as last handed to the record filter (a table
    // opened later, such as a tree, takes it too).
    const QString &userFilter() const { return m_userFilter; }

    // A confirmed builder or a chosen stored filter (storedName: its
    // description, when known): applied, the lamp on.
    void apply(const filters::FilterResult &result, const QString &storedName = {});
    // The target the input filter at opening goes to: applied without a
    // stored filter's name.
    filters::ListFilter::Target target();
    // A filter given by code (quick filters, another screen): applied, the lamp
    // on; the text is what the master then carries, rights included.
    void applyText(const QString &filter);
    // A filter the filter language cannot write, as a compiled condition with
    // bound values (the list's worker chooser): required beside the rights
    // filter on every table, the lamp on, caption what reports print. Any
    // other filter, and the drop, replace it.
    void applyCondition(std::shared_ptr<const core::data::FilterExpression> condition,
                        const QString &caption);
    // A click on the lit lamp: the user filter goes. An administrator's tables
    // are unfiltered; other users keep their rights filter. The master stays
    // on its record when it still shows it.
    void drop(bool administrator);
    using ListFilter::drop;
    // The grid's filter bar changed: a value in it lights the lamp; emptied
    // while the master has no filter text, the lamp goes off.
    void filterBarChanged(bool barEmpty);

Q_SIGNALS:
    // A simple filter or a dropped one replaces what the filter bar held.
    void clearFilterBar();

private:
    core::data::Dataset &master() const { return *m_tables.front(); }
    void dropCondition();

    std::vector<core::data::Dataset *> m_tables;
    std::function<void(const QString &)> m_onFilterRec;
    std::shared_ptr<const core::data::FilterExpression> m_condition; // applyCondition's
    QString m_text;
    QString m_userFilter;
};

} // namespace ui::kit
