/*
 * Fills three read-only side lists: the planned shutdowns, the items planned for the logged user,
 * and the unfinished multi-day records. Each tab reads its rows, turns them into strings in the
 * order of its column titles and passes them to SideTable::fill, which replaces the grid contents
 * and the counter. The personal and multi-day tabs also keep the rows as read in m_rows, in grid
 * order, so a grid row number serves as the index for colouring and double clicks. Opening an item
 * is left to the callback given to the constructor. Reading and printing run inside
 * runShowingErrors with the context's prompt.
 */
#include "maintenance/forms/PlanSideTabs.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/DisplayFormat.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMplan.h"
#include "core/services/forms/WaitCursor.h"
#include "maintenance/planprints/PlanListLayouts.h"
#include "maintenance/planview/calendar/StoredDay.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TfrmTisky.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/GridColours.h"
#include "ui/forms/ScreenServices.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

// An invalid day becomes an empty string, so a missing date shows as a blank cell.
QString shortDate(QDate day)
{
    return day.isValid() ? core::data::formatDate(day) : QString();
}

// The short day name comes from the default locale of the application; an invalid day gives a
// blank, as in shortDate.
QString weekday(QDate day)
{
    return day.isValid() ? QLocale().toString(day, u"ddd"_s) : QString();
}

// Gives 0 when the user dataset is closed or has no row. A null or non-numeric OsCis also becomes
// 0 through toUInt, so callers get 0 for "no worker known".
quint32 loggedWorker(core::AppContext &context)
{
    const core::data::Dataset &user = tdm(context).fftUISall;
    return user.isActive() && !user.isEmpty() ? user[u"OsCis"_s].value().toUInt() : 0;
}

} // namespace

// The titles fix the number of columns for the life of the grid. The bar starts with the counter
// and a stretch, so a widget added by a subclass lands at the right edge, while a layout inserted
// at position 0 stands left of the counter.
SideTable::SideTable(const QString &gridName, const QStringList &titles, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_grid = new QTableWidget(0, int(titles.size()), this);
    m_grid->setObjectName(gridName);
    m_grid->setHorizontalHeaderLabels(titles);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(true);
    // The row height follows the font of the grid plus 6 pixels, so a larger application font does
    // not clip the text.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    layout->addWidget(m_grid, 1);
    m_bar = new QHBoxLayout;
    m_count = new QLabel(this);
    m_count->setObjectName(u"lVet"_s);
    m_bar->addWidget(m_count);
    m_bar->addStretch();
    layout->addLayout(m_bar);
}

// setItem deletes the item it replaces, so colours and bold type from the previous filling vanish
// and must be applied again afterwards. Strings beyond the last column are dropped. A row shorter
// than the titles leaves its last cells untouched, possibly without an item, and the colouring
// loops below use the item of every column, so each row has to be as wide as the titles.
void SideTable::fill(const std::vector<QStringList> &rows)
{
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[size_t(r)].size() && c < m_grid->columnCount(); ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(rows[size_t(r)][c]));
    m_count->setText(QString::number(rows.size()));
}

PlanShutdownsTab::PlanShutdownsTab(core::AppContext &context, QWidget *parent)
    : SideTable(u"SMDBGrid2"_s,
                {tr("Datum"), tr("Den"), tr("Bod odstávky"), tr("Název bodu odstávky"),
                 tr("Dní do"), tr("Prostoj")},
                parent)
    , m_context(context)
{
    setObjectName(u"PlanShutdownsTab"_s);
    m_print = new QPushButton(this);
    m_print->setObjectName(u"btnTiskOdst"_s);
    m_print->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_print->setToolTip(tr("Plán odstávek po dnech"));
    connect(m_print, &QPushButton::clicked, this, &PlanShutdownsTab::print);
    bar()->addWidget(m_print);
}

// Rebuilds the whole list from the database. "Dní do" is signed: with today the 10th, a shutdown
// on the 14th shows 4 and one on the 8th shows -2. A row without a valid date keeps its place but
// has blank date, weekday and day count; a null Prostoj shows as 0.
void PlanShutdownsTab::reload()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::services::WaitCursor wait;
        const QDate today = m_context.clock.now().date();
        std::vector<QStringList> rows;
        // The LEFT JOIN keeps a shutdown whose BodOdstavky has no match in BodyOdstavky; its name
        // cell is then blank. The value(0) to value(3) calls below depend on the order of these
        // columns.
        const auto found = m_context.connection.select(
            u"SELECT P.Datum, P.BodOdstavky, B.Nazev, P.Prostoj FROM PlanOdstavky P "
            "LEFT JOIN BodyOdstavky B ON B.Kod = P.BodOdstavky ORDER BY P.Datum"_s);
        while (found->next()) {
            const QDate day = planview::calendar::storedDay(found->value(0));
            rows.push_back({shortDate(day), weekday(day), found->value(1).toString(),
                            found->value(2).toString(),
                            day.isValid() ? QString::number(today.daysTo(day)) : QString(),
                            QLocale().toString(found->value(3).toDouble())});
        }
        fill(rows);
    });
}

// Prints from the shared fftPlanOdstavky dataset, not from the rows in the grid, so the print does
// not depend on an earlier reload(). Without printing services nothing happens.
void PlanShutdownsTab::print()
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &shutdowns =
            ui::forms::dataModules(m_context).get<core::modules::TDMplan>().fftPlanOdstavky;
        // An open dataset is refreshed so that the print shows the current rows; a closed one
        // reads them by opening.
        if (shutdowns.isActive())
            shutdowns.refresh();
        else
            shutdowns.open();
        // The print dialog's shutdown button filters the dates of its period.
        prints->frmParamTisk().registerDataset(u"DM.fftPlanOdstavky"_s, &shutdowns);
        reporting::Report *report = &prints->frmTisky().report(
            planprints::PlanListLayouts::reportName(planprints::PlanListLayouts::List::Shutdowns));
        // The report is held by frmTisky, while this data object lives only until the end of the
        // block. The guard below is declared after it and therefore runs first, taking the pointer
        // out of the report before the object is destroyed, also when printing throws.
        reporting::DatasetReportData data(shutdowns);
        report->setData(&data);
        const auto detach = qScopeGuard([report] { report->setData(nullptr); });
        reporting::PrintJob job;
        job.report = report;
        job.action = u"btnPlanOdst"_s;
        job.lists = {&shutdowns};
        job.storedLayouts = false;
        prints->print(job);
    });
}

PlanPersonalTab::PlanPersonalTab(core::AppContext &context,
                                 std::function<bool(const QString &, const QString &, int)> locate,
                                 QWidget *parent)
    : SideTable(u"SMDBGrid3"_s,
                {tr("Evid.č."), tr("Název"), tr("Druh údržby"), tr("Bod odstávky"), tr("Dní do"),
                 tr("Plán.datum"), tr("Změn.datum"), tr("Den"), tr("JeFixObsah"), tr("Č.zod.osoby"),
                 tr("Příjmení zod. osoby"), tr("Nákl.středisko"), tr("Umístění"), tr("Poř.hlášení"),
                 tr("Stupeň údržby"), tr("Typ údržby")},
                parent)
    , m_context(context)
    , m_locate(std::move(locate))
{
    setObjectName(u"PlanPersonalTab"_s);
    grid()->setToolTip(tr("Dvojklik = Plán údržeb"));
    m_day = new QPushButton(tr("Aktuální den"), this);
    m_day->setObjectName(u"btnFiltrOs"_s);
    m_day->setCheckable(true);
    // Bound to clicked rather than toggled: setChecked() in TabSheet4Show emits only toggled, so
    // resetting the button there does not start a second read.
    connect(m_day, &QPushButton::clicked, this, &PlanPersonalTab::btnFiltrOsClick);
    bar()->addWidget(m_day);
    connect(grid(), &QTableWidget::cellDoubleClicked, this, [this](int row) { open(row); });
}

// Called at every showing of the tab, but only the first call reads. The flag is set before the
// read, so later showings keep the list, and from then on a new read comes from the day button.
void PlanPersonalTab::TabSheet4Show()
{
    if (m_opened)
        return;
    m_opened = true;
    m_day->setChecked(false);
    m_day->setText(tr("Aktuální den"));
    read(false);
}

// The caption names what the next click will show: with today's items listed it says "Vše", with
// all items listed "Aktuální den".
void PlanPersonalTab::btnFiltrOsClick()
{
    // The button is switched already: on shows today's items.
    const bool today = m_day->isChecked();
    read(today);
    m_day->setText(today ? tr("Vše") : tr("Aktuální den"));
}

// Reads the rows, fills the grid and then colours it; the order matters because fill() creates the
// cells that the colouring changes. One date taken at the start serves both the filter and the day
// counts, so they agree even around midnight.
void PlanPersonalTab::read(bool today)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::services::WaitCursor wait;
        const QDate now = m_context.clock.now().date();
        // The colours are read again each time and must be in place before look() is called below.
        m_colours = planview::PersonalPlanRows::Colours::read(tdm(m_context).fftParam);
        // An invalid QDate stands for no limit to one day. If this read throws, m_rows keeps its
        // old content and the grid is not refilled, so the two still match.
        m_rows = planview::PersonalPlanRows::read(m_context.connection, loggedWorker(m_context),
                                                  today ? now : QDate());
        std::vector<QStringList> shown;
        for (const auto &r : m_rows)
            shown.push_back(
                {r.machine, r.name, r.kind, r.shutdownPoint, QString::number(r.daysTo(now)),
                 shortDate(r.planned), shortDate(r.changed), weekday(r.planned),
                 r.fixed ? tr("Ano") : tr("Ne"), r.responsible.toString(), r.responsibleSurname,
                 r.costCentre, r.location, r.report.toString(), r.level.toString(), r.type});
        fill(shown);
        const QPalette &palette = grid()->palette();
        for (int row = 0; row < int(m_rows.size()); ++row) {
            const planview::PersonalPlanRows::Look l = look(row);
            // A plain row needs no reset, since fill() has just given it new cells with the
            // default look.
            if (l.kind == planview::PersonalPlanRows::Look::Kind::Plain)
                continue;
            // Finished work takes the dark colour of the palette with white text and ignores the
            // background and font colours of the look; only its bold flag still counts. Other
            // marked rows have their colours converted by gridColour for the current palette.
            const bool finished = l.kind == planview::PersonalPlanRows::Look::Kind::FinishedWork;
            for (int c = 0; c < grid()->columnCount(); ++c) {
                QTableWidgetItem *cell = grid()->item(row, c);
                cell->setBackground(finished ? palette.color(QPalette::Dark)
                                             : ui::forms::gridColour(l.background, palette));
                cell->setForeground(finished ? QColor(Qt::white)
                                             : ui::forms::gridColour(l.font, palette));
                QFont font = cell->font();
                font.setBold(l.bold);
                cell->setFont(font);
            }
        }
    });
}

// The row is not checked, so it must lie between 0 and rows().size() - 1. The day is that of the
// clock at the call, not that of the last read.
planview::PersonalPlanRows::Look PlanPersonalTab::look(int row) const
{
    return planview::PersonalPlanRows::look(m_rows[size_t(row)], m_colours,
                                            m_context.clock.now().date());
}

// Ignores a row outside m_rows and a tab built without a locate callback. The item is passed on by
// machine, kind of maintenance and pc.
void PlanPersonalTab::open(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || !m_locate)
        return;
    const auto &r = m_rows[size_t(row)];
    m_locate(r.machine, r.kind, r.pc);
}

// Sets up the dataset and the filter buttons but reads nothing; the base filter and the first rows
// come with TabSheet7Show. The tab has a TableDataset of its own, so the user's filter here does
// not alter another list of the same table.
PlanMultiDayTab::PlanMultiDayTab(
    core::AppContext &context,
    std::function<bool(const planview::MultiDayRecords::Row &)> openRecord, QWidget *parent)
    : SideTable(
        u"SMDBGrid4"_s,
        {tr("Evid.č."), tr("Název"), tr("Druh údržby"), tr("Den"), tr("Datum"), tr("Popis40")},
        parent)
    , m_context(context)
    , m_openRecord(std::move(openRecord))
{
    setObjectName(u"PlanMultiDayTab"_s);
    grid()->setToolTip(tr("Dvojklik = Provedené údržby"));
    auto *note = new QLabel(tr("* zeleně rozepsané údržby s vaší účastí jako pracovníka"), this);
    bar()->addWidget(note);
    connect(grid(), &QTableWidget::cellDoubleClicked, this,
            [this](int row) { SMDBGrid4DblClick(row); });

    // The records under the base filter, a compiled condition of their own,
    // so the user's filter (the dataset's text) can never widen it.
    core::data::DataContext &data = ui::forms::dataModules(context).context();
    m_records = std::make_unique<core::data::TableDataset>(
        context.connection, *data.tables(u"Udrzby"_s), u"nxUdrzby"_s);
    m_records->setIndexName(u"byDatumAsc"_s);
    m_records->setFilterCompiler(data.filterCompiler);
    m_filterButtons =
        new ui::forms::FilterButtons(context, this,
                                     {.lamp = u"btnFiltr2"_s,
                                      .stored = u"LMDButton44"_s,
                                      .storedCaption = tr("Otevřít předdefinované filtry"),
                                      .inputFiltersOffered = false});
    m_filterButtons->setList(
        *m_records, nullptr,
        [this](const ui::filters::FilterResult &result) {
            // A filter that is not accepted returns false before filtering is switched on, and the
            // rows shown stay as they are.
            if (!ui::filters::ListFilter::dataset(*m_records, m_context.prompt)(result))
                return false;
            m_records->setFiltered(true);
            read();
            return true;
        },
        [this] {
            // Removes the user's filter: filtering is off while the options and the text are
            // emptied, then on again before the rows are read. The required condition is not
            // touched, so the base filter stays.
            core::data::runShowingErrors(&m_context.prompt, [this] {
                m_records->setFiltered(false);
                m_records->setFilterOptions({});
                m_records->setFilterText({});
                m_records->setFiltered(true);
                read();
            });
        });
    bar()->insertLayout(0, m_filterButtons->row());
}

// Defined here because the header only declares TableDataset, and the unique_ptr needs the
// complete type to delete it.
PlanMultiDayTab::~PlanMultiDayTab() = default;

// Compiles the base filter at the first showing and reads the rows at each one. If compiling
// throws, the read is skipped, so no unrestricted rows are listed, and the condition is still
// unset, so the next showing tries again.
void PlanMultiDayTab::TabSheet7Show()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!m_records->requiredCondition()) {
            m_records->setRequiredCondition(
                m_records->filterCompiler()(planview::MultiDayRecords::baseFilter, *m_records, {}));
            m_records->setFiltered(true);
        }
        read();
    });
}

// Has its own error handling because the callback that applies a filter calls it without any. An
// open dataset is refreshed first; a closed one is passed to MultiDayRecords::read as it is.
void PlanMultiDayTab::read()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::services::WaitCursor wait;
        if (m_records->isActive())
            m_records->refresh();
        m_rows = planview::MultiDayRecords::read(*m_records, m_context.connection,
                                                 loggedWorker(m_context));
        std::vector<QStringList> shown;
        for (const auto &r : m_rows)
            shown.push_back({r.machine, r.machineName, r.kind, weekday(r.date), shortDate(r.date),
                             r.description});
        fill(shown);
        // Marks the rows with the user's own participation after fill(), which has just created
        // the cells. The other rows keep the default look.
        for (int row = 0; row < int(m_rows.size()); ++row) {
            if (!m_rows[size_t(row)].ownParticipation)
                continue;
            for (int c = 0; c < grid()->columnCount(); ++c) {
                QTableWidgetItem *cell = grid()->item(row, c);
                cell->setForeground(QColor(Qt::darkGreen));
                QFont font = cell->font();
                font.setBold(true);
                cell->setFont(font);
            }
        }
    });
}

// A false answer from openRecord leads to the warning with filteredText(). A row outside m_rows or
// a missing callback does nothing, without a message.
void PlanMultiDayTab::SMDBGrid4DblClick(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || !m_openRecord)
        return;
    if (!m_openRecord(m_rows[size_t(row)]))
        m_context.prompt.message(planview::MultiDayRecords::filteredText(),
                                 core::Prompt::Icon::Warning);
}

} // namespace maintenance::forms
