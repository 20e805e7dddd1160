/*
 * Shows a machine's available working time and its downtimes in two grids, with tools that fill,
 * remove and recount the values in bulk. The tools work on the machine selected in the register
 * or, while a subtree is shown, on the subtree. A button handler checks its inputs, asks for
 * confirmation and passes the change to runWithWait, which posts open edits, runs the change on
 * the connection, rereads both tables and reports success. Because these changes bypass the
 * datasets, the order of posting first and rereading afterwards matters.
 */
#include "machines/forms/MtbfTab.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/SubtreeView.h"
#include "machines/forms/DowntimeGridTools.h"
#include "machines/forms/FailureRecountBox.h"
#include "machines/forms/MtbfDateEdit.h"
#include "machines/mtbf/AvailableTime.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/PickListDelegate.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/forms/ScreenServices.h"
#include "ui/grid/GridColumn.h"
#include "ui/kit/CodeListBehaviour.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Both tables come from this shared data module; the tab keeps working on the module's datasets
// rather than on copies.
core::modules::TDMdiag &diag(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMdiag>();
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent, bool red = false)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (red)
        b->setStyleSheet(u"color: red;"_s);
    return b;
}

} // namespace

MtbfTab::MtbfTab(core::AppContext &context, shell::Shell &shell, ui::forms::RegisterWindow &window,
                 const SubtreeView &subtree, QWidget *page)
    : QWidget(page)
    , m_context(context)
    , m_subtree(subtree)
    , m_available(diag(context).fftStrDispCas)
    , m_downtime(diag(context).fftStrSledPro)
{
    setObjectName(u"MtbfTab"_s);
    // The page must already have a layout when the tab is constructed, as it is used here without
    // a check.
    page->layout()->addWidget(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    auto *daysColumn = new QVBoxLayout;
    daysColumn->addWidget(new QLabel(tr(" Disponibilní čas pracovní doby"), this));
    m_days = new ui::forms::DatasetGrid(m_available, context.prompt, this);
    m_days->setObjectName(u"SMDBGrid6"_s);
    m_days->setColumns({{u"VyrDat"_s, QT_TR_NOOP("Výr.datum"), 10},
                        {u"DenCalc"_s, QT_TR_NOOP("Den"), 3},
                        {u"TydenCalc"_s, QT_TR_NOOP("Týden"), 5},
                        {u"DispCas"_s, QT_TR_NOOP("Disp.čas"), 8},
                        {u"CasPoruch"_s, QT_TR_NOOP("Doba poruch"), 8},
                        {u"PocPoruch"_s, QT_TR_NOOP("Počet poruch"), 6}},
                       "machines::MtbfTab");
    // Weekday, week and the failure figures are shown but cannot be typed over; the date and the
    // available time stay editable.
    m_days->setReadOnlyFields({u"DenCalc"_s, u"TydenCalc"_s, u"CasPoruch"_s, u"PocPoruch"_s});
    daysColumn->addWidget(m_days, 1);
    daysColumn->addWidget(new ui::forms::DatasetNavigator(m_available, context.prompt, this));
    top->addLayout(daysColumn, 1);
    top->addWidget(buildTools());
    column->addLayout(top, 1);

    column->addWidget(new QLabel(tr(" Prostoje"), this));
    m_stops = new ui::forms::DatasetGrid(m_downtime, context.prompt, this);
    m_stops->setObjectName(u"SMDBGrid11"_s);
    m_stops->setColumns({{u"EvidCisStroje"_s, QT_TR_NOOP("Evidenční číslo"), 12, {}, false},
                         {u"VyrDat"_s, QT_TR_NOOP("Výr.datum"), 10},
                         {u"CasProstOd"_s, QT_TR_NOOP("Čas od"), 8},
                         {u"CasProstDo"_s, QT_TR_NOOP("Čas do"), 8},
                         {u"Smena"_s, QT_TR_NOOP("Směna"), 5},
                         {u"TypProstoje"_s, QT_TR_NOOP("Typ prostoje"), 8},
                         {u"OsCis"_s, QT_TR_NOOP("Operátor"), 8},
                         {u"PorHlas"_s, QT_TR_NOOP("Hlášení"), 8},
                         {u"JePorucha"_s, QT_TR_NOOP("Je porucha?"), 6},
                         {u"DelkaProstoje"_s, QT_TR_NOOP("Délka prostoje"), 8},
                         {u"Popis"_s, QT_TR_NOOP("Popis"), 20},
                         {u"Riziko"_s, QT_TR_NOOP("Riziko stroje"), 8},
                         {u"MemoCalc"_s, QT_TR_NOOP("Popis 255"), 30}},
                        "machines::MtbfTab");
    m_stops->setReadOnlyFields(
        {u"EvidCisStroje"_s, u"JePorucha"_s, u"DelkaProstoje"_s, u"MemoCalc"_s});
    m_stops->setItemDelegateForColumn(
        m_stops->columnOf(u"Smena"_s),
        new ui::forms::PickListDelegate(m_downtime.field(u"Smena"_s),
                                        {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, m_stops));
    // A downtime not yet ended shows red.
    const int end = m_downtime.field(u"CasProstDo"_s).index();
    core::data::TableDataset &stops = m_downtime;
    m_stops->setCellStyle([&stops, end](int row, int, int role) -> QVariant {
        if (role != Qt::BackgroundRole)
            return {};
        const QVariant value = stops.valueAt(row, end);
        // A null end and an end of 0:00 are treated alike, so a row from 22:00 to 0:00 is red just
        // like one without an end.
        return value.isNull() || value.toTime() == QTime(0, 0) ? QVariant(QColor(Qt::red))
                                                               : QVariant();
    });
    column->addWidget(m_stops, 1);
    column->addWidget(new ui::forms::DatasetNavigator(m_downtime, context.prompt, this));
    // Created after the downtime grid because it takes a reference to it. buildTools() has already
    // run by now, which works because its button reads m_tools when clicked, not when connected.
    m_tools = new DowntimeGridTools(context, shell, *this, *m_stops);

    // Leaving the tab first posts any row still being edited; settle() returns false when a post
    // fails, which tells the window that the tab is not ready to be left.
    window.behaviour().setLeaveCheck(MachineTabs::Mtbf, [this] { return settle(); });
}

// Deletes the child widgets while this object is still whole. Left to the QWidget destructor, they
// would go only after the members of this class are gone.
MtbfTab::~MtbfTab()
{
    // The grids save their layouts while they go, reading the tables.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

// Builds the column of tools beside the upper grid. The object names given here are also the keys
// by which showEvent() finds the buttons, so the two places have to change together.
QWidget *MtbfTab::buildTools()
{
    auto *tools = new QWidget(this);
    auto *column = new QVBoxLayout(tools);
    const QDate today = m_context.clock.today();

    auto *fill = new QGroupBox(tr("Naplnění"), tools);
    auto *fillGrid = new QGridLayout(fill);
    m_fillFrom = mtbfDateEdit(u"DatumOD"_s, today, fill);
    m_fillTo = mtbfDateEdit(u"DatumDO"_s, today, fill);
    m_fillTime = new QTimeEdit(fill);
    m_fillTime->setObjectName(u"DispCas"_s);
    m_fillTime->setDisplayFormat(u"H:mm:ss"_s);
    // Midnight doubles as "no time entered": LMDButton35Click() does nothing until another time is
    // set.
    m_fillTime->setTime(QTime(0, 0));
    fillGrid->addWidget(m_fillFrom, 0, 0);
    fillGrid->addWidget(m_fillTo, 0, 1);
    fillGrid->addWidget(new QLabel(tr("disp.čas"), fill), 1, 0);
    fillGrid->addWidget(m_fillTime, 1, 1);
    QPushButton *fillButton = button(u"LMDButton35"_s, tr("Naplnit"), fill);
    fillGrid->addWidget(fillButton, 2, 0, 1, 2);
    connect(fillButton, &QPushButton::clicked, this, &MtbfTab::LMDButton35Click);
    column->addWidget(fill);

    auto *byWeek = new QGroupBox(tr("Naplnění podle"), tools);
    auto *weekGrid = new QGridLayout(byWeek);
    m_week = new QComboBox(byWeek);
    m_week->setObjectName(u"Tyden"_s);
    for (int week = 1; week <= 54; ++week)
        m_week->addItem(QString::number(week));
    m_year = new QComboBox(byWeek);
    m_year->setObjectName(u"Rok"_s);
    // The list offers 2006 to 2010, but any other year can be typed. Being editable also lets
    // setCurrentText() below show the current year when it is not among the items.
    m_year->setEditable(true);
    for (int year = 2006; year <= 2010; ++year)
        m_year->addItem(QString::number(year));
    m_year->setCurrentText(QString::number(today.year()));
    m_weekFrom = mtbfDateEdit(u"DatumPodleOD"_s, today, byWeek);
    m_weekTo = mtbfDateEdit(u"DatumPodleDO"_s, today, byWeek);
    weekGrid->addWidget(m_week, 0, 0);
    weekGrid->addWidget(new QLabel(tr("týdne"), byWeek), 0, 1);
    weekGrid->addWidget(m_year, 1, 0);
    weekGrid->addWidget(new QLabel(tr("roku"), byWeek), 1, 1);
    weekGrid->addWidget(m_weekFrom, 2, 0);
    weekGrid->addWidget(m_weekTo, 2, 1);
    QPushButton *weekButton = button(u"LMDButton37"_s, tr("Naplnit podle"), byWeek);
    weekGrid->addWidget(weekButton, 3, 0, 1, 2);
    connect(weekButton, &QPushButton::clicked, this, &MtbfTab::LMDButton37Click);
    column->addWidget(byWeek);

    auto *removal = new QGroupBox(tr("Odstranění disp.času"), tools);
    auto *removalGrid = new QGridLayout(removal);
    m_deleteFrom = mtbfDateEdit(u"DatumDelOD"_s, today, removal);
    m_deleteTo = mtbfDateEdit(u"DatumDelDO"_s, today, removal);
    removalGrid->addWidget(m_deleteFrom, 0, 0);
    removalGrid->addWidget(m_deleteTo, 0, 1);
    QPushButton *period = button(u"LMDButton40"_s, tr("Odstranit od-do"), removal, true);
    QPushButton *all = button(u"LMDButton41"_s, tr("Odstranit vše"), removal, true);
    removalGrid->addWidget(period, 1, 0);
    removalGrid->addWidget(all, 1, 1);
    connect(period, &QPushButton::clicked, this, &MtbfTab::LMDButton40Click);
    connect(all, &QPushButton::clicked, this, &MtbfTab::LMDButton41Click);
    column->addWidget(removal);

    QPushButton *fromMaintenance =
        button(u"LMDButton38"_s, tr("Zapsané údržby s prostojem"), tools);
    fromMaintenance->setToolTip(tr("Výběr z provedených údržeb s prostojem"));
    connect(fromMaintenance, &QPushButton::clicked, this, [this] { m_tools->LMDButton38Click(); });
    column->addWidget(fromMaintenance);

    // The box receives a callback instead of fixed values, so each call sees the machines selected
    // at that moment. The braces evaluate from left to right: the machines and the prefix are
    // taken before settle() posts open edits, and its result goes along as the last value.
    m_recount = new FailureRecountBox(
        m_context,
        [this] {
            return FailureRecountBox::Target{writableMachines(), questionPrefix(), settle()};
        },
        tools);
    // A recount changes stored values behind the grids, so both tables are read again when it
    // reports that it is done.
    connect(m_recount, &FailureRecountBox::recomputed, this, &MtbfTab::reread);
    column->addWidget(m_recount);
    column->addStretch(1);
    return tools;
}

// Gives the evidence numbers the tab currently stands for: all members of a shown subtree,
// otherwise the one number in the master record. Without a master, or with a closed or empty one,
// the list is empty and the handlers take that as nothing to do.
QStringList MtbfTab::machines() const
{
    if (m_subtree.active())
        return m_subtree.members();
    const core::data::Dataset *master = m_available.master();
    if (!master || !master->isActive() || master->isEmpty())
        return {};
    return {master->field(u"EvidCislo"_s).asString()};
}

QStringList MtbfTab::writableMachines() const
{
    // One read-only table is enough to empty the list. The handlers thereby refuse to write even
    // if they are reached while their buttons are enabled.
    return m_available.isReadOnly() || m_downtime.isReadOnly() ? QStringList() : machines();
}

// For a single machine this equals writableMachines(). For a subtree a fill is handed the number
// of its root alone, whereas the removals are handed the whole member list. The emptiness test
// comes first so that a read-only user gets no target here either.
QStringList MtbfTab::fillTargets() const
{
    const QStringList writable = writableMachines();
    if (!m_subtree.active() || writable.isEmpty())
        return writable;
    return {m_subtree.rootNumber()};
}

// Puts the subtree's root in front of questions and messages, for example "100 - Hala" and a line
// break for root 100 named Hala. For a single machine the text is empty.
QString MtbfTab::questionPrefix() const
{
    if (!m_subtree.active())
        return {};
    return m_subtree.rootNumber() + u" - "_s + m_subtree.rootName() + u"\n"_s;
}

// Posts the open edits of both tables, the available time first. A failed post is shown to the
// user and ends the loop with false, so a pending downtime row then remains in editing. Closed
// tables and those not being edited are skipped, and with nothing to post the result is true.
bool MtbfTab::settle()
{
    for (core::data::TableDataset *table : {&m_available, &m_downtime}) {
        if (!table->isActive() || !table->isEditing())
            continue;
        if (!core::data::runShowingErrors(&m_context.prompt, [table] { table->post(); }))
            return false;
    }
    return true;
}

// Runs each time the tab appears and adapts it to the current rights and to whether a subtree is
// shown, since both may differ from the last time.
void MtbfTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Results of an earlier recount may belong to another machine or subtree, so they do not
    // survive a new showing of the tab.
    m_recount->clearResults();
    // A read-only user sees the rows and the tools, but writes nothing.
    const bool writable = !m_available.isReadOnly() && !m_downtime.isReadOnly();
    // findChild() also searches nested widgets, so it reaches buttons inside the group boxes. A
    // name that is not found is passed over, which also means that a misspelt one would go
    // unnoticed.
    for (const QString &name : {u"LMDButton35"_s, u"LMDButton37"_s, u"LMDButton38"_s,
                                u"LMDButton40"_s, u"LMDButton41"_s, u"btnPrepocet"_s})
        if (auto *tool = findChild<QPushButton *>(name))
            tool->setEnabled(writable);
    // Both tables share one error guard: if opening the first one throws, the second is not opened
    // and the error is shown once.
    core::data::runShowingErrors(&m_context.prompt, [this] {
        for (core::data::TableDataset *table : {&m_available, &m_downtime}) {
            if (!table->isActive())
                table->open();
            // The cursor goes to the last row on every showing, even if the table was already open
            // and stood elsewhere.
            table->last();
        }
    });
    const bool subtree = m_subtree.active();
    // A subtree's downtime rows are not taken from one machine's maintenance.
    if (auto *fromMaintenance = findChild<QPushButton *>(u"LMDButton38"_s))
        fromMaintenance->setVisible(!subtree);
    // The machine number is worth a column only when rows of several machines are mixed. A
    // negative index means the grid has no such column, and applyLayout() is needed for the
    // changed visibility to take effect.
    if (const int number = m_stops->columns().indexOfField(u"EvidCisStroje"_s); number >= 0) {
        m_stops->columns()[number].visible = subtree;
        m_stops->applyLayout();
    }
}

// Refreshes the tables that are open and leaves closed ones alone, as showEvent() opens those.
void MtbfTab::reread()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        for (core::data::TableDataset *table : {&m_available, &m_downtime})
            if (table->isActive())
                table->refresh();
    });
}

// The common path of all bulk changes. Pending edits are posted first, and if that fails the
// action does not run. The tables are reread even after a failed action, so the grids match what
// is stored, but the done text appears only after success.
void MtbfTab::runWithWait(const std::function<void()> &action, const QString &done)
{
    if (!settle())
        return;
    bool ran = false;
    {
        // The inner block ends the wait cursor before the tables are reread and the message waits
        // for the user.
        core::services::WaitCursor wait;
        ran = core::data::runShowingErrors(&m_context.prompt, action);
    }
    reread();
    if (ran)
        m_context.prompt.message(questionPrefix() + done);
}

// Fills one available time for every day of a period. An empty date, a reversed period, a time of
// 0:00 or no writable machine ends the click silently; equal dates are accepted and mean a single
// day.
void MtbfTab::LMDButton35Click()
{
    const QDate from = mtbfDate(m_fillFrom);
    const QDate to = mtbfDate(m_fillTo);
    const QTime time = m_fillTime->time();
    const QStringList list = fillTargets();
    if (!from.isValid() || !to.isValid() || from > to || time == QTime(0, 0) || list.isEmpty())
        return;
    if (!m_context.prompt.confirm(questionPrefix() + tr("Opravdu naplnit disp.čas ")
                                  + time.toString(u"H:mm:ss"_s) + u"\n"_s + tr("od ")
                                  + mtbfDateText(from) + tr(" do ") + mtbfDateText(to) + u" ?"_s))
        return;
    // The lambda may capture the locals by reference because runWithWait() calls it before
    // returning.
    runWithWait([&] { mtbf::AvailableTime(m_context.connection).fill(list, from, to, time); },
                tr("Disponibilní čas stroje úspěšně naplněn."));
}

// Fills the target period after the pattern of a chosen week. The dates and machines are checked
// first and end the click silently, while a bad year is reported.
void MtbfTab::LMDButton37Click()
{
    const QDate from = mtbfDate(m_weekFrom);
    const QDate to = mtbfDate(m_weekTo);
    const QStringList list = fillTargets();
    if (!from.isValid() || !to.isValid() || from > to || list.isEmpty())
        return;
    bool isYear = false;
    // Surrounding blanks are dropped before the conversion: " 2009 " gives 2009, while "2009a" or
    // an empty text leaves isYear false and leads to the error message.
    const int year = m_year->currentText().trimmed().toInt(&isYear);
    if (!isYear) {
        m_context.prompt.error(tr("'%1' není platné celé číslo.").arg(m_year->currentText()));
        return;
    }
    // The week box is not editable and holds numbers only, so this conversion needs no check of
    // its own.
    const int week = m_week->currentText().toInt();
    if (!m_context.prompt.confirm(
            questionPrefix() + tr("Opravdu naplnit disp.čas podle naplněného Týdne: ")
            + QString::number(week) + tr(" Roku: ") + QString::number(year) + u"\n"_s + tr("od ")
            + mtbfDateText(from) + tr(" do ") + mtbfDateText(to) + u" ?"_s))
        return;
    runWithWait(
        [&] { mtbf::AvailableTime(m_context.connection).fillFromWeek(list, week, year, from, to); },
        tr("Disponibilní čas stroje úspěšně naplněn."));
}

// Removes the available time of the period for all writable machines, every member of a shown
// subtree included. It also requires the upper table to be open and to have rows, so with an empty
// grid no question is asked.
void MtbfTab::LMDButton40Click()
{
    const QDate from = mtbfDate(m_deleteFrom);
    const QDate to = mtbfDate(m_deleteTo);
    const QStringList list = writableMachines();
    if (!m_available.isActive() || m_available.isEmpty() || !from.isValid() || !to.isValid()
        || from > to || list.isEmpty())
        return;
    if (!m_context.prompt.confirm(questionPrefix() + tr("Opravdu odstranit disp.čas ") + u"\n"_s
                                  + tr("od ") + mtbfDateText(from) + tr(" do ") + mtbfDateText(to)
                                  + u" ?"_s))
        return;
    runWithWait([&] { mtbf::AvailableTime(m_context.connection).remove(list, from, to); },
                tr("Disponibilní čas úspěšně odstraněn."));
}

// Works like the removal by period but takes no dates, so the confirmation is the last stop before
// all available time of the listed machines goes.
void MtbfTab::LMDButton41Click()
{
    const QStringList list = writableMachines();
    if (!m_available.isActive() || m_available.isEmpty() || list.isEmpty())
        return;
    if (!m_context.prompt.confirm(questionPrefix() + tr("Opravdu odstranit všechen disp.čas?")))
        return;
    runWithWait([&] { mtbf::AvailableTime(m_context.connection).removeAll(list); },
                tr("Disponibilní čas úspěšně odstraněn."));
}

} // namespace machines
