/*
 * Shows one period's maintenance hours split into PM, CM and CI as a chart with a grid below it,
 * and prints the same figures as a list. The constructor hands the tab its check, fill, draw and
 * pie steps as lambdas. fill() reads the hours for the two dates, derives the slices and rows from
 * them and fills the grid; the drawing, the pie and the printed list then work from those members
 * without another read. The checked button of rgGraf (0 to 3) picks rows, columns and titles in
 * each step, so a change of type has to go through fill() before the steps agree again.
 */
#include "statistics/forms/TfrmGrafTavrin.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/WorkloadGrid.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/MemDataset.h"
#include "core/db/DbError.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TfrmTisky.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using charts::HoursCategory;
using charts::PmCmCiHours;

// The values are grid positions and must follow the order of the headings in the constructor and
// of the cells in fillGrid(). fillGrid() also hides columns by comparing ranges, such as up to
// CiShare or from Category on, so where a new column is inserted decides for which chart types it
// shows.
enum Column {
    Number,
    Name,
    Profession,
    Pm,
    PmShare,
    Cm,
    CmShare,
    Ci,
    CiShare,
    Category,
    Hours,
    Share
};

QColor barColour(HoursCategory category)
{
    switch (category) {
    case HoursCategory::PM: return QColor(255, 255, 0);
    case HoursCategory::CM: return QColor(255, 0, 0);
    case HoursCategory::CI: return QColor(0, 128, 255);
    }
    // Reached for a value without a case above. A default QColor is an invalid colour, not black.
    return {};
}

QColor sliceColour(HoursCategory category)
{
    // The pie draws CI in pure blue where the bars use a lighter one; the other categories share
    // the bar colours.
    return category == HoursCategory::CI ? QColor(0, 0, 255) : barColour(category);
}

QString share(double value)
{
    return QLocale().toString(value, 'f', 2) + u" %"_s;
}

const QString listKey = u"rGrafTavrin"_s;
// Names the memo in the layout and is also the key of the handler that printList() attaches, so
// both places have to use this constant or the period stays blank.
const QString periodMemo = u"memObdobi"_s;

// The list of "seznam": the grid's columns, the period under the title.
reporting::Report &listReport(reporting::ReportingServices &prints)
{
    reporting::TfrmTisky &form = prints.frmTisky();
    // The layout is built on the first print and found by its key afterwards. A known report whose
    // built-in layout has no detail band does not count and is built below.
    if (reporting::Report *known = form.reportForKey(listKey);
        known && known->builtInLayout().detail.exists())
        return *known;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // A free function has no tr(), so the class name is passed as the translation context to share
    // the texts translated for the class.
    const auto heading = [](const char *text) {
        return QCoreApplication::translate("statistics::TfrmGrafTavrin", text);
    };
    // The field names must match those printList() declares. One layout serves the four chart
    // types: the worker columns stay unfilled for professions, and for the department's slices
    // just the last three columns get values.
    const std::vector<reporting::ListColumn> columns{
        {u"OsobniCislo"_s, heading("Osobní č."), 14, {}, right},
        {u"Jmeno"_s, heading("Jméno"), 34, {}},
        {u"Profese"_s, heading("Profese"), 26, {}},
        {u"TypOpr10"_s, u"PM"_s, 13, {}, right},
        {u"TypOpr20"_s, u"CM"_s, 13, {}, right},
        {u"TypOpr30"_s, u"CI"_s, 13, {}, right},
        {u"ProcTypOpr10"_s, u"% PM"_s, 15, {}, right},
        {u"ProcTypOpr20"_s, u"% CM"_s, 15, {}, right},
        {u"ProcTypOpr30"_s, u"% CI"_s, 15, {}, right},
        {u"TypOpr1"_s, u"TypOpr1"_s, 14, {}},
        {u"Hodiny"_s, heading("Hodiny"), 14, {}, right},
        {u"ProcTypOpr1"_s, u"%"_s, 15, {}, right}};
    reporting::ListLayout::Options options;
    options.orientation = QPageLayout::Landscape;
    reporting::ReportLayout layout =
        reporting::ListLayout::build(listKey, heading("Maintenance department"), columns, options);
    reporting::ReportElement memo;
    memo.kind = reporting::ElementKind::Memo;
    memo.name = periodMemo;
    // The memo starts at the old lower edge of the title band, so the rectangle has to be set
    // before the height grows. With a title 20 high the memo covers 20 to 25 and the band then
    // ends at 27, leaving 2 free below it.
    memo.rect = QRectF(0, layout.title.height, layout.page.printableWidth(), 5);
    memo.alignment = Qt::AlignLeft | Qt::AlignTop;
    layout.title.elements.push_back(memo);
    layout.title.height += 7;
    return form.registerReport(listKey, std::move(layout));
}

// A figure of the list; zero prints blank.
QString listNumber(double value, bool percent = false)
{
    // The test is for exactly zero. A small value such as 0.001 still prints, as "0.00".
    if (value == 0)
        return {};
    return percent ? share(value) : QLocale().toString(value, 'f', 2);
}

} // namespace

TfrmGrafTavrin::TfrmGrafTavrin(core::AppContext &context, QWidget *owner)
    : ChartScreen(context, u"frmGrafTavrin"_s, owner)
{
    setWindowTitle(tr("Grafy Tavrin"));
    setMinimumSize(830, 573);
    ChartTab &t = addTab(tr("Grafy Tavrin"), 20, {}, false);
    // m_rows is built for the chart type checked at that moment, so a change of type needs fill()
    // again even when the dates are the same.
    t.readsEveryTime = true;
    rgGraf =
        radioBox(t.page, t.inputs, tr("Graf"), {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, u"rgGraf"_s, true);
    t.inputs->addStretch();
    gridGraf = workloadgrid::make(t.page, u"gridGraf"_s,
                                  {tr("Osobní č."), tr("Jméno"), tr("Profese"), u"PM"_s, u"% PM"_s,
                                   u"CM"_s, u"% CM"_s, u"CI"_s, u"% CI"_s, u"TypOpr1"_s,
                                   tr("Hodiny"), u"%"_s});
    t.below->addWidget(gridGraf, 1);
    auto *buttons = new QHBoxLayout;
    btnSeznam = new QPushButton(tr("seznam"), t.page);
    btnSeznam->setObjectName(u"btnSeznam"_s);
    buttons->addWidget(btnSeznam);
    buttons->addStretch();
    t.below->addLayout(buttons);
    connect(btnSeznam, &QPushButton::clicked, this, &TfrmGrafTavrin::printList);
    // An empty text lets the calculation go on. A period of one day passes, since equal dates are
    // not refused.
    t.check = [this]() -> QString {
        // Without a period nothing happens, as the dates say nothing yet.
        return tab(0).from->date() > tab(0).to->date() ? tr("Zadejte datum od - do!") : QString();
    };
    t.fill = [this](const downtime::FillProgress &) { return fill(); };
    t.draw = [this] { return draw(); };
    // Type 2, the third button, is the pie; the other types return nothing here and are drawn as
    // bars by draw(). The slice size is the share, while its mark gives hours and share together,
    // for example 12.5 hours and 40 % as "12.50 (40.00 %)" after the category.
    t.pie = [this]() -> std::optional<PieChart> {
        if (rgGraf->checkedId() != 2)
            return std::nullopt;
        PieChart pie;
        pie.title = tr("Rozložení času stráveného opravami (") + periodText() + u')';
        for (const charts::CategorySlice &slice : m_slices) {
            const QString category = PmCmCiHours::categoryText(slice.category);
            pie.slices.push_back({category, slice.share, sliceColour(slice.category),
                                  category + u' ' + QLocale().toString(slice.hours, 'f', 2)
                                      + u" ("_s + share(slice.share) + u')'});
        }
        return pie;
    };
    // idClicked comes from a user's click and not from setChecked(), so checking a button from
    // code does not start a calculation.
    connect(rgGraf, &QButtonGroup::idClicked, this, [this] { recalculate(tab(0)); });
    // Type 0 charts the worker on the current row, so a new row needs a new picture; a move
    // between columns of the same row is ignored. The row selection in fillGrid() can arrive here
    // in the middle of fill(), which works because m_rows already holds the new rows by then.
    connect(gridGraf, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (rgGraf->checkedId() == 0 && row != previous)
            redraw(tab(0));
    });
    restoreSettings();
    fillCategories();
}

// Runs once, from the constructor. A database error is shown as a message and the screen opens all
// the same.
void TfrmGrafTavrin::fillCategories()
{
    // Only a user who may edit the code lists fills them; anyone else sees
    // the chart of the categories as they stand.
    core::modules::TDM &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
    if (dm.loggedUserReadOnly())
        return;
    try {
        const std::vector<charts::CategoryFill> filled =
            PmCmCiHours::fillEmptyCategories(context().connection);
        // The listing may be absent. The categories are already filled at this point, so without
        // it just the record of the changes is skipped.
        if (core::log::VypisLog *listing = ui::forms::dataModules(context()).context().listing)
            for (const charts::CategoryFill &fill : filled)
                listing->append(tr("TypOpr1 %1: Druh = %2").arg(fill.code, fill.category));
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
    }
}

QString TfrmGrafTavrin::periodText() const
{
    return QLocale().toString(tab(0).from->date(), QLocale::ShortFormat) + u" - "_s
        + QLocale().toString(tab(0).to->date(), QLocale::ShortFormat);
}

// Returns false after a failed read. The assignment to m_hours has not happened then, so the rows,
// the slices and the grid keep the previous result.
bool TfrmGrafTavrin::fill()
{
    try {
        m_hours = PmCmCiHours(context().connection).read(tab(0).from->date(), tab(0).to->date());
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
        return false;
    }
    const int type = rgGraf->checkedId();
    m_slices = PmCmCiHours::department(m_hours);
    // The department's type leaves the rows empty because its grid and list come from m_slices,
    // and the empty rows also make draw() return an empty picture. An id other than 1, 2 and 3
    // falls to perWorker().
    m_rows = type == 1 ? PmCmCiHours::perProfession(m_hours)
        : type == 3    ? PmCmCiHours::allWorkers(m_hours)
        : type == 2    ? std::vector<charts::CategoryRow>{}
                       : PmCmCiHours::perWorker(m_hours);
    fillGrid();
    return true;
}

void TfrmGrafTavrin::fillGrid()
{
    const int type = rgGraf->checkedId();
    QList<QStringList> rows;
    if (type == 2) {
        // A slice has no worker or profession, so the nine cells before Category stay blank to put
        // the three values under their own headings.
        for (const charts::CategorySlice &slice : m_slices)
            rows << QStringList{{},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                PmCmCiHours::categoryText(slice.category),
                                workloadgrid::number(slice.hours),
                                share(slice.share)};
    } else {
        // The positions 0, 1 and 2 of hours are PM, CM and CI. A profession's row has no worker
        // number and takes its profession from another field than a worker's row does. The three
        // slice cells at the end stay blank.
        for (const charts::CategoryRow &row : m_rows)
            rows << QStringList{type == 1 ? QString() : QString::number(row.worker),
                                row.name,
                                type == 1 ? row.profession : row.currentProfession,
                                workloadgrid::number(row.hours[0]),
                                share(row.share(HoursCategory::PM)),
                                workloadgrid::number(row.hours[1]),
                                share(row.share(HoursCategory::CM)),
                                workloadgrid::number(row.hours[2]),
                                share(row.share(HoursCategory::CI)),
                                {},
                                {},
                                {}};
    }
    workloadgrid::fill(*gridGraf, rows);
    // Leaves columns 0 to 8 visible for types 0 and 3, 2 to 8 for professions and 9 to 11 for the
    // department. Each column is set either way, so nothing stays hidden from the type shown
    // before.
    for (int c = 0; c <= Share; ++c) {
        bool shown = c <= CiShare;
        if (type == 1)
            shown = c >= Profession && c <= CiShare;
        if (type == 2)
            shown = c >= Category;
        gridGraf->setColumnHidden(c, !shown);
    }
    // draw() takes the worker of type 0 from the current row, so without a selected row that chart
    // would be empty.
    if (!rows.isEmpty())
        gridGraf->selectRow(0);
    // The number of values per page matters where many bars stand side by side. Type 0 draws a
    // single bar and type 2 a pie.
    ChartTab &t = tab(0);
    t.perPage->setVisible(type == 1 || type == 3);
    t.perPageLabel->setVisible(type == 1 || type == 3);
}

// Builds the stacked bars from m_rows, with one bar per row, or one bar in all for type 0. An
// empty picture comes back when there is no row to show.
charts::ChartPicture TfrmGrafTavrin::draw() const
{
    charts::ChartPicture picture;
    const int type = rgGraf->checkedId();
    std::vector<const charts::CategoryRow *> shown;
    if (type == 0) {
        // The grid row serves as an index into m_rows, which holds because fillGrid() writes the
        // rows in that order. currentRow() is -1 without a current cell, hence the range check.
        const int current = gridGraf->currentRow();
        if (current >= 0 && current < int(m_rows.size()))
            shown.push_back(&m_rows[std::size_t(current)]);
    } else {
        for (const charts::CategoryRow &row : m_rows)
            shown.push_back(&row);
    }
    // Has to come before the titles, as the title of type 0 reads shown[0].
    if (shown.empty())
        return picture;
    const QString legendLine =
        tr("Preventivní údržba (PM), Reaktivní údržba (CM), Kontinuální zlepšování (CI)");
    if (type == 0)
        picture.title = QString::number(shown[0]->worker) + u" - "_s + shown[0]->name + u'\n'
            + tr("Maintenance department (") + periodText() + u")\n"_s + legendLine;
    else if (type == 1)
        picture.title = tr("PM, CM, CI – Údržba po odděleních (") + periodText() + u')';
    else
        picture.title = tr("Maintenance department (") + periodText() + u")\n"_s + legendLine;
    for (const charts::CategoryRow *row : shown)
        picture.labels << (type == 1 ? row->profession
                               : type == 3
                               ? row->name + u'\n' + u'(' + row->currentProfession + u')'
                               : row->name);
    // One set per category, each with one value per row in the order of the labels; a skipped row
    // would shift the later bars under the wrong names.
    for (HoursCategory category : {HoursCategory::PM, HoursCategory::CM, HoursCategory::CI}) {
        charts::ChartBarSet set;
        set.title = PmCmCiHours::categoryText(category);
        set.colour = barColour(category);
        // Stacked to 100 %: each part drawn as its share.
        for (const charts::CategoryRow *row : shown)
            set.values.push_back(row->share(category));
        picture.barSets.push_back(std::move(set));
    }
    picture.stackedSets = true;
    // The parts are percentages, so the axis is fixed: shares of 75, 25 and 0 fill the bar to 100
    // whatever the hours behind them.
    picture.axisMin = 0;
    picture.axisMax = 100;
    if (type == 0)
        picture.perPage = 1;
    return picture;
}

QString TfrmGrafTavrin::listTitle() const
{
    switch (rgGraf->checkedId()) {
    case 1: return tr("PM, CM, CI – Údržba po odděleních");
    case 2: return tr("Rozložení času stráveného opravami");
    default: return tr("Maintenance department");
    }
}

// Prints what the last fill() left in m_slices or m_rows, without reading again. The figures are
// formatted first and put in an in-memory dataset, which the report then runs through. Without
// printing services nothing happens.
void TfrmGrafTavrin::printList()
{
    reporting::ReportingServices *prints = reporting::printsOf(context());
    if (!prints)
        return;
    using core::data::FieldType;
    core::data::MemDataset rows(u"RxMemoryData1"_s);
    // The fields are text because listNumber() has already formatted the figures and turned zeros
    // into blanks. The names must equal those of the columns in listReport().
    for (const char *field :
         {"OsobniCislo", "Jmeno", "Profese", "TypOpr10", "TypOpr20", "TypOpr30", "ProcTypOpr10",
          "ProcTypOpr20", "ProcTypOpr30", "TypOpr1", "Hodiny", "ProcTypOpr1"})
        rows.declareField(QString::fromLatin1(field), FieldType::String, 70);
    rows.open();
    const bool professions = rgGraf->checkedId() == 1;
    if (rgGraf->checkedId() == 2) {
        for (const charts::CategorySlice &slice : m_slices) {
            rows.append();
            rows[u"TypOpr1"_s] = PmCmCiHours::categoryText(slice.category);
            rows[u"Hodiny"_s] = listNumber(slice.hours);
            rows[u"ProcTypOpr1"_s] = listNumber(slice.share, true);
            rows.post();
        }
    } else {
        for (const charts::CategoryRow &row : m_rows) {
            rows.append();
            if (!professions) {
                rows[u"OsobniCislo"_s] = QString::number(row.worker);
                rows[u"Jmeno"_s] = row.name;
            }
            rows[u"Profese"_s] = professions ? row.profession : row.currentProfession;
            const char *hours[] = {"TypOpr10", "TypOpr20", "TypOpr30"};
            const char *shares[] = {"ProcTypOpr10", "ProcTypOpr20", "ProcTypOpr30"};
            for (HoursCategory category :
                 {HoursCategory::PM, HoursCategory::CM, HoursCategory::CI}) {
                // The category's value is the index into the hours and both name arrays, so PM, CM
                // and CI have to stay 0, 1 and 2.
                const auto i = std::size_t(category);
                rows[QString::fromLatin1(hours[i])] = listNumber(row.hours[i]);
                rows[QString::fromLatin1(shares[i])] = listNumber(row.share(category), true);
            }
            rows.post();
        }
    }
    // Appending leaves the cursor at the last row, and the list has to start from the first.
    rows.first();
    const QString period = tr("od : ")
        + QLocale().toString(tab(0).from->date(), QLocale::ShortFormat) + tr(" do : ")
        + QLocale().toString(tab(0).to->date(), QLocale::ShortFormat);
    core::data::runShowingErrors(&context().prompt, [&] {
        reporting::Report &report = listReport(*prints);
        // The report outlives this print and is used again, so its layout holds no period. The
        // handler writes the text of this print into the memo and keeps its own copy of it.
        report.events.beforeElement.insert(
            periodMemo, [period](reporting::BandPrint &, reporting::ElementPrint &element) {
                element.text = period;
            });
        reporting::DatasetReportData data(rows);
        report.setData(&data);
        // The data object lives on this stack frame while the report stays registered, so the
        // pointer is taken back even when printing throws. Being declared after the data, the
        // guard runs before the data is destroyed.
        const auto putBack = qScopeGuard([&report] { report.setData(nullptr); });
        reporting::PrintJob job;
        job.report = &report;
        job.title = listTitle();
        prints->print(job);
    });
}

} // namespace statistics
