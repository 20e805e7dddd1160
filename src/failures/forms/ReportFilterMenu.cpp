/*
 * Fills the register's filter button with fixed state filters, a comfort filter and the logged
 * user's stored filters. The items call the form rather than this class's methods of the same
 * names. The menu is built once; each opening only renames and shows or hides items, since the
 * user's name and stored filters are read at that moment. Whatever the choice, the filter is put
 * into force by the form, through applyStateFilter, applyStored or ManazPrehledFiltr.
 */
#include "failures/forms/ReportFilterMenu.h"

#include "failures/forms/RegisterText.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/list/ReportStateFilter.h"
#include "failures/forms/TfrmKomfortFiltr.h"
#include "failures/list/UserListFilters.h"
#include "core/log/VypisLog.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"

#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

core::modules::TDM &tdm(TfrmHlaseni &form)
{
    return ui::forms::dataModules(form.appContext()).get<core::modules::TDM>();
}

core::data::TableDataset &reports(TfrmHlaseni &form)
{
    return ui::forms::dataModules(form.appContext()).get<core::modules::TDMdiag>().fftHlaseniAll;
}

} // namespace

// The form is the QObject parent and so deletes this object, while the button belongs to the bar
// and the menu to the button.
ReportFilterMenu::ReportFilterMenu(TfrmHlaseni &form, QWidget *bar)
    : QObject(&form)
    , m_form(form)
{
    m_button = new QToolButton(bar);
    m_button->setObjectName(u"LMDButton33"_s);
    m_button->setText(registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Filtry")));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(m_button);
    m_menu->setObjectName(u"PopupMenuFiltr"_s);
    // The state is captured by value, so each item keeps its own after the lambda's call has
    // ended.
    const auto stateItem = [this](const QString &name, const char *caption,
                                  ReportStateFilter::State state) {
        QAction *item = m_menu->addAction(registerText(caption));
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, state] { m_form.applyStateFilter(state); });
        return item;
    };
    using State = ReportStateFilter::State;
    stateItem(u"mniNevyrizene"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "pouze Nevyřízené"),
              State::Unresolved);
    stateItem(u"mniVyrizeneNeprevzate"_s,
              QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "pouze Vyřízené nepřevzaté"),
              State::ResolvedNotTakenOver);
    stateItem(u"mniBezPrevzatych"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "bez Převzatých"),
              State::NotTakenOver);
    // Kept because its caption is completed with the logged user's name at each opening.
    m_writtenByMe =
        stateItem(u"mniZapsal"_s, QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zapsal = "),
                  State::WrittenByMe);
    QAction *comfort = m_menu->addAction(
        registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Komfortní filtr")));
    comfort->setObjectName(u"KomfortFiltr1"_s);
    connect(comfort, &QAction::triggered, &form, &TfrmHlaseni::KomfortFiltrClick);
    // Looks like a separator but is an ordinary action that can be clicked, which is why it has a
    // handler.
    m_storedSeparator = m_menu->addAction(u"----------------- UisFiltr ----------------"_s);
    m_storedSeparator->setObjectName(u"N2"_s);
    connect(m_storedSeparator, &QAction::triggered, this, [this] {
        m_form.setTicking(false);
        m_form.storedFiltersClicked();
        // Runs after the form has handled the click, so it moves to the last row of the list as it
        // then stands.
        reports(m_form).last();
    });
    // A fixed set of blank items is made in advance; opening the menu gives captions to as many as
    // there are stored filters. The handler reads the text at the time of the click, so it passes
    // the current caption and not the blank one from here.
    for (int i = 1; i <= UserListFilters::offered; ++i) {
        QAction *item = m_menu->addAction(QString());
        item->setObjectName(u"UisFiltr%1"_s.arg(i));
        connect(item, &QAction::triggered, this,
                [this, item] { m_form.PouzijUisFiltr(item->text()); });
        m_storedItems.push_back(item);
    }
    connect(m_menu, &QMenu::aboutToShow, this, &ReportFilterMenu::PopupMenuFiltrPopup);
    m_button->setMenu(m_menu);
}

void ReportFilterMenu::PopupMenuFiltrPopup()
{
    m_form.setTicking(false);
    core::modules::TDM &dm = tdm(m_form);
    m_writtenByMe->setText(ReportStateFilter::writtenByMeCaption(dm.loggedUserName()));
    // Everything stored is hidden first, so items left from an earlier opening with more filters
    // do not stay visible.
    m_storedSeparator->setVisible(false);
    for (QAction *item : m_storedItems)
        item->setVisible(false);
    const std::vector<UserListFilters::Entry> entries =
        UserListFilters::entries(m_form.appContext().connection, dm.loggedUserCode(), u"Hlaseni"_s);
    m_storedSeparator->setVisible(!entries.empty());
    // Bounded by both lists. With two stored filters UisFiltr1 and UisFiltr2 are shown and the
    // rest stay hidden; entries beyond the prepared items are not listed.
    for (size_t i = 0; i < entries.size() && i < m_storedItems.size(); ++i) {
        m_storedItems[i]->setText(entries[i].caption);
        m_storedItems[i]->setVisible(true);
    }
}

// The caption is the only link back to the stored filter: numberOf takes the number out of it, so
// the captions from UserListFilters::entries must stay in a form it can read.
void ReportFilterMenu::PouzijUisFiltr(const QString &caption)
{
    ui::forms::DatasetGrid *grid = m_form.SMDBGrid8();
    // Conditions typed in the grid's filter bar are cleared first, so they do not narrow the
    // filter that is about to be applied. This happens before the lookup, so the bar is emptied
    // even if no stored filter is found.
    if (!grid->filterBar().FilterIsEmpty())
        grid->ClearFilter();
    core::AppContext &context = m_form.appContext();
    const std::optional<UserListFilters::Stored> stored =
        UserListFilters::find(context.connection, tdm(m_form).loggedUserCode(), u"Hlaseni"_s,
                              UserListFilters::numberOf(caption));
    if (!stored)
        return;
    ui::forms::TnxFilterDialog *dialog = m_form.filterDialog();
    try {
        // An ordinary filter is compiled only to see whether it throws, then handed to the form.
        // One marked as today's goes through the dialog instead, and its result is taken only if
        // the dialog ran and the services report a stored filter as applied; otherwise the list
        // keeps its filter.
        if (!stored->today()) {
            // Read before applying: a stored filter that no longer fits the
            // list falls back to the default instead of the rights alone.
            ui::forms::dataModules(context).context().filterCompiler(
                stored->filter, reports(m_form), stored->options);
            ui::filters::FilterResult result;
            result.Filter = stored->filter;
            result.FilterOptions = stored->options;
            result.Filtered = true;
            m_form.applyStored(result);
        } else if (dialog && dialog->ExecuteVVtoday()
                   && ui::filters::filterServicesOf(context)->tables.StoredFilterApplied) {
            m_form.applyStored(dialog->result());
        }
    } catch (const std::exception &) {
        // Reached from either branch, including an exception from applyStored itself, so the
        // default filter also replaces one that failed half way.
        context.prompt.warning(
            registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni",
                                           "Chybně nastavený vstupní filtr, nelze aplikovat!"))
            + u"\n"_s
            + registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni", "Zkontrolujte a opravte.")));
        m_form.ManazPrehledFiltr(ReportStateFilter::defaultFilter());
    }
}

void ReportFilterMenu::KomfortFiltrClick()
{
    ui::forms::DatasetGrid *grid = m_form.SMDBGrid8();
    if (!grid->filterBar().FilterIsEmpty())
        grid->ClearFilter();
    core::AppContext &context = m_form.appContext();
    QString comfort;
    {
        // The dialog lives only in this block, so it is gone before the list is filtered and the
        // listing shown. Cancelling leaves the user filter alone, though the filter bar has been
        // cleared by then.
        TfrmKomfortFiltr form(context, tdm(m_form).loggedUserCode(), &m_form);
        if (form.exec() != QDialog::Accepted)
            return;
        comfort = form.KomfortFiltrText();
    }
    const QString current = m_form.filter()->userFilter();
    // An empty comfort filter leaves the filter in force as it is.
    QString joined = comfort;
    // Both parts are put in brackets so that an OR inside one cannot bind across the AND: "A = 1
    // OR B = 2" with "C = 3" gives "(A = 1 OR B = 2) AND (C = 3)". With no filter in force the
    // comfort filter stands alone.
    if (!current.isEmpty())
        joined = comfort.isEmpty() ? current : u"("_s + current + u") AND ("_s + comfort + u")"_s;
    m_form.ManazPrehledFiltr(joined);
    // The text is read from the dataset after the filter was applied, so the listing shows what
    // the dataset holds and not just the string joined above. Without a listing this step is
    // skipped.
    if (core::log::VypisLog *listing = ui::forms::dataModules(context).context().listing) {
        listing->append(registerText(QT_TRANSLATE_NOOP("failures::TfrmHlaseni",
                                                       "Aplikován následující filtr: "))
                        + u"\n"_s + reports(m_form).filterText());
        listing->showModal();
    }
}

} // namespace failures
