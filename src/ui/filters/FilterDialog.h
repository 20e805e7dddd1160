#pragma once

#include "core/data/Dataset.h"
#include "ui/filters/CombiPage.h"
#include "ui/filters/ConditionList.h"
#include "ui/filters/FilterFieldList.h"
#include "ui/filters/FilterServices.h"
#include "ui/filters/ListFilter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>

#include <functional>
#include <optional>
#include <stdexcept>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}
namespace core::modules {
class TDM;
}

namespace ui::filters {

struct StoredFilterRow;

// Execute without a table.
class NoTableError : public std::runtime_error
{
public:
    explicit NoTableError(QString message);
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The filter dialog of a list without its widgets: the component's
// properties and results, the state of the form's pages (which lives as long
// as the list), building conditions, applying with the "today" macros
// resolved and the text checked by the filter language, and the stored
// filters (saving, opening, the silent applies, the combined plan filter).
// The form binds widgets to it and reads it again after each action.
class FilterDialog
{
    Q_DECLARE_TR_FUNCTIONS(ui::forms::TFilterDlg)

public:
    enum class Kind { Table, Memory };
    enum class Page { User = 0, Advanced = 1, Combi = 2 };
    enum class Outcome { Accepted, Cancelled, Refused };
    enum class CombiSlot { Plan, Machines, Kinds };

    struct Buttons
    {
        bool radios = false; // "a  (AND)" and "nebo (OR)" enabled
        bool clear = false;
        bool apply = false;
        bool save = false;
    };

    FilterDialog(core::AppContext &context, FilterServices &services, Kind kind = Kind::Table);

    // ---- the component -----------------------------------------------------

    // Binding a table copies its filter text, options and filtered state into
    // the results.
    void setTable(core::data::Dataset *table);
    core::data::Dataset *table() const { return m_table; }
    QString Title;
    QString ExcludedFields;
    // The column titles of the list's grid (ThisGrid); unset without a grid.
    std::function<GridTitles()> ThisGrid;
    FilterResult result;

    // The opening steps of every Execute: throws NoTableError without a
    // table; records the list, fills the field lists, hands the results to
    // the form and resets the condition entry.
    void prepare();
    // The form closed with OK: its filter becomes the result.
    void accept() { result = m_form; }

    // The stored-filter form over TDM.fftUISfiltr, as restricted and
    // positioned by the caller; true on OK. Set by the form's component.
    std::function<bool(bool showInputColumn)> showStoredFilters;

    // ExecuteVV, ExecuteVVtoday, ExecuteVVtodayAllUser without a visible
    // dialog: true when a stored filter was loaded and applied (the results
    // then hold it).
    bool ExecuteVV(bool vJeVstupni);
    bool ExecuteVVtoday();
    bool ExecuteVVtodayAllUser();
    // What every list does as it opens: applies the logged user's input
    // filter of its table (resolving "today" at this moment) to the list;
    // false when there is none or it could not be applied.
    bool applyInputFilter(const ListFilter::Target &list);

    // ---- the form's state --------------------------------------------------

    Page page() const { return m_page; }
    void setPage(Page page) { m_page = page; }
    bool combiOffered() const;
    const FilterFieldList &fields() const { return m_fields; }
    const ConditionList &conditions() const { return m_conditions; }
    const CombiPage &combi() const { return m_combi; }
    Buttons buttons() const;
    FilterDialogScope &scope() const;

    bool userCaseInsensitive = false;
    bool userNoPartialCompare = false;
    bool advancedCaseInsensitive = false;
    bool advancedNoPartialCompare = false;
    bool sqlFilter = false;
    bool orConnector = false; // "nebo (OR)" chosen for the next condition
    QString advancedText;

    // "Přidat": false (nothing added) without a field, an operator or a value.
    bool addCondition(const QString &caption, int operatorIndex, const QString &value);
    void clearUserPage();
    void clearAdvancedPage();
    // The advanced memo was edited (typed, inserted, double-clicked field).
    void advancedEdited(const QString &text);
    // The filter being edited changed: the list's remembered name goes.
    void forgetStoredFilterName();

    // The apply button: Accepted closes the form with OK, Cancelled closes it
    // as cancelled (nothing to apply), Refused keeps it open (the reason was
    // shown; the list keeps its filter).
    Outcome apply();
    // What the form hands back on OK.
    const FilterResult &formResult() const { return m_form; }

    // ---- stored filters ----------------------------------------------------

    // "Uložit filtr": true when a row was stored.
    bool save();
    // "Otevřít předdefinované filtry": true when a stored filter was applied
    // (the form then closes with OK).
    bool openStored();

    // ---- the combined plan filter ----------------------------------------

    // The "..." buttons: picks a stored filter for the part; false when none
    // was chosen.
    bool pickCombiPart(CombiSlot slot);
    void setCombiTicked(CombiSlot slot, bool ticked);
    void setCombiUseOr(bool useOr) { m_combi.useOr = useOr; }

private:
    core::modules::TDM &tdm() const;
    QString currentFile() const;
    // Restricts the stored-filter dataset to the user's (or all users') rows of
    // a list; false when it holds none.
    bool restrictStored(const QString &file, bool allUsers, bool combinedToo = true);
    std::optional<StoredFilterRow> findStored(int cis, const QString &file, bool allUsers);
    void loadRow(const StoredFilterRow &row, bool fromOpenButton);
    void loadPlanPart(const StoredFilterRow &row);
    void loadSelectionPart(CombiSlot slot, const StoredFilterRow &row);
    void loadCombined(const StoredFilterRow &row, bool allUsers, bool fromOpenButton);
    void fillSelection(core::data::TableDataset &selection, const StoredFilterRow &row);
    void prepareCombiApply();
    void installCombiCondition();
    void writeRow(core::data::Dataset &row);
    bool silentApply(bool allUsers);
    bool checks(const QString &text, const core::data::FilterOptions &options, bool sql);

    core::AppContext &m_context;
    FilterServices &m_services;
    Kind m_kind;
    QPointer<core::data::Dataset> m_table;
    FilterFieldList m_fields;
    ConditionList m_conditions;
    CombiPage m_combi;
    Page m_page = Page::User;
    FilterResult m_form;
    bool m_silent = false; // a silent apply runs: the combined parts of all users
};

} // namespace ui::filters
