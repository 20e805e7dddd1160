/*
 * Shows one month of the shift calendar either as an editable table of teams by day or as a
 * read-only table of workers by day, as the check box says. Both views take year and month from
 * the combos and load a new month object at each rebuild. A team edit runs through cellChanged()
 * to the month's store() and back into the cell, while the copy group writes a range of days and
 * reloads. m_building marks changes made by code, so that the signals they raise are not taken for
 * user input.
 */
#include "people/forms/ShiftMonthGrid.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "people/forms/SharedWorkers.h"
#include "people/forms/WorkerTimeTab.h"
#include "people/forms/WorkersRight.h"
#include "people/time/ShiftMonth.h"
#include "people/time/WorkerMonth.h"
#include "ui/forms/FrozenColumns.h"
#include "ui/forms/ScreenServices.h"
#include "ui/overrides/StoredColour.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace people {

namespace {

// Columns 0 to 2 of the worker table hold team, number and name. Day d stands in column 3 + d - 1,
// so day 1 is in column 3 and day 31 in column 33. In the team table the column is the day number
// itself.
constexpr int workerDayColumn = 3;
constexpr int firstYear = 2008;
constexpr int lastYear = 2030;

// A day cell's pick list: a blank and the defined shifts; a number may be typed.
class ShiftPickDelegate : public QStyledItemDelegate
{
public:
    ShiftPickDelegate(QStringList items, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_items(std::move(items))
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems(m_items);
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QComboBox *>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        // Writing to the model raises the table's itemChanged, and through it cellChanged() stores
        // the shift. Typed text arrives there unchecked, so store() is what accepts or refuses it.
        model->setData(index, static_cast<QComboBox *>(editor)->currentText());
    }

private:
    QStringList m_items;
};

// A day column's title: the day, a line break, the weekday; weekends in red
// on the light three-dimensional colour.
QTableWidgetItem *dayTitle(const QDate &date, const QColor &weekend)
{
    auto *title =
        new QTableWidgetItem(QString::number(date.day()) + u'\n'
                             + QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat).left(2));
    // Qt counts Monday as 1, so Saturday (6) and Sunday (7) both pass.
    if (date.dayOfWeek() >= Qt::Saturday) {
        title->setBackground(weekend);
        title->setForeground(Qt::red);
    }
    return title;
}

QString monthTitle(const QDate &first)
{
    return QLocale().standaloneMonthName(first.month()) + u'\n' + QString::number(first.year());
}

} // namespace

// Builds both tables and the copy group once, without loading a month; the first data comes with
// showMonth() or a user's choice. The shift definitions must be loaded beforehand, because the
// pick list is put together here.
ShiftMonthGrid::ShiftMonthGrid(core::AppContext &context, const core::ScreenRegistry &screens,
                               const time::ShiftDefinitions &shifts, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_screens(screens)
    , m_shifts(shifts)
{
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    m_year = new QComboBox(this);
    m_year->setObjectName(u"cbRok"_s);
    for (int year = firstYear; year <= lastYear; ++year)
        m_year->addItem(QString::number(year));
    m_month = new QComboBox(this);
    m_month->setObjectName(u"cbMesic"_s);
    // Two digits, such as "03". showMonth() has to format the month the same way, since it selects
    // the entry by its text.
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(u"%1"_s.arg(month, 2, 10, QChar(u'0')));
    auto *refresh = new QPushButton(tr("Refresh"), this);
    refresh->setObjectName(u"btnRefresh"_s);
    bar->addWidget(new QLabel(tr("Rok"), this));
    bar->addWidget(m_year);
    bar->addWidget(new QLabel(tr("Měsíc"), this));
    bar->addWidget(m_month);
    bar->addWidget(refresh);
    m_workersBox = new QCheckBox(tr("Pracovníci"), this);
    m_workersBox->setObjectName(u"chkPracovnici"_s);
    bar->addWidget(m_workersBox);
    bar->addStretch();
    layout->addLayout(bar);

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"gridKalendar"_s);
    // There is a column for each possible day from the start; buildTeams() hides those the month
    // does not have.
    m_grid->setColumnCount(1 + time::ShiftMonth::maxDays);
    m_grid->verticalHeader()->setDefaultSectionSize(30);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    QStringList items{QString()};
    for (int n = 1; n <= time::ShiftDefinitions::shiftCount; ++n)
        if (m_shifts.isDefined(n))
            items << QString::number(n);
    auto *delegate = new ShiftPickDelegate(items, m_grid);
    // Starts at 1 so that the description column keeps the default delegate.
    for (int column = 1; column <= time::ShiftMonth::maxDays; ++column) {
        m_grid->setItemDelegateForColumn(column, delegate);
        m_grid->setColumnWidth(column, 25);
    }
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildCopyGroup());

    m_workers = new QTableWidget(this);
    m_workers->setObjectName(u"gridKalendarPrac"_s);
    m_workers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_workers->setColumnCount(workerDayColumn + time::WorkerMonth::maxDays);
    m_workers->horizontalHeader()->setSectionsMovable(false);
    m_workers->verticalHeader()->hide();
    m_workers->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Osobní č.")));
    m_workers->setHorizontalHeaderItem(2, new QTableWidgetItem(tr("Pracovník")));
    for (int day = 1; day <= time::WorkerMonth::maxDays; ++day)
        m_workers->setColumnWidth(workerDayColumn + day - 1, 30);
    // The team, number and name stay in place while the days scroll.
    (new ui::forms::FrozenColumns(*m_workers))->keepFollowing(workerDayColumn);
    m_workers->hide();
    m_restrict = new QAction(tr("Vložit omezení"), m_workers);
    m_restrict->setObjectName(u"mniVlozitOmezeni"_s);
    m_workers->addAction(m_restrict);
    m_insertTime = new QAction(tr("Vložit disp.čas"), m_workers);
    m_insertTime->setObjectName(u"mniVlozitDispCas"_s);
    m_workers->addAction(m_insertTime);
    // The table's own actions make up its context menu, and offerRestriction() decides which of
    // them can be seen.
    m_workers->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_workers, &QTableWidget::currentCellChanged, this, &ShiftMonthGrid::offerRestriction);
    connect(m_restrict, &QAction::triggered, this, &ShiftMonthGrid::restrictDay);
    connect(m_insertTime, &QAction::triggered, this,
            [this] { openWorkerTime(m_workers->currentRow(), m_workers->currentColumn(), true); });
    // A double click opens only a day that has text; an empty one is reached through the insert
    // action. Clicks on the number or name also get through here, but openWorkerTime() turns those
    // columns away.
    connect(m_workers, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        const QTableWidgetItem *cell = m_workers->item(row, column);
        if (cell && !cell->text().isEmpty())
            openWorkerTime(row, column, false);
    });
    layout->addWidget(m_workers, 1);
    // Connected to clicked, which a change of the box by code does not raise.
    connect(m_workersBox, &QCheckBox::clicked, this, &ShiftMonthGrid::rebuild);

    // Connected only after the combos are filled, as adding the first item already changes the
    // current index and would start a rebuild in the constructor.
    for (QComboBox *box : {m_year, m_month})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_building)
                rebuild();
        });
    connect(refresh, &QPushButton::clicked, this, &ShiftMonthGrid::rebuild);
    connect(m_grid, &QTableWidget::itemChanged, this, &ShiftMonthGrid::cellChanged);
}

ShiftMonthGrid::~ShiftMonthGrid() = default;

// The flag holds back the rebuild that each combo would start. Going from December 2024 to January
// 2025 would otherwise load December 2025 in between.
void ShiftMonthGrid::showMonth(const QDate &day)
{
    m_building = true;
    m_year->setCurrentText(QString::number(day.year()));
    m_month->setCurrentText(u"%1"_s.arg(day.month(), 2, 10, QChar(u'0')));
    m_building = false;
    rebuild();
}

void ShiftMonthGrid::rebuild()
{
    if (m_workersBox->isChecked())
        buildWorkers();
    else
        buildTeams();
}

// The group stays hidden until prepareCopy() finds it usable. The date editors report through
// editingFinished, which setDate() does not raise, so dates set by code do not come back as user
// input.
QWidget *ShiftMonthGrid::buildCopyGroup()
{
    m_copyGroup = new QGroupBox(tr("kopírování kalendáře směn"), this);
    auto *row = new QHBoxLayout(m_copyGroup);
    m_copyFrom = new QDateEdit(m_copyGroup);
    m_copyFrom->setObjectName(u"dtZkopirovatOd"_s);
    m_copyFrom->setCalendarPopup(true);
    m_pasteFrom = new QDateEdit(m_copyGroup);
    m_pasteFrom->setObjectName(u"dtVlozitOd"_s);
    m_pasteFrom->setCalendarPopup(true);
    m_days = new QSpinBox(m_copyGroup);
    m_days->setObjectName(u"sePocetDni"_s);
    // Only a starting range; showMaxDays() sets the upper end for the chosen dates.
    m_days->setRange(1, time::ShiftMonth::maxDays);
    m_max = new QLabel(m_copyGroup);
    m_max->setObjectName(u"lblMax"_s);
    auto *copy = new QPushButton(tr("Kopírovat"), m_copyGroup);
    copy->setObjectName(u"btnKopirovat"_s);
    row->addWidget(new QLabel(tr("zkopírovat od"), m_copyGroup));
    row->addWidget(m_copyFrom);
    row->addWidget(new QLabel(tr("vložit od"), m_copyGroup));
    row->addWidget(m_pasteFrom);
    row->addWidget(new QLabel(tr("počet dní"), m_copyGroup));
    row->addWidget(m_days);
    row->addWidget(m_max);
    row->addWidget(copy);
    row->addStretch();
    m_copyGroup->hide();
    connect(m_copyFrom, &QDateEdit::editingFinished, this, &ShiftMonthGrid::copyFromChanged);
    connect(m_pasteFrom, &QDateEdit::editingFinished, this, &ShiftMonthGrid::pasteFromChanged);
    connect(copy, &QPushButton::clicked, this, &ShiftMonthGrid::copyDays);
    return m_copyGroup;
}

// Shown for this month and later ones while the calendar has rows: "vložit od"
// on the month's first day, "zkopírovat od" the day before it.
void ShiftMonthGrid::prepareCopy()
{
    const QDate first = m_shown->day(1);
    const QDate today = m_context.clock.today();
    bool any = false;
    // Stays false when the query fails, which leaves the group hidden.
    core::data::runShowingErrors(&m_context.prompt, [&] { any = m_shown->calendarHasRows(); });
    // Compares first days of months: on 15 March, 1 March passes and 1 February does not.
    const bool shown = any && first >= QDate(today.year(), today.month(), 1);
    m_copyGroup->setVisible(shown);
    if (!shown)
        return;
    // The range comes before the date because the editor forces a date into its current range; a
    // new month's first day could otherwise be cut to the old month. The same order holds for the
    // source date below.
    m_pasteFrom->setDateRange(first, m_shown->day(m_shown->days()));
    m_pasteFrom->setDate(first);
    m_copyFrom->setMaximumDate(first.addDays(-1));
    m_copyFrom->setDate(first.addDays(-1));
    showMaxDays();
    // Offers the longest copy possible, so it has to follow showMaxDays(), which sets that
    // maximum.
    m_days->setValue(m_days->maximum());
}

void ShiftMonthGrid::showMaxDays()
{
    // The floor of 1 matches the spin box's minimum, which a lower maximum would pull down with
    // it. A limit of 0 is thus shown as "max 1". A value above the new maximum is cut to it by the
    // spin box.
    const int max = std::max(1, m_shown->maxCopyDays(m_copyFrom->date(), m_pasteFrom->date()));
    m_days->setMaximum(max);
    m_max->setText(tr("max") + u' ' + QString::number(max));
}

void ShiftMonthGrid::copyFromChanged()
{
    if (!m_shown)
        return;
    // The source has to start before the target. With the target on 10 May, a source start of 12
    // May is put back to 9 May after the warning.
    if (m_copyFrom->date() >= m_pasteFrom->date()) {
        const QDate allowed = m_pasteFrom->date().addDays(-1);
        m_context.prompt.warning(tr("Vyberte datum <= ")
                                 + QLocale().toString(allowed, QLocale::ShortFormat));
        m_copyFrom->setDate(allowed);
    }
    showMaxDays();
}

void ShiftMonthGrid::pasteFromChanged()
{
    if (!m_shown)
        return;
    // Lowering the maximum also moves a later source date back: when the target goes to 5 May, a
    // source start of 8 May becomes 4 May.
    m_copyFrom->setMaximumDate(m_pasteFrom->date().addDays(-1));
    showMaxDays();
}

// Checks the dates, asks for confirmation, writes the copy and reloads the month. The dates are
// tested again here, apart from the editors' own limits, before any range is worked out.
void ShiftMonthGrid::copyDays()
{
    if (!m_shown)
        return;
    const QLocale locale;
    const auto shown = [&locale](const QDate &date) {
        return locale.toString(date, QLocale::ShortFormat);
    };
    const QDate from = m_copyFrom->date();
    const QDate to = m_pasteFrom->date();
    // The target must start within the month shown, whose last day is the limit.
    const QDate last = m_shown->day(m_shown->days());
    if (to <= from) {
        m_context.prompt.warning(shown(from) + u" >= "_s + shown(to));
        return;
    }
    if (to > last) {
        m_context.prompt.warning(shown(to) + u" > "_s + shown(last));
        return;
    }
    // The same range object is shown in the question, tested by hasRows() and written by copy(),
    // so the answer given applies to what is written.
    const time::ShiftMonth::Copy copy = m_shown->copyRange(from, to, m_days->value());
    const QString lfcr = u"\n\r"_s;
    if (m_context.prompt.ask(tr("Opravdu zkopírovat?") + lfcr + tr("zkopírovat od ")
                             + shown(copy.sourceStart) + tr(" do ") + shown(copy.sourceEnd) + lfcr
                             + tr("vložit od ") + shown(copy.targetStart) + tr(" do ")
                             + shown(copy.targetEnd))
        != core::Prompt::Answer::Yes)
        return;
    // Stays false both when hasRows() turns the range down and when a call throws, so listeners
    // are told only of a finished copy.
    bool copied = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_shown->hasRows(copy))
            return;
        m_shown->copy(copy);
        copied = true;
    });
    if (!copied)
        return;
    Q_EMIT calendarWritten();
    // Loads the month again, as the table still shows the shifts from before the copy. This also
    // sets the copy dates back to their defaults.
    buildTeams();
    m_context.prompt.message(tr("OK"));
}

// Offers the restriction on a filled worker day and the time insertion on an empty one, and
// neither on team rows or on the first three columns. The two actions are therefore never visible
// together.
void ShiftMonthGrid::offerRestriction()
{
    const int row = m_workers->currentRow();
    const int column = m_workers->currentColumn();
    const QTableWidgetItem *cell = m_workers->currentItem();
    // Team rows are kept in the list with worker number 0.
    const bool workerDay = row >= 0 && row < int(m_workerRows.size())
        && m_workerRows[size_t(row)].first != 0 && column >= workerDayColumn;
    const bool empty = !cell || cell->text().isEmpty();
    m_restrict->setVisible(workerDay && !empty);
    m_insertTime->setVisible(workerDay && empty);
}

void ShiftMonthGrid::openWorkerTime(int row, int column, bool insert)
{
    // Column 3 gives day 1; column 2 gives 0 and is rejected below.
    const int day = column - workerDayColumn + 1;
    // The right is tested last, so it is asked for only when the cell is a worker's day.
    if (row < 0 || row >= int(m_workerRows.size()) || m_workerRows[size_t(row)].first == 0
        || day < 1 || !requireWorkersRight(m_context))
        return;
    const auto &[worker, team] = m_workerRows[size_t(row)];
    bool found = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &workers = sharedWorkers(m_context);
        if (!workers.isActive())
            workers.open();
        // The request built below carries the day, the team and the insert flag but no worker
        // number, so the worker is named by the shared list's current row. If he is not found
        // there, or the lookup fails, no screen opens.
        found = workers.locate(u"OsobniCislo"_s, {worker});
    });
    if (!found)
        return;
    // Set only once the worker has been found and before the screen opens, so that it is in place
    // when the screen starts.
    if (insert)
        ui::forms::dataModules(m_context).get<core::modules::TDM>().JeZmenaDispCas = true;
    m_screens.open(u"TfrmPrac"_s,
                   WorkerTimeRequest{m_workerMonth.addDays(day - 1), team, insert}.toArgument());
}

// Gives the day, shift and team of the team table's current cell. There is no value in the worker
// view, before a month is loaded, outside the month's days or on a cell without a shift.
std::optional<ShiftMonthGrid::Remembered> ShiftMonthGrid::remembered() const
{
    const int row = m_grid->currentRow();
    const int day = m_grid->currentColumn();
    if (!m_shown || m_workersBox->isChecked() || row < 0 || row >= int(m_shown->rows().size())
        || day < 1 || day > m_shown->days())
        return std::nullopt;
    const time::ShiftMonth::Row &shown = m_shown->rows()[size_t(row)];
    // Days count from 1 and the shifts from 0, so day 1 is shifts[0].
    const int shift = shown.shifts[size_t(day - 1)];
    if (shift <= 0)
        return std::nullopt;
    return Remembered{m_shown->day(day), shift, shown.team};
}

// The state is kept in m_namesBold and not just in the items, because each rebuild creates new
// items and applies it again.
void ShiftMonthGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_namesBold = false;
    showNameFonts();
    QWidget::mouseDoubleClickEvent(event);
}

void ShiftMonthGrid::showNameFonts()
{
    for (int row = 0; row < m_workers->rowCount(); ++row)
        for (int column : {1, 2})
            if (QTableWidgetItem *item = m_workers->item(row, column)) {
                QFont font = item->font();
                font.setBold(m_namesBold);
                item->setFont(font);
            }
}

// Only the row and day are tested here, so this counts on offerRestriction() to hide the action on
// team rows.
void ShiftMonthGrid::restrictDay()
{
    const int row = m_workers->currentRow();
    const int day = m_workers->currentColumn() - workerDayColumn + 1;
    if (row < 0 || row >= int(m_workerRows.size()) || day < 1)
        return;
    const std::optional<QString> reason = m_context.prompt.input(
        tr("Důvod omezení"), tr("(Nemoc, Dovolená, Absence ...)"), tr("Nemoc"));
    // An empty reason is treated like a cancelled dialog, and nothing is written.
    if (!reason || reason->isEmpty())
        return;
    const auto &[worker, team] = m_workerRows[size_t(row)];
    if (core::data::runShowingErrors(&m_context.prompt, [&] {
            // The date comes from m_workerMonth, the month the rows were loaded for, and not from
            // the combos.
            time::WorkerMonth::restrict(m_context.connection, worker,
                                        m_workerMonth.addDays(day - 1), team, *reason);
        }))
        buildWorkers();
}

// Everything is hidden first and the worker table is shown only at the end. If loading fails or
// the month has no calendar, neither table is visible.
void ShiftMonthGrid::buildWorkers()
{
    m_copyGroup->hide();
    m_grid->hide();
    m_workers->hide();
    std::unique_ptr<time::WorkerMonth> month;
    if (!core::data::runShowingErrors(&m_context.prompt,
                                      [&] {
                                          month = std::make_unique<time::WorkerMonth>(
                                              m_context.connection, m_year->currentText().toInt(),
                                              m_month->currentText().toInt());
                                      })
        || !month->hasCalendar())
        return;
    const QColor teamColour = palette().color(QPalette::Midlight);
    const QDate first = month->day(1);
    m_workers->setHorizontalHeaderItem(0, new QTableWidgetItem(monthTitle(first)));
    for (int day = 1; day <= time::WorkerMonth::maxDays; ++day) {
        const int column = workerDayColumn + day - 1;
        // In a 30-day month the column of day 31 is hidden. Columns hidden for a short month come
        // back here when a longer one is shown.
        m_workers->setColumnHidden(column, day > month->days());
        if (day <= month->days())
            m_workers->setHorizontalHeaderItem(column, dayTitle(month->day(day), teamColour));
    }
    const auto &rows = month->rows();
    m_workerMonth = first;
    // Runs parallel to the table's rows, so a row number finds its worker and team. It is filled
    // before the row count changes, since that can move the current cell and call
    // offerRestriction(), which reads this list.
    m_workerRows.clear();
    for (const time::WorkerMonth::Row &row : rows)
        m_workerRows.emplace_back(row.worker, row.team);
    m_workers->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const time::WorkerMonth::Row &row = rows[size_t(r)];
        const bool teamRow = row.worker == 0;
        // In a team row the columns after the first get the team colour; the first, with the
        // team's description, stays plain.
        const auto put = [&](int column, const QString &text) {
            auto *item = new QTableWidgetItem(text);
            if (teamRow && column > 0)
                item->setBackground(teamColour);
            m_workers->setItem(r, column, item);
            return item;
        };
        put(0, teamRow ? row.description : QString());
        put(1, teamRow ? QString() : QString::number(row.worker));
        put(2, row.name);
        for (int day = 1; day <= month->days(); ++day) {
            QTableWidgetItem *cell = put(workerDayColumn + day - 1, row.cells[size_t(day - 1)]);
            if (teamRow || cell->text().isEmpty())
                continue;
            // Text starting with a bar is shown white on red and takes precedence over the colours
            // of the day's shift.
            if (cell->text().startsWith(u'|')) {
                cell->setBackground(QColor(Qt::red));
                cell->setForeground(QColor(Qt::white));
            } else if (const auto shift = m_shifts.shift(row.shifts[size_t(day - 1)])) {
                cell->setBackground(
                    ui::overrides::StoredColour::toColor(shift->background, palette()));
                cell->setForeground(ui::overrides::StoredColour::toColor(shift->font, palette()));
            }
        }
    }
    // The items are new and have the default font, so the bold state is applied again.
    showNameFonts();
    m_workers->show();
    // The current cell may be the same as before with other text in it. No signal comes in that
    // case, so the actions are updated directly.
    offerRestriction();
}

void ShiftMonthGrid::buildTeams()
{
    m_workers->hide();
    m_grid->show();
    core::data::runShowingErrors(&m_context.prompt, [this] {
        m_shown = std::make_unique<time::ShiftMonth>(
            m_context.connection, m_year->currentText().toInt(), m_month->currentText().toInt());
    });
    // Null when this load failed and no month was loaded before it.
    if (!m_shown)
        return;
    // Filling the cells raises itemChanged for them; without the flag cellChanged() would take
    // each one for an edit and write it to the calendar.
    m_building = true;
    const QLocale locale;
    const QDate first = m_shown->day(1);
    m_grid->setHorizontalHeaderItem(0,
                                    new QTableWidgetItem(locale.standaloneMonthName(first.month())
                                                         + u'\n' + QString::number(first.year())));
    const QColor weekend = palette().color(QPalette::Midlight);
    for (int day = 1; day <= time::ShiftMonth::maxDays; ++day) {
        const bool shown = day <= m_shown->days();
        m_grid->setColumnHidden(day, !shown);
        if (!shown)
            continue;
        const QDate date = m_shown->day(day);
        auto *title =
            new QTableWidgetItem(QString::number(day) + u'\n'
                                 + locale.dayName(date.dayOfWeek(), QLocale::ShortFormat).left(2));
        if (date.dayOfWeek() >= Qt::Saturday) {
            title->setBackground(weekend);
            title->setForeground(Qt::red);
        }
        m_grid->setHorizontalHeaderItem(day, title);
    }
    const auto &rows = m_shown->rows();
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        auto *description = new QTableWidgetItem(rows[size_t(r)].description);
        // Only the day cells may be edited.
        description->setFlags(description->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(r, 0, description);
        m_grid->setVerticalHeaderItem(r, new QTableWidgetItem(rows[size_t(r)].team));
        for (int day = 1; day <= m_shown->days(); ++day) {
            const int shift = rows[size_t(r)].shifts[size_t(day - 1)];
            auto *cell = new QTableWidgetItem;
            // The item must be in the table before showShift(), which takes the day from the
            // item's column to find weekends.
            m_grid->setItem(r, day, cell);
            showShift(cell, shift);
        }
    }
    m_building = false;
    // Needs the month just loaded, from which it takes the date limits.
    prepareCopy();
}

// Sets a team cell's text and colours. Callers keep m_building set meanwhile, as the changes raise
// itemChanged. A shift of 0 or less gives a blank cell; a number without a definition is still
// shown, but in the plain weekday or weekend colours.
void ShiftMonthGrid::showShift(QTableWidgetItem *item, int shift)
{
    item->setText(shift > 0 ? QString::number(shift) : QString());
    const std::optional<time::ShiftDefinitions::Shift> colours = m_shifts.shift(shift);
    if (colours) {
        item->setBackground(ui::overrides::StoredColour::toColor(colours->background, palette()));
        item->setForeground(ui::overrides::StoredColour::toColor(colours->font, palette()));
        return;
    }
    const bool weekend = m_shown->day(item->column()).dayOfWeek() >= Qt::Saturday;
    item->setBackground(weekend ? palette().color(QPalette::Midlight) : QColor(Qt::white));
    item->setForeground(QColor(Qt::black));
}

// Takes a user's edit of a team cell: the typed text goes to store() with the team, the day and
// the shift held so far, and the cell is then redrawn from the month object.
void ShiftMonthGrid::cellChanged(QTableWidgetItem *item)
{
    if (m_building || !m_shown || item->column() < 1)
        return;
    const int row = item->row();
    const int day = item->column();
    const time::ShiftMonth::Row &shown = m_shown->rows().at(size_t(row));
    // Copied as a number before store() is called, since the row it comes from may be changed by
    // that call.
    const int before = shown.shifts[size_t(day - 1)];
    bool stored = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        stored = m_shown->store(m_shifts, shown.team, day, before, item->text());
    });
    // The cell shows what the calendar now holds: the old shift when refused.
    m_building = true;
    // The flag is set around this call because the redraw would otherwise come back here as
    // another edit.
    showShift(item, m_shown->rows().at(size_t(row)).shifts[size_t(day - 1)]);
    m_building = false;
    // Raised only for a stored shift, and after the cell is redrawn, so listeners find the table
    // up to date.
    if (stored)
        Q_EMIT calendarWritten();
}

} // namespace people
