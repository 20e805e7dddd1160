/*
 * Builds a register's dialog from its declaration and joins the widgets to one RegisterBehaviour,
 * which holds the rules on tabs, rights, counting, choosing and closing. The constructor makes
 * empty pages, then fills the list and the detail; a tab with a pending step gets its widgets in
 * buildPage, when it is chosen or its page is asked for. Showing the window applies the rights and
 * opens the first tab, and later tab changes pass through tabChosen, where the behaviour may
 * refuse them. The grid, navigators, locate edit and user filter work on the same master dataset,
 * whose signals keep the counts in step. The list has to be built before the detail, because it
 * creates the filter that a lamp on the detail shares.
 */
#include "ui/forms/RegisterWindow.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/services/forms/WaitCursor.h"
#include "core/data/TableDataset.h"
#include "core/data/WrittenTables.h"
#include "core/db/Connection.h"
#include "core/login/UserFlags.h"
#include "core/modules/TDM.h"
#include "core/schema/upgrade/ParamRow.h"
#include "ui/filters/FilterServices.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ListLocate.h"
#include "ui/forms/RegisterFrameBar.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TDBFinderEdit.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TitleSort.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/forms/WindowPlacement.h"
#include "ui/kit/FormEditorHost.h"
#include "ui/kit/RegisterFind.h"
#include "ui/kit/WrittenElsewhere.h"
#include "ui/overrides/FormCaptionPass.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace ui::forms {

namespace {

// A tab the user's rights refuse is drawn in this colour.
const QColor markedTab(Qt::darkRed);

// The record counter before a click counts.
const QString unknownCount = u"<a href=\"count\">( ? )</a>"_s;

// The list's position label; a double click reads the list again.
class CountLabel : public QLabel
{
public:
    CountLabel(std::function<void()> doubleClicked, QWidget *parent)
        : QLabel(parent)
        , m_doubleClicked(std::move(doubleClicked))
    {
    }

protected:
    // The base handler is not called; accepting the event ends it here, so the double click does
    // not go on to the bar that holds the label.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        m_doubleClicked();
        event->accept();
    }

private:
    std::function<void()> m_doubleClicked;
};

} // namespace

RegisterWindow::RegisterWindow(kit::RegisterDeclaration declaration, core::AppContext &context,
                               QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_behaviour(std::move(declaration), context.prompt)
    , m_tabs(new QTabWidget(this))
{
    // Read back from the behaviour, since the constructor's parameter has already been moved from.
    const kit::RegisterDeclaration &d = m_behaviour.declaration();
    // Noted before a page or widget is built, so it tells whether the rows were there before this
    // window had anything to do with the master. The first opening uses it to decide whether they
    // need reading again.
    m_readBefore = d.master && d.master->isActive();
    setObjectName(d.formName);
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    m_tabs->setObjectName(u"PageControl1"_s);
    // Pages and build steps are filled in step with the behaviour's tabs, so one index serves all
    // three: tab 2 has its page in m_pages[2] and its pending step, if any, in m_builds[2]. Each
    // page gets a vertical layout at once, which the later add methods and buildDetail rely on.
    for (int i = 0; i < m_behaviour.tabCount(); ++i) {
        auto *page = new QWidget(m_tabs);
        page->setObjectName(m_behaviour.tab(i).name);
        new QVBoxLayout(page);
        m_pages.push_back(page);
        m_builds.emplace_back();
        m_tabs->addTab(page,
                       QCoreApplication::translate(d.context ? d.context : qPrintable(d.formName),
                                                   m_behaviour.tab(i).caption));
    }
    // Connected only after the tabs are added. The first page added to a QTabWidget becomes
    // current and emits currentChanged, which would otherwise reach tabChosen before the list
    // exists; the first tab is opened in showEvent instead.
    connect(m_tabs, &QTabWidget::currentChanged, this, &RegisterWindow::tabChosen);
    // A register whose own cursors go before the piece deletes the tabs itself.
    connect(m_tabs, &QObject::destroyed, this, [this] { m_tabs = nullptr; });
    buildList();
    buildDetail();
    new WindowPlacement(*this, m_context.registry);
    connect(&core::data::WrittenTables::of(m_context.connection),
            &core::data::WrittenTables::writtenElsewhere, this, &RegisterWindow::writtenElsewhere);
}

RegisterWindow::~RegisterWindow()
{
    // No tab is left or built on the way while the pages go (m_widgets).
    if (m_tabs)
        m_tabs->blockSignals(true);
    // buildPage checks its index against the size of this vector, so once it is empty a late call
    // returns without running a step on a page that is going.
    m_builds.clear();
}

// A nested call, or one in a window without the count label, simply runs the change; the outermost
// call shows the text. If a change resets the list three times, show marks the count stale three
// times and countText is asked once, at the end.
void RegisterWindow::countOnceAfter(const std::function<void()> &change)
{
    if (m_countHeld || !m_count) {
        change();
        return;
    }
    m_countHeld = true;
    m_countStale = false;
    // A scope guard, so the hold is lifted even when the change throws; otherwise the label would
    // stay frozen from then on. The label is tested again because the change may have removed it.
    const auto shown = qScopeGuard([this] {
        m_countHeld = false;
        if (m_countStale && m_count)
            m_count->setText(m_behaviour.countText());
    });
    change();
}

void RegisterWindow::releaseWidgets()
{
    if (m_tabs)
        m_tabs->blockSignals(true);
    m_builds.clear();
    m_widgets.release();
}

// Nothing is built when the declared page is not among the tabs, and the list's members then stay
// null, which is why their users test them. The grid comes first: setFilter hands it to the filter
// dialog, and the filter must exist before the lamp is made.
void RegisterWindow::buildList()
{
    const kit::RegisterList &list = m_behaviour.declaration().list;
    QWidget *on = page(list.page);
    if (!on)
        return;
    // The context pointer points into this array, so the array is kept as a local for as long as
    // the pointer is used here.
    const QByteArray texts = textContext();
    const char *context = texts.constData();
    DatasetGrid *grid = addMasterGrid(on, list.grid, list.columns, context);
    if (list.designReadOnly)
        grid->setDesignReadOnly(true);
    // Sorting by title needs both a declared sort and a master that is a TableDataset; the cast
    // gives null for another kind. Without them a title click still moves the locate edit to that
    // column, but the order of the rows stays as it is.
    auto *rows = dynamic_cast<core::data::TableDataset *>(&m_behaviour.master());
    if (!m_behaviour.sort().empty() && rows) {
        m_titleSort = new TitleSort(*grid, *rows, m_behaviour.sort(), m_context.prompt);
        connect(m_titleSort, &TitleSort::clicked, this, &RegisterWindow::columnChosen);
        connect(m_titleSort, &TitleSort::sorted, this, &RegisterWindow::listSorted);
    } else {
        connect(grid, &TSMDBGrid::titleClicked, this, [this, grid](int position) {
            if (position >= 0 && position < grid->columns().count())
                columnChosen(grid->columns()[position].fieldName, grid->columns()[position].title);
        });
    }
    // Unlike a title click, a cell click only binds the locate edit to the column. It goes to
    // locateBy directly and not through columnChosen, so the focus is not moved out of the grid.
    if (list.cellsMoveLocate)
        connect(grid, &TSMDBGrid::cellClicked, this, [this, grid](int position) {
            if (position >= 0 && position < grid->columns().count())
                locateBy(grid->columns()[position].fieldName, grid->columns()[position].title);
        });

    m_listBar = new QWidget(on);
    m_listBar->setObjectName(list.grid + u"Bar"_s);
    auto *row = new QHBoxLayout(m_listBar);
    row->setContentsMargins(0, 0, 0, 0);
    if (!list.count.isEmpty()) {
        m_count = new CountLabel(
            [this] {
                m_behaviour.refreshCounted();
                m_count->setText(m_behaviour.countText());
            },
            m_listBar);
        m_count->setObjectName(list.count);
        row->addWidget(m_count);
        core::data::Dataset &master = m_behaviour.master();
        // While countOnceAfter holds the count, the label is only marked stale, and the text is
        // made when the hold ends.
        const auto show = [this] {
            if (m_countHeld) {
                m_countStale = true;
                return;
            }
            m_count->setText(m_behaviour.countText());
        };
        // A reset may change the whole set of rows, so it asks for a new count, while a single row
        // inserted or removed is reported below as 1 or -1. The label is the context object of
        // these connections, so they end with it and no slot runs on a deleted label.
        const auto recount = [this, show] {
            m_behaviour.recount();
            show();
        };
        connect(&master, &core::data::Dataset::currentChanged, m_count, show);
        connect(&master, &core::data::Dataset::rowChanged, m_count, show);
        connect(&master, &core::data::Dataset::resetDone, m_count, recount);
        connect(&master, &core::data::Dataset::rowInserted, m_count, [this, show] {
            m_behaviour.counted(1);
            show();
        });
        connect(&master, &core::data::Dataset::rowRemoved, m_count, [this, show] {
            m_behaviour.counted(-1);
            show();
        });
        show();
    }
    if (!list.recordCounter.isEmpty()) {
        m_recordCounter = new QLabel(m_listBar);
        m_recordCounter->setObjectName(list.recordCounter);
        // The link text doubles as the state of the counter: countRecords counts only while
        // exactly this text is shown. Each reset of the master puts it back, because a number
        // counted earlier may no longer fit the rows.
        const auto unknown = [this] { m_recordCounter->setText(unknownCount); };
        connect(m_recordCounter, &QLabel::linkActivated, this, &RegisterWindow::countRecords);
        connect(&m_behaviour.master(), &core::data::Dataset::resetDone, m_recordCounter, unknown);
        unknown();
        row->addWidget(m_recordCounter);
    }
    if (!list.navigator.isEmpty()) {
        m_navigator = addNavigator(m_listBar, list.buttons);
        m_navigator->setObjectName(list.navigator);
        row->addWidget(m_navigator);
    }
    if (!list.locateField.isEmpty())
        addLocateField(row, list.locateField,
                       QCoreApplication::translate(context, list.locateTitle));
    if (!list.findButton.isEmpty()) {
        m_findButton = new QPushButton(tr("Najít"), m_listBar);
        m_findButton->setObjectName(list.findButton);
        m_findButton->setToolTip(tr("Najít"));
        connect(m_findButton, &QPushButton::clicked, this, &RegisterWindow::findInList);
        row->addWidget(m_findButton);
    }
    const kit::RegisterFilterPart &filter = list.filter;
    if (!filter.lamp.isEmpty()) {
        // The master goes first, as setFilter expects, and the further declared tables follow it.
        std::vector<core::data::Dataset *> tables{&m_behaviour.master()};
        tables.insert(tables.end(), filter.alsoOn.begin(), filter.alsoOn.end());
        std::function<void(const QString &)> recordFilter = filter.recordFilter;
        // Without a function of the register's own, the filter text is set on the master alone;
        // the tables in alsoOn then get no text from this default.
        if (!recordFilter)
            recordFilter = [this](const QString &text) {
                m_behaviour.master().setFilterText(text);
            };
        // Has to precede addFilterButtons, which dereferences m_filter and passes on the dialog
        // made here.
        setFilter(std::move(tables), std::move(recordFilter), filter.storedName,
                  filter.excludedFields);
        m_filterButtons = addFilterButtons(m_listBar, filter.lamp);
        row->addWidget(m_filterButtons);
    }
    if (!list.quickFilters.empty()) {
        auto *quick = new QToolButton(m_listBar);
        quick->setObjectName(list.quickFiltersButton);
        quick->setPopupMode(QToolButton::InstantPopup);
        auto *menu = new QMenu(quick);
        for (const kit::QuickFilter &item : list.quickFilters) {
            QAction *action = menu->addAction(QCoreApplication::translate(context, item.caption));
            action->setObjectName(item.name);
            const QString text = item.filter;
            connect(action, &QAction::triggered, this, [this, text] {
                // The filter exists only once setFilter has run, so in a list declared without a
                // lamp a quick filter does nothing unless the register has set a filter itself.
                if (m_filter)
                    m_filter->applyText(text);
            });
        }
        quick->setMenu(menu);
        row->addWidget(quick);
    }
    m_frameBar = new RegisterFrameBar(*this, m_context, *row, context);
    on->layout()->addWidget(m_listBar);
}

// Falls back to the form's name when the declaration gives no context. The bytes are returned by
// value, so a caller that needs a plain pointer has to keep the result in a variable.
QByteArray RegisterWindow::textContext() const
{
    const kit::RegisterDeclaration &d = m_behaviour.declaration();
    return d.context ? QByteArray(d.context) : d.formName.toLatin1();
}

void RegisterWindow::buildDetail()
{
    const kit::RegisterDeclaration &d = m_behaviour.declaration();
    // A second lamp of the list's filter.
    if (!d.detail.lamp.isEmpty() && m_filter)
        m_detailFilterButtons = addFilterButtons(this, d.detail.lamp);
    QWidget *on = page(d.detail.page);
    if (!on) {
        // The register lays out its detail and places the navigator there.
        if (!d.detail.navigator.isEmpty()) {
            m_detailNavigator = new DatasetNavigator(m_behaviour.master(), m_context.prompt, this);
            m_detailNavigator->setVisibleButtons(d.detail.buttons);
            m_detailNavigator->setObjectName(d.detail.navigator);
        }
        return;
    }
    const QByteArray texts = textContext();
    const char *context = texts.constData();
    // Makes the editors of one group and records them in m_detailForms, where detailEditor and
    // detailPicker look fields up. These editors are not entered in m_editors, so applyRights does
    // not touch them, and an action-only field disabled here is not enabled again by the next
    // showing.
    const auto form = [&](const kit::DetailGroup &group, QWidget *parent) {
        std::vector<FieldForm::Entry> entries;
        for (const kit::DetailField &field : group.fields)
            entries.push_back({field.field, field.caption, field.picker});
        auto *editors = new FieldForm(*d.master, entries, context, m_context.prompt, parent);
        for (const QString &field : d.detail.actionOnly)
            if (FieldEditor *editor = editors->editor(field))
                editor->setEnabled(false);
        m_detailForms.push_back(editors);
        return editors;
    };
    QWidget *content = on;
    QScrollArea *scroll = nullptr;
    if (d.detail.scrolls) {
        scroll = new QScrollArea(on);
        scroll->setWidgetResizable(true);
        content = new QWidget(scroll);
    }
    auto *row = new QHBoxLayout;
    for (const kit::DetailGroup &group : d.detail.groups) {
        // A group with neither caption nor name gets no frame. Its form itself goes into
        // m_detailGroups, so the positions there match the declared order: with a plain group
        // first and a framed one second, detailGroup(0) is the form and detailGroup(1) the frame.
        if (!group.caption && group.name.isEmpty()) {
            QWidget *editors = form(group, content);
            row->addWidget(editors);
            m_detailGroups.push_back(editors);
            continue;
        }
        auto *frame = new QGroupBox(
            group.caption ? QCoreApplication::translate(context, group.caption) : QString(),
            content);
        frame->setObjectName(group.name);
        new QVBoxLayout(frame);
        frame->layout()->addWidget(form(group, frame));
        row->addWidget(frame);
        m_detailGroups.push_back(frame);
    }
    // The constructor gave the page a QVBoxLayout, which is what this cast relies on.
    auto *column = static_cast<QVBoxLayout *>(on->layout());
    // With scrolling, the row becomes the layout of the inner widget. Without it, content is the
    // page itself, which already has a layout, so the row is nested in that one. The stretch of 1
    // gives the groups the spare height, above the fields and navigator added below them.
    if (scroll) {
        content->setLayout(row);
        scroll->setWidget(content);
        column->addWidget(scroll, 1);
    } else {
        column->addLayout(row, 1);
    }
    // These fields can be found through detailEditor, but they are not a group: detailGroup does
    // not count them.
    if (!d.detail.below.fields.empty())
        column->addWidget(form(d.detail.below, on));
    if (!d.detail.navigator.isEmpty()) {
        m_detailNavigator = addNavigator(on, d.detail.buttons);
        m_detailNavigator->setObjectName(d.detail.navigator);
    }
}

// The forms are asked in the order they were built, so if a field is declared in two groups the
// first one answers. Null means that no declared group holds the field.
FieldEditor *RegisterWindow::detailEditor(const QString &field) const
{
    for (FieldForm *editors : m_detailForms)
        if (FieldEditor *editor = editors->editor(field))
            return editor;
    return nullptr;
}

QToolButton *RegisterWindow::detailPicker(const QString &field) const
{
    for (FieldForm *editors : m_detailForms)
        if (QToolButton *button = editors->picker(field))
            return button;
    return nullptr;
}

QWidget *RegisterWindow::detailGroup(int index) const
{
    return index >= 0 && index < int(m_detailGroups.size()) ? m_detailGroups[size_t(index)]
                                                            : nullptr;
}

// A true answer from locateBy also means that the locate edit exists, so it can take the focus
// without a further test.
void RegisterWindow::columnChosen(const QString &field, const QString &title)
{
    if (locateBy(field, title))
        m_locate->setFocus();
}

DatasetGrid *RegisterWindow::masterGrid() const
{
    return m_masterGrid;
}

QHBoxLayout *RegisterWindow::listBarRow() const
{
    return m_listBar ? static_cast<QHBoxLayout *>(m_listBar->layout()) : nullptr;
}

TDBFinderEdit *RegisterWindow::locateEdit() const
{
    return m_locate;
}

QLabel *RegisterWindow::locateTitle() const
{
    return m_locateTitle;
}

// Counting a large list may take long, so it waits for the click and runs once per reading of the
// rows. The number is plain text without a link, so it cannot be clicked again until a reset or a
// change in the filter bar restores the question mark. A closed master gives ( 0 ), and an error
// leaves the question mark for another try.
void RegisterWindow::countRecords()
{
    if (!m_recordCounter || m_recordCounter->text() != unknownCount)
        return;
    core::data::Dataset &rows = m_behaviour.master();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::services::WaitCursor wait;
        const int count = rows.isActive() ? rows.recordCount() : 0;
        m_recordCounter->setText(u"( "_s + QString::number(count) + u" )"_s);
    });
}

QLabel *RegisterWindow::countLabel() const
{
    return m_count;
}

void RegisterWindow::findInList()
{
    const kit::RegisterList &list = m_behaviour.declaration().list;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        kit::RegisterFind find(m_behaviour.master(), list.findKey, list.findFields, m_context.clock,
                               m_context.prompt);
        find.setBackFromLast(list.findBackFromLast);
        find.run();
    });
}

// Asking for a page runs its pending step, so the caller finds the tab's widgets there even if the
// tab has never been shown. An unknown name gives null.
QWidget *RegisterWindow::page(const QString &tabName)
{
    const int index = m_behaviour.indexOfTab(tabName);
    if (index < 0)
        return nullptr;
    buildPage(index);
    return m_pages[size_t(index)];
}

// A tab has one pending step; a second one given before the first has run replaces it. An unknown
// tab name stops a debug build, while a release build ignores the step.
void RegisterWindow::buildOnFirstShow(const QString &tabName,
                                      std::function<void(QWidget &page)> build)
{
    const int index = m_behaviour.indexOfTab(tabName);
    Q_ASSERT(index >= 0);
    if (index >= 0)
        m_builds[size_t(index)] = std::move(build);
}

void RegisterWindow::buildPage(int index)
{
    if (index < 0 || index >= int(m_builds.size()) || !m_builds[size_t(index)])
        return;
    // Taken first: the step may ask for its own page.
    const std::function<void(QWidget &)> build = std::exchange(m_builds[size_t(index)], {});
    QWidget &on = *m_pages[size_t(index)];
    // Qt does not show children added to a visible parent by itself. A child that the step has
    // shown or hidden explicitly carries the attribute tested below, so one hidden on purpose
    // stays hidden, and separate windows such as dialogs are skipped.
    build(on);
    // On a page already on screen the new widgets show at once, as they
    // would have with the page, not on the event loop's next turn.
    if (on.isVisible())
        for (QWidget *child : on.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
}

QSplitter *RegisterWindow::splitBelowTabs(QWidget *lower)
{
    auto *box = static_cast<QBoxLayout *>(layout());
    // The position is taken before the tabs leave the layout, so the splitter goes into the same
    // place and anything above or below keeps its order.
    const int at = box->indexOf(m_tabs);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(u"Splitter1"_s);
    box->removeWidget(m_tabs);
    split->addWidget(m_tabs);
    split->addWidget(lower);
    box->insertWidget(at, split);
    return split;
}

bool RegisterWindow::isCurrentTab(const QString &tabName) const
{
    const int index = m_behaviour.indexOfTab(tabName);
    return index >= 0 && m_tabs && m_tabs->currentIndex() == index;
}

// A jump may name a page inside a tab as "tab/page/...": the tab shows first
// (its widgets built then), then each named page inside it, by object name.
void RegisterWindow::showTab(const QString &tabName)
{
    // For "a/b" the path is {a, b}: tab a is chosen first, then b is looked for inside its page. A
    // name without a slash gives one part, and the loop below does not run. An unknown first part
    // leaves the window as it is.
    const QStringList path = tabName.split(u'/');
    const int index = m_behaviour.indexOfTab(path.front());
    if (index < 0)
        return;
    m_tabs->setCurrentIndex(index);
    QWidget *within = m_tabs->currentWidget();
    for (qsizetype at = 1; at < path.size() && within; ++at) {
        QWidget *inner = within->findChild<QWidget *>(path.at(at));
        // The named widget may lie deep inside nested tabs, so the climb goes from it up to the
        // page and turns each tab widget on the way to the branch that holds it. A QTabWidget
        // keeps its pages in an inner stack, hence the step of two parents from a page to its tab
        // widget.
        for (QWidget *page = inner; page && page != within; page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
                tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        // The next name is searched only inside this widget; if it was not found, the null ends
        // the loop and the tabs chosen so far stay.
        within = inner;
    }
}

DatasetGrid *RegisterWindow::addMasterGrid(QWidget *page, const QString &gridName,
                                           const std::vector<kit::ListColumn> &columns,
                                           const char *context)
{
    auto *grid = new DatasetGrid(m_behaviour.master(), m_context.prompt, page);
    grid->setObjectName(gridName);
    grid->setExOptions(grid->exOptions() | TSMDBGrid::eoStandardPopup);
    grid->setColumns(columns, context);
    // A message about a field names it as its column does, as in a code list;
    // a label a register gave before is given again, in the language of now.
    // The fields are known by dataset and name, and a dataset's entry goes
    // with it: a later dataset made at the same address keeps its own labels.
    static QHash<const QObject *, QSet<QString>> labelled;
    core::data::Dataset &master = m_behaviour.master();
    const QObject *key = &master;
    // Connected only when the dataset has no entry yet, so that several grids or windows over one
    // master do not pile up handlers. The address serves as a key only and is not dereferenced
    // once the dataset is gone.
    if (!labelled.contains(key))
        connect(&master, &QObject::destroyed, [key] { labelled.remove(key); });
    QSet<QString> &given = labelled[key];
    // A label is replaced only if it still equals the field's name or was given here before. A
    // field Kod labelled "Kod" takes the column's title and is remembered, so the next grid may
    // rename it; one already labelled "Code" by other means keeps that.
    for (const kit::ListColumn &column : columns)
        if (core::data::Field *field = master.findField(column.field); field && column.title
            && (field->displayLabel() == field->name() || given.contains(field->name()))) {
            field->setDisplayLabel(QCoreApplication::translate(context, column.title));
            given.insert(field->name());
        }
    page->layout()->addWidget(grid);
    // The row under the double click must also be the master's current record, because accepting
    // chooses the record the master stands on.
    connect(grid, &DatasetGrid::rowDoubleClicked, this, [this](int row) {
        if (m_behaviour.list().doubleClickChooses() && m_behaviour.master().recNo() == row)
            accept();
    });
    connect(grid, &TSMDBGrid::filterChanged, this, [this, grid] {
        if (m_filter)
            m_filter->filterBarChanged(grid->filterBar().FilterIsEmpty());
        if (m_recordCounter)
            m_recordCounter->setText(unknownCount);
    });
    // Only the first grid becomes the master grid, whose layout, popup menu and filter bar the
    // window handles; a further one works on the same rows beside it.
    if (!m_masterGrid)
        m_masterGrid = grid;
    return grid;
}

DatasetNavigator *RegisterWindow::addNavigator(QWidget *page,
                                               const std::vector<DatasetNavigator::Button> &buttons)
{
    auto *navigator = new DatasetNavigator(m_behaviour.master(), m_context.prompt, page);
    navigator->setVisibleButtons(buttons);
    page->layout()->addWidget(navigator);
    return navigator;
}

// Unlike the declared detail's editors, these are listed in m_editors and follow the rights at
// each showing. The pointers are guarded, so an editor deleted with its page is skipped later. The
// object name is built from the field: Kod gives edtKod.
FieldEditor *RegisterWindow::addEditor(QWidget *page, const QString &field)
{
    auto *editor = new FieldEditor(m_behaviour.master().field(field), m_context.prompt, page);
    editor->setObjectName(u"edt"_s + field);
    // An editor of a tab built after the rights were applied follows them too.
    if (!m_behaviour.fieldEditable(field))
        editor->setEnabled(false);
    m_editors.emplace_back(editor);
    return editor;
}

// The finder is not put into a layout here; the caller places it, as addLocateField does.
TDBFinderEdit *RegisterWindow::addFinder(QWidget *page, const QString &field)
{
    auto *finder = new TDBFinderEdit(page);
    finder->setObjectName(u"DBFinderEdit"_s);
    finder->setDataSource(&m_behaviour.master());
    finder->setDataField(field);
    return finder;
}

// The row must already belong to a widget, since that widget becomes the parent of the label and
// the edit. Both are kept as the window's locate pair, which locateBy changes later.
TDBFinderEdit *RegisterWindow::addLocateField(QBoxLayout *row, const QString &field,
                                              const QString &title)
{
    m_locateTitle = new QLabel(title, row->parentWidget());
    m_locateTitle->setObjectName(u"FinderField"_s);
    row->addWidget(m_locateTitle);
    m_locate = addFinder(row->parentWidget(), field);
    row->addWidget(m_locate);
    return m_locate;
}

// Everything is tested before anything changes, so a refused column leaves the edit and its title
// naming the previous one. The searchable test also comes before the field is dereferenced.
bool RegisterWindow::locateBy(const QString &field, const QString &title)
{
    if (!m_locate || !ListLocate::searchable(m_behaviour.master(), field))
        return false;
    m_locate->setDataField(m_behaviour.master().findField(field)->name());
    if (m_locateTitle)
        m_locateTitle->setText(title);
    return true;
}

void RegisterWindow::setFilter(std::vector<core::data::Dataset *> tables,
                               std::function<void(const QString &)> onFilterRec,
                               std::function<QString()> storedName, const QString &excludedFields)
{
    m_storedName = std::move(storedName);
    m_filter = std::make_unique<kit::RegisterFilter>(std::move(tables), std::move(onFilterRec));
    // The first function puts a filter result on, with the stored filter's name asked for at that
    // moment, or an empty text when the register gave no such function. The second takes the
    // filter off and passes true only for an administrator on a list without a declared base
    // filter.
    m_filter->setRule(
        [this](const filters::FilterResult &result) {
            m_filter->apply(result, m_storedName ? m_storedName() : QString());
            return true;
        },
        [this] {
            m_filter->drop(isAdministrator()
                           && m_behaviour.declaration().list.filter.base.isEmpty());
        });
    connect(m_filter.get(), &kit::RegisterFilter::clearFilterBar, this, [this] {
        if (m_masterGrid && !m_masterGrid->filterBar().FilterIsEmpty())
            m_masterGrid->ClearFilter();
    });
    // Without filter services there is no dialog and m_filterDialog stays null; applyOverrides and
    // opened test for that.
    if (ui::filters::filterServicesOf(m_context)) {
        m_filterDialog = new TnxFilterDialog(m_context, this);
        m_filterDialog->setTable(&m_behaviour.master());
        if (m_masterGrid)
            m_filterDialog->setThisGrid(m_masterGrid);
        m_filterDialog->setExcludedFields(excludedFields);
    }
}

// FilterButtons supplies its own row, which becomes the layout of the new bar. The bar is returned
// without being placed, so the caller adds it where it belongs. The lamp is also remembered in
// m_lamps, whose first entry answers filterClicked and storedFiltersClicked.
QWidget *RegisterWindow::addFilterButtons(QWidget *page, const QString &lampName)
{
    auto *bar = new QWidget(page);
    auto *buttons =
        new FilterButtons(m_context, *m_filter, m_filterDialog, bar, {.lamp = lampName});
    QHBoxLayout *row = buttons->row();
    bar->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    m_lamps.emplace_back(buttons);
    return bar;
}

void RegisterWindow::filterClicked()
{
    if (!m_lamps.empty() && m_lamps.front())
        m_lamps.front()->clickLamp();
}

void RegisterWindow::storedFiltersClicked()
{
    if (!m_lamps.empty() && m_lamps.front())
        m_lamps.front()->openStored();
}

// The mode depends only on openedFromMenu, while picker decides on modality and the OK button. The
// button is made once: a second call on the same window finds m_ok set and adds no other.
void RegisterWindow::setPicker(bool picker, bool openedFromMenu)
{
    m_behaviour.list().setMode(openedFromMenu ? kit::CodeListBehaviour::Mode::Menu
                                              : kit::CodeListBehaviour::Mode::Picker);
    if (picker && !m_ok && m_behaviour.declaration().list.okInPicker) {
        m_ok = new QPushButton(tr("OK"), this);
        m_ok->setObjectName(u"btnOK"_s);
        layout()->addWidget(m_ok);
        connect(m_ok, &QPushButton::clicked, this, &RegisterWindow::accept);
    }
    setModal(picker);
}

void RegisterWindow::applyOverrides(const QString &formName, const QString &switchField)
{
    // Both switches must be on: with FormEditor off nothing is applied, whatever the screen's own
    // switch says, and with it on an empty switchField is enough to go ahead.
    const core::schema::ParamRow param(m_context.connection);
    // A screen without a switch of its own follows the general one.
    if (!param.value(u"FormEditor"_s).toBool()
        || (!switchField.isEmpty() && !param.value(switchField).toBool()))
        return;
    // The overrides and the form editor reach every control of the form, the
    // filter dialog's form among them.
    for (int i = 0; i < int(m_pages.size()); ++i)
        buildPage(i);
    if (m_filterDialog)
        m_filterDialog->form();
    ui::overrides::FormCaptionPass(m_context.connection, m_context.prompt)
        .SetFormCaptionName(this, formName, true, m_context.texts.language());
    // An administrator edits the screen's overrides from its list.
    if (!m_masterGrid || !ui::kit::formEditorOf(m_context) || !isAdministrator())
        return;
    QMenu *popup = m_masterGrid->popupMenu();
    popup->addSeparator();
    QAction *editor = popup->addAction(tr("Editor formuláře"));
    editor->setObjectName(u"FormEditor1"_s);
    // The form editor is looked up again at the click, so the action holds no pointer to it from
    // the time the menu was made.
    connect(editor, &QAction::triggered, this, [this, formName] {
        ui::kit::formEditorOf(m_context)->SetFilterFormCaption(this, formName);
    });
}

void RegisterWindow::opened(const core::ScreenCall &call)
{
    if (m_kept)
        setAttribute(Qt::WA_DeleteOnClose, false);
    // Only a window that was closed or hidden: one brought to the front while
    // open keeps its rows and its views over them (another workstation's
    // saves reach it through writtenElsewhere).
    const bool readBefore = std::exchange(m_readBefore, true);
    // showEvent sets this flag and each opening takes it back. A window closed and shown again
    // finds both flags true and refreshes; one merely brought to the front has had no new showing
    // and does not. On the first opening the rows are read again only if the master was already
    // open before the window was made.
    const bool shownAgain = std::exchange(m_shownAgain, false);
    core::data::Dataset &master = m_behaviour.master();
    // A row in editing is left alone, because reading the rows again would disturb changes not yet
    // posted.
    if (readBefore && shownAgain && master.isActive() && !master.isEditing())
        core::data::runShowingErrors(&m_context.prompt, [&master] { master.refresh(); });
    if (!call.fromMenu || !m_filter || !m_filterDialog)
        return;
    m_filterDialog->applyInputFilter(m_filter->target());
}

void RegisterWindow::jumped(core::Jump &jump)
{
    core::data::Dataset &master = m_behaviour.master();
    const QString &keyField = m_behaviour.declaration().keyField;
    // A key of several fields comes as a list of their values.
    const QVariantList key =
        jump.key.typeId() == QMetaType::QVariantList ? jump.key.toList() : QVariantList{jump.key};
    const auto locate = [&] {
        if (!master.isActive())
            master.open();
        return master.locate(keyField, key, core::data::LocateOptions{true, false});
    };
    // Starts as true so that a jump without a key counts as reached and goes straight on to its
    // tab.
    bool found = true;
    if (!jump.key.isNull())
        core::data::runShowingErrors(&m_context.prompt, [&] {
            found = locate();
            // The second search runs only if the jump allows dropping the filter and the lamp is
            // lit; with no filter on, dropping it could not bring the record back. filterDropped
            // tells the caller that the user's filter has gone.
            if (!found && jump.dropFilter && m_filter && m_filter->lit()) {
                m_filter->drop(isAdministrator());
                jump.filterDropped = true;
                found = locate();
            }
        });
    jump.reached = found;
    // A key that was not found ends the jump before the tab changes, so the user is not taken to a
    // detail of some other record.
    if (!found)
        return;
    if (!jump.key.isNull())
        jumpedTo();
    if (!jump.tab.isEmpty())
        showTab(jump.tab);
}

bool RegisterWindow::isAdministrator() const
{
    return dataModules(m_context).get<core::modules::TDM>().loggedUserIsAdministrator();
}

kit::RegisterBehaviour::Rights RegisterWindow::userRights() const
{
    // The logged user's flags, read at every showing.
    const int user = dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    // The flags are loaded once and captured, so all questions of one pass are answered from the
    // same copy and do not read the database again.
    return [flags = core::login::UserFlags::load(m_context.connection, user)](const QString &flag) {
        return flags.flag(flag);
    };
}

void RegisterWindow::applyRights()
{
    // The behaviour takes the rights first, since the tab states and the editable fields read
    // below follow from them. A source given through setRights takes precedence over the logged
    // user's flags.
    m_behaviour.applyRights(m_rights ? m_rights : userRights());
    for (int i = 0; i < m_behaviour.tabCount(); ++i) {
        const kit::RegisterBehaviour::TabState state = m_behaviour.tabState(i);
        m_tabs->setTabEnabled(i, state.enabled);
        // An invalid QColor gives the tab bar's default text colour back, so a tab marked at an
        // earlier showing loses its mark when the rights now allow it.
        m_tabs->tabBar()->setTabTextColor(i, state.marked ? markedTab : QColor());
    }
    for (const QPointer<FieldEditor> &editor : m_editors)
        if (editor)
            editor->setEnabled(m_behaviour.fieldEditable(editor->field().name()));
}

void RegisterWindow::tabChosen(int index)
{
    // Built before the tab opens its data, as if it had been there all along.
    buildPage(index);
    if (m_behaviour.changeTab(index))
        return;
    // On a refusal the tab widget has already moved, so it is turned back to the behaviour's tab.
    // If tab 2 is refused while tab 1 is open, the index returns to 1; with signals blocked, that
    // return does not come back here as another tab change.
    const QSignalBlocker quiet(m_tabs);
    m_tabs->setCurrentIndex(m_behaviour.currentTab());
}

void RegisterWindow::writtenElsewhere(const QStringList &tables)
{
    // The master first: its details follow it.
    std::vector<core::data::Dataset *> shown{&m_behaviour.master()};
    for (const kit::RegisterTab &tab : m_behaviour.declaration().tabs)
        for (const auto *list : {&tab.datasets, &tab.whileShown})
            for (core::data::Dataset *dataset : *list)
                if (std::ranges::find(shown, dataset) == shown.end())
                    shown.push_back(dataset);
    ui::kit::followWrittenElsewhere(shown, tables, isVisible(), m_context.prompt);
}

void RegisterWindow::showEvent(QShowEvent *event)
{
    m_shownAgain = true;
    // Comes before the first tab is opened below, so the tabs' states are already set by then. It
    // runs at every showing, so a changed right takes effect when a kept window is opened again.
    applyRights();
    // The list keeps the user's layout even while another page or tab is shown.
    if (m_masterGrid) {
        m_masterGrid->restoreUserLayout();
        // A help-desk installation lets only administrators save the list to a file.
        m_masterGrid->setFileExportOffered(
            isAdministrator()
            || !core::schema::ParamRow(m_context.connection).value(u"HelpDeskVer"_s).toBool());
    }
    // A negative current tab means that none has been opened yet, so this runs at the first
    // showing. The change is made with signals blocked and passed to the behaviour by hand,
    // because choosing the index that is already current would emit nothing. If the declared first
    // tab is refused, the one the tab widget stands on is tried.
    if (m_behaviour.currentTab() < 0) {
        const int first = m_behaviour.declaration().firstTab;
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(first);
        buildPage(m_tabs->currentIndex());
        if (!m_behaviour.changeTab(first))
            m_behaviour.changeTab(m_tabs->currentIndex());
    }
    // Covers later showings too; for a tab already built it returns at once.
    buildPage(m_tabs->currentIndex());
    QDialog::showEvent(event);
}

void RegisterWindow::closeEvent(QCloseEvent *event)
{
    // The dialog rejects (asking about unposted changes) and ignores the
    // event while the window stays.
    QDialog::closeEvent(event);
    // Qt looks at the delete-on-close attribute after this handler returns, so clearing it here is
    // early enough for a kept window to be hidden and not deleted.
    if (event->isAccepted() && m_kept)
        setAttribute(Qt::WA_DeleteOnClose, false);
}

// The OK button and the double click in the grid both end here. The list's behaviour may refuse,
// and then the dialog stays open.
void RegisterWindow::accept()
{
    if (!m_behaviour.list().accept())
        return;
    QDialog::accept();
}

void RegisterWindow::reject()
{
    // Escape and the window's close button ask the same question.
    if (!m_behaviour.close())
        return;
    // Reached only when the behaviour agrees to close. The base call hides the dialog, and that is
    // how QDialog::closeEvent tells a finished close from a refused one.
    QDialog::reject();
}

} // namespace ui::forms
