/*
 * Shows reaction times to failure reports for a chosen filter and month, as two grids and a bar
 * chart per team. The constructor lays out one chart tab and hands it two callbacks: fill() turns
 * the inputs into a ReportSelection, has ReactionTime compute it into m_result and writes both
 * grids, and draw() builds the chart from that same m_result. The chart therefore shows what the
 * last successful computation gave, not what the inputs say at the moment. The chosen year and
 * month are kept in the settings between openings.
 */
#include "statistics/forms/TfrmGrafyReDoby.h"

#include "statistics/charts/AvailableTimeUse.h"
#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/WorkloadGrid.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/DbError.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/ScreenServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

// An invalid moment gives an empty text, so a missing time shows as a blank cell.
QString moment(const QDateTime &value)
{
    return value.isValid() ? QLocale().toString(value, QLocale::ShortFormat) : QString();
}

} // namespace

TfrmGrafyReDoby::TfrmGrafyReDoby(core::AppContext &context, QWidget *owner)
    : ChartScreen(context, u"frmGrafyReDoby"_s, owner)
{
    setWindowTitle(tr("Grafy reakční doby Ostel"));
    ChartTab &t = addTab(tr("Grafy reakční doby Ostel"), 10, {}, false);
    t.readsEveryTime = true;
    // The period of this screen comes from the year and month lists below, so the date edits of
    // the common tab are hidden.
    hidePeriodDates(*t.from, *t.to);
    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(tr("rok"), t.page));
    cbRok =
        periodList(t.page, u"cbRok"_s, charts::AvailableTimeUse::years(context.clock.now().date()));
    period->addWidget(cbRok);
    period->addWidget(new QLabel(tr("měsíc"), t.page));
    cbMesic = periodList(t.page, u"cbMesic"_s, numberItems(1, 12, 2));
    period->addWidget(cbMesic);
    t.inputs->addLayout(period);
    // The filter builder over the failure reports.
    core::data::DataModules &modules = ui::forms::dataModules(context);
    // This dataset carries the user's filter. fill() does not walk its rows; it takes the filter
    // text, options and compiler from it and passes the compiled condition on to the computation.
    m_reports = std::make_unique<core::data::TableDataset>(
        context.connection, modules.context().table(u"Hlaseni"_s), u"tblHlaseni"_s);
    m_reports->setIndexName(u"byPorHlas"_s);
    m_reports->setFilterCompiler(modules.context().filterCompiler);
    m_reports->setReadOnly(true);
    m_reports->open();
    btnFiltr = new ui::forms::FilterButtons(context, t.page,
                                            {.lamp = u"btnFiltr"_s,
                                             .stored = {},
                                             .storedCaption = {},
                                             .withStored = false,
                                             .inputFiltersOffered = false});
    // No grid belongs to the list here, hence the null second argument.
    btnFiltr->setList(*m_reports, nullptr);
    t.inputs->addLayout(btnFiltr->row());
    t.inputs->addStretch();
    gridReDobaSmen =
        workloadgrid::make(t.page, u"gridReDobaSmen"_s,
                           {u"PorHlas"_s, u"T1_VznikHlaseni"_s, u"T2_Dat1reakce"_s,
                            u"T3_ZacatekUdrzby"_s, u"Team"_s, u"Smena"_s, u"SmenaDatum"_s,
                            u"TypRe"_s, u"DatumCasOd"_s, u"DatumCasDo"_s, u"ReakcniDoba"_s});
    gridSumReDobaSmen = workloadgrid::make(t.page, u"gridSumReDobaSmen"_s,
                                           {tr("Team"), tr("Team název"), tr("Suma reakční doby"),
                                            tr("Počet akcí"), tr("Průměrná reakční doba")});
    auto *grids = new QHBoxLayout;
    grids->addWidget(gridReDobaSmen, 3);
    grids->addWidget(gridSumReDobaSmen, 2);
    t.below->addLayout(grids);
    t.fill = [this](const downtime::FillProgress &) { return fill(); };
    t.draw = [this] { return draw(); };
    restoreSettings();
    // Reads the keys that storeSettings() writes. On the first opening they are absent and give an
    // empty text.
    cbRok->setCurrentText(settings().value(u"cbRok"_s, QString()).toString());
    cbMesic->setCurrentText(settings().value(u"cbMesic"_s, QString()).toString());
}

TfrmGrafyReDoby::~TfrmGrafyReDoby() = default;

// Every failure returns false before the grids are touched, so they keep the rows of the previous
// run.
bool TfrmGrafyReDoby::fill()
{
    charts::ReportSelection selection;
    // The filter counts only when its lamp is lit, the dataset is filtered and the text is not
    // blank. Otherwise the condition stays empty and the filter does not narrow the selection.
    if (btnFiltr->lit() && m_reports->isFiltered()
        && !m_reports->filterText().trimmed().isEmpty()) {
        // The text is compiled at each run, so an error in it surfaces here and ends the run with
        // a message.
        try {
            const auto compiled = m_reports->filterCompiler()(m_reports->filterText(), *m_reports,
                                                              m_reports->filterOptions());
            selection.condition = compiled->sql();
            selection.values = compiled->values();
        } catch (const std::exception &error) {
            context().prompt.error(QString::fromUtf8(error.what()));
            return false;
        }
    }
    // A month without a year, or a year without a month, is no period: the question is then not
    // asked and the run goes on without one.
    const bool both =
        !cbRok->currentText().trimmed().isEmpty() && !cbMesic->currentText().trimmed().isEmpty();
    // A refusal does not stop the run; it only leaves the period out of the selection.
    if (both && context().prompt.confirm(tr("Připojit k filtru zadané období?"))) {
        const std::optional<charts::UseMonth> month =
            charts::AvailableTimeUse::monthOf(cbRok->currentText(), cbMesic->currentText());
        if (!month) {
            context().prompt.message(tr("Zadejte rok a měsíc (1 až 12) číslem!"),
                                     core::Prompt::Icon::Warning);
            return false;
        }
        selection.period = {month->from.startOfDay(), month->to.startOfDay()};
    }
    try {
        // m_result is replaced only when compute() returns. After a database error it still holds
        // the previous result, which draw() reads.
        m_result = charts::ReactionTime(context().connection).compute(selection);
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
        return false;
    }
    QList<QStringList> parts;
    // The order of the values must match the column names given to gridReDobaSmen in the
    // constructor: eleven values for eleven columns.
    for (const charts::ReactionPart &part : m_result.parts)
        parts << QStringList{QString::number(part.report),
                             moment(part.reported),
                             moment(part.firstReaction),
                             moment(part.partEnd),
                             part.team,
                             QString::number(part.shift),
                             QLocale().toString(part.shiftDay, QLocale::ShortFormat),
                             QString::number(part.type),
                             moment(part.shiftStart),
                             moment(part.shiftEnd),
                             workloadgrid::number(part.hours)};
    workloadgrid::fill(*gridReDobaSmen, parts);
    QList<QStringList> teams;
    // A team without an average gets a blank last cell here, while draw() shows the same team as a
    // bar of height 0.
    for (const charts::TeamReaction &team : m_result.teams)
        teams << QStringList{team.team, team.description, workloadgrid::number(team.sum),
                             QString::number(team.count),
                             team.average() ? workloadgrid::number(*team.average()) : QString()};
    workloadgrid::fill(*gridSumReDobaSmen, teams);
    return true;
}

charts::ChartPicture TfrmGrafyReDoby::draw() const
{
    tab(0).legend->hide(); // the screen has no legend
    charts::ChartPicture picture;
    picture.title = tr("Graf průměrné reakční doby podle teamu");
    // Labels, bars, marks and colours are appended once per team, so the same index means the same
    // team in all four lists.
    for (const charts::TeamReaction &team : m_result.teams) {
        const double average = team.average().value_or(0);
        picture.labels << team.label();
        picture.bars.push_back(average);
        picture.marks << QLocale().toString(average, 'f', 2);
        // The number of colours so far serves as the bar's index: the first team asks for colour
        // 0, the second for colour 1.
        picture.barColours << ownBarColour(int(picture.barColours.size()));
    }
    picture.legend = false;
    return picture;
}

void TfrmGrafyReDoby::storeSettings()
{
    // The base class stores its own settings first; the two lists are added under the keys the
    // constructor reads.
    ChartScreen::storeSettings();
    settings().setValue(u"cbRok"_s, cbRok->currentText());
    settings().setValue(u"cbMesic"_s, cbMesic->currentText());
}

} // namespace statistics
