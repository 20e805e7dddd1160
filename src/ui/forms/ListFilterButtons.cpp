/*
 * Couples a checkable filter button and a stored-filters button to one list. Both open the same
 * dialog and pass its result to the function ListFilter::dataset makes for the list, and the
 * filter button stays checked while a filter set from here is on. setList() has to come first, as
 * without a list neither button opens the dialog.
 */
#include "ui/forms/ListFilterButtons.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ui::forms {

ListFilterButtons::ListFilterButtons(core::AppContext &context, QWidget *owner)
    : QObject(owner)
    , m_prompt(context.prompt)
    , m_filter(new QPushButton(tr("Filtr"), owner))
    , m_stored(new QPushButton(u"…"_s, owner))
{
    m_filter->setObjectName(u"btnFiltr"_s);
    m_filter->setCheckable(true);
    m_stored->setObjectName(u"btnPreddefinovaneFiltry"_s);
    m_stored->setToolTip(tr("Otevřít předdefinované filtry"));
    // Without context.filters there is no dialog; m_dialog stays null and the later methods test
    // for that.
    if (context.filters)
        m_dialog = new TnxFilterDialog(context, owner);
    m_stored->setEnabled(m_dialog != nullptr);
    connect(m_filter, &QPushButton::toggled, this, &ListFilterButtons::toggled);
    connect(m_stored, &QPushButton::clicked, this, &ListFilterButtons::openStored);
    showLit(false);
}

void ListFilterButtons::setList(core::data::Dataset &list, TSMDBGrid *grid)
{
    m_list = &list;
    if (m_dialog) {
        m_dialog->setTable(&list);
        m_dialog->setThisGrid(grid);
    }
    showLit(false);
}

bool ListFilterButtons::applyInputFilter()
{
    const bool applied = m_dialog && m_list
        && m_dialog->applyInputFilter(filters::ListFilter::dataset(*m_list, m_prompt));
    showLit(applied);
    return applied;
}

void ListFilterButtons::drop()
{
    if (m_list)
        core::data::runShowingErrors(&m_prompt, [&] {
            m_list->setFilterText({});
            m_list->setFilterOptions({});
            m_list->setFiltered(false);
        });
    showLit(false);
}

void ListFilterButtons::setVisible(bool visible)
{
    m_filter->setVisible(visible);
    m_stored->setVisible(visible);
}

void ListFilterButtons::showLit(bool lit)
{
    // setChecked() would otherwise emit toggled, and unchecking the button here would run drop()
    // and clear the list's filter.
    const QSignalBlocker block(m_filter);
    m_filter->setChecked(lit);
    m_filter->setEnabled(m_dialog || lit);
}

void ListFilterButtons::toggled(bool on)
{
    if (!on) {
        drop();
        return;
    }
    // The click has already checked the button, so a cancelled dialog or a filter that was not
    // applied must uncheck it again. This goes through showLit(), not drop(), and leaves the
    // list's filter settings alone.
    showLit(m_dialog && m_list && m_dialog->Execute()
            && filters::ListFilter::dataset(*m_list, m_prompt)(m_dialog->result()));
}

void ListFilterButtons::openStored()
{
    // Cancelling here changes nothing: a button already lit by an earlier filter stays lit.
    if (m_dialog && m_list && m_dialog->ExecuteVV(true)
        && filters::ListFilter::dataset(*m_list, m_prompt)(m_dialog->result()))
        showLit(true);
}

} // namespace ui::forms
