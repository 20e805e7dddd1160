/*
 * Shows a reminder dialog over the maintenance plan in one of two kinds, with a list tab and a
 * year calendar tab. The kind picks the form name, caption, columns, row colouring and print
 * layout; the rest is shared. The list works directly on the fftPlan dataset of TDM, while the
 * calendar takes its day counts from fftPlanAll of TDMrep and keeps them in m_counts for the
 * hints. Clicking a calendar day leads back to the list by moving fftPlan to a matching row. The
 * list tab has to be built first, because that jump addresses it by index 0.
 */
#include "maintenance/forms/TfrmUpozorneni.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMrep.h"
#include "maintenance/plan/PlanRowColours.h"
#include "maintenance/forms/YearCalendar.h"
#include "maintenance/planprints/PlanListLayouts.h"
#include "maintenance/planprints/PlanPrintData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TitleSort.h"
#include "ui/kit/ListColumn.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

// Passed to setColumns along with the untranslated captions. It has to equal the context literal
// in each QT_TRANSLATE_NOOP below, or the lookup finds no translation; the macro itself needs a
// literal there, so the constant can't replace it.
constexpr const char *trContext = "maintenance::TfrmUpozorneni";

// The columns both reminders list first.
std::vector<ui::kit::ListColumn> itemColumns()
{
    return {
        {u"EvidCisloStroje"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUpozorneni", "Evidenční č.")},
        {u"Nazev"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUpozorneni", "Název")},
        {u"DruhUdrzby"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUpozorneni", "Druh údržby")},
        {u"calcDniDo"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUpozorneni", "Dní do")},
        {u"DatumP"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUpozorneni", "Datum")},
        {u"calcDen"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUpozorneni", "Den")},
    };
}

// Starts from the shared columns and appends those of the kind, so both lists open with the same
// six in the same order.
std::vector<ui::kit::ListColumn> columnsOf(planprints::PlanReminder::Kind kind)
{
    std::vector<ui::kit::ListColumn> columns = itemColumns();
    if (kind == planprints::PlanReminder::Kind::Due) {
        columns.push_back(
            {u"ZodOsoba"_s, QT_TRANSLATE_NOOP("maintenance::TfrmUpozorneni", "Č.zod.osoby")});
        columns.push_back(
            {u"PrijmeniZodOsobyLookUp"_s,
             QT_TRANSLATE_NOOP("maintenance::TfrmUpozorneni", "Příjmení zod. osoby")});
    } else {
        columns.push_back({u"PecetDniLookUp"_s,
                           QT_TRANSLATE_NOOP("maintenance::TfrmUpozorneni", "Hlásit před"),
                           0,
                           {},
                           false});
        columns.push_back({u"DatumHlasit"_s, nullptr, 0, {}, false});
    }
    return columns;
}

// Unpacks a colour number whose lowest byte is red, then green, then blue, the reverse of Qt's own
// RGB order. For example 33023 is 0x0080FF and gives red 255, green 128, blue 0. Bits above the
// third byte are ignored.
QColor stored(int colour)
{
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

// Serves both as the object name and as the key of the stored grid layout, so the two kinds keep
// separate column layouts. Changing a string here detaches the layouts users have already saved
// under it.
QString TfrmUpozorneni::formName(Kind kind)
{
    return kind == Kind::Due ? u"TfrmUpozorneni"_s : u"TfrmUpozorneniPriprava"_s;
}

// Used as the window title, and by printList as the job title of the Due kind.
QString TfrmUpozorneni::caption(Kind kind)
{
    return kind == Kind::Due ? tr("Upozornění na plánované údržby")
                             : tr("Upozornění na včasnou přípravu plánovaných údržeb");
}

TfrmUpozorneni::TfrmUpozorneni(Kind kind, core::AppContext &context, shell::Shell &shell,
                               QWidget *owner)
    : QDialog(owner)
    , m_kind(kind)
    , m_context(context)
    , m_shell(shell)
{
    setObjectName(formName(kind));
    setWindowTitle(caption(kind));
    setMinimumSize(756, 517);
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    // Adds the list page before the calendar page, which fixes the list at tab index 0 for
    // showDay.
    buildList();

    auto *calendarPage = new QWidget(m_tabs);
    auto *calendarLayout = new QVBoxLayout(calendarPage);
    auto *yearRow = new QHBoxLayout;
    auto *year = new QSpinBox(calendarPage);
    year->setObjectName(u"Rok"_s);
    year->setRange(1900, 2100);
    yearRow->addWidget(year);
    yearRow->addStretch();
    calendarLayout->addLayout(yearRow);
    m_calendar = new YearCalendar(calendarPage);
    m_calendar->setToday(context.clock.today());
    calendarLayout->addWidget(m_calendar);
    m_tabs->addTab(calendarPage, tr("Kalendář"));
    // The hint looks the day up in m_counts when it is asked for, so it follows each refill
    // without being set again. A day with no planned maintenance has no entry and yields an empty
    // hint.
    m_calendar->setHint([this](const QDate &day) -> QString {
        const auto it = m_counts.find(day);
        return it == m_counts.end()
            ? QString()
            : planprints::PlanReminder::dayHint(day, it->second, m_shell.state.shortDateFormat);
    });
    // The spin box and the calendar drive each other. The loop ends because QSpinBox emits
    // valueChanged only when the value really changes, so writing back the year it already shows
    // goes no further.
    connect(year, &QSpinBox::valueChanged, m_calendar, &YearCalendar::setYear);
    connect(m_calendar, &YearCalendar::yearChanged, this, [this, year](int shown) {
        year->setValue(shown);
        fillCalendar();
    });
    connect(m_calendar, &YearCalendar::dayClicked, this, &TfrmUpozorneni::showDay);
    // Connected after both pages are added, so building the tabs doesn't trigger it. Each time the
    // calendar page comes to the front it returns to the current year, whatever year was shown
    // before.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, calendarPage, year](int index) {
        if (m_tabs->widget(index) != calendarPage)
            return;
        year->setValue(m_context.clock.today().year());
        // Needed even after setValue: when the spin box already holds the current year, no signal
        // fires and the counts would stay as they were at the last visit.
        fillCalendar();
    });

    auto *buttons = new QHBoxLayout;
    auto *printPlan = new QPushButton(tr("Plán"), this);
    printPlan->setObjectName(u"btnTiskPlan"_s);
    connect(printPlan, &QPushButton::clicked, this, &TfrmUpozorneni::printList);
    auto *printCalendar = new QPushButton(tr("Kalendář"), this);
    printCalendar->setObjectName(u"btnTiskKalendar"_s);
    connect(printCalendar, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        // The explicit this-> below is required, since the local button variable has the same name
        // as the method and hides it.
        if (dialog.exec() == QDialog::Accepted)
            this->printCalendar(printer);
    });
    auto *close = new QPushButton(tr("Zavřít"), this);
    close->setObjectName(u"btnZavrit"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(printPlan);
    buttons->addWidget(printCalendar);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

// Grid, navigator and title sorting are all attached to the one fftPlan dataset, so a move or sort
// made through one shows in the others. The dataset is used as it stands; nothing here opens it.
void TfrmUpozorneni::buildList()
{
    core::modules::TDM &dm = tdm(m_context);
    auto *page = new QWidget(m_tabs);
    auto *layout = new QVBoxLayout(page);
    m_grid = new ui::forms::DatasetGrid(dm.fftPlan, m_context.prompt, page);
    m_grid->setObjectName(u"SMDBGrid1"_s);
    // The list's layout is kept per user.
    m_grid->setContext(ui::forms::gridContext(m_context));
    m_grid->setLayoutName(formName(m_kind), u"SMDBGrid1"_s);
    m_grid->setColumns(columnsOf(m_kind), trContext);
    if (m_kind == Kind::Due) {
        // Read once and copied into the style function, so changed colour settings or warning days
        // take effect when the dialog is next created. The current date, by contrast, is asked
        // from the clock on each call.
        const auto settings = machines::plan::PlanColourSettings::read(dm.fftParam);
        // The column argument is ignored, so a row is coloured across its whole width. Values are
        // read by row number, which leaves the dataset's current record where it is while the grid
        // paints.
        m_grid->setCellStyle([this, &dm, settings](int row, int, int role) -> QVariant {
            core::data::TableDataset &plan = dm.fftPlan;
            if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole)
                return {};
            const QDate today = m_context.clock.today();
            const QDateTime planned =
                plan.valueAt(row, plan.field(u"DatumP"_s).index()).toDateTime();
            const QDate end = plan.valueAt(row, plan.field(u"DatO"_s).index()).toDate();
            // The first argument is the number of days from today to the planned date: with today
            // 10 May, a plan for 13 May gives 3 and one for 8 May gives -2. A row without a valid
            // date counts as 1, so it isn't taken for one whose date has passed.
            const int pair = planprints::PlanReminder::colourPair(
                planned.isValid() ? int(today.daysTo(planned.date())) : 1, today, end,
                settings.warningDays);
            // Pair 0 means a plain row. Testing it before the font role keeps bold type to the
            // coloured rows.
            if (pair == 0)
                return {};
            if (role == Qt::FontRole) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            const bool background = role == Qt::BackgroundRole;
            switch (pair) {
            case 1: return stored(background ? settings.overdue : settings.overdueFont);
            case 2: return stored(background ? settings.dueSoon : settings.dueSoonFont);
            default:
                return stored(background ? settings.withinTolerance : settings.withinToleranceFont);
            }
        });
    }
    layout->addWidget(m_grid);
    auto *navigator = new ui::forms::DatasetNavigator(dm.fftPlan, m_context.prompt, page);
    using Button = ui::forms::DatasetNavigator::Button;
    // Limits the navigator to moving and refreshing, so it offers no button for inserting, editing
    // or deleting plan rows.
    navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Refresh});
    layout->addWidget(navigator);
    // Each sortable column names its ascending and descending order. The calculated columns
    // calcDniDo and calcDen have no entry; sorting by DatumP gives the same sequence as days
    // remaining would.
    new ui::forms::TitleSort(
        *m_grid, dm.fftPlan,
        ui::kit::ListSort(
            {{u"EvidCisloStroje"_s, u"byEvidCisloStrojeAsc"_s, u"byEvidCisloStrojeDes"_s},
             {u"Nazev"_s, u"byNazevAsc"_s, u"byNazevDes"_s},
             {u"DruhUdrzby"_s, u"byDruhUdrzbyAsc"_s, u"byDruhUdrzbyDes"_s},
             {u"DatumP"_s, u"byDatumAsc"_s, u"byDatumDes"_s}}),
        m_context.prompt);
    m_tabs->addTab(page, tr("Plán"));
}

// Recounts the planned days of the year the calendar shows and colours each of them green.
// m_counts is assigned after dayCounts returns, so if the count throws, the previous hints stay in
// place.
void TfrmUpozorneni::fillCalendar()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        auto &rep = ui::forms::dataModules(m_context).get<core::modules::TDMrep>();
        m_counts = planprints::PlanReminder::dayCounts(rep.fftPlanAll, m_calendar->year());
        for (const auto &[day, count] : m_counts)
            m_calendar->colourDay(day, QColor(0, 255, 0));
    });
}

// Goes to the first row planned for the day, in the list's current order. The calendar counts from
// another dataset than the list, so a coloured day may have no row here; then neither the record
// nor the tab changes.
void TfrmUpozorneni::showDay(const QDate &day)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &plan = tdm(m_context).fftPlan;
        const int planned = plan.field(u"DatumP"_s).index();
        // DatumP is compared by its date part, so a plan for 13 May 14:30 matches a click on 13
        // May.
        for (int row = 0; row < plan.recordCount(); ++row)
            if (plan.valueAt(row, planned).toDateTime().date() == day) {
                plan.moveTo(row);
                m_tabs->setCurrentIndex(0);
                return;
            }
    });
}

// Prints the list from the same dataset the grid shows. Without printing services it returns
// silently.
void TfrmUpozorneni::printList()
{
    reporting::ReportingServices *services = reporting::printsOf(m_context);
    if (!services)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &plan = tdm(m_context).fftPlan;
        using List = planprints::PlanListLayouts::List;
        reporting::Report *report =
            &services->frmTisky().report(planprints::PlanListLayouts::reportName(
                m_kind == Kind::Due ? List::Brief : List::Preparation));
        reporting::PrintJob job;
        if (m_kind == Kind::Due)
            job.title = caption(m_kind);
        reporting::DatasetReportData rows(plan);
        // Declared after the rows it uses and kept as a named local, so that it stays alive until
        // print returns and is destroyed before them. A temporary would end before the job is
        // printed.
        const planprints::PlanReportBinding binding(*report, m_context.connection, plan, rows);
        job.report = report;
        job.wholeTime = true;
        services->print(job);
    });
}

// Draws the calendar as it currently stands, with a header for the kind and today's date in the
// shell's short format. Any paged device will do, so the caller chooses the printer.
void TfrmUpozorneni::printCalendar(QPagedPaintDevice &device) const
{
    const QString header = m_kind == Kind::Due
        ? tr("Kalendář - upozornění na plánované údržby")
        : tr("Kalendář - upozornění na včasnou přípravu plánovaných údržeb");
    m_calendar->printTo(device, header,
                        m_context.clock.today().toString(m_shell.state.shortDateFormat));
}

} // namespace maintenance
