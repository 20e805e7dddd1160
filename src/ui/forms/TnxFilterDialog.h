#pragma once

#include "ui/filters/FilterDialog.h"
#include "ui/filters/FilterServices.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace ui::forms {

class TFilterDlg;
class TSMDBGrid;

// The filter dialog a list carries beside its grid: bound to the list's
// dataset (Table) and grid (ThisGrid), it keeps its form and everything typed
// into it for as long as the list exists. Execute shows the form; the
// ExecuteVV family applies stored filters; the results go to the list through
// a ListFilter target. Kind::Memory is the twin for lists of memory tables
// (stored filters shared by all of them, no "COMBI" page).
class TnxFilterDialog : public QObject
{
    Q_OBJECT

public:
    using Kind = filters::FilterDialog::Kind;

    // ui::filters::filterServicesOf(context) must be set (the program sets it with the main window).
    TnxFilterDialog(core::AppContext &context, QWidget *owner, Kind kind = Kind::Table);
    ~TnxFilterDialog() override;

    void setTable(core::data::Dataset *table) { m_dialog.setTable(table); }
    core::data::Dataset *Table() const { return m_dialog.table(); }
    void setThisGrid(TSMDBGrid *grid);
    void setTitle(const QString &title) { m_dialog.Title = title; }
    void setExcludedFields(const QString &fields) { m_dialog.ExcludedFields = fields; }

    // Shows the form; true when it closed with an applied filter.
    bool Execute();
    bool ExecuteVV(bool vJeVstupni) { return m_dialog.ExecuteVV(vJeVstupni); }
    bool ExecuteVVtoday() { return m_dialog.ExecuteVVtoday(); }
    bool ExecuteVVtodayAllUser() { return m_dialog.ExecuteVVtodayAllUser(); }
    bool applyInputFilter(const filters::ListFilter::Target &list)
    {
        return m_dialog.applyInputFilter(list);
    }

    const QString &Filter() const { return m_dialog.result.Filter; }
    core::data::FilterOptions FilterOptions() const { return m_dialog.result.FilterOptions; }
    bool Filtered() const { return m_dialog.result.Filtered; }
    bool SQL() const { return m_dialog.result.SQL; }
    const filters::FilterResult &result() const { return m_dialog.result; }

    filters::FilterDialog &dialog() { return m_dialog; }
    // The form is made when first shown or asked for: most lists never show it.
    TFilterDlg &form();

private:
    bool showStoredFilters(bool showInputColumn);

    core::AppContext &m_context;
    filters::FilterDialog m_dialog;
    QPointer<TSMDBGrid> m_grid;
    QPointer<TFilterDlg> m_form;
};

} // namespace ui::forms
