/*
 * Shows the maintenance plan as a calendar with a bar of buttons above and the selected item's
 * workers below. reload() is the centre: it reads the items of the visible range, narrowed to the
 * chosen worker, into the view and then refills the worker grid. Edits by drag, editor or menu
 * check the rights, write to the database and end in changed(), which tells the owner and reloads.
 * Ids point into the loaded items, while the key of machine, kind and pc identifies a plan across
 * a reload. Actions beyond the calendar go through the hooks, and those tested before use may be
 * empty.
 */
#include "maintenance/forms/calendar/PlanCalendarTab.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/forms/calendar/CalendarPicturePrint.h"
#include "maintenance/forms/calendar/PlanCalendarView.h"
#include "maintenance/forms/calendar/PlanEventEditor.h"
#include "maintenance/planview/calendar/CalendarMove.h"
#include "maintenance/planview/calendar/CalendarWorkerHours.h"
#include "maintenance/planview/calendar/PlanEventData.h"
#include "ui/forms/ScreenServices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

using planview::calendar::CalendarItem;
using planview::calendar::CalendarItems;
using planview::calendar::CalendarMove;
using planview::calendar::CalendarWorkers;
using Kind = planview::calendar::CalendarViewKind;

QString planText(const char *text, const char *key)
{
    // The key is passed as the disambiguation of the translation. Without a translation the Czech
    // text itself is shown.
    return QCoreApplication::translate("maintenance::TfrmPlan", text, key);
}

core::modules::TDM &tdmOf(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// The Delete key empties the worker box.
class ClearOnDelete : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            // Index 0 is the empty entry, so its change signal leads through chooseWorker() back
            // to the plan of all workers. The cast holds because the filter is installed on the
            // combo box alone.
            static_cast<QComboBox *>(watched)->setCurrentIndex(0);
            return true;
        }
        return false;
    }
};

} // namespace

QString PlanCalendarTab::text39()
{
    return planText("Nemáte přiděleno právo na Změny kalendáře plánu!", "IDS_39");
}

QString PlanCalendarTab::text40()
{
    return planText("Požádejte správce programu o přidělení práva.", "IDS_40");
}

QString PlanCalendarTab::text41()
{
    return planText("Není vybrána údržba!", "IDS_41");
}

PlanCalendarTab::PlanCalendarTab(core::AppContext &context, core::data::TableDataset &plan,
                                 Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_plan(plan)
    , m_hooks(std::move(hooks))
{
    setObjectName(u"PlanCalendarTab"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    auto *bar = new QHBoxLayout;
    const auto viewButton = [this, bar](const QString &name, const QString &caption, Kind kind) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        // m_view is created further down in the constructor. The lambda reads the member at the
        // click, when it is set.
        connect(button, &QPushButton::clicked, this, [this, kind] {
            // Each first stands on the remembered day.
            const QDate day = m_view->date();
            m_view->setView(kind);
            m_view->goToDate(day);
        });
        bar->addWidget(button);
    };
    auto *back = new QPushButton(u"<"_s, this);
    back->setObjectName(u"btnPrev"_s);
    connect(back, &QPushButton::clicked, this, [this] { m_view->step(false); });
    bar->addWidget(back);
    auto *forward = new QPushButton(u">"_s, this);
    forward->setObjectName(u"btnNext"_s);
    connect(forward, &QPushButton::clicked, this, [this] { m_view->step(true); });
    bar->addWidget(forward);
    viewButton(u"btnYear"_s, tr("Year"), Kind::Year);
    viewButton(u"btnMonth"_s, tr("Month"), Kind::Month);
    viewButton(u"btnWeek"_s, tr("Week"), Kind::Week);
    viewButton(u"btnWorkWeek"_s, tr("Work Week"), Kind::WorkWeek);
    viewButton(u"btnDay"_s, tr("Day"), Kind::Day);
    bar->addSpacing(12);
    m_workerBox = new QComboBox(this);
    m_workerBox->setObjectName(u"cbPracovnik"_s);
    m_workerBox->setMinimumWidth(160);
    // The box owns its filter, so both are destroyed together.
    m_workerBox->installEventFilter(new ClearOnDelete(m_workerBox));
    bar->addWidget(m_workerBox);
    m_workerName = new QLabel(this);
    m_workerName->setObjectName(u"lPracovnik"_s);
    bar->addWidget(m_workerName);
    bar->addStretch();
    auto *writeOff = new QPushButton(tr("Zapsat údržbu"), this);
    writeOff->setObjectName(u"LMDButton12"_s);
    writeOff->setToolTip(tr("Zápis provedené údržby"));
    connect(writeOff, &QPushButton::clicked, this, &PlanCalendarTab::LMDButton12Click);
    bar->addWidget(writeOff);
    auto *card = new QPushButton(tr("Karta stroje"), this);
    card->setObjectName(u"LMDButton14"_s);
    card->setToolTip(tr("Odskok na kartu stroje"));
    connect(card, &QPushButton::clicked, this, &PlanCalendarTab::LMDButton14Click);
    bar->addWidget(card);
    m_repair = new QPushButton(tr("Zaplánovat opravu"), this);
    m_repair->setObjectName(u"btnPlanOpravu"_s);
    m_repair->setToolTip(tr("Zaplánovat opravu z hlášení"));
    m_repair->setVisible(false); // shown by the user's form overrides
    connect(m_repair, &QPushButton::clicked, this, &PlanCalendarTab::btnPlanOpravuClick);
    bar->addWidget(m_repair);
    layout->addLayout(bar);

    auto *split = new QSplitter(Qt::Vertical, this);
    m_view = new PlanCalendarView(split);
    m_view->setLocale(QLocale());
    // A callback instead of a fixed flag: rights and read-only mode are asked for when the view
    // needs the answer.
    m_view->setDragAllowed([this] { return dragAllowed(); });
    auto *workers = new QWidget(split);
    auto *workersLayout = new QVBoxLayout(workers);
    workersLayout->setContentsMargins(0, 0, 0, 0);
    m_workersLabel = new QLabel(tr("pracovníci :"), workers);
    workersLayout->addWidget(m_workersLabel);
    m_workerGrid = new QTableWidget(0, 4, workers);
    m_workerGrid->setObjectName(u"cxGrid1"_s);
    m_workerGrid->setHorizontalHeaderLabels(
        {tr("Os.číslo"), tr("Jméno"), tr("Profese"), tr("Hodiny")});
    m_workerGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_workerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_workerGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_workerGrid->horizontalHeader()->setStretchLastSection(true);
    m_workerGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    workersLayout->addWidget(m_workerGrid);
    split->addWidget(m_view);
    split->addWidget(workers);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    // The workers' part stays hidden until an item is selected.
    workers->setVisible(false);
    layout->addWidget(split, 1);

    m_gridMenu = new QMenu(this);
    QAction *remove = m_gridMenu->addAction(tr("Vymazat pracovníka"));
    remove->setObjectName(u"DelPrac"_s);
    connect(remove, &QAction::triggered, this, &PlanCalendarTab::removeWorker);
    connect(m_workerGrid, &QWidget::customContextMenuRequested, this,
            [this, remove](const QPoint &at) {
                // The menu is only for a grid with workers in it. The right is asked for anew at
                // each opening, as it may differ from the last time.
                if (m_rows.empty())
                    return;
                remove->setEnabled(mayChange());
                // A scroll area reports the point in its viewport's coordinates; mapping from the
                // grid itself would shift the menu by the header.
                m_gridMenu->popup(m_workerGrid->viewport()->mapToGlobal(at));
            });

    m_itemMenu = new QMenu(this);
    QAction *order = m_itemMenu->addAction(tr("Prac.příkaz - aktuální "));
    order->setObjectName(u"PracPrikazAkt"_s);
    connect(order, &QAction::triggered, this, [this] {
        // The colour is written even if the key is not found or no print hook is set; the printing
        // needs both.
        setLabelColourBlack(m_clicked);
        if (const auto key = keyOf(m_clicked); key && m_hooks.printWorkOrder)
            m_hooks.printWorkOrder(*key);
    });
    QAction *add = m_itemMenu->addAction(tr("Přidat pracovníka"));
    add->setObjectName(u"PridatPrac"_s);
    connect(add, &QAction::triggered, this, [this] { addWorkers(m_clicked); });
    connect(m_view, &PlanCalendarView::itemMenuRequested, this,
            [this, add](qint64 id, const QPoint &at) {
                // The actions carry no argument, so the item under the mouse is remembered here
                // for them. It need not be the selected one.
                m_clicked = id;
                add->setEnabled(mayChange());
                m_itemMenu->popup(at);
            });

    m_viewMenu = new QMenu(this);
    // shown is the widget to be pictured: the calendar alone, or the whole tab with its buttons
    // and workers. The last character of the action's name selects the report, so "Print2" prints
    // as "PlanKalendar2".
    const auto printItem = [this](const QString &name, const QString &text, QWidget *shown,
                                  const QString &caption) {
        QAction *item = m_viewMenu->addAction(text);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, [this, shown, name, caption] {
            CalendarPicturePrint::print(m_context, *shown, u"PlanKalendar"_s + name.right(1),
                                        caption);
        });
    };
    printItem(u"Print1"_s, tr("Tisk kalendáře"), m_view, tr("Kalendář plánu"));
    printItem(u"Print2"_s, tr("Tisk celé záložky"), this, tr("Kalendář plánu"));
    connect(m_view, &PlanCalendarView::viewMenuRequested, m_viewMenu,
            [this](const QPoint &at) { m_viewMenu->popup(at); });

    connect(m_view, &PlanCalendarView::rangeChanged, this, &PlanCalendarTab::reload);
    // The grid is filled before its part is shown, and without a selection it is emptied and
    // hidden.
    connect(m_view, &PlanCalendarView::selectionChanged, this, [this, workers] {
        showWorkers();
        workers->setVisible(selected() != nullptr);
    });
    connect(m_view, &PlanCalendarView::itemDropped, this, &PlanCalendarTab::moveItem);
    connect(m_view, &PlanCalendarView::dragRefused, this, [this] {
        m_context.prompt.message(text39() + u'\n' + text40(), core::Prompt::Icon::Warning);
    });
    connect(m_view, &PlanCalendarView::itemDoubleClicked, this, &PlanCalendarTab::openEditor);
    connect(m_workerBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The empty entry has no data, so its QVariant is invalid and stands for no worker at all.
        const QVariant number = m_workerBox->itemData(index);
        chooseWorker(number.isValid() ? std::optional<quint32>(number.toUInt()) : std::nullopt);
    });
}

void PlanCalendarTab::fillWorkerBox()
{
    // Clearing and filling move the current index, and each move would run chooseWorker() and a
    // reload. With the signals blocked the box ends on its empty entry without either.
    const QSignalBlocker quiet(m_workerBox);
    m_workerBox->clear();
    m_workerBox->addItem(QString());
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const auto rows = m_context.connection.select(
            u"SELECT OsobniCislo, Prijmeni, Jmeno FROM Pracovnici WHERE JePracUdrzby = ? "
            "AND JeNeaktivni = ? ORDER BY Prijmeni, Jmeno"_s,
            {true, false});
        // The two spaces between number and name are a separator that chooseWorker() splits at.
        // The number is also kept as the item's data, from which the filter is taken.
        while (rows->next())
            m_workerBox->addItem(rows->value(0).toString() + u"  "_s + rows->value(1).toString()
                                     + u' ' + rows->value(2).toString(),
                                 rows->value(0));
    });
    // Without the hook or the right "PlanLidi" the box and the name are hidden, and the calendar
    // cannot be narrowed to a worker from here.
    const bool shown = m_hooks.hasRight && m_hooks.hasRight(u"PlanLidi"_s);
    m_workerBox->setVisible(shown);
    m_workerName->setVisible(shown);
}

void PlanCalendarTab::showOn(std::optional<qint64> id, QDate day)
{
    fillWorkerBox();
    // The day frames and the date are set before the items are read, and the event is looked for
    // last, when the items around its day are loaded. An invalid day means today.
    m_view->setFrames(planview::calendar::CalendarDayFrames::read(tdmOf(m_context).fftParam));
    m_view->goToDate(day.isValid() ? day : QDate::currentDate());
    reload();
    if (id)
        m_view->goToEventById(*id);
}

std::optional<qint64> PlanCalendarTab::leave()
{
    // The selection is read first: emptying the box can run chooseWorker() and reload(), which
    // replaces the items. The reset also keeps a worker's filter from lasting into the next
    // showOn().
    const std::optional<qint64> chosen = m_view->selectedId();
    m_workerBox->setCurrentIndex(0);
    return chosen;
}

QDate PlanCalendarTab::KalendarDatum() const
{
    return m_view->date();
}

void PlanCalendarTab::reload()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::services::WaitCursor wait;
        // The range comes from the view, so the view must already stand on its day. An empty
        // m_worker sets no filter, and without a captions hook the stored captions are used.
        CalendarItems::Query query{m_view->firstDay(), m_view->lastDay(), m_worker,
                                   m_hooks.captions ? m_hooks.captions()
                                                    : CalendarItems::Captions::Stored};
        const core::data::TableDataset &param = tdmOf(m_context).fftParam;
        // The order matters: the field is read only when the parameter table is open and has a
        // row. Otherwise the name is left out.
        query.withName =
            param.isActive() && !param.isEmpty() && param[u"IsPlanNazev"_s].value().toBool();
        m_view->setItems(CalendarItems::read(m_plan, query));
        if (m_worker)
            m_view->setWorkerHours(planview::calendar::CalendarWorkerHours::read(
                m_context.connection, *m_worker, m_view->firstDay(), m_view->lastDay()));
        else
            m_view->setWorkerHours(std::nullopt);
    });
    // This stands outside the guarded block, so the grid is brought in line with the selection
    // even when reading the items failed.
    showWorkers();
}

void PlanCalendarTab::chooseWorker(std::optional<quint32> worker)
{
    m_worker = worker;
    // Everything behind the first double space is the name: "17  Surname Name" gives "Surname
    // Name". The empty entry at index 0 clears the label.
    m_workerName->setText(m_workerBox->currentIndex() > 0
                              ? m_workerBox->currentText().section(u"  "_s, 1)
                              : QString());
    if (worker)
        m_view->clearSelection();
    reload();
}

bool PlanCalendarTab::mayChange() const
{
    // Missing hooks count differently: without readOnly the tab is taken as writable, without
    // hasRight nothing may be changed.
    return (!m_hooks.readOnly || !m_hooks.readOnly()) && m_hooks.hasRight
        && m_hooks.hasRight(u"ChangeCalPlan"_s);
}

bool PlanCalendarTab::dragAllowed()
{
    if (m_hooks.readOnly && m_hooks.readOnly())
        return false;
    return mayChange();
}

const CalendarItem *PlanCalendarTab::selected() const
{
    return m_view->selectedItem();
}

std::optional<planview::PlanKey> PlanCalendarTab::keyOf(qint64 id) const
{
    // Only the loaded items are searched. An id outside the visible range, or one replaced by a
    // reload, gives no key, and callers have to expect that.
    for (const CalendarItem &item : m_view->items())
        if (item.id == id)
            return planview::PlanKey{item.machine, item.kind, item.pc};
    return std::nullopt;
}

void PlanCalendarTab::changed()
{
    // The owner's list is told first, and the calendar is read after it has had its turn.
    if (m_hooks.listChanged)
        m_hooks.listChanged();
    reload();
}

void PlanCalendarTab::moveItem(qint64 id, QDate day)
{
    const auto found = std::find_if(m_view->items().begin(), m_view->items().end(),
                                    [id](const CalendarItem &i) { return i.id == id; });
    if (found == m_view->items().end())
        return;
    // A copy, because changed() replaces the view's items and would leave the iterator dangling.
    // The key fields are needed again after that.
    const CalendarItem item = *found;
    // Only the day changes: an item at 14:30 dropped on another day starts there at 14:30. Dropped
    // on its own day it has the same start, and neither a question nor a write follows.
    const QDateTime start(day, item.start.time());
    if (start == item.start)
        return;
    const QLocale locale;
    const QString question = planText("Chcete opravdu přesunout \"", "IDS_36") + item.caption
        + u"\" na "_s + core::data::formatDate(day) + u" ["_s
        + locale.toString(start.time(), QLocale::LongFormat) + u"] ?"_s;
    if (!m_context.prompt.confirm(question))
        return;
    // If the move fails with an error, the outcome keeps its initial state and no second message
    // about a refusal appears.
    CalendarMove::Outcome outcome;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::services::WaitCursor wait;
        CalendarMove move(ui::forms::dataModules(m_context), m_hooks.markOwnerConnected);
        outcome = move.apply(id, start);
    });
    if (!outcome.refusal.isEmpty())
        m_context.prompt.message(outcome.refusal, core::Prompt::Icon::Warning);
    // Done after a refusal or an error too, so the calendar shows what is stored and not where the
    // item was dropped.
    changed();
    // The replanned item may have a new identity: found again by its key.
    for (const CalendarItem &now : m_view->items())
        if (now.machine == item.machine && now.kind == item.kind && now.pc == item.pc) {
            m_view->goToEventById(now.id);
            break;
        }
}

void PlanCalendarTab::openEditor(qint64 id)
{
    using planview::calendar::PlanEventData;
    core::data::DataModules &modules = ui::forms::dataModules(m_context);
    QString error;
    // The values as loaded are kept untouched, since saving gets both them and the edited ones.
    const PlanEventData::Values before = PlanEventData::load(modules, id, true, error);
    if (!error.isEmpty())
        m_context.prompt.message(error);
    PlanEventEditor editor(modules, before, this);
    // m_runEditor, when set, takes the place of the modal exec() and must return a dialog code in
    // the same way.
    const int answer = m_runEditor ? m_runEditor(editor) : editor.exec();
    // The editor also opens for a user who may not change the plan, but accepting it then writes
    // nothing. The right is asked for after the dialog, so what counts is the state at the moment
    // of saving.
    if (answer != QDialog::Accepted || !mayChange())
        return;
    const PlanEventData::Values after = editor.values();
    PlanEventData::Saved saved;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        saved = PlanEventData::save(modules, before, after, m_hooks.markOwnerConnected);
    });
    if (!saved.refusal.isEmpty())
        m_context.prompt.message(saved.refusal, core::Prompt::Icon::Warning);
    changed();
}

void PlanCalendarTab::setLabelColourBlack(qint64 id)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Only the table is written. The items on the screen are not read again here; that is left
        // to the caller.
        m_context.connection.exec(u"UPDATE Plan SET LabelColor = 0 WHERE ID = ?"_s, {id});
    });
}

void PlanCalendarTab::addWorkers(qint64 id)
{
    if (!mayChange())
        return;
    // The colour is written before the picker opens and so stays changed even when nobody is
    // chosen.
    setLabelColourBlack(id);
    const std::optional<planview::PlanKey> key = keyOf(id);
    if (!key || !m_hooks.chooseWorkers)
        return;
    // The picker is closed before the workers are written.
    const std::vector<CalendarWorkers::Worker> chosen = m_hooks.chooseWorkers();
    // Nothing was added, so the owner's list is not told, but the colour written above still has
    // to be shown.
    if (chosen.empty()) {
        reload();
        return;
    }
    // Set only behind the add, so after an error the user sees the error and no "OK".
    bool done = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        CalendarWorkers(m_context.connection).add(*key, chosen);
        done = true;
    });
    changed();
    if (done)
        m_context.prompt.message(u"OK"_s);
}

void PlanCalendarTab::removeWorker()
{
    const CalendarItem *item = selected();
    const int row = m_workerGrid->currentRow();
    // The current row is -1 when none is chosen. The upper bound keeps the index inside m_rows,
    // which runs parallel to the grid.
    if (!item || !mayChange() || row < 0 || row >= int(m_rows.size()))
        return;
    // Key and row id are copied out here. changed() replaces both the items and m_rows, so item
    // must not be used after it.
    const planview::PlanKey key{item->machine, item->kind, item->pc};
    const qint64 rowId = m_rows[size_t(row)].rowId;
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { CalendarWorkers(m_context.connection).remove(key, rowId); });
    changed();
}

void PlanCalendarTab::showWorkers()
{
    // Clearing first means that a missing selection or a failed read leaves an empty grid and not
    // the workers of the item shown before.
    m_rows.clear();
    if (const CalendarItem *item = selected())
        core::data::runShowingErrors(&m_context.prompt, [&] {
            m_rows =
                CalendarWorkers(m_context.connection).rows({item->machine, item->kind, item->pc});
        });
    m_workerGrid->setRowCount(int(m_rows.size()));
    // Grid row r always shows m_rows[r], and removeWorker() relies on that. Sorting the grid by
    // itself would make it delete another worker.
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const CalendarWorkers::Row &w = m_rows[size_t(r)];
        m_workerGrid->setItem(r, 0, new QTableWidgetItem(QString::number(w.number)));
        m_workerGrid->setItem(r, 1, new QTableWidgetItem(w.name));
        m_workerGrid->setItem(r, 2, new QTableWidgetItem(w.profession));
        // Two decimals in the user's locale: with a Czech one 7.5 hours read "7,50h".
        m_workerGrid->setItem(r, 3,
                              new QTableWidgetItem(QLocale().toString(w.hours, 'f', 2) + u'h'));
    }
}

void PlanCalendarTab::LMDButton12Click()
{
    const CalendarItem *item = selected();
    if (!item) {
        m_context.prompt.message(text41(), core::Prompt::Icon::Warning);
        return;
    }
    // The hook receives the key by its parts, and the reload afterwards picks up what the
    // write-off changed in the plan. item may be dangling from then on.
    if (m_hooks.writeOff)
        m_hooks.writeOff({item->machine, item->kind, item->pc});
    reload();
}

void PlanCalendarTab::LMDButton14Click()
{
    const CalendarItem *item = selected();
    if (!item) {
        m_context.prompt.message(text41(), core::Prompt::Icon::Warning);
        return;
    }
    // Leaves the calendar as it is; no reload follows this hook.
    if (m_hooks.machineCard)
        m_hooks.machineCard({item->machine, item->kind, item->pc});
}

void PlanCalendarTab::btnPlanOpravuClick()
{
    // The day is the one the view stands on, whatever item is selected. It is read once, so the
    // question and the hook speak of the same day.
    const QDate day = m_view->date();
    const QString question = planText("Zaplánovat opravu z hlášení na den : ", "IDS_90")
        + core::data::formatDate(day) + u" ?"_s;
    if (!m_context.prompt.confirm(question))
        return;
    if (m_hooks.planRepair)
        m_hooks.planRepair(day);
}

} // namespace maintenance::forms
