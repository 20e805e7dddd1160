/*
 * Keeps a filter lamp, a stored-filter button and an optional quick-filter menu in step with one
 * list filter. Each click goes to the filter, either directly or through the dialog, and the lamp
 * is then painted from the filter's state, so the filter is the only source of truth. A filter
 * shared by several button sets lights all their lamps through lampChanged. The dialog may be
 * null, in which case new dialog filters cannot be chosen.
 */
#include "ui/forms/FilterButtons.h"

#include "core/app/AppContext.h"
#include "core/data/Dataset.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/kit/ListFilter.h"
#include "ui/kit/RegisterList.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ui::forms {

// m_filter is initialised from m_ownFilter, so the member order in the class must keep m_ownFilter
// first.
FilterButtons::FilterButtons(core::AppContext &context, QWidget *owner, FilterLook look)
    : QObject(owner)
    , m_prompt(context.prompt)
    , m_ownFilter(std::make_unique<kit::ListFilter>())
    , m_filter(m_ownFilter.get())
    , m_look(std::move(look))
{
    if (ui::filters::filterServicesOf(context))
        m_dialog = new TnxFilterDialog(context, owner,
                                       m_look.memoryList ? TnxFilterDialog::Kind::Memory
                                                         : TnxFilterDialog::Kind::Table);
    build(owner);
}

// Here m_ownFilter stays empty and the caller keeps ownership: the filter must outlive these
// buttons, which use it by plain pointer.
FilterButtons::FilterButtons(core::AppContext &context, kit::ListFilter &filter,
                             TnxFilterDialog *dialog, QWidget *owner, FilterLook look)
    : QObject(owner)
    , m_prompt(context.prompt)
    , m_filter(&filter)
    , m_dialog(dialog)
    , m_look(std::move(look))
{
    build(owner);
}

// Defined here because the header only forward-declares kit::ListFilter, and the unique_ptr needs
// the full type to delete it.
FilterButtons::~FilterButtons() = default;

QPushButton *FilterButtons::applyButton(QWidget *owner)
{
    return new QPushButton(tr("Filtr"), owner);
}

void FilterButtons::build(QWidget *owner)
{
    m_lamp = new QPushButton(tr("Filtr"), owner);
    m_lamp->setObjectName(m_look.lamp);
    m_lamp->setCheckable(true);
    connect(m_lamp, &QPushButton::clicked, this, &FilterButtons::clickLamp);
    if (m_look.withStored) {
        m_stored = new QPushButton(
            m_look.storedCaption.isEmpty() ? tr("Uložené") : m_look.storedCaption, owner);
        // With the default lamp name "btnFiltr" and no stored name, this gives "btnFiltrStored".
        m_stored->setObjectName(m_look.stored.isEmpty() ? m_look.lamp + u"Stored"_s
                                                        : m_look.stored);
        m_stored->setToolTip(tr("Otevřít předdefinované filtry"));
        m_stored->setEnabled(m_dialog != nullptr);
        connect(m_stored, &QPushButton::clicked, this, [this] {
            openStored();
            Q_EMIT filterChosen(lit());
        });
    }
    connect(m_filter, &kit::ListFilter::lampChanged, this, &FilterButtons::showLit);
    showLit(m_filter->lit());
}

QHBoxLayout *FilterButtons::row()
{
    // The row is made once, on first request, and has no parent until the caller adds it to a
    // layout. Should that layout delete it, the QPointer turns null and the next call builds a new
    // one.
    if (!m_row) {
        m_row = new QHBoxLayout;
        m_row->addWidget(m_lamp);
        if (m_quick)
            m_row->addWidget(m_quick);
        if (m_stored)
            m_row->addWidget(m_stored);
    }
    return m_row;
}

core::data::Dataset *FilterButtons::list() const
{
    // The filter's own list wins; the dialog's table serves lists that were bound to the dialog
    // only. The result may be null.
    return m_filter->list() ? m_filter->list() : m_dialog ? m_dialog->Table() : nullptr;
}

bool FilterButtons::lit() const
{
    return m_filter->lit();
}

void FilterButtons::setLit(bool lit)
{
    m_filter->setLit(lit);
    showLit(m_filter->lit());
}

void FilterButtons::setList(core::data::Dataset &list, TSMDBGrid *grid)
{
    m_filter->setList(list, m_prompt);
    bindDialog(list, grid);
}

void FilterButtons::setList(core::data::Dataset &list, TSMDBGrid *grid,
                            filters::ListFilter::Target apply, std::function<void()> drop)
{
    m_filter->setRule(std::move(apply), std::move(drop));
    bindDialog(list, grid);
}

void FilterButtons::bindDialog(core::data::Dataset &list, TSMDBGrid *grid)
{
    if (!m_dialog)
        return;
    m_dialog->setTable(&list);
    if (grid)
        m_dialog->setThisGrid(grid);
}

bool FilterButtons::applyInputFilter()
{
    // Without a dialog this counts as not applied, so the lamp goes off too.
    const bool applied = m_dialog && m_dialog->applyInputFilter(m_filter->target());
    if (!applied)
        m_filter->setLit(false);
    return applied;
}

bool FilterButtons::openStored()
{
    if (!m_dialog)
        return false;
    core::data::Dataset *shown = list();
    const bool active = shown && shown->isActive();
    // The position is taken before the dialog runs, because a new filter can move the current
    // record.
    const core::data::Bookmark current = active ? shown->bookmark() : core::data::Bookmark();
    // A cancelled dialog stops here, before take, so the present filter stays as it was.
    if (!m_dialog->ExecuteVV(m_look.inputFiltersOffered) || !m_filter->take(m_dialog->result()))
        return false;
    // Checked again because the list may have been closed while the filter was taken.
    if (active && shown->isActive())
        shown->gotoBookmark(current);
    return true;
}

void FilterButtons::drop()
{
    m_filter->drop();
}

void FilterButtons::setVisible(bool visible)
{
    m_lamp->setVisible(visible);
    if (m_quick)
        m_quick->setVisible(visible);
    if (m_stored)
        m_stored->setVisible(visible);
}

void FilterButtons::setQuickFilters(const std::vector<kit::QuickFilter> &filters,
                                    const char *context, std::function<bool(const QString &)> apply)
{
    if (!m_quick) {
        m_quick = new QToolButton(m_lamp->parentWidget());
        m_quick->setObjectName(m_look.lamp + u"Menu"_s);
        m_quick->setArrowType(Qt::DownArrow);
        m_quick->setPopupMode(QToolButton::InstantPopup);
        m_quick->setMenu(new QMenu(m_quick));
        // If row() has already run, the button goes in at the lamp's index plus one, ahead of the
        // stored button; otherwise row() adds it later in the same place.
        if (m_row)
            m_row->insertWidget(m_row->indexOf(m_lamp) + 1, m_quick);
    }
    QMenu *menu = m_quick->menu();
    // A repeated call keeps the button and replaces the whole menu; clearing deletes the old
    // actions and their connections.
    menu->clear();
    m_quickApply = std::move(apply);
    for (const kit::QuickFilter &quick : filters) {
        QAction *action = menu->addAction(QCoreApplication::translate(context, quick.caption));
        action->setObjectName(quick.name);
        // The text is captured by copy, since the caller's vector may be gone when the action
        // fires. A refused filter leaves the lamp alone, yet filterChosen is still sent.
        connect(action, &QAction::triggered, this, [this, text = quick.filter] {
            if (m_quickApply(text))
                m_filter->setLit(true);
            Q_EMIT filterChosen(lit());
        });
    }
}

void FilterButtons::showLit(bool lit)
{
    const QSignalBlocker quiet(m_lamp);
    m_lamp->setChecked(lit);
    // Without a dialog, a lit lamp stays clickable so the filter can be dropped; once off, it is
    // disabled, as a click could do nothing.
    m_lamp->setEnabled(m_dialog || lit);
}

void FilterButtons::clickLamp()
{
    // Qt flips a checkable button before it emits clicked. With the lamp off, a click would check
    // it, and a cancelled dialog would leave it looking lit with no filter set.
    showLit(lit()); // the lamp shows the list's state, not the click
    if (lit())
        m_filter->drop();
    else if (m_dialog && m_dialog->Execute())
        m_filter->take(m_dialog->result());
    Q_EMIT filterChosen(lit());
}

} // namespace ui::forms
