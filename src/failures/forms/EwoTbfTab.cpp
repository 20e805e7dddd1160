/*
 * Lists the times between failures for the modules the user has gathered, in a chosen unit and
 * optionally within a period. Modules are dragged from the tree to the selection list and back;
 * eventFilter handles both directions and ends in addModule or removeCurrentModule. Each change of
 * selection or unit goes through rebuild, which refills the in-memory dataset behind the grid and
 * lifts the period. The period is a filter over rows already loaded, so setting or removing it
 * runs no query.
 */
#include "failures/forms/EwoTbfTab.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineTreeModel.h"
#include "machines/codetrees/TreeTable.h"
#include "machines/forms/CodeTreePanel.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"

#include <QDataStream>
#include <QDateEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

const char *const ewoContext = "failures::TfrmEvidUdrEWO";
const QString periodColour = u"background-color: #90EE90"_s;

// Gives an empty list for data of another kind, which the callers take to mean that the drag
// carries no modules.
QList<qint64> droppedNodes(const QMimeData *data)
{
    QList<qint64> ids;
    if (!data || !data->hasFormat(machines::MachineTreeModel::mimeType))
        return ids;
    QDataStream stream(data->data(machines::MachineTreeModel::mimeType));
    stream >> ids;
    return ids;
}

} // namespace

// One value shared by all tabs of the running program, so a newly opened tab starts in the unit
// last chosen. It is returned by reference because setUnit writes through it.
EwoTbfTab::Unit &EwoTbfTab::unit()
{
    static Unit kept = Unit::Hours;
    return kept;
}

EwoTbfTab::EwoTbfTab(core::AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_rows(std::make_unique<core::data::MemDataset>(u"mtTBF"_s))
{
    setObjectName(u"EwoTbfTab"_s);
    m_rows->declareField(u"PorHlas"_s, core::data::FieldType::Integer);
    m_rows->declareField(u"ZavolaniCas"_s, core::data::FieldType::DateTime)
        .setDisplayFormat(u"dd.MM.yyyy hh:mm"_s);
    m_rows->declareField(u"EvidCislo"_s, core::data::FieldType::String, 15);
    m_rows->declareField(u"KodModul"_s, core::data::FieldType::String, 25);
    m_rows->declareField(u"NazevModul"_s, core::data::FieldType::String, 40);
    m_rows->declareField(u"TBF"_s, core::data::FieldType::Float).setDisplayFormat(u"0.##"_s);
    // Compares just the call time of a row with the two date edits as they stand when the filter
    // runs. Those edits are created further down, so the filter must stay off until then.
    m_rows->events.onFilterRecord += [this](const core::data::Dataset &row) {
        ewo::TimeBetweenFailures::Row shown;
        shown.called = row[u"ZavolaniCas"_s].asDateTime();
        return ewo::TimeBetweenFailures::inPeriod(shown, m_from->date(), m_to->date());
    };
    m_rows->open();

    auto *layout = new QHBoxLayout(this);
    auto *split = new QSplitter(this);
    layout->addWidget(split);

    auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
    m_tree = new machines::CodeTreePanel(dm.nxModuly, machines::codetrees::TreeTable::modules(),
                                         context.prompt, split);
    m_tree->setObjectName(u"TreeModuly"_s);
    split->addWidget(m_tree);

    auto *selectionPanel = new QWidget(split);
    auto *selectionLayout = new QVBoxLayout(selectionPanel);
    m_selectionList = new QListWidget(selectionPanel);
    m_selectionList->setObjectName(u"ListBoxModuly"_s);
    m_selectionList->setAcceptDrops(true);
    // An item dragged back onto the tree leaves the selection.
    m_selectionList->setDragEnabled(true);
    // Drag and drop events arrive at the viewport of an item view and key presses at the view
    // itself, which is why the views and their viewports are both watched.
    m_tree->view()->installEventFilter(this);
    m_tree->view()->viewport()->installEventFilter(this);
    m_selectionList->viewport()->installEventFilter(this);
    m_selectionList->installEventFilter(this);
    m_selectionList->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *deleteAll = new QAction(tr("Smazat vše"), m_selectionList);
    deleteAll->setObjectName(u"Deleteall1"_s);
    connect(deleteAll, &QAction::triggered, this, &EwoTbfTab::clearSelection);
    m_selectionList->addAction(deleteAll);
    selectionLayout->addWidget(m_selectionList, 1);
    auto *deleteAllButton = new QPushButton(tr("Smazat vše"), selectionPanel);
    deleteAllButton->setObjectName(u"btnDeleteAll"_s);
    connect(deleteAllButton, &QPushButton::clicked, this, &EwoTbfTab::clearSelection);
    selectionLayout->addWidget(deleteAllButton);
    split->addWidget(selectionPanel);

    auto *listPanel = new QWidget(split);
    auto *listLayout = new QVBoxLayout(listPanel);
    auto *period = new QHBoxLayout;
    m_from = new QDateEdit(listPanel);
    m_from->setObjectName(u"dtOd"_s);
    m_from->setCalendarPopup(true);
    m_to = new QDateEdit(listPanel);
    m_to->setObjectName(u"dtDo"_s);
    m_to->setCalendarPopup(true);
    // Both ends start at today, but no filter is on until OK is pressed.
    const QDate today = context.clock.now().date();
    m_from->setDate(today);
    m_to->setDate(today);
    auto *ok = new QPushButton(tr("OK"), listPanel);
    ok->setObjectName(u"btnObdobiOK"_s);
    connect(ok, &QPushButton::clicked, this, &EwoTbfTab::applyPeriod);
    auto *none = new QPushButton(u"x"_s, listPanel);
    none->setObjectName(u"btnObdobiX"_s);
    connect(none, &QPushButton::clicked, this, &EwoTbfTab::removePeriod);
    m_count = new QLabel(u"0"_s, listPanel);
    m_count->setObjectName(u"lblPocet"_s);
    period->addWidget(new QLabel(tr("od"), listPanel));
    period->addWidget(m_from);
    period->addWidget(new QLabel(tr("do"), listPanel));
    period->addWidget(m_to);
    period->addWidget(ok);
    period->addWidget(none);
    period->addStretch();
    period->addWidget(m_count);
    listLayout->addLayout(period);

    m_grid = new ui::forms::DatasetGrid(*m_rows, context.prompt, listPanel);
    m_grid->setObjectName(u"SMDBGrid2"_s);
    // The captions are marked here and translated by the grid under ewoContext. TBF has none,
    // since its title depends on the unit and is set by setUnit.
    m_grid->setColumns(
        {{u"PorHlas"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Číslo EWO"), 8},
         {u"ZavolaniCas"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Datum/čas"), 16},
         {u"EvidCislo"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Evid.č."), 12},
         {u"KodModul"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Modul"), 12},
         {u"NazevModul"_s, QT_TRANSLATE_NOOP("failures::TfrmEvidUdrEWO", "Název modulu"), 25},
         {u"TBF"_s, nullptr, 10}},
        ewoContext);
    for (auto &column : m_grid->columns())
        column.designReadOnly = true;
    m_grid->setReadOnly(true);
    QMenu *units = m_grid->popupMenu()->addMenu(tr("Jednotky"));
    const std::pair<Unit, const char *> unitItems[] = {
        {Unit::Minutes, "N1min1"}, {Unit::Hours, "N1hod1"}, {Unit::Days, "N1den1"}};
    for (const auto &[each, name] : unitItems) {
        QAction *item = units->addAction(ewo::TimeBetweenFailures::unitText(each));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [this, each] { setUnit(each); });
    }
    // The row number is ignored; the sheet is taken from the dataset's current row. The test
    // covers a double click on an empty grid.
    connect(m_grid, &ui::forms::DatasetGrid::rowDoubleClicked, this, [this](int) {
        if (!m_rows->isEmpty())
            Q_EMIT sheetChosen((*m_rows)[u"PorHlas"_s].asInt());
    });
    listLayout->addWidget(m_grid, 1);
    split->addWidget(listPanel);
    // Has to come last: it rebuilds the rows and so touches the grid, the date edits and the count
    // label. It also gives the TBF column its first title.
    setUnit(unit());
}

EwoTbfTab::~EwoTbfTab() = default;

void EwoTbfTab::prepare()
{
    // Reloading the tree can take a while; the cursor returns to normal when the function ends.
    const core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_tree->reload();
        m_tree->view()->collapseAll();
        m_tree->view()->setFocus();
    });
}

bool EwoTbfTab::eventFilter(QObject *watched, QEvent *event)
{
    const bool onList = watched == m_selectionList->viewport();
    if (onList && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        // The enter and move events both derive from QDropEvent, so one cast serves them. They
        // have to be accepted here, or Qt would not deliver the drop.
        auto *drag = static_cast<QDropEvent *>(event);
        if (!droppedNodes(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    }
    if (onList && event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        // The tree's data carries node ids while the selection works with codes, so each id is
        // looked up. Each accepted module triggers its own rebuild: dropping three new ones
        // refills the grid three times.
        for (const qint64 id : droppedNodes(drop->mimeData()))
            addModule(
                m_context.connection.scalar(u"SELECT KodModul FROM Moduly WHERE Bod_ID = ?"_s, {id})
                    .toString());
        drop->acceptProposedAction();
        // Consumed even if nothing was added, so the list widget does not insert items of its own
        // that m_selection would not know about.
        return true;
    }
    const bool onTree = watched == m_tree->view() || watched == m_tree->view()->viewport();
    // Recognises a drag from the selection by its source widget or by the list's own data format.
    // Other drags over the tree pass on to its usual handling.
    const auto fromSelection = [this](const QDropEvent *drag) {
        return drag->source() == m_selectionList
            || drag->mimeData()->hasFormat(m_selectionList->model()->mimeTypes().value(0));
    };
    if (onTree && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)
        && fromSelection(static_cast<QDropEvent *>(event))) {
        static_cast<QDropEvent *>(event)->acceptProposedAction();
        return true;
    }
    if (onTree && event->type() == QEvent::Drop
        && fromSelection(static_cast<QDropEvent *>(event))) {
        static_cast<QDropEvent *>(event)->acceptProposedAction();
        // The dropped data is not read: the item that leaves is the list's current one, which is
        // the item the drag began on.
        removeCurrentModule();
        return true;
    }
    if (watched == m_selectionList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        removeCurrentModule();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The code goes to select together with m_selection first, and a refusal ends here without a
// query. The visible list must match m_selection, since removal later goes by the item's text.
void EwoTbfTab::addModule(const QString &code)
{
    if (!ewo::TimeBetweenFailures::select(m_selection, code))
        return;
    m_selectionList->addItem(code);
    rebuild();
}

void EwoTbfTab::removeCurrentModule()
{
    QListWidgetItem *item = m_selectionList->currentItem();
    if (!item)
        return;
    // The text is read before the item is deleted. Deleting a QListWidgetItem also takes it out of
    // its list, so no separate removal is needed.
    m_selection.removeAll(item->text());
    delete item;
    rebuild();
}

void EwoTbfTab::clearSelection()
{
    m_selection.clear();
    m_selectionList->clear();
    rebuild();
}

// The rows hold TBF already expressed in the unit, so a change needs new rows and not just a new
// title.
void EwoTbfTab::setUnit(Unit chosen)
{
    unit() = chosen;
    for (ui::grid::GridColumn &column : m_grid->columns())
        if (column.fieldName == u"TBF")
            column.title = ewo::TimeBetweenFailures::columnTitle(chosen);
    m_grid->applyLayout();
    rebuild();
}

void EwoTbfTab::rebuild()
{
    const core::services::WaitCursor wait;
    core::data::runShowingErrors(&m_context.prompt, [this] {
        // Switched off first, so that emptying and filling work on the whole table. The period is
        // therefore lost with each rebuild and has to be confirmed again with OK; markPeriod keeps
        // the colour in step.
        m_rows->setFiltered(false);
        m_rows->emptyTable();
        markPeriod(false);
        for (const auto &row :
             ewo::TimeBetweenFailures::rows(m_context.connection, m_selection, unit())) {
            m_rows->append();
            (*m_rows)[u"PorHlas"_s] = row.porHlas;
            (*m_rows)[u"ZavolaniCas"_s] = row.called;
            (*m_rows)[u"EvidCislo"_s] = row.machine;
            (*m_rows)[u"KodModul"_s] = row.module;
            (*m_rows)[u"NazevModul"_s] = row.moduleName;
            (*m_rows)[u"TBF"_s] = row.tbf;
            m_rows->post();
        }
        m_rows->first();
    });
    // Outside the error wrapper, so after a failure the label still tells how many rows did get
    // in.
    showCount();
}

void EwoTbfTab::applyPeriod()
{
    // An invalid period changes nothing: an earlier filter, its colour and the count all stay.
    if (!ewo::TimeBetweenFailures::validPeriod(m_from->date(), m_to->date()))
        return;
    // Switching off and on again makes the dataset test its rows against the new dates even when a
    // period was already set.
    m_rows->setFiltered(false);
    m_rows->setFiltered(true);
    markPeriod(true);
    showCount();
}

void EwoTbfTab::removePeriod()
{
    m_rows->setFiltered(false);
    markPeriod(false);
    showCount();
}

// m_period remembers what is shown, so the style sheets are set just when the state changes. The
// green edits tell the user that the list is narrowed.
void EwoTbfTab::markPeriod(bool on)
{
    if (m_period == on)
        return;
    m_period = on;
    for (QDateEdit *edit : {m_from, m_to})
        edit->setStyleSheet(on ? periodColour : QString());
}

// Has to follow each change of rows or filter, because the label is not tied to the dataset.
void EwoTbfTab::showCount()
{
    m_count->setText(QString::number(m_rows->isActive() ? m_rows->recordCount() : 0));
}

} // namespace failures
