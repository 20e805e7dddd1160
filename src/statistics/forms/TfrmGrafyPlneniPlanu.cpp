/*
 * Shows one period's plan fulfilment as a pie of action counts, a pie of delay sums or bars of
 * duration sums, with a table of the same rows. A run enters through the tab's fill callback into
 * compute(), which asks for the filters, reads the totals and keeps them in m_totals. Table, pie
 * and bars are all derived from those kept totals, so changing the choice or the percent box
 * redraws without another read. Until a run has succeeded m_totals is empty, and the callbacks
 * test for that before using it.
 */
#include "statistics/forms/TfrmGrafyPlneniPlanu.h"

#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/PlanQueryQuestions.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "ui/overrides/StoredColour.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using planfulfilment::PlanChartRow;
using planfulfilment::PlanCharts;

// Formats with the default locale and a fixed number of decimals: 12.5 with 2 decimals gives
// "12,50" where the locale uses a decimal comma.
QString numberText(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

} // namespace

TfrmGrafyPlneniPlanu::TfrmGrafyPlneniPlanu(core::AppContext &context, shell::Shell &shell,
                                           QWidget *owner)
    : ChartScreen(context, u"frmGrafyPlneniPlanu"_s, owner)
    , m_shell(shell)
    , m_run(context.connection, context.clock)
{
    setWindowTitle(tr("Grafy plnění plánu"));
    ChartTab &t = addTab(tr("Grafy plnění plánu"), 10, {}, false);
    tabs()->tabBar()->hide();
    t.perPage->hide();
    // The label is found by its translated text, so the string here has to equal the label's text
    // exactly; otherwise the label stays visible.
    for (QLabel *label : t.page->findChildren<QLabel *>())
        if (label->text() == tr("Hodnot na stránce grafu"))
            label->hide();
    t.chart->previousButton()->setToolTip({});

    auto *choice = new QGroupBox(t.page);
    choice->setObjectName(u"rgGraf"_s);
    auto *choiceLayout = new QVBoxLayout(choice);
    rgGraf = new QButtonGroup(choice);
    const QStringList items{tr("Počet akcí celkem"), tr("Suma zpoždění"), tr("Suma trvání")};
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], choice);
        // The button id is the position in items, and the code compares checkedId() with Actions,
        // Delays and Durations. Reorder the list and those constants together.
        rgGraf->addButton(button, i);
        choiceLayout->addWidget(button);
    }
    rgGraf->button(Actions)->setChecked(true);
    cbProcenta = new QCheckBox(tr("procenta"), choice);
    cbProcenta->setObjectName(u"cbProcenta"_s);
    choiceLayout->addWidget(cbProcenta);
    t.inputs->addWidget(choice);
    t.inputs->addStretch();

    SMDBGrid1 = new QTableWidget(t.page);
    SMDBGrid1->setObjectName(u"SMDBGrid1"_s);
    SMDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SMDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SMDBGrid1->verticalHeader()->hide();
    SMDBGrid1->horizontalHeader()->setStretchLastSection(true);
    // Stays hidden until rgGrafClick() runs with totals at hand.
    SMDBGrid1->setVisible(false);
    t.below->addWidget(SMDBGrid1);

    t.readsEveryTime = true; // every run asks for its filters again
    t.fill = [this](const downtime::FillProgress &) { return compute(); };
    // This callback and t.pie test opposite choices: the bars are filled only for Durations, the
    // pie only for the other two. Change both conditions together.
    t.draw = [this]() -> charts::ChartPicture {
        charts::ChartPicture picture;
        if (!m_totals || rgGraf->checkedId() != Durations)
            return picture;
        picture.title = tr("Suma trvání") + u'\n' + periodLine();
        for (const PlanChartRow &row : PlanCharts::durations(*m_totals)) {
            picture.labels << row.Xvalue;
            picture.bars.push_back(row.Yvalue);
            picture.marks << numberText(row.Yvalue, 2);
        }
        picture.barColours = {Qt::red, Qt::green, Qt::yellow};
        picture.legend = false;
        return picture;
    };
    t.pie = [this]() -> std::optional<PieChart> {
        if (!m_totals || rgGraf->checkedId() == Durations)
            return std::nullopt;
        return pieOf();
    };
    connect(rgGraf, &QButtonGroup::idClicked, this, [this] { rgGrafClick(); });
    // The percent box alters only the pie of actions, so a toggle under another choice needs no
    // redraw.
    connect(cbProcenta, &QCheckBox::toggled, this, [this] {
        if (rgGraf->checkedId() == Actions)
            rgGrafClick();
    });
    connect(SMDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { rgGrafClick(); });
    // A bar or a slice picks its row of the table.
    connect(t.chart, &MtbfChartView::pointDoubleClicked, SMDBGrid1, &QTableWidget::selectRow);
    restoreSettings();
    // Applied after restoreSettings(), so the remembered target line has the last word.
    const TargetMemory &target = targetMemory();
    setTarget(t, target.kind, target.value);
}

TfrmGrafyPlneniPlanu::~TfrmGrafyPlneniPlanu() = default;

// Hands out a reference to one object shared by all instances: storeSettings() writes through it
// and the constructor reads it, so the last screen to store wins.
TfrmGrafyPlneniPlanu::TargetMemory &TfrmGrafyPlneniPlanu::targetMemory()
{
    // The target line lasts as long as the program, across openings.
    static TargetMemory memory;
    return memory;
}

QString TfrmGrafyPlneniPlanu::periodLine() const
{
    const ChartTab &t = tab(0);
    return u'[' + t.from->text() + u" - "_s + t.to->text() + u']';
}

// Needs m_totals set, which t.pie checks before calling. Any choice other than Actions is drawn as
// delays.
PieChart TfrmGrafyPlneniPlanu::pieOf() const
{
    PieChart pie;
    pie.legend = tab(0).legend->isChecked();
    std::vector<PlanChartRow> rows;
    if (rgGraf->checkedId() == Actions) {
        const bool percent = cbProcenta->isChecked();
        rows = PlanCharts::actions(*m_totals);
        pie.title = (percent ? tr("Procento plnění plánu") : tr("Počet akcí celkem")) + u'\n'
            + periodLine();
        for (const PlanChartRow &row : rows) {
            const QString label = percent ? row.XvalueProc : row.Xvalue;
            // A row without a share is marked as 0 %, whereas the table leaves its cell empty.
            const QString value = percent ? numberText(row.Procento.value_or(0), 1) + u" %"_s
                                          : numberText(row.Yvalue, 0);
            // The slice is sized by the count in both modes; percent changes only the texts. A row
            // with count 5 and share 25 keeps size 5 and is marked "5" or "25.0 %", in the
            // locale's format. Without a legend the mark also carries the label.
            pie.slices.push_back({label, row.Yvalue,
                                  ui::overrides::StoredColour::toColor(*row.Color, palette()),
                                  pie.legend ? value : label + u' ' + value});
        }
        return pie;
    }
    rows = PlanCharts::delays(*m_totals);
    pie.title = tr("Suma zpoždění") + u'\n' + tr("celkem : ")
        + QString::number(m_totals->ppCelkemZpozdeni()) + u'\n' + periodLine();
    for (const PlanChartRow &row : rows) {
        // Taken before the clamp below, so a sum of -40 gets an empty slice but is still marked
        // -40.
        const QString value = numberText(row.Yvalue, 0);
        // A negative sum (work done early) has no slice to show.
        pie.slices.push_back({row.Xvalue, std::max(0.0, row.Yvalue),
                              ui::overrides::StoredColour::toColor(*row.Color, palette()),
                              pie.legend ? value : row.Xvalue + u' ' + value});
    }
    return pie;
}

// Rebuilds the table and the chart from the kept totals; compute() ends here too, so a new result
// and a new choice take the same path.
void TfrmGrafyPlneniPlanu::rgGrafClick()
{
    if (!m_totals)
        return; // nothing computed yet: nothing shows
    SMDBGrid1->setVisible(true);
    switch (rgGraf->checkedId()) {
    case Actions: fillTable(PlanCharts::actions(*m_totals), tr("Počet akcí celkem"), true); break;
    case Delays: fillTable(PlanCharts::delays(*m_totals), tr("Suma zpoždění"), false); break;
    default: fillTable(PlanCharts::durations(*m_totals), tr("Suma trvání"), false); break;
    }
    redraw(tab(0));
}

// Row order equals the order of the chart's points, which lets a double click on a point select
// the row of the same index.
void TfrmGrafyPlneniPlanu::fillTable(const std::vector<PlanChartRow> &rows, const QString &title,
                                     bool percent)
{
    SMDBGrid1->clear();
    SMDBGrid1->setColumnCount(3);
    SMDBGrid1->setHorizontalHeaderLabels({QString(), title, tr("Procento")});
    // Set on each fill in both directions, because the column would otherwise stay hidden when the
    // choice returns to actions.
    SMDBGrid1->setColumnHidden(2, !percent);
    SMDBGrid1->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const PlanChartRow &row = rows[std::size_t(i)];
        SMDBGrid1->setItem(i, 0, new QTableWidgetItem(row.Xvalue));
        auto *value = new QTableWidgetItem(numberText(row.Yvalue, 2));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SMDBGrid1->setItem(i, 1, value);
        auto *share = new QTableWidgetItem(row.Procento ? numberText(*row.Procento, 2) : QString());
        share->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SMDBGrid1->setItem(i, 2, share);
    }
    SMDBGrid1->resizeColumnToContents(0);
}

std::optional<planfulfilment::PlanQuery> TfrmGrafyPlneniPlanu::askQuery()
{
    const ChartTab &t = tab(0);
    return PlanQueryQuestions(context(), m_shell, this).ask(t.from->date(), t.to->date());
}

// m_totals is replaced only once both the questions and the read have succeeded, so a failed read
// also leaves the earlier table and chart. It must be assigned before rgGrafClick(), which does
// nothing without totals.
bool TfrmGrafyPlneniPlanu::compute()
{
    const std::optional<planfulfilment::PlanQuery> query = askQuery();
    if (!query)
        return false; // refused: the previous result stays
    std::optional<planfulfilment::PlanTotals> totals = m_run.totals(*query);
    if (!totals)
        return false;
    m_totals = std::move(totals);
    rgGrafClick();
    return true;
}

void TfrmGrafyPlneniPlanu::storeSettings()
{
    ChartScreen::storeSettings();
    targetMemory() = {tab(0).target, targetValue()};
}

} // namespace statistics
