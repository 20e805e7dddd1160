/*
 * Builds the lamp and the stored-filter button and keeps the lamp in step with whether the list is
 * filtered. Both buttons get a filter from the dialog and offer it to the list through m_apply,
 * while m_drop takes it away again. The dialog exists only when the context has filter services,
 * so each use of it checks for null.
 */
#include "people/forms/FilterLamp.h"

#include "core/app/AppContext.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/forms/TnxFilterDialog.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace people {

FilterLamp::FilterLamp(core::AppContext &context, core::data::Dataset &list,
                       ui::forms::TSMDBGrid *grid, QWidget *parent,
                       ui::filters::ListFilter::Target apply, std::function<void()> drop)
    : QObject(parent)
    , m_apply(std::move(apply))
    , m_drop(std::move(drop))
{
    m_row = new QHBoxLayout;
    m_lamp = new QPushButton(tr("Filtr"), parent);
    m_lamp->setObjectName(u"btnFiltr"_s);
    m_lamp->setCheckable(true);
    m_stored = new QPushButton(u"…"_s, parent);
    m_stored->setObjectName(u"btnFastFiltr"_s);
    m_stored->setToolTip(tr("Otevřít předdefinované filtry"));
    m_row->addWidget(m_lamp);
    m_row->addWidget(m_stored);
    if (context.filters) {
        m_dialog = new ui::forms::TnxFilterDialog(context, parent);
        setList(list, grid);
    }
    m_stored->setEnabled(m_dialog != nullptr);
    // The lamp shows the list's state, not the click.
    connect(m_lamp, &QPushButton::clicked, this, [this] {
        // A checkable button has already switched when clicked arrives. Switching it back lets
        // clicked() read the state from before: an unlit lamp reads as unlit and opens the dialog.
        // The blocker keeps this correction from sending toggled signals.
        const QSignalBlocker quiet(m_lamp);
        m_lamp->setChecked(!m_lamp->isChecked());
        clicked();
    });
    connect(m_stored, &QPushButton::clicked, this, &FilterLamp::openStored);
}

bool FilterLamp::lit() const
{
    return m_lamp->isChecked();
}

void FilterLamp::setLit(bool lit)
{
    const QSignalBlocker quiet(m_lamp);
    m_lamp->setChecked(lit);
}

void FilterLamp::setList(core::data::Dataset &list, ui::forms::TSMDBGrid *grid)
{
    if (!m_dialog)
        return;
    m_dialog->setTable(&list);
    // A null grid leaves the dialog with the grid it had before, though its table has changed.
    if (grid)
        m_dialog->setThisGrid(grid);
}

bool FilterLamp::applyInputFilter()
{
    const bool applied = m_dialog && m_dialog->applyInputFilter(m_apply);
    // Sets the lamp either way, so a lit lamp goes out when no input filter was applied.
    setLit(applied);
    return applied;
}

bool FilterLamp::openStored()
{
    // The order matters: the result is read only after the dialog was confirmed. Unlike
    // applyInputFilter(), a cancel or a refusal leaves the lamp as it was, because the earlier
    // filter has not been replaced.
    if (!m_dialog || !m_dialog->ExecuteVV(m_inputFiltersOffered) || !m_apply(m_dialog->result()))
        return false;
    setLit(true);
    return true;
}

void FilterLamp::clicked()
{
    if (lit()) {
        // Needs no dialog, so dropping works without filter services too.
        m_drop();
        setLit(false);
        return;
    }
    setLit(m_dialog && m_dialog->Execute() && m_apply(m_dialog->result()));
}

} // namespace people
