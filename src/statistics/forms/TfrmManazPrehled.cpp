/*
 * Runs a window of statistics charts that can be rearranged, maximised, filtered, printed, saved
 * as a picture, mailed and shown as a slide show. Figures reach the screen by one path:
 * btnPrepocetClick turns the chosen period into bounds, m_figures recalculates, and fill hands a
 * chart its figure under the current chart filters. m_layout says which cell holds which chart and
 * which are hidden; placeCharts makes the widgets follow it, leaving out the one chart held in
 * m_maximised. m_maximised and m_presenting are shared by the mouse, menu, timer and close
 * handlers, so a chart has to be restored before another is maximised. Stored settings are read at
 * the first show and written back on closing.
 */
#include "statistics/forms/TfrmManazPrehled.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/services/CurlSmtpSender.h"
#include "core/services/forms/WaitCursor.h"
#include "purchasing/orders/OrderMail.h"
#include "shell/Shell.h"
#include "shell/jobs/MailSettings.h"
#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/OverviewChart.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"
#include "ui/widgets/ProcessRunner.h"
#include "ui/widgets/TMAPIMail.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using overview::Chart;
using overview::chartCount;

// Serves both as the window's object name and as the name m_settings is built with, so a change
// here touches both.
const QString formName = u"frmManazPrehled"_s;
// Marks the charts that the selected period option applies to; see ZvyrazniGrafyObdobi.
const QColor periodShade(232, 255, 232);

// Settings key of one chart's layout code. Keys count from 1 and charts from 0, so chart 0 is kept
// under "DBChart1.Hint". Reading and writing both go through here and so meet the same entries.
QString chartKey(int chart)
{
    return u"DBChart"_s + QString::number(chart + 1) + u".Hint"_s;
}

// The help of each chart, line by line.
QString helpOf(Chart chart)
{
    // A free function has no tr(), so the class's translation context is named by hand. This
    // paragraph is appended for Actions, Hours and Costs; the other texts describe their
    // dependence on the current day themselves.
    const QString period = QCoreApplication::translate(
        "statistics::TfrmManazPrehled",
        "Tento graf může být zobrazen\na) k aktuálnímu dni\nb) jen dnešek\nc) v období od - do");
    switch (chart) {
    case Chart::Actions:
        return QCoreApplication::translate(
                   "statistics::TfrmManazPrehled",
                   "Počet akcí\n\n1) Preventivních provedeno (počet stupňovitých a nestupňovitých "
                   "údržeb zapsaných v provedených údržbách za dané období podle datumu provedení "
                   "údržby)\n\n2) Oprav provedeno (počet oprav zapsaných v provedených údržbách za "
                   "dané období podle datumu provedení údržby)\n\n3) Preventivních v plánu (počet "
                   "stupňovitých a nestupňovitých údržeb v plánu za dané období podle plánovaného "
                   "datumu údržby (DatumP))\n\n4) Oprav v plánu (počet oprav v plánu za dané "
                   "období "
                   "podle plánovaného datumu opravy (DatumP))\n\n5) Preventivních dnes zapsáno "
                   "(počet stupňovitých a nestupňovitých údržeb s dnešním datumem zápisu v "
                   "provedených údržbách)\n\n6) Oprav dnes zapsáno (počet oprav s dnešním datumem "
                   "zápisu v provedených údržbách)\n\n")
            + period;
    case Chart::Hours:
        return QCoreApplication::translate(
                   "statistics::TfrmManazPrehled",
                   "Hodiny\n\n1) Trvání (počet hodin trvání z provedených údržeb (preventivní i "
                   "opravy) za dané období podle datumu provedení údržby)\n\n2) ČlovHodiny (počet "
                   "člověkohodin z provedených údržeb (preventivní i opravy) za dané období podle "
                   "datumu provedení údržby)\n\n3) Prostoje (počet hodin prostojů z provedených "
                   "údržeb (preventivní i opravy) za dané období podle datumu provedení "
                   "údržby)\n\n")
            + period;
    case Chart::Costs:
        return QCoreApplication::translate(
                   "statistics::TfrmManazPrehled",
                   "Náklady\n\n1) Interní (suma interních nákladů z provedených údržeb za dané "
                   "období podle datumu provedení údržby)\n\n2) Externí (suma externích nákladů z "
                   "provedených údržeb za dané období podle datumu provedení údržby)\n\n3) "
                   "Materiálové (suma materiálových nákladů z provedených údržeb za dané období "
                   "podle datumu provedení údržby)\n\n4) Prostoje (suma nákladů za prostoje z "
                   "provedených údržeb za dané období podle datumu provedení údržby)\n\n")
            + period;
    case Chart::Reports:
        return QCoreApplication::translate(
            "statistics::TfrmManazPrehled",
            "Stav hlášení\n\n1) Nevyřízená hlášení (počet nevyřízených (nových) hlášení k "
            "aktuálnímu dni)\n\n2) Vyřízená hlášení (počet vyřízených hlášení k aktuálnímu "
            "dni)\n\n3) Odsunutá hlášení (počet odsunutých (rozpracovaných) hlášení k aktuálnímu "
            "dni)\n\n4) Převzatá hlášení (počet převzatých hlášení k aktuálnímu dni)\n\n\n- tento "
            "graf je zobrazen k aktuálnímu dni\n- pokud je výběr dat \"jen dnešek\", pak graf "
            "zobrazí jen počet dnes zapsaných nových hlášení\n. u tohoto grafu lze zadat "
            "doplňující filtr (pro Hlášení)");
    case Chart::Machines:
        return QCoreApplication::translate(
            "statistics::TfrmManazPrehled",
            "Přehled strojů\n\n1) Celkem strojů (v titulku grafu je uveden celkový počet "
            "evidovaných strojů a nástrojů k aktuálnímu dni)\n\n2) Mimo provoz (počet strojů a "
            "nástrojů evidovaných ve stavu \"Mimo provoz\" k aktuálnímu dni)\n\n3) STOP (počet "
            "strojů a nástrojů evidovaných ve stavu \"STOP\" k aktuálnímu dni)\n\n4) Výstraha "
            "(počet strojů a nástrojů evidovaných ve stavu \"Výstraha\" k aktuálnímu dni)\n\n\n- "
            "tento graf je zobrazen vždy jen k aktuálnímu dni\n. u tohoto grafu lze zadat "
            "doplňující filtr (pro Stroje)");
    case Chart::Stock:
        return QCoreApplication::translate(
            "statistics::TfrmManazPrehled",
            "Stav skladu\n\n1) Celkem dílů (v titulku grafu je uveden celkový počet evidovaných "
            "materiálů k aktuálnímu dni)\n\n2) Pod minimálním limitem (počet materiálů, kdy je "
            "jejich aktuální množství nižší než požadovaný minimální limit k aktuálnímu "
            "dni)\n\n3) Pod kritickým limitem (počet materiálů, kdy je jejich aktuální množství "
            "nižší než zadaný kritický limit k aktuálnímu dni)\n\n\n- tento graf je zobrazen vždy "
            "jen k aktuálnímu dni\n. u tohoto grafu lze zadat doplňující filtr (pro číselník "
            "materiálů)");
    }
    // Reached only for a value outside the cases above; the help panel would then show no text.
    return {};
}

// One process runner, made on first use and kept until the program ends, so a mail object holding
// the reference cannot outlive it.
ui::widgets::ProcessRunner &mailProgram()
{
    static ui::widgets::QProcessRunner runner;
    return runner;
}

// Reads a blank edit as a null date. buildSide sets the minimum to 1 January 1900 and has it
// displayed as a space, so that day stands for "not entered" and cannot serve as a real bound.
QDate dateOf(const QDateEdit &edit)
{
    return edit.date() == edit.minimumDate() ? QDate() : edit.date();
}

} // namespace

TfrmManazPrehled::TfrmManazPrehled(core::AppContext &context, shell::Shell &shell, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_context(context)
    , m_shell(shell)
    , m_settings(context.registry, formName)
    , m_titleFont(u"Arial"_s, 8, QFont::Bold)
    , m_labelFont(u"Arial"_s, 8)
{
    setObjectName(formName);
    setWindowTitle(tr("MANAŽERSKÝ PŘEHLED"));
    setMinimumSize(957, 587);
    resize(941, 548);
    const core::data::DataContext &data = ui::forms::dataModules(context).context();
    // Comes first because both the filters and the figures are constructed from this object.
    m_conditions = std::make_unique<overview::SourceCondition>(data, shell.filters.user());
    m_filters = std::make_unique<overview::OverviewFilters>(*m_conditions);
    m_figures = std::make_unique<overview::OverviewFigures>(context.connection, *m_conditions);

    auto *layout = new QHBoxLayout(this);
    m_chartArea = new QWidget(this);
    m_chartArea->setObjectName(u"ChartArea"_s);
    buildCharts(m_chartArea);
    layout->addWidget(m_chartArea, 1);
    layout->addWidget(buildSide());
    // Has to follow buildCharts: the filter buttons are placed into panels that belong to the
    // charts.
    buildFilters();

    // Both timers are only prepared here. The handlers connected earlier in buildSide use them,
    // which works because those run on user action or from showEvent, after the constructor has
    // finished.
    m_presentationTimer = new QTimer(this);
    m_presentationTimer->setObjectName(u"TimerPrezentace"_s);
    m_presentationTimer->setInterval(15000);
    connect(m_presentationTimer, &QTimer::timeout, this, &TfrmManazPrehled::TimerPrezentaceTimer);
    m_autoRefreshTimer = new QTimer(this);
    m_autoRefreshTimer->setObjectName(u"TimerAutoRefresh"_s);
    m_autoRefreshTimer->setInterval(60000);
    connect(m_autoRefreshTimer, &QTimer::timeout, this, &TfrmManazPrehled::TimerAutoRefreshTimer);
    // The window also filters its own events, so that a mouse press on its bare surface reaches
    // the branch of eventFilter that hides the help panel.
    installEventFilter(this);
}

TfrmManazPrehled::~TfrmManazPrehled() = default;

// Stacks two hosts in the area: m_grid with its cells, and m_single, which takes one maximised
// chart. toggleMaximised shows one and hides the other. The charts start as children of the grid
// and placeCharts then moves them into their cells.
void TfrmManazPrehled::buildCharts(QWidget *area)
{
    auto *stack = new QVBoxLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    m_grid = new QWidget(area);
    m_grid->setObjectName(u"GridPanel1"_s);
    auto *grid = new QGridLayout(m_grid);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setColumnStretch(0, 40);
    grid->setColumnStretch(1, 30);
    grid->setColumnStretch(2, 30);
    // Cells are numbered from 1 but stored from 0, so cell 1 is m_cells[0]. dropOn expects the
    // same numbering from 1.
    for (int cell = 1; cell <= chartCount; ++cell) {
        auto *slot = new QWidget(m_grid);
        slot->setObjectName(u"Cell"_s + QString::number(cell));
        slot->setAcceptDrops(true);
        // The slots are plain widgets without drop handling of their own; eventFilter answers
        // their drag and drop events.
        slot->installEventFilter(this);
        auto *slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        const overview::GridCell place = overview::GridCell::ofNumber(cell);
        grid->addWidget(slot, place.row, place.column);
        m_cells[std::size_t(cell - 1)] = slot;
    }
    m_single = new QWidget(area);
    m_single->setObjectName(u"GridPanel2"_s);
    m_singleLayout = new QVBoxLayout(m_single);
    m_singleLayout->setContentsMargins(1, 1, 1, 1);
    m_single->hide();
    stack->addWidget(m_grid);
    stack->addWidget(m_single);
    for (int index = 0; index < chartCount; ++index) {
        auto *chart = new OverviewChart(Chart(index), m_grid);
        m_charts[std::size_t(index)] = chart;
        chart->installEventFilter(this);
        connect(chart, &OverviewChart::hideClicked, this, [this, index] { hideChart(index); });
        connect(chart, &OverviewChart::minMaxClicked, this,
                [this, index] { toggleMaximised(index); });
        connect(chart, &OverviewChart::helpClicked, this, [this, index] { showHelp(index); });
        connect(chart, &OverviewChart::pressed, this, [this] { m_helpPanel->hide(); });
        // Rolling up only enlarges and rolling down only restores. With nothing maximised, up
        // gives true != false and the chart is toggled; a further roll up gives true != true and
        // is ignored. During a presentation the wheel does nothing, so the order of slides is
        // kept.
        connect(chart, &OverviewChart::wheeled, this, [this, index](bool up) {
            if (up != m_maximised.has_value() && !m_presenting)
                toggleMaximised(index);
        });
        connect(chart, &OverviewChart::itemClicked, this,
                [this, index](int item) { chartItemClicked(Chart(index), item); });
    }
    placeCharts();

    area->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(area, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { pmToolBar()->popup(m_chartArea->mapToGlobal(at)); });

    // The help panel is a child of the area but is not added to its layout, so it can float over
    // the charts; showHelp gives it its geometry.
    m_helpPanel = new QFrame(area);
    m_helpPanel->setObjectName(u"PanelNapoveda"_s);
    m_helpPanel->setFrameShape(QFrame::Box);
    auto *help = new QVBoxLayout(m_helpPanel);
    auto *close = new QToolButton(m_helpPanel);
    close->setObjectName(u"lHelpClose"_s);
    close->setText(u"x"_s);
    connect(close, &QToolButton::clicked, m_helpPanel, &QWidget::hide);
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(close);
    help->addLayout(top);
    m_helpText = new QTextEdit(m_helpPanel);
    m_helpText->setReadOnly(true);
    m_helpText->setFont(QFont(u"Arial"_s, 9));
    m_helpText->setStyleSheet(u"background: rgb(255, 255, 240)"_s);
    help->addWidget(m_helpText);
    m_helpPanel->hide();
}

QWidget *TfrmManazPrehled::buildSide()
{
    auto *side = new QWidget(this);
    auto *column = new QVBoxLayout(side);
    m_periodBox = new QGroupBox(side);
    m_periodBox->setObjectName(u"GroupBox4"_s);
    m_periodBox->installEventFilter(this);
    auto *box = new QVBoxLayout(m_periodBox);
    m_period = new QButtonGroup(m_periodBox);
    // The position of a caption becomes the button's id, which periodChoice casts to
    // overview::Period. Reordering the captions alone would select the wrong period.
    const QString captions[] = {tr("k aktuálnímu dni"), tr("jen dnešek"), tr("od - do")};
    for (int option = 0; option < 3; ++option) {
        auto *button = new QRadioButton(captions[option], m_periodBox);
        button->setObjectName(u"rgVyber"_s + QString::number(option));
        m_period->addButton(button, option);
        box->addWidget(button);
    }
    // One option has to be checked from the start, as checkedId() would otherwise return -1 and be
    // cast to a period. The group is exclusive, so from then on a click can only move the choice.
    m_period->button(0)->setChecked(true);
    connect(m_period, &QButtonGroup::idClicked, this, &TfrmManazPrehled::rgVyberChange);
    // Goes over the addresses of the two members, so both edits are created and set up alike. Qt
    // shows the special text while an edit stands at its minimum date, which gives the fields the
    // blank state that dateOf recognises.
    for (QDateEdit **edit : {&m_from, &m_to}) {
        *edit = dateEdit(m_periodBox);
        (*edit)->setMinimumDate(QDate(1900, 1, 1));
        (*edit)->setSpecialValueText(u" "_s);
        box->addWidget(*edit);
    }
    m_from->setObjectName(u"PrepOD"_s);
    m_to->setObjectName(u"PrepDO"_s);
    m_recalculate = new QPushButton(tr("Přepočet"), m_periodBox);
    m_recalculate->setObjectName(u"btnPrepocet"_s);
    connect(m_recalculate, &QPushButton::clicked, this, &TfrmManazPrehled::btnPrepocetClick);
    box->addWidget(m_recalculate);
    column->addWidget(m_periodBox);
    m_autoRefresh = new QCheckBox(tr("Auto refresh"), side);
    m_autoRefresh->setObjectName(u"AutoRefresh"_s);
    m_autoRefresh->setToolTip(tr("Auto refresh dat každou 1min"));
    // Reacts to toggled rather than clicked, so the timer also follows when restoreSettings sets
    // the box from the stored value.
    connect(m_autoRefresh, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_autoRefreshTimer->start();
        else
            m_autoRefreshTimer->stop();
    });
    column->addWidget(m_autoRefresh);
    column->addStretch();
    m_presentationButton = new QPushButton(tr("Prezentace"), side);
    m_presentationButton->setObjectName(u"Prezentace"_s);
    m_presentationButton->setCheckable(true);
    m_presentationButton->setToolTip(tr("Start"));
    connect(m_presentationButton, &QPushButton::clicked, this, [this] {
        // The lamp follows the presentation, not the click.
        m_presentationButton->setChecked(m_presenting);
        // The start is declined when all charts are hidden; the lamp, just put back to the real
        // state, then stays off.
        PrezentaceClick();
    });
    m_mail = new QPushButton(u"@"_s, side);
    m_mail->setObjectName(u"btnMail"_s);
    connect(m_mail, &QPushButton::clicked, this, &TfrmManazPrehled::OdeslatMailem);
    m_print = new QPushButton(tr("Tisk"), side);
    m_print->setObjectName(u"btnTisk"_s);
    connect(m_print, &QPushButton::clicked, this, &TfrmManazPrehled::btnTiskClick);
    m_save = new QPushButton(tr("Uložit"), side);
    m_save->setObjectName(u"btnUloz"_s);
    connect(m_save, &QPushButton::clicked, this, &TfrmManazPrehled::btnUlozClick);
    for (QPushButton *button : {m_presentationButton, m_mail, m_print, m_save})
        column->addWidget(button);
    return side;
}

// Gives three charts their own filter buttons, each working on a dataset of the matching table.
// The filter number 0 to 2 is the common index of the names, buttons, tables and m_filters.
void TfrmManazPrehled::buildFilters()
{
    const core::data::DataContext &data = ui::forms::dataModules(m_context).context();
    const QString names[] = {u"tblHlaseni"_s, u"tblStroje"_s, u"tblMatCis"_s};
    for (int filter = 0; filter < 3; ++filter) {
        const overview::Source source = overview::OverviewFilters::sourceOf(filter);
        auto table = std::make_unique<core::data::TableDataset>(
            data.connection, data.table(overview::SourceCondition::tableOf(source)), names[filter]);
        // Relies on the filtered charts following each other in the enumeration, in the order of
        // the names above. Filter 1, for example, belongs to the chart after Reports, which is
        // Machines, and uses "btnFiltr5" and "btnFastFiltr5".
        OverviewChart *owner = m_charts[std::size_t(int(Chart::Reports) + filter)];
        ui::forms::FilterLook look;
        look.lamp = u"btnFiltr"_s + QString::number(4 + filter);
        look.stored = u"btnFastFiltr"_s + QString::number(4 + filter);
        auto *buttons = new ui::forms::FilterButtons(m_context, owner->filterPanel(), look);
        buttons->setList(
            *table, nullptr,
            [this, filter](const ui::filters::FilterResult &result) {
                return applyChartFilter(filter, result.Filter);
            },
            [this, filter] {
                core::services::WaitCursor wait;
                m_filters->clear(filter);
                refillFilterChart(filter);
            });
        owner->filterPanel()->layout()->addItem(buttons->row());
        m_filterButtons[std::size_t(filter)] = buttons;
        // Moving the pointer does not move the dataset, so the reference given to setList above
        // stays valid; the member keeps the dataset alive from here on.
        m_filterTables[std::size_t(filter)] = std::move(table);
    }
}

// Applies a filter text to one chart and returns false when it was refused. The chart is refilled
// in both cases, so it always matches what m_filters holds afterwards. The wait cursor is taken
// back before the error is shown, because the prompt waits for the user.
bool TfrmManazPrehled::applyChartFilter(int filter, const QString &text)
{
    core::services::WaitCursor wait;
    const std::optional<QString> refused = m_filters->apply(filter, text);
    refillFilterChart(filter);
    if (refused) {
        wait.restore();
        m_context.prompt.error(*refused);
        return false;
    }
    return true;
}

// Fills only the chart the filter belongs to, without a new recalculation of the period figures.
// Filter 2, for example, refills Stock.
void TfrmManazPrehled::refillFilterChart(int filter)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { fill(Chart(int(Chart::Reports) + filter)); });
}

overview::PeriodChoice TfrmManazPrehled::periodChoice() const
{
    return {overview::Period(m_period->checkedId()), dateOf(*m_from), dateOf(*m_to)};
}

// Recalculates the figures for the chosen period and redisplays the charts. It is the common end
// of the button, the period options, the refresh timer, the showing of the window and the layout
// changes that bring charts back. The time is read once, so the period bounds and the figures
// share the same moment.
void TfrmManazPrehled::btnPrepocetClick()
{
    core::services::WaitCursor wait;
    const QDateTime now = m_context.clock.now();
    const overview::PeriodBounds bounds = overview::PeriodBounds::of(periodChoice(), now.date());
    // setChecked does not raise idClicked, so rgVyberChange is not entered from here. The
    // recalculation below still runs once the message is closed.
    if (bounds.refused) {
        m_period->button(0)->setChecked(true);
        wait.restore();
        m_context.prompt.message(tr("Nelze! Nesprávně zadané datumy Od - Do"));
    }
    core::data::runShowingErrors(&m_context.prompt, [&] {
        m_figures->recalculate(bounds, now);
        // Hidden charts are skipped and keep their old figures, which is why showing one again
        // calls for a recalculation.
        for (int chart = 0; chart < chartCount; ++chart)
            if (m_layout.isShown(chart))
                fill(Chart(chart));
    });
}

void TfrmManazPrehled::fill(Chart chart)
{
    m_charts[std::size_t(chart)]->display(m_figures->figure(chart, m_filters->filters()));
}

// The first two options recalculate at once. "od - do" does so only when the dates are readable
// and a start date is present; otherwise clicking it would bring up the refusal before the user
// could enter the dates. The shading is renewed in either case.
void TfrmManazPrehled::rgVyberChange(int option)
{
    if (option != int(overview::Period::Range)
        || (overview::PeriodBounds::readable(periodChoice()) && dateOf(*m_from).isValid()))
        btnPrepocetClick();
    ZvyrazniGrafyObdobi();
}

// Makes the widgets agree with m_layout. It can be called repeatedly: a chart already in its cell
// is not moved.
void TfrmManazPrehled::placeCharts()
{
    for (int index = 0; index < chartCount; ++index) {
        OverviewChart *chart = m_charts[std::size_t(index)];
        // The maximised chart lives in m_single and must stay there; an empty m_maximised equals
        // no index, so then no chart is skipped.
        if (m_maximised == index)
            continue;
        QWidget *slot = m_cells[std::size_t(m_layout.cellOf(index).number() - 1)];
        if (chart->parentWidget() != slot) {
            chart->setParent(slot);
            slot->layout()->addWidget(chart);
        }
        // Needed after a move as well, because setParent hides a widget.
        chart->setVisible(m_layout.isShown(index));
    }
}

// Swaps the dragged chart with the one occupying the target cell, so no cell ends up with two
// charts. Nothing happens when no chart is found there, when a chart is dropped on its own cell,
// or while one is maximised.
void TfrmManazPrehled::dropOn(int chart, int cell)
{
    const int target = m_layout.chartAt(overview::GridCell::ofNumber(cell));
    if (target < 0 || target == chart || m_maximised)
        return;
    m_layout.exchange(chart, target);
    placeCharts();
}

void TfrmManazPrehled::hideChart(int chart)
{
    m_layout.setShown(chart, false);
    placeCharts();
}

// Recalculates after placing the chart, since recalculations pass over hidden charts and its
// figures may be out of date.
void TfrmManazPrehled::showHiddenChart(int chart)
{
    m_layout.setShown(chart, true);
    placeCharts();
    btnPrepocetClick();
}

// Maximises the chart, or restores it when it is the maximised one. When another chart is
// maximised nothing moves, so callers that switch charts call ObnovMaximalizovany first.
void TfrmManazPrehled::toggleMaximised(int chart)
{
    OverviewChart *shown = m_charts[std::size_t(chart)];
    if (!m_maximised) {
        m_maximised = chart;
        shown->setParent(m_single);
        m_singleLayout->addWidget(shown);
        shown->show();
        m_grid->hide();
        m_single->show();
        shown->setMaximised(true);
    } else if (*m_maximised == chart) {
        // Has to be cleared before placeCharts, which would otherwise skip this chart and leave it
        // in m_single.
        m_maximised.reset();
        shown->setMaximised(false);
        placeCharts();
        m_single->hide();
        m_grid->show();
    }
    // Dragging is possible only in the plain grid view. The presentation flag counts too, so the
    // flag has to be set or cleared before this method runs.
    for (OverviewChart *each : m_charts)
        each->setDraggable(!m_maximised && !m_presenting);
}

// Brings the grid back from any state; does nothing when no chart is maximised.
void TfrmManazPrehled::ObnovMaximalizovany()
{
    if (m_maximised)
        toggleMaximised(*m_maximised);
}

void TfrmManazPrehled::applyFonts(const QFont &title, const QFont &label)
{
    for (OverviewChart *chart : m_charts) {
        chart->view()->setTitleFont(title);
        chart->view()->setLabelFont(label);
    }
}

// Restores a maximised chart before the layout is replaced, so that placeCharts handles every
// chart. The recalculation comes last because charts hidden until now may be visible again and
// need current figures.
void TfrmManazPrehled::DefaultClick()
{
    ObnovMaximalizovany();
    m_layout = overview::OverviewLayout::defaults();
    placeCharts();
    applyFonts(QFont(u"Arial"_s, 8, QFont::Bold), QFont(u"Arial"_s, 8));
    btnPrepocetClick();
}

// The menu object is created once, but its items are rebuilt at each call, as the list of hidden
// charts changes between openings. An item appears for each hidden chart, under the chart's own
// title.
QMenu *TfrmManazPrehled::pmToolBar()
{
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->setObjectName(u"pmToolBar"_s);
    }
    m_menu->clear();
    m_menu->addAction(tr("Default"), this, &TfrmManazPrehled::DefaultClick);
    m_menu->addSeparator();
    const auto pick = [this](bool title) {
        const QFont current = title ? m_titleFont : m_labelFont;
        // chooseFont, when set, takes the place of the font dialog. Both ways give an empty
        // optional for "no choice", which leaves the fonts as they are.
        const std::optional<QFont> chosen = chooseFont ? chooseFont(current) : [&] {
            bool ok = false;
            const QFont font = QFontDialog::getFont(&ok, current, this);
            return ok ? std::optional<QFont>(font) : std::nullopt;
        }();
        if (!chosen)
            return;
        (title ? m_titleFont : m_labelFont) = *chosen;
        applyFonts(m_titleFont, m_labelFont);
    };
    m_menu->addAction(tr("Title Font"), this, [pick] { pick(true); });
    m_menu->addAction(tr("Label Font"), this, [pick] { pick(false); });
    m_menu->addSeparator();
    for (int chart : m_layout.hiddenCharts()) {
        QAction *item = m_menu->addAction(m_charts[std::size_t(chart)]->titleText(), this,
                                          [this, chart] { showHiddenChart(chart); });
        item->setObjectName(u"ZobrazGraf"_s + QString::number(chart + 1));
    }
    return m_menu;
}

// Shows the text in the middle of the chart area, with a sixth of the width and an eighth of the
// height left free on each side. An area of 600 by 480 gives margins of 100 and 60 and a panel of
// 400 by 360. It is raised because the charts are its siblings and could cover it.
void TfrmManazPrehled::showHelp(int chart)
{
    m_helpText->setPlainText(helpOf(Chart(chart)));
    const QRect area = m_chartArea->rect();
    m_helpPanel->setGeometry(
        area.adjusted(area.width() / 6, area.height() / 8, -area.width() / 6, -area.height() / 8));
    m_helpPanel->raise();
    m_helpPanel->show();
}

// Shades the charts that the checked option applies to, counted from the first one: all up to
// index 5 for the current day, 0 to 3 for today only and 0 to 2 for a range. The others are set to
// white, so a change of option leaves no old shading.
void TfrmManazPrehled::ZvyrazniGrafyObdobi()
{
    const int option = m_period->checkedId();
    const int marked = option == 0 ? 6 : option == 1 ? 4 : 3;
    for (int chart = 0; chart < chartCount; ++chart)
        m_charts[std::size_t(chart)]->setBackground(chart < marked ? periodShade
                                                                   : QColor(Qt::white));
}

void TfrmManazPrehled::ZrusZvyrazneni()
{
    for (OverviewChart *chart : m_charts)
        chart->setBackground(Qt::white);
}

// The presentation button is not in this list, so it remains usable for stopping. Disabling the
// two hosts also disables the charts and filter buttons inside them.
void TfrmManazPrehled::setControlsEnabled(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_grid, m_single, m_periodBox, m_autoRefresh, m_mail, m_print, m_save})
        control->setEnabled(enabled);
}

void TfrmManazPrehled::flash(OverviewChart *chart)
{
    // The chart about to be shown lights up for a moment; the window stays
    // responsive meanwhile.
    chart->setBackground(QColor(255, 255, 0));
    // The first slide is presented before the timer starts and so flashes for 500 ms, later ones
    // for 1500 ms. With the chart as context object, the call is dropped if the chart is destroyed
    // in the meantime.
    QTimer::singleShot(m_presentationTimer->isActive() ? 1500 : 500, chart,
                       [chart] { chart->setBackground(Qt::white); });
}

// A negative chart number means there is nothing to show. The previous slide is restored first, as
// toggleMaximised would not replace a chart that is still maximised.
void TfrmManazPrehled::presentStep(const overview::Presentation::Step &step)
{
    if (step.chart < 0)
        return;
    m_presentationButton->setText(step.caption);
    ObnovMaximalizovany();
    flash(m_charts[std::size_t(step.chart)]);
    toggleMaximised(step.chart);
}

// Starts the presentation, or stops one already running. With all charts hidden it returns before
// any state has changed.
void TfrmManazPrehled::PrezentaceClick()
{
    if (m_presenting) {
        stopPresentation(false);
        return;
    }
    if (m_layout.hiddenCharts().size() == std::size_t(chartCount))
        return; // nothing to present
    core::services::WaitCursor wait;
    // Done while m_presenting is still false, so a chart the user maximised goes back to the grid
    // before the controls are locked.
    ObnovMaximalizovany();
    m_presenting = true;
    m_presentationButton->setChecked(true);
    m_presentationButton->setToolTip(tr("Stop"));
    setControlsEnabled(false);
    // Shows the first chart immediately; without this the user would wait a full timer interval of
    // 15 seconds for it.
    presentStep(m_presentation.start(m_layout));
    m_presentationTimer->start();
}

void TfrmManazPrehled::TimerPrezentaceTimer()
{
    if (m_presenting)
        presentStep(m_presentation.next());
}

// Undoes what PrezentaceClick set up and is harmless to call when nothing is running. keepCaption
// leaves the last slide's caption on the button; closeEvent uses it, and showEvent sets the normal
// caption at the next opening.
void TfrmManazPrehled::stopPresentation(bool keepCaption)
{
    if (!m_presenting)
        return;
    m_presentationTimer->stop();
    // Cleared before the chart is restored, because toggleMaximised reads the flag when it decides
    // whether the charts may be dragged again.
    m_presenting = false;
    m_presentationButton->setChecked(false);
    m_presentationButton->setToolTip(tr("Start"));
    setControlsEnabled(true);
    ObnovMaximalizovany();
    if (!keepCaption)
        m_presentationButton->setText(tr("Prezentace"));
}

// The timer can go on running after the window is closed or hidden, so the visibility test spares
// the queries nobody would see.
void TfrmManazPrehled::TimerAutoRefreshTimer()
{
    if (isVisible())
        btnPrepocetClick();
}

// Opens the list behind a clicked chart item, narrowed by the jump filter that combines the item
// with the chart's own filter text. Only the three filtered charts lead anywhere. An empty
// optional means the item has no list, and no screen is opened.
void TfrmManazPrehled::chartItemClicked(Chart chart, int index)
{
    m_helpPanel->hide();
    if (m_presenting)
        return;
    const QDate today = m_context.clock.now().date();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        switch (chart) {
        case Chart::Reports:
            if (const auto filter = overview::OverviewFilters::reportJump(
                    overview::Period(m_period->checkedId()), index, today, m_filters->text(0)))
                m_shell.screens.open(u"TfrmHlaseniManazPrehled"_s, *filter);
            return;
        case Chart::Machines:
            if (const auto filter =
                    overview::OverviewFilters::machineJump(index, m_filters->text(1)))
                m_shell.screens.open(u"TfrmStrojeManazPrehled"_s, *filter);
            return;
        case Chart::Stock:
            if (const auto filter = overview::OverviewFilters::stockJump(index, m_filters->text(2)))
                m_shell.screens.open(u"TfrmCisMatManazPrehled"_s, *filter);
            return;
        default: return;
        }
    });
}

// Saves the widget as it looks on the screen, in JPG format whatever the file's extension. A
// failure is reported here, so callers only need to stop on false.
bool TfrmManazPrehled::savePicture(QWidget &source, const QString &file)
{
    if (source.grab().save(file, "JPG"))
        return true;
    m_context.prompt.error(tr("Obrázek nelze uložit:") + u' ' + QDir::toNativeSeparators(file));
    return false;
}

// choosePictureFile, when set, replaces the file dialog. An empty result means that no file was
// chosen, and callers then give up quietly.
QString TfrmManazPrehled::chosenPictureFile()
{
    if (choosePictureFile)
        return choosePictureFile();
    return QFileDialog::getSaveFileName(this, {}, QDir::home().filePath(u"ManazerskyPrehled.jpg"_s),
                                        tr("jpg soubory") + u" (*.jpg)"_s);
}

// Takes a picture of the whole window, side controls included, whereas mailing takes only the
// chart area.
bool TfrmManazPrehled::btnUlozClick()
{
    const QString file = chosenPictureFile();
    return !file.isEmpty() && savePicture(*this, file);
}

// The page is set up before the preview opens. The preview asks for painting whenever it needs its
// pages, so printChartArea can run several times for one printout.
void TfrmManazPrehled::btnTiskClick()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrintPage(printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowState(Qt::WindowMaximized);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *page) { printChartArea(*page); });
    // The dialog offers no access to its preview widget, so it is looked up among the children; if
    // it is not found, only the fitting to width is left out.
    if (auto *pages = preview.findChild<QPrintPreviewWidget *>())
        pages->fitToWidth();
    preview.exec();
}

void TfrmManazPrehled::setUpPrintPage(QPrinter &printer) const
{
    printer.setDocName(windowTitle());
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(3, 3, 3, 4), QPageLayout::Millimeter);
}

void TfrmManazPrehled::printChartArea(QPrinter &printer)
{
    QPainter painter(&printer);
    const QRect area = painter.viewport();
    const QSize source = m_chartArea->size();
    // An area without width or height has nothing to draw and would lead to a division by zero
    // below.
    if (source.isEmpty())
        return;
    // One page high, centred; the charts are drawn at the printer's
    // resolution, not copied from the screen.
    const double scale =
        std::min(double(area.height()) / source.height(), double(area.width()) / source.width());
    // The smaller ratio wins, so the whole area fits and keeps its proportions. An area of 1000 by
    // 500 on a page of 6000 by 4000 gives ratios of 6 and 8, hence scale 6, a picture of 6000 by
    // 3000 and an offset of 0 and 500. The shift comes before the scaling because it is measured
    // in page units.
    painter.translate(area.x() + (area.width() - source.width() * scale) / 2,
                      area.y() + (area.height() - source.height() * scale) / 2);
    painter.scale(scale, scale);
    // Draws only the child widgets, without the background of the area itself.
    m_chartArea->render(&painter, {}, {}, QWidget::DrawChildren);
}

// Asks for the recipients, saves the chart area as a picture and mails it. The user's own address
// is offered first. A lone "@" is offered when none is stored; left unchanged, it ends the action
// like an empty entry.
void TfrmManazPrehled::OdeslatMailem()
{
    const int user = ui::forms::dataModules(m_context).get<core::modules::TDM>().loggedUserCode();
    QString own =
        m_context.connection.scalar(u"SELECT Mail FROM UisParam WHERE KodUIS = ?"_s, {user})
            .toString();
    if (own.isEmpty())
        own = u"@"_s;
    const QString typed =
        m_context.prompt.input(tr("Mail"), tr("Zadejte mail(y) příjemce"), own).value_or(own);
    if (typed.trimmed().isEmpty() || typed == u"@"_s)
        return;
    // Commas are turned into semicolons, so the code that follows meets a single separator.
    const QString recipients = QString(typed).replace(u',', u';');
    const QString file = chosenPictureFile();
    if (file.isEmpty() || !savePicture(*m_chartArea, file))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] { mailPicture(recipients, file); });
}

// Sends the saved picture by the channel that OrderMail reports. SMTP and MAPI carry the file as
// an attachment; in the remaining case the mail program is opened with a prepared message.
void TfrmManazPrehled::mailPicture(const QString &recipients, const QString &file)
{
    core::services::CurlSmtpSender sender;
    purchasing::orders::OrderMail mail(m_context.connection, m_context.clock, m_context.prompt,
                                       sender,
                                       m_context.registry.value(u"SMTP/CAFile"_s).toString());
    const purchasing::orders::OrderMail::Channel channel = mail.channel();
    if (channel == purchasing::orders::OrderMail::Channel::Smtp) {
        mail.send({.recipients = shell::jobs::mailRecipients(recipients),
                   .subject = u"VELMARIS - "_s + windowTitle(),
                   .body = {},
                   .attachment = file});
        return;
    }
    const QString recipient = mail.channelAddress(recipients.trimmed(), channel);
    if (channel == purchasing::orders::OrderMail::Channel::Mapi) {
        ui::widgets::TMAPIMail mapi(mailProgram());
        mapi.Recipients = {recipient};
        mapi.Subject = windowTitle();
        mapi.Body = windowTitle();
        mapi.Attachments = {file};
        mapi.Send();
        return;
    }
    // A mailto link cannot reliably carry an attachment, so the user is told where the picture
    // lies before the mail program takes over the screen.
    m_context.prompt.message(tr("Přílohu vložte do mailu ručně z umístění:") + u"\n\r"_s
                             + QDir::toNativeSeparators(file));
    QDesktopServices::openUrl(purchasing::orders::OrderMail::mailtoLink(
        {shell::jobs::mailRecipients(recipients), windowTitle(), windowTitle()}));
}

// Runs once, before the first recalculation, which needs the dates and the layout. The period
// option is not among the stored values, so the window starts with "k aktuálnímu dni".
void TfrmManazPrehled::restoreSettings()
{
    m_from->setDate(m_settings.date(u"PrepOD.Text"_s, m_from->minimumDate()));
    m_to->setDate(m_settings.date(u"PrepDO.Text"_s, m_to->minimumDate()));
    m_autoRefresh->setChecked(m_settings.value(u"AutoRefresh.Checked"_s, false).toBool());
    QStringList codes;
    for (int chart = 0; chart < chartCount; ++chart)
        codes << m_settings.value(chartKey(chart)).toString();
    // Stored fonts are taken over only together with a usable layout. If the codes do not form
    // one, as when nothing has been stored yet, the layout and fonts set in the constructor stay.
    if (const auto stored = overview::OverviewLayout::fromCodes(codes)) {
        m_layout = *stored;
        placeCharts();
        m_titleFont = m_settings.titleFont();
        m_labelFont = m_settings.labelFont();
        applyFonts(m_titleFont, m_labelFont);
    }
    const QByteArray placement = m_settings.value(u"Placement"_s).toByteArray();
    if (!placement.isEmpty())
        restoreGeometry(placement);
}

void TfrmManazPrehled::storeSettings()
{
    m_settings.setDate(u"PrepOD.Text"_s, dateOf(*m_from));
    m_settings.setDate(u"PrepDO.Text"_s, dateOf(*m_to));
    m_settings.setValue(u"AutoRefresh.Checked"_s, m_autoRefresh->isChecked());
    const QStringList codes = m_layout.codes();
    for (int chart = 0; chart < chartCount; ++chart)
        m_settings.setValue(chartKey(chart), codes[chart]);
    m_settings.setTitleFont(m_titleFont);
    m_settings.setLabelFont(m_labelFont);
    m_settings.setValue(u"Placement"_s, saveGeometry());
}

// The stored settings are read only once per window object; a later showing keeps the state in
// memory. The figures are recalculated at each showing, and the refresh timer is brought in line
// with its check box.
void TfrmManazPrehled::showEvent(QShowEvent *event)
{
    if (!m_restored) {
        m_restored = true;
        restoreSettings();
    }
    QWidget::showEvent(event);
    m_presentationButton->setText(tr("Prezentace"));
    btnPrepocetClick();
    if (m_autoRefresh->isChecked())
        m_autoRefreshTimer->start();
    else
        m_autoRefreshTimer->stop();
}

// The presentation is stopped first, which restores its slide; the second call covers a chart the
// user maximised by hand. A reopened window therefore starts in the grid view.
void TfrmManazPrehled::closeEvent(QCloseEvent *event)
{
    stopPresentation(true);
    ObnovMaximalizovany();
    storeSettings();
    QWidget::closeEvent(event);
}

// Serves the cells, the charts, the period box and the window itself, so each branch checks which
// object the event belongs to or whether the dragged data has the charts' own format.
bool TfrmManazPrehled::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Valid for both cases, since QDragEnterEvent derives from QDragMoveEvent. Without
        // accepting here, Qt would not deliver the drop.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (drag->mimeData()->hasFormat(OverviewChart::dragFormat)) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // Finds which cell received the drop; a drop on anything else goes to the base class. The
        // dragged data is the chart's index as text. Chart 2 dropped on m_cells[4] becomes
        // dropOn(2, 5), as cell numbers start at 1.
        const auto cell = std::find(m_cells.begin(), m_cells.end(), watched);
        if (!drop->mimeData()->hasFormat(OverviewChart::dragFormat) || cell == m_cells.end())
            break;
        dropOn(drop->mimeData()->data(OverviewChart::dragFormat).toInt(),
               int(cell - m_cells.begin()) + 1);
        drop->acceptProposedAction();
        return true;
    }
    // The shading is shown while the pointer is over the period box and removed when it leaves,
    // showing which charts the options affect.
    case QEvent::Enter:
        if (watched == m_periodBox)
            ZvyrazniGrafyObdobi();
        break;
    case QEvent::Leave:
        if (watched == m_periodBox)
            ZrusZvyrazneni();
        break;
    case QEvent::MouseButtonPress:
        if (watched == this)
            m_helpPanel->hide();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace statistics
