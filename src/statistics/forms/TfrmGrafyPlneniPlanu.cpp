#include "statistics/forms/TfrmGrafyPlneniPlanu.h"

#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/UserSourceFilter.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/filter/FilterError.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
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
using planfulfilment::SourceFilter;

// Two-part questions join their parts with LF, CR.
const QString lineBreak = u"\n\r"_s;

QString numberText(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

std::unique_ptr<core::data::TableDataset> sourceTable(core::AppContext &context,
                                                      const QString &table)
{
    core::data::DataModules &modules = ui::forms::dataModules(context);
    auto dataset = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(table), u"nx"_s + table);
    dataset->setFilterCompiler(modules.context().filterCompiler);
    dataset->setReadOnly(true);
    return dataset;
}

// What one source's filter is in a run: none, one the user chose now, or
// the filter its register holds.
struct SourceChoice
{
    QString text;           // readable, for the questions
    SourceFilter condition; // with the user's rights
    bool chosenNow = false;
};

} // namespace

TfrmGrafyPlneniPlanu::TfrmGrafyPlneniPlanu(core::AppContext &context, shell::Shell &shell,
                                           QWidget *owner)
    : ChartScreen(context, u"frmGrafyPlneniPlanu"_s, owner)
    , m_shell(shell)
    , m_maintenance(sourceTable(context, u"Udrzby"_s))
    , m_plan(sourceTable(context, u"Plan"_s))
    , m_run(context.connection, context.clock)
{
    setObjectName(u"frmGrafyPlneniPlanu"_s);
    setWindowTitle(tr("Grafy plnění plánu"));
    ChartTab &t = addTab(tr("Grafy plnění plánu"), 10, {}, false);
    tabs()->tabBar()->hide();
    t.perPage->hide();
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
    SMDBGrid1->setVisible(false);
    t.below->addWidget(SMDBGrid1);

    t.readsEveryTime = true; // every run asks for its filters again
    t.fill = [this](const downtime::FillProgress &) { return compute(); };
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
    connect(cbProcenta, &QCheckBox::toggled, this, [this] {
        if (rgGraf->checkedId() == Actions)
            rgGrafClick();
    });
    connect(SMDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { rgGrafClick(); });
    restoreSettings();
    const TargetMemory &target = targetMemory();
    setTarget(t, target.kind, target.value);
}

TfrmGrafyPlneniPlanu::~TfrmGrafyPlneniPlanu() = default;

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
            const QString value = percent ? numberText(row.Procento.value_or(0), 1) + u" %"_s
                                          : numberText(row.Yvalue, 0);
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
        const QString value = numberText(row.Yvalue, 0);
        // A negative sum (work done early) has no slice to show.
        pie.slices.push_back({row.Xvalue, std::max(0.0, row.Yvalue),
                              ui::overrides::StoredColour::toColor(*row.Color, palette()),
                              pie.legend ? value : row.Xvalue + u' ' + value});
    }
    return pie;
}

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

void TfrmGrafyPlneniPlanu::fillTable(const std::vector<PlanChartRow> &rows, const QString &title,
                                     bool percent)
{
    SMDBGrid1->clear();
    SMDBGrid1->setColumnCount(3);
    SMDBGrid1->setHorizontalHeaderLabels({QString(), title, tr("Procento")});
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
    core::Prompt &prompt = context().prompt;
    const ChartTab &t = tab(0);
    SourceChoice maintenance;
    SourceChoice plan;
    try {
        if (prompt.ask(tr("Chcete nastavit filtr prov.údržeb a plánu?"))
            == core::Prompt::Answer::Yes) {
            for (auto [source, choice] :
                 {std::pair{m_maintenance.get(), &maintenance}, std::pair{m_plan.get(), &plan}}) {
                ui::forms::TnxFilterDialog dialog(context(), this);
                dialog.setTable(source);
                if (dialog.ExecuteVV(source == m_plan.get())
                    && !dialog.Filter().trimmed().isEmpty()) {
                    choice->text = dialog.Filter();
                    choice->condition = userSourceFilter(
                        m_shell, *source, dialog.Filter(),
                        source == m_plan.get() ? RightsOf::Plan : RightsOf::Maintenance);
                    choice->chosenNow = true;
                }
            }
        }
    } catch (const core::filter::FilterError &error) {
        prompt.error(error.userText());
        return std::nullopt;
    }
    // Filters the registers still hold from earlier work.
    const shell::RecordFilterLists &lists = m_shell.filters.lists;
    const auto held = [](core::data::Dataset *list) {
        return list && list->isFiltered() && !list->filterText().trimmed().isEmpty();
    };
    if (!plan.chosenNow && held(lists.plan))
        plan.text = lists.plan->filterText();
    if (!maintenance.chosenNow && held(lists.udrzby))
        maintenance.text = lists.udrzby->filterText();

    if (!plan.text.isEmpty() && maintenance.text.isEmpty()
        && !prompt.confirm(tr("V celkovém plánu je nastaven filtr, ale v provedených údržbách ne!")
                           + lineBreak + tr("Filtr plán : ") + plan.text + lineBreak
                           + tr("Přesto pokračovat?")))
        return std::nullopt;
    if (!maintenance.text.isEmpty() && plan.text.isEmpty()
        && !prompt.confirm(tr("V provedených údržbách je nastaven filtr, ale v celkovém plánu ne!")
                           + lineBreak + tr("Filtr údržby : ") + maintenance.text + lineBreak
                           + tr("Přesto pokračovat?")))
        return std::nullopt;

    planfulfilment::PlanQuery query;
    query.from = t.from->date();
    query.to = t.to->date();
    const auto resolve = [&](SourceChoice &choice, core::data::Dataset *list,
                             core::data::Dataset &source, RightsOf rights, const QString &ask) {
        if (!choice.chosenNow) {
            const bool attach = !choice.text.isEmpty()
                && prompt.confirm(ask + choice.text + lineBreak
                                  + tr("Připojit k filtru podmínku od - do ?"));
            // The register's filter carries the user's rights already.
            choice.condition =
                attach ? listSourceFilter(*list) : userSourceFilter(m_shell, source, {}, rights);
        }
        return choice.condition;
    };
    try {
        query.plan = resolve(plan, lists.plan, *m_plan, RightsOf::Plan,
                             tr("V celkovém plánu je nastaven tento filtr : "));
        query.maintenance =
            resolve(maintenance, lists.udrzby, *m_maintenance, RightsOf::Maintenance,
                    tr("V provedených údržbách je nastaven tento filtr : "));
    } catch (const core::filter::FilterError &error) {
        prompt.error(error.userText());
        return std::nullopt;
    }
    return query;
}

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
