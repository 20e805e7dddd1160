#pragma once

#include "core/app/ScreenRegistry.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/WidgetsFirst.h"
#include "ui/kit/ListColumn.h"
#include "ui/kit/RegisterBehaviour.h"
#include "ui/kit/RegisterFilter.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace core {
struct AppContext;
}

namespace ui::forms {

class DatasetGrid;
class FieldEditor;
class FieldForm;
class FilterButtons;
class RegisterFrameBar;
class TDBFinderEdit;
class TitleSort;
class TnxFilterDialog;

// The window of a register, built from its declaration: one page per declared
// tab (enabled and marked by the user's rights at every showing, refused while
// the master inserts on a tab that holds the insert), the master grid with its
// filter bar, per-user layout, totals and Excel export, the navigator, the
// editors, the "Filtr" lamp and the stored filters, a locate edit, the question
// on closing with unposted changes and the window's place in the workstation's
// settings. The declared list is built on its page: the grid sorted by a
// title click, and below it the position count, navigator, locate edit,
// "Najít", filter lamp and quick filters. Shown by the window host once and
// non-modally; shown modally it is a picker with OK. The register adds its own
// widgets to the pages, or gives a tab a step that builds them when the tab
// first shows. Cursors the register makes for itself are owned here and
// outlive every page and widget of the window. An opening may carry a jump
// to a key and a tab, which every register takes the same way.
class RegisterWindow : public QDialog, public core::OpenedRegister
{
    Q_OBJECT

public:
    RegisterWindow(kit::RegisterDeclaration declaration, core::AppContext &context,
                   QWidget *owner = nullptr);
    ~RegisterWindow() override;

    kit::RegisterBehaviour &behaviour() { return m_behaviour; }
    QTabWidget *tabs() const { return m_tabs; }
    // A tab's page with its widgets: a tab built on first showing is built now.
    QWidget *page(const QString &tabName);
    // The tab's widgets are built by this step when the tab first shows, or
    // when its page is asked for before that: an opening pays only for the
    // tabs the user looks at. Given while the window is made, before it shows.
    void buildOnFirstShow(const QString &tabName, std::function<void(QWidget &page)> build);
    void showTab(const QString &tabName);
    // Whether the tab is the one shown (nothing is built to tell).
    bool isCurrentTab(const QString &tabName) const;
    // Puts the tabs above a lower part (the detail rows' grids) in one
    // vertical splitter, "Splitter1", whose place the window's layout keeps.
    QSplitter *splitBelowTabs(QWidget *lower);

    // The declared detail's editor of a field, and its groups in their order
    // (the frame of a captioned one, where a register adds its own); null
    // without them.
    FieldEditor *detailEditor(const QString &field) const;
    // The declared "…" button beside a detail field's editor; null without one.
    QToolButton *detailPicker(const QString &field) const;
    QWidget *detailGroup(int index) const;
    DatasetNavigator *detailNavigator() const { return m_detailNavigator; }
    // The declared detail lamp with its stored-filter button; null without one.
    QWidget *detailFilterButtons() const { return m_detailFilterButtons; }
    // The declared list's parts; null without them.
    DatasetGrid *masterGrid() const;
    // The bar below the list, where the register adds its own buttons.
    QWidget *listBar() const { return m_listBar; }
    QHBoxLayout *listBarRow() const;
    DatasetNavigator *listNavigator() const { return m_navigator; }
    // The declared lamp with its stored-filter button, which a register may
    // put elsewhere than the bar.
    QWidget *listFilterButtons() const { return m_filterButtons; }
    TDBFinderEdit *locateEdit() const;
    // The label naming the column the locate edit searches; null without one.
    QLabel *locateTitle() const;
    QLabel *countLabel() const;
    QLabel *recordCounter() const { return m_recordCounter; }
    // The record counter's click: the listed rows counted, unless already.
    void countRecords();
    // Runs change (one user action that reads the list again several times,
    // its filter going off and on, say) with the count below the list shown
    // once after it: the rows are counted for the list as it ends, not for
    // each reading on the way.
    void countOnceAfter(const std::function<void()> &change);
    QPushButton *okButton() const { return m_ok; }
    QPushButton *findButton() const { return m_findButton; }
    // The list's title-click sort over the declared sort table; null without one.
    TitleSort *titleSort() const { return m_titleSort; }
    // The declared frame's quick periods, export, jump and close; null without a list.
    RegisterFrameBar *frameBar() const { return m_frameBar; }
    // "Najít" of the list.
    void findInList();
    // Something of the register's own (a cursor, a scope over shared data),
    // kept until every page and widget is gone.
    template<typename T>
    T &own(std::unique_ptr<T> owned)
    {
        T &kept = *owned;
        m_owned.push_back(std::shared_ptr<void>(std::move(owned)));
        return kept;
    }

    // The master grid on a page.
    DatasetGrid *addMasterGrid(QWidget *page, const QString &gridName,
                               const std::vector<kit::ListColumn> &columns, const char *context);
    DatasetNavigator *addNavigator(QWidget *page,
                                   const std::vector<DatasetNavigator::Button> &buttons);
    // An editor of a master field; read-only while a refused tab guards it.
    FieldEditor *addEditor(QWidget *page, const QString &field);
    TDBFinderEdit *addFinder(QWidget *page, const QString &field);
    // The locate field of the master list: the label "FinderField" naming the
    // column searched, then the locate edit on the field, added to a row.
    TDBFinderEdit *addLocateField(QBoxLayout *row, const QString &field, const QString &title);
    // Binds the locate field to a column of a stored field and names it; a
    // look-up or computed field cannot be searched (false, nothing changes).
    bool locateBy(const QString &field, const QString &title);

    // The register's one user filter over these tables (the master first);
    // onFilterRec joins a text to the user's rights and puts it on them;
    // storedName answers the description of the stored filter last chosen
    // for the list, which the filter's text then begins with.
    void setFilter(std::vector<core::data::Dataset *> tables,
                   std::function<void(const QString &)> onFilterRec,
                   std::function<QString()> storedName, const QString &excludedFields = {});
    kit::RegisterFilter *filter() const { return m_filter.get(); }
    TnxFilterDialog *filterDialog() const { return m_filterDialog; }
    // A "Filtr" lamp and the "Otevřít předdefinované filtry" button, added to a
    // page's layout; every lamp of the window shows the one filter.
    QWidget *addFilterButtons(QWidget *page, const QString &lampName);
    // The "Filtr" click: the lamp's state before the click decides.
    void filterClicked();
    void storedFiltersClicked();

    // Where the rights flags come from; the logged user's UisParam row when unset.
    void setRights(kit::RegisterBehaviour::Rights rights) { m_rights = std::move(rights); }
    // Shown modally: a picker with OK; from the menu a double-click does nothing.
    void setPicker(bool picker, bool openedFromMenu);

    // Closing hides the window; the next opening shows the same instance.
    void setKeptWhenClosed(bool kept) { m_kept = kept; }

    // The form-override pass when Param.FormEditor and the screen's switch are on.
    void applyOverrides(const QString &formName, const QString &switchField);

    // An opening from the menu applies the user's input filter of the list;
    // a register shown again after it was closed reads its rows again, as the
    // shared database may have changed since it last read them.
    void opened(const core::ScreenCall &call) override;
    // A jump stands on the record of the declared key field holding the key
    // (compared without regard to case), then shows the tab; a key the
    // filter hides drops the filter when the jump says so.
    void jumped(core::Jump &jump) override;

    // Applies the rights again and keeps the editors in step.
    void applyRights();

public Q_SLOTS:
    void accept() override;
    void reject() override;

Q_SIGNALS:
    // A title click put the list in the order of the field.
    void listSorted(const QString &field);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    core::AppContext &context() const { return m_context; }
    bool isAdministrator() const;
    // A jump found its key: what the register shows beside the list follows.
    virtual void jumpedTo() { }
    // The pages and every other widget go now, no tab left on the way: for a
    // register whose closing steps need its grids off their cursors first.
    void releaseWidgets();

private:
    void buildList();
    void buildDetail();
    // Runs the tab's pending build step, if any.
    void buildPage(int index);
    // The translation context of the declared texts.
    QByteArray textContext() const;
    void columnChosen(const QString &field, const QString &title);
    void tabChosen(int index);
    kit::RegisterBehaviour::Rights userRights() const;
    // Another workstation wrote these tables: what the register shows of
    // them is read again, a row in editing when it is posted or cancelled.
    void writtenElsewhere(const QStringList &tables);

    core::AppContext &m_context;
    kit::RegisterBehaviour m_behaviour;
    QTabWidget *m_tabs;
    std::vector<QWidget *> m_pages;
    // The steps of the tabs not built yet, by tab.
    std::vector<std::function<void(QWidget &)>> m_builds;
    QPointer<DatasetGrid> m_masterGrid;
    std::vector<QPointer<FieldEditor>> m_editors;
    std::vector<FieldForm *> m_detailForms;
    std::vector<QWidget *> m_detailGroups;
    DatasetNavigator *m_detailNavigator = nullptr;
    QWidget *m_detailFilterButtons = nullptr;
    std::vector<QPointer<FilterButtons>> m_lamps;
    std::unique_ptr<kit::RegisterFilter> m_filter;
    TnxFilterDialog *m_filterDialog = nullptr;
    std::function<QString()> m_storedName;
    QLabel *m_recordCounter = nullptr;
    kit::RegisterBehaviour::Rights m_rights;
    QPushButton *m_ok = nullptr;
    QPointer<QLabel> m_locateTitle;
    QPointer<TDBFinderEdit> m_locate;
    QPointer<QWidget> m_listBar;
    QPointer<DatasetNavigator> m_navigator;
    QPointer<QLabel> m_count;
    QPointer<QWidget> m_filterButtons;
    QPushButton *m_findButton = nullptr;
    TitleSort *m_titleSort = nullptr;
    RegisterFrameBar *m_frameBar = nullptr;
    bool m_kept = false;
    // Inside countOnceAfter: the count waits, and whether it must be shown.
    bool m_countHeld = false;
    bool m_countStale = false;
    // The master's rows may be older than this opening: read before the
    // window was made, or at an earlier opening.
    bool m_readBefore = false;
    // Shown since the last opening (not only brought to the front).
    bool m_shownAgain = false;
    std::vector<std::shared_ptr<void>> m_owned;
    // Last: every widget and helper goes while what the window owns exists.
    WidgetsFirst m_widgets{*this};
};

} // namespace ui::forms
