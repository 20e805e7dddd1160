/*
 * Charts how much of a month's available time was worked, on one tab per worker and on the other
 * per team, with buildTab() giving both the same steps. fill() turns the chosen year and month
 * into side[index].month, reads the table for it and fills the grid, and draw() makes the bars
 * from that table. On the workers' tab the current grid row also decides whose work rows the
 * second grid lists and whose hours the pie shows. Grid rows are used as indexes into the table,
 * so both must keep the same order.
 */
#include "statistics/forms/TfrmGrafyDispDoby.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/WorkloadGrid.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/DbError.h"
#include "ui/overrides/StoredColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

// A missing percentage gives an empty text and not "0.00 %", so a row without available time
// differs from one with no work; 83.333 gives "83.33 %".
QString percentText(const std::optional<double> &value)
{
    return value ? QLocale().toString(*value, 'f', 2) + u" %"_s : QString();
}

} // namespace

TfrmGrafyDispDoby::TfrmGrafyDispDoby(core::AppContext &context, QWidget *owner)
    : ChartScreen(context, u"frmGrafyDispDoby"_s, owner)
{
    setWindowTitle(tr("Grafy využití disponibilní doby"));
    buildTab(0);
    buildTab(1);
    restoreSettings();
    for (int i = 0; i < 2; ++i) {
        // The first tab's keys have no suffix and the second tab's end in 2, as in cbRok and
        // cbRok2. storeSettings() has to build the same keys, or the choice is lost between
        // openings.
        const QString n = i == 0 ? QString() : u"2"_s;
        side[i].cbRok->setCurrentText(settings().value(u"cbRok"_s + n, QString()).toString());
        side[i].cbMesic->setCurrentText(settings().value(u"cbMesic"_s + n, QString()).toString());
    }
}

// Index 0 builds the workers' tab, which alone gets the second grid, the two check boxes and the
// pie; index 1 builds the teams' tab.
void TfrmGrafyDispDoby::buildTab(int index)
{
    const bool workers = index == 0;
    ChartTab &t = addTab(workers ? tr("za měsíc a pracovníka") : tr("za měsíc a team"),
                         workers ? 10 : 5, workers ? QString() : u"lPocetHodnot2"_s, false);
    t.readsEveryTime = true;
    t.targetUp->setVisible(true);
    t.targetDown->setVisible(false);
    // The period here is a year and a month from the two lists, so the date inputs are hidden.
    hidePeriodDates(*t.from, *t.to);
    Side &s = side[index];
    const QString n = workers ? QString() : u"2"_s;
    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(tr("rok"), t.page));
    s.cbRok = periodList(t.page, u"cbRok"_s + n,
                         charts::AvailableTimeUse::years(context().clock.now().date()));
    period->addWidget(s.cbRok);
    period->addWidget(new QLabel(tr("měsíc"), t.page));
    s.cbMesic = periodList(t.page, u"cbMesic"_s + n, numberItems(1, 12, 2));
    period->addWidget(s.cbMesic);
    t.inputs->addLayout(period);
    if (workers) {
        cbKolac = new QCheckBox(tr("koláčový graf sum TypOpr1"), t.page);
        cbKolac->setObjectName(u"cbKolac"_s);
        cbProcento = new QCheckBox(tr("procento"), t.page);
        cbProcento->setObjectName(u"cbProcento"_s);
        t.inputs->addWidget(cbKolac);
        t.inputs->addWidget(cbProcento);
        // Neither box changes the month's table, so a redraw is enough; the pie reads its own
        // hours while it is made.
        connect(cbKolac, &QCheckBox::toggled, this, [this] { redraw(tab(0)); });
        connect(cbProcento, &QCheckBox::toggled, this, [this] { redraw(tab(0)); });
    }
    // Stays hidden until fill() finds windows that were left out.
    s.negative = new QLabel(t.page);
    s.negative->setWordWrap(true);
    s.negative->hide();
    t.inputs->addWidget(s.negative);
    t.inputs->addStretch();
    s.grid = workloadgrid::make(t.page, workers ? u"gridGraf1"_s : u"gridGraf2"_s,
                                {workers ? tr("Osobní.č.") : tr("Team"),
                                 workers ? tr("Pracovník") : tr("Popis"), tr("Disponibilní čas"),
                                 tr("Odpracovaný čas"), tr("% využití disp.doby")});
    auto *grids = new QHBoxLayout;
    grids->addWidget(s.grid, 1);
    if (workers) {
        gridUdrzbyPrac = workloadgrid::make(t.page, u"gridUdrzbyPrac"_s,
                                            {u"TypOpr1"_s, tr("Název TypOpr1"), tr("Hodiny"),
                                             tr("Datum"), u"IDstroje"_s, u"IDprof"_s, u"ProfPC"_s});
        grids->addWidget(gridUdrzbyPrac, 1);
        connect(s.grid, &QTableWidget::currentCellChanged, this, [this] { showWorker(); });
    }
    t.below->addLayout(grids);
    // A click on a bar makes its worker or team current.
    connect(t.chart, workers ? &MtbfChartView::pointClicked : &MtbfChartView::pointDoubleClicked,
            this, [this, index](int point) {
                const Side &here = side[index];
                // The chart counts bars, and draw() makes none for a row without a percentage, so
                // the rows with one are counted until the clicked bar is reached. With percentages
                // of none, 80 and 60, bar 1 is found at row 2.
                int shown = -1;
                for (std::size_t r = 0; r < here.table.rows.size(); ++r)
                    if (here.table.rows[r].percent() && ++shown == point)
                        here.grid->selectRow(int(r));
            });
    t.check = [this, index]() -> QString {
        return charts::AvailableTimeUse::periodRefusal(side[index].cbRok->currentText(),
                                                       side[index].cbMesic->currentText());
    };
    t.fill = [this, index](const downtime::FillProgress &) { return fill(index); };
    t.draw = [this, index] { return draw(index); };
    if (workers)
        t.pie = [this]() -> std::optional<PieChart> {
            // Without the box checked, a current worker and a month already read there is no pie,
            // and the bars are drawn.
            const std::optional<qint64> worker = currentWorker();
            if (!cbKolac->isChecked() || !worker || !side[0].month)
                return std::nullopt;
            PieChart pie;
            for (const charts::UseRow &row : side[0].table.rows)
                if (row.key == QString::number(*worker))
                    pie.title = row.name;
            const auto types =
                charts::AvailableTimeUse(context().connection).repairTypes(*worker, *side[0].month);
            // The total is needed before the first mark can be written. Hours of 6 and 2 give
            // marks of 75.00 % and 25.00 %, and a total of zero gives 0 instead of a division by
            // zero.
            double all = 0;
            for (const charts::RepairTypeHours &type : types)
                all += type.hours;
            for (const charts::RepairTypeHours &type : types) {
                mtbf::PieSlice slice;
                slice.label = type.repairType;
                // The slice is sized by hours in either case; cbProcento changes just the text of
                // the mark.
                slice.value = type.hours;
                if (type.colour)
                    slice.colour = ui::overrides::StoredColour::toColor(*type.colour, palette());
                slice.mark = type.repairType + u' '
                    + (cbProcento->isChecked()
                           ? QLocale().toString(all > 0 ? type.hours / all * 100 : 0, 'f', 2)
                               + u" %"_s
                           : QLocale().toString(type.hours, 'f', 2));
                pie.slices.push_back(slice);
            }
            return pie;
        };
}

// Returns false when the lists give no month or the read fails, after showing a database error.
bool TfrmGrafyDispDoby::fill(int index)
{
    Side &s = side[index];
    // The month is kept in the side because showWorker() and the pie later read the worker's
    // details for this month and not for whatever the lists show by then.
    s.month = charts::AvailableTimeUse::monthOf(s.cbRok->currentText(), s.cbMesic->currentText());
    if (!s.month)
        return false;
    try {
        const charts::AvailableTimeUse use(context().connection);
        s.table = index == 0 ? use.workers(*s.month) : use.teams(*s.month);
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
        return false;
    }
    // Lists the windows that were left out, each with its key, day and hours, so that the user can
    // find the records. The label is hidden again when a later month has none.
    QStringList left;
    for (const charts::NegativeWindow &window : s.table.negative)
        left << window.key + u' ' + QLocale().toString(window.day, QLocale::ShortFormat) + u' '
                + QLocale().toString(window.hours, 'f', 2);
    s.negative->setText(tr("Vynecháno (konec před začátkem): ") + left.join(u"; "_s));
    s.negative->setVisible(!left.isEmpty());
    fillGrid(index);
    return true;
}

void TfrmGrafyDispDoby::fillGrid(int index)
{
    Side &s = side[index];
    QList<QStringList> rows;
    for (const charts::UseRow &row : s.table.rows)
        rows << QStringList{row.key, row.name, workloadgrid::number(row.available),
                            workloadgrid::number(row.worked), percentText(row.percent())};
    // The rows go in unsorted, since currentWorker() and the click on a bar use the row number as
    // an index into the table.
    workloadgrid::fill(*s.grid, rows);
    if (!rows.isEmpty())
        s.grid->selectRow(0);
    // Selecting row 0 emits no change when it was already current, so the work rows are brought up
    // to date by a direct call.
    if (index == 0)
        showWorker();
}

// Gives nothing when no row is current or the row lies outside the table. The key is stored as
// text and is the worker's number on this tab.
std::optional<qint64> TfrmGrafyDispDoby::currentWorker() const
{
    const int row = side[0].grid->currentRow();
    if (row < 0 || row >= int(side[0].table.rows.size()))
        return std::nullopt;
    return side[0].table.rows[std::size_t(row)].key.toLongLong();
}

void TfrmGrafyDispDoby::showWorker()
{
    QList<QStringList> rows;
    const std::optional<qint64> worker = currentWorker();
    if (worker && side[0].month) {
        try {
            for (const charts::WorkRow &row :
                 charts::AvailableTimeUse(context().connection).workRows(*worker, *side[0].month))
                rows << QStringList{row.repairType,
                                    row.repairTypeName,
                                    workloadgrid::number(row.hours),
                                    QLocale().toString(row.day, QLocale::ShortFormat),
                                    row.machine,
                                    row.kind,
                                    QString::number(row.number)};
        } catch (const core::db::DbError &error) {
            context().prompt.error(error.userText());
        }
    }
    // Runs in every case, so that with no current worker, or one without work, the rows of the
    // previous worker disappear.
    workloadgrid::fill(*gridUdrzbyPrac, rows);
    // The pie belongs to the current worker and has to follow him; the bars show the whole table
    // and need no redraw.
    if (cbKolac->isChecked())
        redraw(tab(0));
}

charts::ChartPicture TfrmGrafyDispDoby::draw(int index) const
{
    const Side &s = side[index];
    charts::ChartPicture picture;
    picture.title = index == 0 ? tr("Graf využití disponibilní doby za měsíc a pracovníka")
                               : tr("Graf využití disponibilní doby za měsíc a team");
    // Label, value, mark and colour are added together, so the four lists stay equally long and
    // one index means the same bar in each. The colour number is the count before adding, so the
    // first bar gets 0 and skipped rows use up no colour.
    for (const charts::UseRow &row : s.table.rows) {
        const std::optional<double> percent = row.percent();
        if (!percent)
            continue; // no available time: no bar
        picture.labels << row.label();
        picture.bars.push_back(*percent);
        picture.marks << percentText(percent);
        picture.barColours << ownBarColour(int(picture.barColours.size()));
    }
    picture.legend = tab(index).legend->isChecked();
    return picture;
}

// The base class stores its own settings first; the keys written here are those the constructor
// reads.
void TfrmGrafyDispDoby::storeSettings()
{
    ChartScreen::storeSettings();
    for (int i = 0; i < 2; ++i) {
        const QString n = i == 0 ? QString() : u"2"_s;
        settings().setValue(u"cbRok"_s + n, side[i].cbRok->currentText());
        settings().setValue(u"cbMesic"_s + n, side[i].cbMesic->currentText());
    }
}

} // namespace statistics
